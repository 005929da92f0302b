#pragma once

#include <optional>
#include <string>

#include "screen/View.h"

namespace velmora {

/// The game's one dialog: a message, OK, and perhaps cancel. Every call opens another.
class MessageBox : public View {
public:
    /// The words that choose the OK button's caption; any other word reads "OK". What OK does is the callback's affair.
    static constexpr std::string_view kOk = "确定", kClose = "关闭", kRetry = "重试", kRestart = "重启",
                                      kLogInAgain = "重新登录", kViewVip = "查看VIP", kRecharge = "去充值",
                                      kGoToStore = "去商店";
    /// Any cancel word but the empty one shows the cancel button.
    static constexpr const char* kCancel = "取消";
    static constexpr int kUsualDepth = -1;

    /// `deep` raises the dialog: 1000 or more puts it above the loading veil.
    static MessageBox& showMessage(std::string message, std::string_view ok = kClose, Callback okCallBack = {},
                                   const std::optional<std::string>& cancel = "", int deep = kUsualDepth);

    void init(std::string message, std::string_view ok, Callback okCallBack, const std::optional<std::string>& cancel);
    void hideCloseButton() { hide("btn_close"); }
    void closeThis();

    /// The newest dialog, until any dialog closes.
    static inline Ref<MessageBox> msgBox;
    /// Run whenever a dialog closes, so that a tooltip opened from it goes too.
    static inline CallbackList<> anyClosed;

    static void describe(Members<MessageBox>& members);

private:
    void showOkCaption(std::string_view ok);
    void raiseBy(int deep);
};

}  // namespace velmora
