#include "heroes/TalentController.h"

#include "heroes/TalentModel.h"
#include "heroes/TalentView.h"
#include "mainpage/MainPageController.h"
#include "screen/Screens.h"

namespace velmora {

TalentController& TalentController::instance() {
    static TalentController controller;
    return controller;
}

void TalentController::ShowView(Callback onReturn) {
    TalentModel::instance().GetUserStar([this, onReturn] {
        onReturn_ = onReturn;
        // A second tap before the reply would otherwise open a second screen over the first.
        HideView();
        _view = openScreen<TalentView>(TalentView::kTemplate);
        _view->Init();
    });
}

void TalentController::Return() {
    HideView();
    if (const Callback back = std::exchange(onReturn_, {})) return back();
    MainPageController::instance().showMainPage(true);
}

void TalentController::HideView() {
    closeScreen(_view);
}

}  // namespace velmora
