/*
 * Compares the runes of the player's units with the level recommended for a stage and words a
 * warning. `recommendedLevel` finds the level, whose special values -1 and 0 ask only for full
 * slots. `runeWarning` then checks either the main character alone or, through `testYuanshi`, the
 * line-up as well. No result means that there is nothing to warn about.
 */
#include "lineup/RuneAdvice.h"

#include <algorithm>

#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "platform/base/Text.h"
#include "player/UserModel.h"
#include "player/records/UserHeroVO.h"

namespace velmora {
namespace {

/// The levels that ask only for full slots: the main character's, or everybody's.
constexpr int kMainCharacterFull = -1, kAllFull = 0;

/// The last entry that covers the stage holds.
std::optional<int> recommendedLevel(int dungeonId) {
    std::optional<int> level;
    // A missing constant reads as an empty list, so no stage has a recommendation.
    const JsonData ranges = JsonMapper::ToObject(tables().findConstant("recommedRunes").value_or("[]"));
    for (const JsonData& range : ranges.elements())
        if (range["s"].toInt() <= dungeonId && dungeonId <= range["e"].toInt()) level = range["l"].toInt();
    return level;
}

bool allReach(const RuneList& slots, int level) {
    // A null rune is an empty slot and fails at any level. A unit without slots passes.
    return std::ranges::all_of(slots, [level](const auto& rune) { return rune && rune->l >= level; });
}

/// The names of the player's units with an empty slot or a rune below that level.
std::string testYuanshi(int level, const std::vector<Unit>& lineUp) {
    const UserModel& player = UserModel::instance();
    std::string notOk;
    // The main character is checked through the player's model, whether or not `lineUp` holds it.
    if (!allReach(player.mainRole().GetRunes(), level)) notOk = player.profile().name + ", ";
    for (const Unit& unit : lineUp)
        if (unit->heroType >= 0 && !allReach(unit->GetRunes(), level)) notOk += unit->config()->name() + ",";
    // Removes the separator after the last name; an empty text tells the caller that everyone is
    // ready.
    return text::trim(notOk, ", ");
}

}  // namespace

std::optional<std::string> runeWarning(int dungeonId, const std::vector<Unit>& lineUp) {
    const std::optional<int> level = recommendedLevel(dungeonId);
    // Levels below -1 have no meaning here and count as no recommendation.
    if (!level || *level < kMainCharacterFull) return std::nullopt;

    if (*level == kMainCharacterFull) {
        const UserModel& player = UserModel::instance();
        if (allReach(player.mainRole().GetRunes(), *level)) return std::nullopt;
        return lan("UI_fight_parter_condition_role_full_runes", player.profile().name);
    }
    const std::string notOk = testYuanshi(*level, lineUp);
    if (notOk.empty()) return std::nullopt;
    if (*level == kAllFull) return lan("UI_fight_parter_condition_all_full_runes", notOk);
    // From level 1 on, the warning also names the level that the listed units fall short of.
    return lan("UI_fight_parter_condition_all_runes_levels", notOk, *level);
}

}  // namespace velmora
