/*
 * Opens a hunt's screen once the model has fetched the player's activity, and closes it again with
 * matching page tracking. Both hunts follow the same path with their own Ref and template name.
 */
#include "activities/hunt/TreasureHuntController.h"

#include "activities/hunt/TreasureHuntModel.h"
#include "activities/hunt/TreasureHuntView.h"
#include "foundation/util/SelfAnalyze.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "TreasureHunt/TreasureHunt", kTemplate2 = "TreasureHunt/TreasureHunt2";

}  // namespace

TreasureHuntController& TreasureHuntController::instance() {
    static TreasureHuntController controller;
    return controller;
}

void TreasureHuntController::ShowView(Callback call) {
    TreasureHuntModel::instance().getUserActivity([this, call] {
        call();
        // An open screen is closed first, so opening twice leaves one screen and ends its page
        // before the new one begins.
        HideView();
        _view = openScreen<TreasureHuntView>(kTemplate);
        _view->Init();
        SelfAnalyze::TrackBeginPage(kTemplate);
    });
}

void TreasureHuntController::ShowView2(Callback call) {
    TreasureHuntModel::instance().getUserActivity([this, call] {
        call();
        HideView2();
        _view2 = openScreen<TreasureHuntView2>(kTemplate2);
        _view2->Init();
        SelfAnalyze::TrackBeginPage(kTemplate2);
    });
}

void TreasureHuntController::HideView() {
    // closeScreen's result guards the tracking, so a call with nothing to close records no page
    // end.
    if (closeScreen(_view)) SelfAnalyze::TrackEndPage(kTemplate);
}

void TreasureHuntController::HideView2() {
    if (closeScreen(_view2)) SelfAnalyze::TrackEndPage(kTemplate2);
}

void TreasureHuntController::UpdateEnableScore() {
    if (isOpen(_view)) _view->UpdateEnableScore();
}

}  // namespace velmora
