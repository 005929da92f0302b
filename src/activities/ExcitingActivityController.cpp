/*
 * Opens the welfare screen once its record has been fetched through the lucky wheel's model, and
 * closes it again.
 */
#include "activities/ExcitingActivityController.h"

#include "activities/ExcitingActivityModel.h"
#include "activities/ExcitingActivityView.h"
#include "activities/LuckyWheelModel.h"
#include "foundation/util/SelfAnalyze.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "ExcitingActivity/ExcitingActivity";

}  // namespace

ExcitingActivityController& ExcitingActivityController::instance() {
    static ExcitingActivityController controller;
    return controller;
}

void ExcitingActivityController::ShowView(Callback call) {
    LuckyWheelModel::instance().getUserActivity([this, call] {
        call();
        ExcitingActivityModel& welfare = ExcitingActivityModel::instance();
        // The lists are split out of this record, and the rows read both, so the copy comes first,
        // then the rebuild, then the screen.
        welfare.activityJD = LuckyWheelModel::instance().activityJD29;
        welfare.rebuildLists();
        // Closes a screen left from an earlier call before `view` is overwritten.
        HideView();
        view = openScreen<ExcitingActivityView>(kTemplate);
        view->Init();
    });
}

void ExcitingActivityController::HideView() {
    if (closeScreen(view)) SelfAnalyze::TrackEndPage(kTemplate);
}

}  // namespace velmora
