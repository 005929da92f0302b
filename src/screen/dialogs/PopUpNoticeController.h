#pragma once

#include <string_view>

#include "platform/base/Callback.h"

namespace velmora {

class PopUpNoticeVL;

/// Opens and closes the announcement board.
class PopUpNoticeController {
public:
    static PopUpNoticeController& instance();

    /// Entries are separated by "@@@", and the title and body of each by "@@". A board that is open closes first.
    void showPopUpNotice(std::string_view notice, Callback closeCallBack = {});
    void hidePopUpNotice();
    bool isViewOpen() const;

private:
    Ref<PopUpNoticeVL> view_;
    Callback closeCallBack_;
};

}  // namespace velmora
