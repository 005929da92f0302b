#pragma once

#include <optional>
#include <string>

namespace velmora {

/// What the server says about one table, by which the loader tells whether its cached copy is current.
struct ConfigChangeTime {
    std::string configName;
    std::string lastChangeTime;
    /// The MD5 digest of the table's rows.
    std::optional<std::string> si;
};

}  // namespace velmora
