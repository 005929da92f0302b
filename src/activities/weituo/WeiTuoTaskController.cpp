/*
 * Opens the commissions screen when the model's request calls back, and matches the opening and
 * closing with page events for the statistics.
 */
#include "activities/weituo/WeiTuoTaskController.h"

#include "activities/WeiTuoTaskModel.h"
#include "activities/weituo/WeiTuoTaskView.h"
#include "foundation/util/SelfAnalyze.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "WeiTuoTask/WeiTuoTask";

}  // namespace

WeiTuoTaskController& WeiTuoTaskController::instance() {
    static WeiTuoTaskController controller;
    return controller;
}

void WeiTuoTaskController::ShowView() {
    WeiTuoTaskModel::instance().GetUserWeiTuoTask([this] {
        // Two calls may both be waiting for a reply; closing first keeps a single screen up.
        HideView();
        view = openScreen<WeiTuoTaskView>(kTemplate);
        view->Init();
        SelfAnalyze::TrackBeginPage(kTemplate);
    });
}

void WeiTuoTaskController::HideView() {
    // Nothing is tracked unless a screen really closed, so a spare call does no harm.
    if (closeScreen(view)) SelfAnalyze::TrackEndPage(kTemplate);
}

bool WeiTuoTaskController::isShowing() const {
    return isOpen(view);
}

}  // namespace velmora
