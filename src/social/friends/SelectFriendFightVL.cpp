/*
 * Fills the list of lenders and shows the figure of the chosen unit. The friends are requested
 * first and the strangers after them, and the list is built from both. Both buttons lead back to
 * the line-up: one keeps the choice in `FriendsModel`, the other clears it first.
 */
#include "social/friends/SelectFriendFightVL.h"

#include <algorithm>

#include "campaign/DungeonModel.h"
#include "common/figures/RoleCreate.h"
#include "foundation/config/rows/FighterRows.h"
#include "lineup/FightParterController.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "player/records/UserHeroVO.h"
#include "screen/list/UIList.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsModel.h"
#include "social/friends/SelectFriendFightRender.h"

namespace velmora {
namespace {

// Counts the main character and at most the first `kHeroCells` heroes. A main character of 100
// with five heroes of 50 gives 300, as the fifth is left out.
int totalScore(const JsonData& lender) {
    const JsonData heroes = lender["roleData"]["heros"];
    int total = lender["roleData"]["firstRole"]["score"].toInt();
    for (int i = 0; i < std::min(heroes.Count(), SelectFriendFightRender::kHeroCells); ++i)
        total += heroes[i]["score"].toInt();
    return total;
}

}  // namespace

void SelectFriendFightVL::Init() {
    onClick("btn_help", &SelectFriendFightVL::backToLineUp);
    onClick("btn_return", [this] {
        FriendsModel::instance().selectedFriends = {};
        backToLineUp();
    });
    InitList();
}

void SelectFriendFightVL::InitList() {
    // The requests are nested so that `showLenders` runs only after both have succeeded and both
    // lists are filled.
    FriendsModel::instance().GetFriendsList(bind(this, [this] {
        FriendsModel::instance().GetRandomFriend(DungeonModel::instance().limitedWeapon,
                                                 bind(this, &SelectFriendFightVL::showLenders));
    }));
}

void SelectFriendFightVL::showLenders() {
    const FriendsModel& friends = FriendsModel::instance();
    // This notice depends on friends alone; strangers may still fill the list below it.
    show("label_inv", friends.friendsList.empty());

    std::vector<JsonData> lenders, unavailable;
    for (const JsonData& lender : friends.friendsList) {
        const bool comesLast =
            SelectFriendFightRender::restLeft(lender) >= 0 || SelectFriendFightRender::isTooFarAhead(lender);
        (comesLast ? unavailable : lenders).push_back(lender);
    }
    // Only the friends who can come are sorted, strongest first. Equal totals keep the model's
    // order, as do the strangers and the unavailable friends.
    std::ranges::stable_sort(lenders, [](const JsonData& a, const JsonData& b) { return SortScore(a, b) < 0; });
    // Strangers help less than friends do, but more than a friend who cannot come.
    lenders.insert(lenders.end(), friends.friendsList_stranger.begin(), friends.friendsList_stranger.end());
    lenders.insert(lenders.end(), unavailable.begin(), unavailable.end());
    component<UIList>("Scroll View").show(std::move(lenders));
}

// Totals of 500 and 300 give 0 - 1 = -1, so `a` comes first; equal totals give 0. Comparing
// instead of subtracting cannot overflow.
int SelectFriendFightVL::SortScore(const JsonData& a, const JsonData& b) {
    const int first = totalScore(a), second = totalScore(b);
    return int(first < second) - int(first > second);
}

void SelectFriendFightVL::UpdateSelectedAll() {
    for (SelectFriendFightRender* row : component<UIList>("Scroll View").cells<SelectFriendFightRender>())
        row->UpdateSelected();
}

void SelectFriendFightVL::FriendAvator(const UserRoleVO& ur, const UserHeroVO* uhvo, const EquipList& equips) {
    SceneObject& stand = object("roles");
    // Cleared before each figure, or the new one would join the last. If no hero figure is
    // created, the stand stays empty.
    RoleCreate::clearStand(stand);
    if (!uhvo) {
        RoleCreate::createRole(ur, equips, &stand);
    } else if (SceneObject* figure = RoleCreate::createHero(uhvo->requiredConfig().model, &stand)) {
        figure->require<SkeletonAnimation>().play("Idle7", true);
    }
}

void SelectFriendFightVL::backToLineUp() {
    FriendsController::instance().HideSelectFriendFightVL();
    FightParterController::instance().ShowView();
}

}  // namespace velmora
