#include "pvp/rankings/RankMixController.h"

#include "foundation/util/SelfAnalyze.h"
#include "mainpage/MainPageController.h"
#include "pvp/rankings/RankMixModel.h"
#include "pvp/rankings/RankMixView.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "RankingList/RankingList";

}  // namespace

RankMixController& RankMixController::instance() {
    static RankMixController controller;
    return controller;
}

void RankMixController::ShowView() {
    // The town stays until the first list is there, and comes back if it is refused.
    MainPageController::instance().leaveFor([this] {
        RankMixModel::instance().getRank(1, [this] {
            HideView();
            MainPageController::instance().hideMainPage();
            _view = openScreen<RankMixView>(kTemplate);
            _view->Init();
            SelfAnalyze::TrackBeginPage(kTemplate);
        });
    });
}

void RankMixController::HideView() {
    if (closeScreen(_view)) SelfAnalyze::TrackEndPage(kTemplate);
}

}  // namespace velmora
