/*
 * Opens the event's screen after a fresh fetch, because isOffered judges whatever record the model
 * holds at that moment.
 */
#include "shop/LotteryHeroController.h"

#include "foundation/time/TimeFormatUtil.h"
#include "mainpage/MainPageController.h"
#include "screen/Screens.h"
#include "shop/LotteryHeroModel.h"
#include "shop/LotteryHeroView.h"

namespace velmora {

LotteryHeroController& LotteryHeroController::instance() {
    static LotteryHeroController controller;
    return controller;
}

bool LotteryHeroController::isOffered() const {
    const auto& event = LotteryHeroModel::instance().lhvo;
    // The closing second no longer counts: with closeTime 1000 the event is offered at 999 but not
    // at 1000. A null record counts as not offered.
    return event && TimeFormatUtil::serverTime() < event->closeTime;
}

void LotteryHeroController::openIfOffered() {
    LotteryHeroModel::instance().getUserActivity([this] {
        if (isOffered()) ShowLotteryHeroView();
    });
}

void LotteryHeroController::ShowLotteryHeroView() {
    MainPageController::instance().hideMainPage();
    // Closing first keeps an earlier screen from being left open once `_view` points at the new
    // one.
    HideLotteryHeroView();
    _view = openScreen<LotteryHeroView>("Lottery/LotteryHero");
    _view->Init();
}

void LotteryHeroController::HideLotteryHeroView() {
    closeScreen(_view);
}

}  // namespace velmora
