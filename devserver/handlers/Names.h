#pragma once

#include <algorithm>
#include <string>

#include "core/Refusal.h"
#include "core/Text.h"
#include "game/Call.h"

// The rule for the names that players give their characters, the first one and those they hire.
namespace velmora::server {

/// In UTF-16 units, as the client counts.
inline constexpr int kLongestName = 14;

/// The field "name", refused when it is blank, holds a control character or is longer than the client allows.
inline const std::string& usableName(const Call& call) {
    const std::string& name = call.text("name");
    const bool isBlank = name.find_first_not_of(' ') == name.npos;
    const bool hasControls = std::ranges::any_of(name, [](unsigned char byte) { return byte < ' '; });
    require(!isBlank && !hasControls && utf16Length(name) <= kLongestName, "That name cannot be used.");
    return name;
}

}  // namespace velmora::server
