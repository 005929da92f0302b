/*
 * Keeps one rating window at a time through the static `open_`, which opening sets and `hide`
 * closes.
 */
#include "common/EvaluateView.h"

#include "net/Settings.h"
#include "platform/host/Device.h"
#include "player/UserModel.h"
#include "screen/Screens.h"

namespace velmora {

void EvaluateView::showIfUnrated() {
    const auto counters = UserModel::instance().timesVO;
    // Missing counters do not count as a rating, so the window still opens then.
    if (isOpen(open_) || (counters && counters->starTime >= 1)) return;
    open_ = openScreen<EvaluateView>("RoleSign/Evaluate");
    open_->Init();
}

void EvaluateView::hide() {
    closeScreen(open_);
}

void EvaluateView::Init() {
    onClick("btn_close", &EvaluateView::OnClose);
    onClick("btn_evaluate", &EvaluateView::OnEvaluate);
}

// The window stays open behind the store page.
void EvaluateView::OnEvaluate() {
    Device::instance().openUrl(Settings::current().storeUrl);
}

}  // namespace velmora
