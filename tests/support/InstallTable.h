#pragma once

#include <string_view>

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonParse.h"

namespace velmora {

/// Installs a JSON list of rows. Tables hold JSON as text; here an object or list may stand in its place.
inline void installTable(std::string_view name, std::string_view rowsJson) {
    const JsonData rows = JsonParse::decode(rowsJson);
    for (JsonData row : rows.elements()) {
        for (const auto& [column, value] : row.members()) {
            if (value.IsObject() || value.IsArray()) row.set(column, value.ToJson());
        }
    }
    tables().install(name, rows);
}

}  // namespace velmora
