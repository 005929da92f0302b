/*
 * Computes the strengthening bar of a piece from the level table, then draws it. `of` compares the
 * piece's experience, with the food included, to the thresholds that `experienceFor` gives, and
 * stores the outcome in a plain value. `progressText` and `paint` only read that value and never
 * go back to the table.
 */
#include "equipment/EquipExpBar.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/EconomyRows.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/text/Lan.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Slider.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

/// A span of nothing would divide by zero: such a level counts as full.
float part(int amount, int span) {
    return span > 0 ? float(amount) / float(span) : 1.f;
}

}  // namespace

std::optional<float> EquipExpBar::experienceFor(const UserEquipVO& piece, int level) {
    const auto row = tables().levelDic.find(level);
    if (!row) return std::nullopt;
    const std::vector<std::string> multiples = text::split(tables().constant("equipExpMultile"), ',');
    const int grade = piece.config()->lv - 1;
    // A grade outside the list counts as 1. With multiples "1,1.5,2", a config `lv` of 2 picks
    // 1.5, so an `equipExp` of 200 becomes 300.
    const float multiple = grade >= 0 && grade < int(multiples.size()) ? parseFloat(multiples[grade]) : 1.f;
    return multiple * float(row->equipExp);
}

EquipExpBar EquipExpBar::of(const UserEquipVO& piece, int added) {
    EquipExpBar bar;
    bar.reached = piece.level;
    bar.added = added;
    if (piece.level >= UserModel::instance().GetMaxLevel()) {
        bar.atTop = true;
        bar.green = 1;
        return bar;
    }
    const int base = truncateToInt(experienceFor(piece, piece.level).value_or(0));
    bar.into = piece.exp - base;
    const float total = float(piece.exp + added);
    // Experience exactly at a threshold has not passed it.
    std::optional<float> next;
    // With thresholds of 100 and 250 for levels 2 and 3, a level 1 piece that holds 40 and is fed
    // 100 has 140 and stops at level 2; fed 60, it has exactly 100 and stays at level 1.
    while ((next = experienceFor(piece, bar.reached + 1)) && *next < total)
        ++bar.reached;
    bar.pastEnd = !next;
    // Without a next level the span stays 0, and `part` then fills the green bar.
    if (const auto first = experienceFor(piece, piece.level + 1)) bar.span = truncateToInt(*first - float(base));
    bar.green = part(bar.into, bar.span);
    if (bar.pastEnd)
        bar.blue = 1.f;
    else if (added >= 1)
        bar.blue = bar.reached > piece.level ? 1.f : std::min(1.f, part(bar.into + added, bar.span));
    return bar;
}

std::string EquipExpBar::progressText() const {
    if (atTop || pastEnd) return lan("UI_limit_max");
    return fmt::format("{}/{}", into + added, span);
}

void EquipExpBar::paint(Sprite& greenPart, Slider& bluePart) const {
    greenPart.setFillAmount(green);
    if (atTop) return;
    bluePart.object().setActive(blue.has_value());
    if (blue) bluePart.setValue(*blue);
}

}  // namespace velmora
