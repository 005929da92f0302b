#pragma once

#include <string>

#include "common/items/Goods.h"
#include "foundation/json/JsonData.h"

namespace velmora {

class ItemRender;
class Label;

/// What the screens of the wheel and the treasure hunts share: their award icons, the rank bands and the rank line.
namespace drawAwards {

/// An award of an event's configuration or reply: a rune as the rune that it names, anything else as its entry.
Goods goodsOf(const JsonData& award);

/// Fills the icon with its count as "X" and the short amount, and gives it its tip: a rune whose attributes are not
/// known yet only tells its name.
void show(ItemRender& icon, const JsonData& award);
/// A touch on the icon tells its name with question marks, for a rune whose attributes are not rolled yet.
void showNameTip(ItemRender& icon);

/// The places of a band, "4-10"; a last place of 0 leaves it open.
struct Band {
    int lo = 0, hi = 0;
    bool holds(int rank) const { return rank >= lo && (hi == 0 || rank <= hi); }
};
Band bandOf(const std::string& rankneed);
/// "1", "4-10", or for the open band the word for the rest.
std::string bandText(const std::string& rankneed);

/// The player's place: none to show (-1) leaves the label as it was.
void showOwnRank(Label& label, int rank);

/// Ranks above this claim the award of the rest, whatever band.
inline constexpr int kLastRanked = 100, kBeyondTheRanks = 6;

}  // namespace drawAwards
}  // namespace velmora
