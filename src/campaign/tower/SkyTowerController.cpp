/*
 * Opens and closes the tower's map and the card offer. ShowTowerView chains its steps: the main
 * page is left first, then the record is fetched, and the view opens in the reply, so Init finds
 * climb() loaded.
 */
#include "campaign/tower/SkyTowerController.h"

#include "campaign/tower/SkyTowerModel.h"
#include "campaign/tower/SkyTowerSelectView.h"
#include "campaign/tower/SkyTowerView.h"
#include "foundation/util/SelfAnalyze.h"
#include "mainpage/MainPageController.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "SkyTower/SkyTower";

}  // namespace

SkyTowerController& SkyTowerController::instance() {
    static SkyTowerController controller;
    return controller;
}

void SkyTowerController::ShowTowerView() {
    MainPageController::instance().leaveFor([this] {
        SkyTowerModel::instance().GetUserBabelData([this] {
            // A view may already be open when the reply arrives; closing it first also ends its
            // tracked page before a new one begins.
            HideTowerView();
            skyTowerView = openScreen<SkyTowerView>(kTemplate);
            skyTowerView->Init();
            SelfAnalyze::TrackBeginPage(kTemplate);
        });
    });
}

void SkyTowerController::HideTowerView() {
    if (!isOpen(skyTowerView)) return;
    std::exchange(skyTowerView, {})->leave();
    SelfAnalyze::TrackEndPage(kTemplate);
}

void SkyTowerController::offerCards() {
    if (SkyTowerModel::instance().climb().status() == SkyTowerVO::Status::Finished) return;
    // The view writes the picked card into dataMisc.buffid before it runs this callback, and
    // ChoseBuff sends that value.
    SkyTowerSelectView::ShowView(SkyTowerSelectView::Form::CardChoice, [] { SkyTowerModel::instance().ChoseBuff({}); });
}

}  // namespace velmora
