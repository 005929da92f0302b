/*
 * Shows the announcement board and runs its callback once it has closed. One shared controller
 * holds the view and that callback.
 */
#include "screen/dialogs/PopUpNoticeController.h"

#include "screen/Screens.h"
#include "screen/dialogs/PopUpNoticeVL.h"

namespace velmora {

PopUpNoticeController& PopUpNoticeController::instance() {
    static PopUpNoticeController controller;
    return controller;
}

void PopUpNoticeController::showPopUpNotice(std::string_view notice, Callback closeCallBack) {
    // Comes before the new callback is stored, so that the board being closed runs its own.
    hidePopUpNotice();
    closeCallBack_ = std::move(closeCallBack);
    view_ = openScreen<PopUpNoticeVL>("PopUpNotice/PopUpNotice");
    view_->init();
    view_->installData(notice);
}

void PopUpNoticeController::hidePopUpNotice() {
    if (!closeScreen(view_)) return;
    // Taken out first, because the callback may open the next board.
    std::exchange(closeCallBack_, {})();
}

bool PopUpNoticeController::isViewOpen() const {
    return isOpen(view_);
}

}  // namespace velmora
