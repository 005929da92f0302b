/*
 * Shows a message with an OK button and, if wanted, a cancel button. `showMessage` opens the
 * screen and stores it in `msgBox`, `init` then fills and wires it, and a depth other than the
 * usual one is applied last. The three buttons end in `closeThis`, which destroys the object,
 * calls `anyClosed` and lets go of `msgBox`; OK runs the caller's callback before that.
 */
#include "screen/dialogs/MessageBox.h"

#include "foundation/text/Lan.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/script/ScriptClass.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr Vec3 kOkAlone{0, -193}, kOkBesideCancel{113, -193};
constexpr float kTallestUnscrolledMessage = 377;
constexpr int kColorTagLength = 8;

// A value that matches none of these falls back to the caption of "UI_message_box_2". `kRecharge`
// does not come here, as `showOkCaption` handles it first.
std::string_view captionKeyOf(std::string_view ok) {
    if (ok == MessageBox::kClose) return "UI_message_box_0";
    if (ok == MessageBox::kLogInAgain) return "UI_message_box_1";
    if (ok == MessageBox::kViewVip) return "UI_message_box_3";
    if (ok == MessageBox::kGoToStore) return "UI_toTo_store";
    return "UI_message_box_2";
}

/// The activities' own caption, without the colour that it starts with.
std::string rechargeCaption() {
    const std::string colored = lan("UI_activity_recharge");
    // Lengths are in UTF-16 units: a caption of 12 units keeps its last 4, while one of 8 or fewer
    // is too short to hold more than the tag and stays whole.
    return text::utf16Length(colored) > kColorTagLength ? text::utf16Substring(colored, kColorTagLength) : colored;
}

}  // namespace

VELMORA_COMPONENT(MessageBox);

MessageBox& MessageBox::showMessage(std::string message, std::string_view ok, Callback okCallBack,
                                    const std::optional<std::string>& cancel, int deep) {
    auto& box = openScreen<MessageBox>("MessageBox/MessageBox1");
    msgBox = box;
    box.init(std::move(message), ok, std::move(okCallBack), cancel);
    if (deep != kUsualDepth) box.raiseBy(deep);
    return box;
}

void MessageBox::init(std::string message, std::string_view ok, Callback okCallBack,
                      const std::optional<std::string>& cancel) {
    // Only an empty string hides the cancel button. A missing value differs from "" and so shows
    // it.
    const bool canCancel = cancel != "";
    show("btn_cancel", canCancel);
    object("btn_ok").setLocalPosition(canCancel ? kOkBesideCancel : kOkAlone);
    showOkCaption(ok);
    if (ok == kLogInAgain) hideCloseButton();

    label("label_message").setText(std::move(message));
    // The height depends on the text, so it is measured after `setText`. A message up to 377 high
    // leaves the scroll view where the template put it.
    if (label("label_message").height() > kTallestUnscrolledMessage) scrollView("Scroll View").resetPosition();

    onClick("btn_close", &MessageBox::closeThis);
    onClick("btn_cancel", &MessageBox::closeThis);
    onClick("btn_ok", [this, okCallBack] {
        // A dialog that a failed callback left open might have no other way out.
        log::guarded(okCallBack);
        closeThis();
    });
}

void MessageBox::showOkCaption(std::string_view ok) {
    if (ok == kRecharge) {
        // This caption is cut from a translated text and has no key of its own, so it is set as
        // plain text.
        caption("btn_ok").setText(rechargeCaption());
    } else {
        caption("btn_ok").setKey(std::string(captionKeyOf(ok)));
    }
}

void MessageBox::raiseBy(int deep) {
    Panel& dialog = object().require<Panel>();
    // The dialog is raised first because the scrolled panel's depth follows from the result: a
    // dialog at 10 raised by 5 comes to 15, and its scrolled panel to 16.
    dialog.setDepth(dialog.depth() + deep);
    dialog.setStartingRenderQueue(dialog.startingRenderQueue() + deep);

    Panel& scrolled = panel("Scroll View");
    scrolled.setDepth(dialog.depth() + 1);
    scrolled.setStartingRenderQueue(scrolled.startingRenderQueue() + dialog.startingRenderQueue() + 1);
}

void MessageBox::closeThis() {
    // A destroyed object can remain for the rest of the frame. Clearing the handlers keeps a
    // second click from running the callback again, and a repeated call does not destroy twice,
    // though it still reaches `anyClosed`.
    if (!object().isDoomed()) {
        button("btn_ok").onClick.clear();
        button("btn_cancel").onClick.clear();
        close();
    }
    anyClosed();
    msgBox = nullptr;
}

void MessageBox::describe(Members<MessageBox>& members) {
    members.inherit<View>();
    VELMORA_METHODS(members, showMessage, init, closeThis);
    VELMORA_FIELDS(members, msgBox);
    // Scripts see these widgets as properties, each looked up by name when it is read, because the
    // class keeps no fields for them.
    members.property("label_message", [](MessageBox& box) { return &box.label("label_message"); });
    members.property("btn_cancel", [](MessageBox& box) { return &box.button("btn_cancel"); });
    members.property("btn_close", [](MessageBox& box) { return &box.button("btn_close"); });
}

VELMORA_SCRIPT_CLASS(MessageBox);

}  // namespace velmora
