#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/Json.h"

namespace velmora::server {

/// One configuration table. Read columns with `at` or `value`.
class Table {
public:
    /// `source` is a JSON list of rows, or an object of rows by id.
    Table(std::string name, const std::string& source, std::int64_t changeTime);

    /// In the order of the file.
    const std::vector<Json>& rows() const { return rows_; }
    /// The id is an integer or a text. Null when there is no such row.
    const Json* find(const Json& id) const;
    /// Throws when there is no such row.
    const Json& row(const Json& id) const;

    /// The rows as the client gets them.
    const std::string& wireText() const { return wireText_; }
    std::int64_t changeTime() const { return changeTime_; }

private:
    std::string name_;
    std::vector<Json> rows_;
    std::map<std::string, std::size_t> positions_;
    std::string wireText_;
    std::int64_t changeTime_;
};

/// The tables of a folder, each named as its file and read on first use.
class Tables {
public:
    explicit Tables(const std::filesystem::path& folder);

    std::vector<std::string> names() const;
    bool has(const std::string& name) const { return files_.contains(name); }
    /// Throws when there is no such table.
    const Table& operator[](const std::string& name);
    /// The text of a row of `config_base`.
    std::string constant(const std::string& id);

    /// Merges a JSON object of changed rows, by id, into a table until the server stops.
    void patch(const std::string& name, const std::string& rows);

private:
    std::map<std::string, std::filesystem::path> files_;
    std::map<std::string, Table> loaded_;
};

}  // namespace velmora::server
