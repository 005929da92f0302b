#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/config/ConfigChangeTime.h"
#include "foundation/json/JsonData.h"

namespace velmora {

/// The server's reply with one configuration table, fresh or from the cache. Usable from any thread.
class TableReply {
public:
    /// Empty for bytes that do not decipher or parse.
    static std::optional<TableReply> read(std::string_view enciphered);

    bool hasCode() const { return json_.Contains("code"); }
    int code() const { return code_; }
    std::string message() const { return json_["message"].toText(); }
    JsonData rows() const { return json_["data"]["data"]; }

    /// Whether it has the change time and the digest that the server names.
    bool isCurrent(const ConfigChangeTime& table) const;
    /// Whether its rows have the digest that the server names, when it names one.
    bool hasListedRows(const ConfigChangeTime& table) const { return !table.si || digestOfRows() == table.si; }

private:
    std::optional<std::string> digestOfRows() const;
    std::string lastChangeTime() const { return json_["data"]["lastChangeTime"].toText(); }

    std::string text_;
    JsonData json_;
    int code_ = 0;
};

}  // namespace velmora
