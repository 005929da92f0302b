/*
 * Ties the town's widgets to the models behind them and keeps them current in two ways: events
 * from the player, chat and language models call back into the view, and a per-frame update looks
 * at the rest. The start-up step subscribes first and then pulls each state once, because an event
 * tells only of later changes. The release step takes the same four model subscriptions off again,
 * so the two lists must be changed together.
 */
#include "mainpage/MainPageVL.h"

#include "activities/SevendaysModel.h"
#include "common/HeadPortrait.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "foundation/util/CT.h"
#include "login/creation/CreateModel.h"
#include "mainpage/BadgeRules.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/input/Input.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/SpriteAnimation.h"
#include "player/UserModel.h"
#include "shop/MysteryShopModel.h"
#include "social/chat/ChatController.h"

namespace velmora {

VELMORA_COMPONENT(MainPageVL);

// Level, name and money are not filled in here. They come through userChange, or from a direct
// call of installUserInfo.
void MainPageVL::init() {
    component<SpriteAnimation>("anim_fight").onFinished.add(bind(this, [this] { hide("anim_fight"); }));
    bindDoors();
    bindOffers();
    bindTopBar();

    UserModel& store = UserModel::instance();
    store.userChange.add(bind(this, &MainPageVL::userChange));
    ChatController::instance().OnMessageUpdate.add(bind(this, &MainPageVL::UpdateUnReadMsgNum));
    ChatController::instance().onNewMail.add(bind(this, &MainPageVL::UpdateUnreadMail));
    Lan::instance().OnLanChange.add(bind(this, &MainPageVL::OnLanChange));

    UpdateUnreadMail();
    UpdateUnReadMsgNum();
    UpdateGridIcon();
    UpdateTask();
    OnLanChange();
    if (store.mainRole().sex == CreateModel::kFemale) sprite("btn_role").setSprite("juese02");
    fetchOffers();
}

void MainPageVL::fetchOffers() {
    // The list is read inside the callback, since it is the answer that brings it. parsedIfText is
    // needed because the goods may come as text that holds JSON.
    SevendaysModel::instance().GetUserSevenDayActivity(bind(this, [this] {
        const JsonData goods = SevendaysModel::instance().limitShopJD;
        offer("btn_limitShop", parsedIfText(goods).Count() > 0);
    }));
    MysteryShopModel& shop = MysteryShopModel::instance();
    // The stock is asked for only once its refresh time has passed; until then the stock already
    // held stands.
    if (shop.nextRefreshTime < TimeFormatUtil::serverTime()) shop.GetUserMysteryShop();
}

void MainPageVL::releaseAll() {
    stopAllRoutines();
    // Each removal names the same object and method as the add in init, which is what identifies
    // the handler.
    UserModel::instance().userChange.remove(bind(this, &MainPageVL::userChange));
    ChatController::instance().OnMessageUpdate.remove(bind(this, &MainPageVL::UpdateUnReadMsgNum));
    ChatController::instance().onNewMail.remove(bind(this, &MainPageVL::UpdateUnreadMail));
    Lan::instance().OnLanChange.remove(bind(this, &MainPageVL::OnLanChange));
}

void MainPageVL::onUpdate() {
    if (Input::instance().wasPressed(Key::Escape)) PlatformInterface::instance().exitGame();
    // The timer holds poll back to its own pace, while the three calls below run every frame and
    // so should stay cheap.
    if (gtime.isTimePast()) poll();
    UpdateFacebook();
    UpdateSevenDay();
    LuckyShopOpenEffect(TimeFormatUtil::serverTime() < MysteryShopModel::instance().closeTime);
}

void MainPageVL::userChange(UserChangeType type) {
    if (type == UserChangeType::info) installUserInfo(UserModel::instance().profile());
}

void MainPageVL::installUserInfo(const UserVO& info) {
    constexpr int kLarge = 1;
    const UserModel& store = UserModel::instance();
    label("label_level").setText(std::to_string(info.level));
    showExperience(info);
    label("label_name").setText(info.name);
    label("label_coin").setText(CT::FormatMoney(info.coin));
    label("label_rmb").setText(std::to_string(info.rmb));
    Picture& portrait = picture("Sprite_zhiye");
    portrait.setImage(GetHeadIcon(info.headIcon, store.mainRole().sex, kLarge));
    AddHeadAchievement(portrait, info.useAchievement);
    label("label_power").setText(std::to_string(store.GetTop5Power()));
}

void MainPageVL::showExperience(const UserVO& info) {
    // A level without a following row is the last one, and shows "max" with a full bar.
    const auto next = tables().levelDic.find(info.level + 1);
    if (!next) {
        label("label_exp").setText("max");
        return sprite("bar_exp").setFillAmount(1);
    }
    // The table holds running totals, so both figures are taken from the start of the current
    // level. With rows at 500 and 800 and a player at 620, the label reads 120/300 and the bar
    // stands at 0.4. The current level must have a row.
    const int start = tables().levelDic.at(info.level)->exp;
    const int gained = info.exp - start, needed = next->exp - start;
    label("label_exp").setText(fmt::format("{}/{}", gained, needed));
    // Two rows with the same total would divide by zero; the bar is full instead.
    sprite("bar_exp").setFillAmount(needed > 0 ? float(gained) / float(needed) : 1);
}

// The other captions are keys of the template, and follow the language by themselves.
void MainPageVL::OnLanChange() {
    // An activity without data keeps the caption it has.
    for (const auto& [button, activity] : badgeRules::kTimedActivities) {
        const JsonData data = badgeRules::activityData(activity);
        if (data.isPresent()) caption(button).setText(data["name"].toText());
    }
    const JsonData summon = badgeRules::activityData(badgeRules::kLimitedSummon.activity);
    if (summon.isPresent()) caption(badgeRules::kLimitedSummon.button).setText(summon["name"].toText());
}

}  // namespace velmora
