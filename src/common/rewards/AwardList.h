#pragma once

#include "common/items/Goods.h"
#include "foundation/json/JsonData.h"

namespace velmora {

/// An `ItemVO` for each element of an array of award entries that reads as one.
GoodsList awardEntries(const JsonData& entries);

/// The elements of an array of award entries that read as one, for a screen that keeps them as they came: an entry
/// that does not is named in the log and left out.
JsonData awardsThatRead(const JsonData& entries);

/// What a summon's reveal lays out of what it drew, one at a time: the entries that read, and at most so many of them.
/// A summon draws ten at most, and a list of a hundred thousand kept the reveal's mask over the screen for hours.
JsonData drawnAwards(const JsonData& entries);
inline constexpr int kMostDrawnShown = 20;

/// The same without the player's own experience.
GoodsList withoutPlayerExperience(const JsonData& entries);

/// What the player is shown of a reply's "del" and "awards", either of which may be absent: the entries without
/// experience, with heroes' equipment merged by kind, and then the runes as they were rolled.
GoodsList mergeAwards(const JsonData& delAwards, const JsonData& runeAwards);

}  // namespace velmora
