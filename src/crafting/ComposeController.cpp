#include "crafting/ComposeController.h"

#include "crafting/ComposeHeroView.h"
#include "crafting/ComposeModel.h"
#include "crafting/ComposeView.h"
#include "mainpage/MainPageController.h"
#include "screen/Screens.h"

namespace velmora {

ComposeController& ComposeController::Instance() {
    static ComposeController controller;
    return controller;
}

void ComposeController::ShowView() {
    HideView();
    MainPageController::instance().hideMainPage();
    view = openScreen<ComposeView>("Compose/Compose");
    view->Init();
}

void ComposeController::HideView() {
    closeScreen(view);
}

void ComposeController::UpdateGetCount() {
    if (isOpen(view)) view->UpdateGetCount();
}

void ComposeController::ShowViewHero() {
    HideViewHero();
    ComposeModel::instance().openComposeHeroPath();
    MainPageController::instance().hideMainPage();
    viewHero = openScreen<ComposeHeroView>("Compose/ComposeHero");
    viewHero->Init();
}

void ComposeController::HideViewHero() {
    closeScreen(viewHero);
}

bool ComposeController::isShown() const {
    return isOpen(view);
}

}  // namespace velmora
