#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/JsonData.h"

// How long each skeleton's animations last. The fight goes by this table and never by a skeleton.
namespace velmora::animationLengths {

/// In time units; nothing for an animation that the table lacks.
std::optional<int> find(std::string_view skeleton, std::string_view animation);
/// The animation that plays a skill's action: the one of that name, or else the name cut at its last "_".
std::string animationFor(std::string_view skeleton, const std::string& action);

/// Seconds by skeleton and animation. "SpineRes/spine.json" is read at first use unless a table was installed.
JsonData role_ani_time();
void install(JsonData table);
/// Changes whenever another table is installed or read, so that what was found in the last may be kept until then.
std::uint64_t revision();

}  // namespace velmora::animationLengths
