/*
 * Works out whether the main role can break through now: it finds the step after the present one
 * and checks evolve level, level cap and cost.
 */
#include "player/RoleBreakThroughRedState.h"

#include "foundation/config/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

bool isAtLevelCap(const UserRoleVO& role) {
    // One cap for each break-through: with "30,40" a role at break-through 1 must be at exactly
    // level 40. Past the end of the list there is no cap to reach.
    const std::vector<std::string> caps = text::split(tables().constant("heroBreakThroughMaxLevel"), ',');
    return std::size_t(role.breakThrough) < caps.size() && parseInt(caps[role.breakThrough]) == role.level;
}

bool canPayFor(const JsonData& step) {
    const UserModel& store = UserModel::instance();
    for (const JsonData& need : step["need"].elements())
        if (store.GetItemsCount(need["itemId"].toInt()) < need["count"].toInt()) return false;
    return store.profile().coin >= step["needCoin"].toInt();
}

}  // namespace

void RoleBreakThroughRedState::Update() {
    const UserRoleVO& role = UserModel::instance().mainRole();
    // Stays false when no step follows the present one.
    state_ = false;
    for (const JsonData& step : UserRoleVO::config()->breakThrough_Json().elements()) {
        if (step["lv"].toInt() != role.breakThrough + 1) continue;
        state_ = state_ || (step["limit"].toInt() == role.evolveLv && isAtLevelCap(role) && canPayFor(step));
    }
}

}  // namespace velmora
