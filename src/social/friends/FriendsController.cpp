/*
 * Opens and closes the friends screen, the player card and the picker of a unit to borrow, and
 * keeps one reference for each. Opening any of them first closes the previous one of its kind,
 * then initialises the new one. Another player's card opens only when the fetched record arrives,
 * while the player's own opens at once.
 */
#include "social/friends/FriendsController.h"

#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tween/Tweens.h"
#include "screen/Screens.h"
#include "social/friends/FriendsInfoVL.h"
#include "social/friends/FriendsModel.h"
#include "social/friends/FriendsVL.h"
#include "social/friends/SelectFriendFightVL.h"

namespace velmora {
namespace {

constexpr float kCardSlideSeconds = 0.3f;
const Vec3 kCardGone{0, 640, 0}, kCardAside{5000, 0, 0}, kScreenAside{0, 6400, 0};

}  // namespace

FriendsController& FriendsController::instance() {
    static FriendsController controller;
    return controller;
}

void FriendsController::ShowFriendsVL(int page) {
    HideFriendsVL();
    _vl = openScreen<FriendsVL>("Friends/Friends");
    _vl->Init(page);
}

void FriendsController::HideFriendsVL() {
    closeScreen(_vl);
}

void FriendsController::UpdateList() {
    if (isOpen(_vl)) _vl->UpdateList();
}

// Only positions change, so both screens stay open and keep their contents while out of sight.
void FriendsController::MoveFriendsVLVisible(bool isVisible) {
    if (isOpen(_vl)) _vl->object().setLocalPosition(isVisible ? Vec3{} : kScreenAside);
    if (isOpen(_info)) _info->object().setLocalPosition(isVisible ? Vec3{} : kCardAside);
}

FriendsInfoVL& FriendsController::ShowInfoVL() {
    HideInfoVLImmediately();
    _info = openScreen<FriendsInfoVL>("Friends/FriendInfo");
    _info->Init();
    return *_info;
}

void FriendsController::HideInfoVL() {
    if (!isOpen(_info)) return;
    // The card is gone for the player as it begins to slide away: its buttons are dead.
    for (Button* button : _info->object().getAllInChildren<Button>())
        button->setEnabled(false);
    TweenPosition& slide = TweenPosition::begin(_info->object(), kCardSlideSeconds, kCardGone);
    slide.onFinished.clear();
    // The handler holds its own reference, since _info is emptied below, and tests it because the
    // card may have been closed during the slide.
    slide.onFinished.add([card = _info] {
        if (isOpen(card)) card->close();
    });
    // Forgetting the card now lets ShowInfoVL open another during the slide without cutting this
    // one short.
    _info = {};
}

void FriendsController::HideInfoVLImmediately() {
    closeScreen(_info);
}

// A card that is already open stays until the reply comes, as ShowInfoVL is what replaces it.
void FriendsController::ShowPlayer(int uid, int aa) {
    FriendsModel::instance().GetUserInfo(uid,
                                         [this, aa](const JsonData& record) { ShowInfoVL().ShowMore(record, aa); });
}

void FriendsController::ShowMyCard() {
    ShowInfoVL().ShowMe();
}

void FriendsController::ShowSelectFriendFightVL() {
    HideSelectFriendFightVL();
    picker_ = &openScreen<SelectFriendFightVL>("Friends/SelectFriendFight");
    picker_->Init();
}

void FriendsController::HideSelectFriendFightVL() {
    closeScreen(picker_);
}

}  // namespace velmora
