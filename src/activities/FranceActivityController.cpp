/*
 * Runs the card flip's screen from the first request to its closing. The screen opens in the
 * reply's callback, so Init finds the model already filled.
 */
#include "activities/FranceActivityController.h"

#include "activities/FranceActivityModel.h"
#include "activities/FranceActivityView.h"
#include "foundation/util/SelfAnalyze.h"
#include "mainpage/MainPageController.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "FranceActivity/FranceActivity";

}  // namespace

FranceActivityController& FranceActivityController::instance() {
    static FranceActivityController controller;
    return controller;
}

void FranceActivityController::ShowView() {
    FranceActivityModel::instance().getUserActivity([this] {
        // Drops an earlier draw's result, so that UpdateMain doesn't announce an old reset.
        FranceActivityModel::instance().jdGetCard = "";
        // Closes a screen left from an earlier call before view is overwritten.
        HideView();
        MainPageController::instance().hideMainPage();
        view = openScreen<FranceActivityView>(kTemplate);
        view->Init();
    });
    SelfAnalyze::TrackBeginPage(kTemplate);
}

void FranceActivityController::HideView() {
    if (closeScreen(view)) SelfAnalyze::TrackEndPage(kTemplate);
}

}  // namespace velmora
