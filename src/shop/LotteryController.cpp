/*
 * Manages two separate screens, `_lv_new` for summons and `_lv` for recharging, and closes the old
 * one before opening another of its kind. Page 0 leads to the summon screen, which opens from the
 * callback of a request; other pages open the recharge screen at once. `_islimitShop` carries the
 * origin of the recharge screen from its opening to its closing.
 */
#include "shop/LotteryController.h"

#include "foundation/util/SelfAnalyze.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Members.h"
#include "platform/script/ScriptClass.h"
#include "player/UserModel.h"
#include "screen/GCUtil.h"
#include "screen/Screens.h"
#include "shop/LimitShopViewController.h"
#include "shop/LotteryModel.h"
#include "shop/LotteryVL.h"
#include "shop/LotteryView.h"

namespace velmora {
namespace {

constexpr int kSummonPage = 0;
constexpr std::string_view kScreen = "Lottery/LotteryNew";
constexpr std::string_view kRechargeScreen = "Lottery/Lottery";

}  // namespace

LotteryController& LotteryController::instance() {
    static LotteryController controller;
    return controller;
}

void LotteryController::showLottery(int selectPage, bool isLimitShop) {
    _islimitShop = isLimitShop;
    hideLottery();
    if (selectPage == kSummonPage) return ShowLotteryNew();
    _lv = openScreen<LotteryVL>(kRechargeScreen);
    _lv->init();
    _lv->installData(UserModel::instance().userInfo(), selectPage);
    SelfAnalyze::trackEvent("flow", "showRecharge");
}

void LotteryController::hideLottery() {
    // Callers may close without asking first: with no recharge screen open, neither the shop nor
    // the loaded assets are touched.
    if (!isOpen(_lv)) return;
    // The break-through shop that sent the player here comes back as he left it.
    if (_islimitShop) LimitShopViewController::Instance().ShowActive();
    closeScreen(_lv);
    GCUtil::UnloadUnusedAssets();
}

bool LotteryController::IsViewOpen() const {
    return isOpen(_lv);
}

void LotteryController::ShowLotteryNew() {
    HideLotteryNew();
    MainPageController::instance().hideMainPage();
    // The screen waits for the callback because getUserLottery stores the counters before it calls
    // back, so Init finds them in the model.
    LotteryModel::instance().getUserLottery([this] {
        _lv_new = openScreen<LotteryView>(kScreen);
        _lv_new->Init();
        SelfAnalyze::TrackBeginPage(kScreen);
    });
}

void LotteryController::HideLotteryNew() {
    // When closeScreen reports false, no end of page is tracked and no assets are unloaded, so the
    // show methods can call this unconditionally.
    if (!closeScreen(_lv_new)) return;
    GCUtil::UnloadUnusedAssets();
    SelfAnalyze::TrackEndPage(kScreen);
}

void LotteryController::ShowLotteryNewLua(int type, int itemType) {
    HideLotteryNew();
    MainPageController::instance().hideMainPage();
    // Here the reply itself feeds the screen, so the summon has to be done before there is
    // anything to show.
    LotteryModel::instance().DoXianShiLottery(type, itemType, [this](const Response& reply) {
        _lv_new = openScreen<LotteryView>(kScreen);
        _lv_new->InitByActivity(reply);
    });
}

void LotteryController::describe(Members<LotteryController>& members) {
    VELMORA_GETTERS(members, instance);
    VELMORA_FIELDS(members, EventHideLotteryVL);
    members.method("showLottery",
                   [](LotteryController& self, int page, bool isLimitShop) { self.showLottery(page, isLimitShop); });
    VELMORA_METHODS(members, hideLottery, ShowLotteryNew, HideLotteryNew, ShowLotteryNewLua, ShowHeroReview,
                    IsViewOpen);
}

VELMORA_SCRIPT_CLASS(LotteryController);

}  // namespace velmora
