// The town's badges, and the buttons that come and go.

#include "activities/ActivityController.h"
#include "activities/LuckyWheelModel.h"
#include "activities/SevendaysModel.h"
#include "activities/TaskModel.h"
#include "foundation/time/TimeFormatUtil.h"
#include "mainpage/BadgeRules.h"
#include "mainpage/CampaignAccess.h"
#include "mainpage/MainPageHooks.h"
#include "mainpage/MainPageVL.h"
#include "mainpage/ModuleOpenController.h"
#include "platform/engine/DisplayRandom.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/SpriteAnimation.h"
#include "platform/widgets/layout/Grid.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"
#include "shop/LotteryHeroController.h"
#include "shop/VIPModel.h"
#include "social/chat/ChatController.h"
#include "social/mail/MailModel.h"
#include "social/page/FacebookController.h"

namespace velmora {
namespace {

// Each button passed to light() is expected to have an object of this name beneath it.
constexpr std::string_view kBadge = "notice_icon";
constexpr std::string_view kEvents = "Grid_events";

// Keeps "not known" apart from "none": an empty count stays empty, 0 becomes false and 3 becomes
// true.
std::optional<bool> isAboveZero(std::optional<int> count) {
    return count ? std::optional(*count > 0) : std::nullopt;
}

}  // namespace

// An empty answer leaves the badge as it was, so a badge does not go out merely because its data
// has not arrived.
void MainPageVL::light(std::string_view button, std::optional<bool> isLit) {
    if (isLit) findNamed(object(button), kBadge).setActive(*isLit);
}

// Does nothing when the button already stands as asked, so frequent polling does not lay the grid
// out again each time. After a real change the remaining buttons close up, and a change within the
// events tray is passed on to the button that opens it.
void MainPageVL::offer(std::string_view button, bool isOffered) {
    SceneObject& icon = object(button);
    if (icon.isActiveSelf() == isOffered) return;
    icon.setActive(isOffered);
    icon.parent()->require<Grid>().reposition();
    if (icon.parent()->name() == kEvents) updateEventsButton();
}

// Works from the tray's present state instead of keeping counts. A hidden event is skipped along
// with its badge: with one event shown and unlit and another hidden but lit, the events button
// shows without a badge. When the last event goes, the open tray is closed too, since its button
// has gone.
void MainPageVL::updateEventsButton() {
    bool isAnyOffered = false, isAnyLit = false;
    for (const SceneObject* event : object(kEvents).children()) {
        if (!event->isActiveSelf()) continue;
        isAnyOffered = true;
        const SceneObject* badge = event->child(kBadge);
        isAnyLit = isAnyLit || (badge && badge->isActiveSelf());
    }
    show("btn_events", isAnyOffered);
    light("btn_events", isAnyLit);
    if (!isAnyOffered) hide("Tray_events");
}

// Brings badges and timed buttons up to date from data already held by the models. The order
// matters at the end: the server's badges come after the local rules so that they have the last
// word, and the events button is worked out after both.
void MainPageVL::poll() {
    light("btn_luckbox", isAboveZero(MainPageHooks::freeLuckyChests()));
    UpdateTask();
    light("btn_active", ActivityController::instance().activeRedState());
    light("btn_friends", badgeRules::hasFriendRequest());
    light("btn_zhaohuan", badgeRules::hasFreeSummon());
    light("btn_bag", badgeRules::hasItemToOpen());
    UpdateTimedActivities();
    UpdateShouChong();
    light("btn_role", badgeRules::canImproveMainCharacter());
    light("btn_zhaomu", badgeRules::canImproveAHero());
    // A locked button promises nothing, though an open trial chapter may have fights left.
    const bool hasTrials = ModuleOpenController::instance().IsModelOpen(ModuleName::Activity, true);
    light("btn_activity", hasTrials ? campaignAccess::hasActivityFightsLeft() : false);
    light("btn_tower", badgeRules::hasFreeTowerReset());
    light("btn_expediton", isAboveZero(MainPageHooks::expeditionsLeft()));
    offer("btn_facebook_bind", false);
    applyServerBadges();
    // light() does not refresh the events button, so a badge that changed on an event that was
    // already shown would otherwise be missed.
    updateEventsButton();
    // t1 counts polls, not seconds: from 4 it falls through 3, 2, 1 and 0, and the fifth poll
    // takes it to -1 and plays the banner. The count goes on falling while the animation is still
    // showing, so an overdue banner starts on the first poll that finds it hidden.
    if (--t1 < 0 && !object("anim_fight").isActiveSelf()) playBanner();
}

// Both checks run before either flag is read, so that the badges show their result.
void MainPageVL::UpdateTask() {
    TaskModel& tasks = TaskModel::Instance();
    tasks.ChechTaskState();
    tasks.CheckedChallengeTask();
    light("btn_task", tasks.haveCompleteTask);
    light("btn_sevenDay", tasks.haveComplateSevenDay);
}

void MainPageVL::UpdateTimedActivities() {
    for (const auto& [button, activity] : badgeRules::kTimedActivities)
        offer(button, badgeRules::isRunning(activity));
    const auto& [summonButton, summon] = badgeRules::kLimitedSummon;
    // Both must agree: the configured period and the summon's own record.
    offer(summonButton, badgeRules::isRunning(summon) && LotteryHeroController::instance().isOffered());
    const JsonData welfare = LuckyWheelModel::instance().activityJD29;
    // Without a record the badge keeps its state; with one, only a redpoint of 1 lights it.
    if (welfare.isPresent()) light("btn_moban", welfare["redpoint"].toInt() == 1);
}

// The button can outlast its countdown, because a gift that was bought may still be claimed after
// the sale ends. The label is then emptied, so neither zero nor a negative time is shown.
void MainPageVL::UpdateShouChong() {
    offer("btn_shouchong", badgeRules::isLimitedGiftOffered());
    const int secondsLeft = badgeRules::limitedGiftSecondsLeft();
    label("btn_shouchong/Label").setText(secondsLeft > 0 ? TimeFormatUtil::FormatTimeToRemain(secondsLeft) : "");
}

// Takes each name the server sent and looks for a button directly under the four groups, in the
// order listed. The first group that has it settles the matter, and a name found in none is passed
// over.
void MainPageVL::applyServerBadges() {
    for (const auto& [name, isLit] : ChatController::instance().server_ctrl_red_point) {
        for (const std::string_view group : {std::string_view("Grid_dynamic"), kEvents, std::string_view("Grid_right"),
                                             std::string_view("Grid_module")}) {
            const SceneObject* button = object(group).child(name);
            if (!button) continue;
            SceneObject* badge = button->child(kBadge);
            // A hidden button's badge is left alone, and a button without a badge is allowed here,
            // unlike in light().
            if (badge && button->isActiveSelf()) badge->setActive(isLit);
            break;
        }
    }
}

// Draws the wait for the next banner at once, so the count of polls runs from this banner's start
// and not from its end.
void MainPageVL::playBanner() {
    t1 = displayRandom::range(4, 8);
    show("anim_fight");
    component<SpriteAnimation>("anim_fight").restart();
    MailShake();
    ActivityController::instance().ShowGridIcon(object("lua_icons"));
    grid("Grid_dynamic").reposition();
}

void MainPageVL::MailShake() {
    SceneObject& mailbox = object("btn_cangKu");
    // Sets the mailbox upright first. A punch still under way would otherwise leave its tilt as
    // the starting point of the next one, and the icon could end up crooked.
    mailbox.setLocalRotation({});
    if (findNamed(mailbox, kBadge).isActiveSelf()) TweenPunch::begin(mailbox, 2, {30, 20, 30});
}

// Once the reward is claimed, the share view is closed along with the button that leads to it.
void MainPageVL::UpdateFacebook() {
    const bool isClaimed = UserModel::instance().facebookLike != 0;
    offer("btn_facebook", !isClaimed);
    if (isClaimed) FacebookController::instance().HideShare();
}

// The button exists only while the activity has a current day, which is also what its click
// handler asks for.
void MainPageVL::UpdateSevenDay() {
    offer("btn_sevenDay", SevendaysModel::instance().currentDay().has_value());
}

void MainPageVL::LuckyShopOpenEffect(bool isOpen) {
    show("sprite_eff_cube", isOpen);
}

// Refreshes what depends on the player's records and not on the clock. The controller calls it
// when the start-up answers are in.
void MainPageVL::UpdateGridIcon() {
    const VIPModel& vip = VIPModel::instance();
    const int firstRecharge = UserModel::instance().firstRechargeAward;

    UpdateShouChong();
    // While the feature is locked, the award buttons are not touched and keep the state they had.
    if (ModuleOpenController::instance().IsModelOpen(ModuleName::Active, true)) UpdateActivityAwards();
    picture("btn_vip").setImage(
        ResUtil::getIconTexture(vip.IsVIP() ? fmt::format("viplv/VIP_{}", vip.myVipLv) : "viplv/big_vip02"));
    offer("btn_firstRecharge", firstRecharge != 1);
    // The award goes through two tests: a value of 1 removes the button, while 0 keeps it and
    // lights it only once something has been recharged. With 0 and a recharge_num of 0 it shows
    // unlit.
    light("btn_firstRecharge", firstRecharge == 0 && vip.recharge_num > 0);
    offer("btn_hero_awards", RoleMercenaryModel::instance().evolveActData.Count() > 0);
    UpdateLocks();
    UpdateFacebook();
    grid("Grid_dynamic").reposition();
    // The heroes' power arrives after the screen is built.
    installUserInfo(UserModel::instance().profile());
}

void MainPageVL::UpdateActivityAwards() {
    offer("btn_yueka_awards", false);
    offer("btn_leiji_awards", badgeRules::hasFurtherRechargeAward());
    // While the level gift is unknown, its button stays as it is instead of vanishing.
    if (const auto isWaiting = badgeRules::hasLevelGift()) offer("btn_level_awards", *isWaiting);
}

// The check comes before the flags are read, and either flag alone lights the mailbox. MailShake()
// later goes by this same badge.
void MainPageVL::UpdateUnreadMail() {
    MailModel& mail = MailModel::Instance();
    mail.CheckUnreadMail();
    light("btn_cangKu", mail.haveUnreadMail || mail.newMail);
}

// The text is set even at zero, but the label is then hidden, so the player never sees a "0".
void MainPageVL::UpdateUnReadMsgNum() {
    const int unread = ChatController::instance().unread;
    label("label_unread_chat").setText(std::to_string(unread));
    show("label_unread_chat", unread != 0);
}

}  // namespace velmora
