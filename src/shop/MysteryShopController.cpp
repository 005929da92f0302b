/*
 * Asks the server for the lucky shop first and opens the shop screen only on its answer, so the
 * screen starts with current goods. ShowView closes what is open and sends the request; success
 * leads to open, failure to the opener's own callback. The page view is tracked along with the
 * screen.
 */
#include "shop/MysteryShopController.h"

#include "foundation/util/SelfAnalyze.h"
#include "net/bridge/PlatformInterface.h"
#include "screen/Screens.h"
#include "shop/MysteryShopModel.h"
#include "shop/MysteryShopView.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "MysteryShop/MysteryShop";

}  // namespace

MysteryShopController& MysteryShopController::instance() {
    static MysteryShopController controller;
    return controller;
}

void MysteryShopController::ShowView(int toggleIndex, bool isLucky, Callback whenNotOpened) {
    HideView();
    // A shop that broke while it opened goes before the screen it was opened from comes back.
    MysteryShopModel::instance().GetLuckyShop([this, toggleIndex, isLucky] { open(toggleIndex, isLucky); },
                                              [this, whenNotOpened] {
                                                  HideView();
                                                  whenNotOpened();
                                              });
    PlatformInterface::instance().trackUserDefineEvent_Ex("store", "store_click");
}

void MysteryShopController::open(int toggleIndex, bool isLucky) {
    // Two ShowView calls in a row can both be answered, so the screen opened by the first answer
    // has to go here.
    HideView();
    _view = openScreen<MysteryShopView>(kTemplate);
    _view->Init(toggleIndex, isLucky);
    SelfAnalyze::TrackBeginPage(kTemplate);
}

void MysteryShopController::HideView() {
    // The end is tracked only when a screen was closed, since HideView also runs with none open.
    if (closeScreen(_view)) SelfAnalyze::TrackEndPage(kTemplate);
}

bool MysteryShopController::isShowing() const {
    return isOpen(_view);
}

}  // namespace velmora
