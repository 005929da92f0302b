/*
 * Opens the wheel's screen once the activity data has been fetched, and reports its begin and end
 * to the page tracking.
 */
#include "activities/wheel/LuckyWheelController.h"

#include "activities/LuckyWheelModel.h"
#include "activities/wheel/LuckyWheelView.h"
#include "foundation/util/SelfAnalyze.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "LuckyWheel/LuckyWheel";

}  // namespace

LuckyWheelController& LuckyWheelController::instance() {
    static LuckyWheelController controller;
    return controller;
}

void LuckyWheelController::ShowView(Callback call) {
    LuckyWheelModel::instance().getUserActivity([this, call] {
        call();
        // Closes a screen that is still open, so that a second ShowView leaves one wheel and the
        // page's end is tracked before its next begin.
        HideView();
        _view = openScreen<LuckyWheelView>(kTemplate);
        _view->Init();
        SelfAnalyze::TrackBeginPage(kTemplate);
    });
}

void LuckyWheelController::HideView() {
    if (closeScreen(_view)) SelfAnalyze::TrackEndPage(kTemplate);
}

bool LuckyWheelController::isShowing() const {
    return isOpen(_view);
}

}  // namespace velmora
