/*
 * Builds a battle fighter from the player's first role and equipment, and empties the rune lists
 * of the player's units.
 */
#include "campaign/OwnFighters.h"

#include "battle/core/model/FightRoleModel.h"
#include "lineup/FightParterModel.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

constexpr int kSquarePortrait = 2;

}  // namespace

std::shared_ptr<FightRoleModel> mainCharacterFighter() {
    const UserModel& store = UserModel::instance();
    const auto& role = store.userRoles.at(0);
    auto fighter = std::make_shared<FightRoleModel>();
    fighter->headIcon = UserRoleVO::GetHeadIconStr(store.profile().headIcon, role->sex, kSquarePortrait);
    fighter->initRole(role, store.userEquips, false);
    return fighter;
}

// Resets only the units that `selectHeros()` returns at the time of the call, so one that has left
// the line-up before then keeps its runes.
void releaseFightRunes() {
    UserModel::instance().mainRole().myRune = {};
    for (const Unit& unit : FightParterModel::instance().selectHeros())
        unit->myRune = {};
}

}  // namespace velmora
