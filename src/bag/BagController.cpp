/*
 * Holds at most one bag view: showing the bag closes the view held before and opens a new one on
 * the wanted page.
 */
#include "bag/BagController.h"

#include "bag/BagHooks.h"
#include "bag/BagView.h"
#include "foundation/util/SelfAnalyze.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "Bag/Bag";

}  // namespace

BagController& BagController::instance() {
    static BagController controller;
    return controller;
}

void BagController::ShowView(int toggle) {
    // Comes first so that an old page's end is tracked before the new page's beginning.
    HideView();
    BagHooks::hideMainPage();
    _view = openScreen<BagView>(kTemplate);
    _view->Init(toggle);
    SelfAnalyze::TrackBeginPage(kTemplate);
}

void BagController::HideView() {
    if (closeScreen(_view)) SelfAnalyze::TrackEndPage(kTemplate);
}

void BagController::UpdateGemList() {
    if (isOpen(_view)) _view->ShowGemList();
}

}  // namespace velmora
