#pragma once

#include <optional>
#include <string>

#include "player/records/UserEquipVO.h"

namespace velmora {

class Slider;
class Sprite;

/// The strengthening bar of a piece that is to be fed some experience: where it stands within its level, and how far
/// the food would take it. Every screen that feeds a piece draws its bar from this, so that they agree.
struct EquipExpBar {
    /// The piece stands at the highest level of the table, and nothing below holds meaning.
    bool atTop = false;
    /// The food would take it past the last level of the table.
    bool pastEnd = false;
    /// The level that the food would reach.
    int reached = 1;
    /// Experience gained within the current level; the food; the experience that the current level spans.
    int into = 0, added = 0, span = 0;
    /// The part of the bar already gained.
    float green = 0;
    /// The part with the food; none when the blue bar is hidden.
    std::optional<float> blue;

    /// `added` is the experience of the chosen food.
    static EquipExpBar of(const UserEquipVO& piece, int added);
    /// The experience at which the piece reaches that level; none past the table's end.
    static std::optional<float> experienceFor(const UserEquipVO& piece, int level);

    /// "{into + added}/{span}", or the words for the limit.
    std::string progressText() const;
    /// Sets the two bars; leaves them as they were where there is nothing to say.
    void paint(Sprite& green, Slider& blue) const;
};

}  // namespace velmora
