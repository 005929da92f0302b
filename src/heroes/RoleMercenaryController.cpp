#include "heroes/RoleMercenaryController.h"

#include "player/RoleMercenaryModel.h"
#include "screen/Screens.h"

namespace velmora {

RoleMercenaryController& RoleMercenaryController::instance() {
    static RoleMercenaryController controller;
    return controller;
}

void RoleMercenaryController::ShowView(int /*specifiedId*/, int /*pageIndex*/) {
    featureUnavailable("Heroes");
}

void RoleMercenaryController::ShowStarsView(const UserHeroVO& /*uhv*/) {
    featureUnavailable("Heroes");
}

void RoleMercenaryController::ShowStarsView(const UserRoleVO& /*uhv*/) {
    featureUnavailable("Heroes");
}

void RoleMercenaryController::ShowAwardsView() {
    featureUnavailable("Heroes");
}

void RoleMercenaryController::ShowAwardsView2() {
    if (RoleMercenaryModel::instance().evolveActData.Count() > 0) featureUnavailable("Heroes");
}

}  // namespace velmora
