#include "heroes/HandBookController.h"

#include "foundation/util/SelfAnalyze.h"
#include "heroes/HandBookView.h"
#include "heroes/RoleMercenaryController.h"
#include "mainpage/MainPageController.h"
#include "player/records/UserHeroVO.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "HandBook/HandBook";

}  // namespace

HandBookController& HandBookController::instance() {
    static HandBookController controller;
    return controller;
}

void HandBookController::ShowView(const UserHeroVO& vo) {
    // A kind that the tables lack has been logged, and the player stays where they are.
    if (!vo.config()) return;
    closeScreen(view);
    MainPageController::instance().hideMainPage();
    view = openScreen<HandBookView>(kTemplate);
    view->Init(vo);
    SelfAnalyze::TrackBeginPage(kTemplate);
}

void HandBookController::HideView() {
    if (!closeScreen(view)) return;
    SelfAnalyze::TrackEndPage(kTemplate);
    RoleMercenaryController& heroes = RoleMercenaryController::instance();
    heroes.ActiveView();
    // Opened from anywhere but the hero screen, the handbook would otherwise leave nothing behind it.
    if (!heroes.SetViewVisible(true)) MainPageController::instance().showMainPage();
}

}  // namespace velmora
