#include "activities/luckbox/LuckBoxController.h"

#include "activities/LuckBoxModel.h"
#include "activities/luckbox/LuckBoxView.h"
#include "foundation/util/SelfAnalyze.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "LuckBox/LuckBox";

}  // namespace

LuckBoxController& LuckBoxController::instance() {
    static LuckBoxController controller;
    return controller;
}

void LuckBoxController::ShowLuckBox(Callback whenNotOpened) {
    LuckBoxModel::instance().GetUserLuckyChest(
        [this] {
            HideView();
            _view = openScreen<LuckBoxView>(kTemplate);
            _view->Init();
            SelfAnalyze::TrackBeginPage(kTemplate);
        },
        // A chest that broke while it opened goes before the screen it was opened from comes back.
        [this, whenNotOpened] {
            HideView();
            whenNotOpened();
        });
}

void LuckBoxController::HideView() {
    if (closeScreen(_view)) SelfAnalyze::TrackEndPage(kTemplate);
}

bool LuckBoxController::isShowing() const {
    return isOpen(_view);
}

}  // namespace velmora
