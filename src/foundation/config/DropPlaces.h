#pragma once

#include <string>
#include <vector>

#include "platform/base/OrderedMap.h"

namespace velmora {

/// The number that a drop place begins with.
enum class StageKind { Normal = 1, Hard = 2, Hero = 3, Special = 4 };

/// For each item id, its places as "kind_chapter_stage".
using DropPlacesByItem = OrderedMap<std::string, std::vector<std::string>>;

/// Goes through the stages of one kind, in the order of the chapters, for the items that they show as drops.
DropPlacesByItem findDropPlaces(StageKind kind);

}  // namespace velmora
