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
    if (!isOpen(view)) return;
    view->close();
    view = nullptr;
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
    if (!isOpen(viewHero)) return;
    viewHero->close();
    viewHero = nullptr;
}

bool ComposeController::isShown() const {
    return isOpen(view);
}

}  // namespace velmora
