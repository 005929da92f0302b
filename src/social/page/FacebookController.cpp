/*
 * Opens the page's panel, closing an earlier one first so that only one is held, and unloads
 * unused assets when closeScreen reports true.
 */
#include "social/page/FacebookController.h"

#include "screen/GCUtil.h"
#include "screen/Screens.h"
#include "social/page/FacebookView.h"

namespace velmora {

FacebookController& FacebookController::instance() {
    static FacebookController controller;
    return controller;
}

void FacebookController::ShowShare() {
    HideShare();
    view_ = openScreen<FacebookView>("Facebook/Facebook");
    view_->Init();
}

void FacebookController::HideShare() {
    if (closeScreen(view_)) GCUtil::UnloadUnusedAssets();
}

}  // namespace velmora
