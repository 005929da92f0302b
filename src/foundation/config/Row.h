#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/json/JsonData.h"

// A row of a configuration table is a struct named after the table, with a field for each column. A column that players
// read is stored raw as `_name` and read as `name()`; one that holds JSON text is read parsed as `growth_Json()`.
namespace velmora {

/// Rows never change once they are built, and live on for their holder when the tables are reloaded.
template <class T>
using Row = std::shared_ptr<const T>;

/// The current language's text for `keyPrefix` and the row's id, or `raw` when it has none.
std::string localised(std::string_view keyPrefix, int id, const std::string& raw);
std::string localised(std::string_view keyPrefix, std::string_view id, const std::string& raw);

/// Keeps the parsed form of a text that does not change.
class ParsedOnce {
public:
    /// Absent for the empty text. Malformed JSON throws at every read.
    JsonData of(const std::string& text) const;

private:
    mutable JsonData parsed_;
};

/// Keeps what is worked out once from a row's columns, which do not change.
template <class T>
class KeptOnce {
public:
    template <class Make>
    const T& of(Make&& make) const {
        if (!kept_) kept_ = std::make_shared<const T>(make());
        return *kept_;
    }

private:
    mutable std::shared_ptr<const T> kept_;
};

}  // namespace velmora
