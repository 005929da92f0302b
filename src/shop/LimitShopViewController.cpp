/*
 * Owns the single open shop screen and tracks when its page begins and ends. Opening it closes an
 * earlier one and hides the town; giving the town back is left to the view's own leave.
 */
#include "shop/LimitShopViewController.h"

#include "foundation/util/SelfAnalyze.h"
#include "mainpage/MainPageController.h"
#include "screen/Screens.h"
#include "shop/LimitShopView.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "LimitShop/LimitShop";

}  // namespace

LimitShopViewController& LimitShopViewController::Instance() {
    static LimitShopViewController controller;
    return controller;
}

void LimitShopViewController::ShowView(const JsonData& jd, bool isMainPage) {
    HideView();
    MainPageController& town = MainPageController::instance();
    // A pop-up that comes over the town must give the town back when it closes.
    const bool hidesTown = town.isShowing();
    town.hideMainPage();
    _view = openScreen<LimitShopView>(kTemplate);
    _view->returnsToTown = isMainPage || hidesTown;
    _view->Init(jd, isMainPage);
    SelfAnalyze::TrackBeginPage(kTemplate);
}

void LimitShopViewController::HideView() {
    // The end of the page is tracked only if a screen was really closed, so a call with none open
    // adds no event.
    if (closeScreen(_view)) SelfAnalyze::TrackEndPage(kTemplate);
}

void LimitShopViewController::HideActive() {
    if (isOpen(_view)) _view->object().setActive(false);
}

void LimitShopViewController::ShowActive() {
    if (isOpen(_view)) _view->object().setActive(true);
}

bool LimitShopViewController::isShowing() const {
    // A screen put aside by HideActive is still open but does not count as showing.
    return isOpen(_view) && _view->object().isActive();
}

}  // namespace velmora
