/*
 * Opens and closes the workshop and the hero temple, holding a Ref to each and tracking page
 * visits. Showing either one hides the main page, but closing does not bring it back, so whoever
 * closes a screen must also show what comes next.
 */
#include "crafting/ComposeController.h"

#include "crafting/ComposeHeroView.h"
#include "crafting/ComposeModel.h"
#include "crafting/ComposeView.h"
#include "foundation/util/SelfAnalyze.h"
#include "mainpage/MainPageController.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kWorkshop = "Compose/Compose", kTemple = "Compose/ComposeHero";

}  // namespace

ComposeController& ComposeController::Instance() {
    static ComposeController controller;
    return controller;
}

void ComposeController::ShowView() {
    // Closes a workshop that is still open, so that its visit is ended before the new one begins.
    HideView();
    MainPageController::instance().hideMainPage();
    view = openScreen<ComposeView>(kWorkshop);
    view->Init();
    SelfAnalyze::TrackBeginPage(kWorkshop);
}

void ComposeController::HideView() {
    if (closeScreen(view)) SelfAnalyze::TrackEndPage(kWorkshop);
}

void ComposeController::UpdateGetCount() {
    // ComposeModel calls this whenever its chosen stacks are set, whether or not the workshop is
    // open.
    if (isOpen(view)) view->UpdateGetCount();
}

void ComposeController::ShowViewHero() {
    HideViewHero();
    ComposeModel::instance().openComposeHeroPath();
    MainPageController::instance().hideMainPage();
    viewHero = openScreen<ComposeHeroView>(kTemple);
    viewHero->Init();
    // The temple is counted under the workshop's name when it opens.
    SelfAnalyze::TrackBeginPage(kWorkshop);
}

void ComposeController::HideViewHero() {
    if (closeScreen(viewHero)) SelfAnalyze::TrackEndPage(kTemple);
}

bool ComposeController::isShown() const {
    return isOpen(view);
}

}  // namespace velmora
