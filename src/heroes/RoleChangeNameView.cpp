/*
 * Lets the player type a new name and shows what the next rename costs. `Init` reads the price
 * list before it asks for the rename counter, because `showPrice` needs both. `OnChangeName`
 * checks the text before sending it, and fetches the price again once the change is reported.
 * `OnClose` unhooks the buttons and leaves the hiding to the controller.
 */
#include "heroes/RoleChangeNameView.h"

#include <algorithm>

#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "heroes/RoleSignController.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

constexpr std::string_view kInput = "label_sign";

}  // namespace

void RoleChangeNameView::Init() {
    wayOut("btn_close", &RoleChangeNameView::OnClose);
    label("label_title").setKey("UI_custom_name");
    caption("btn_ok").setKey("UI_custom_change");
    caption("btn_cancel").setKey("UI_message_box_4");
    label("label_s").setKey("UI_custom_modify_name");
    InputField& label_input_name = input(kInput);
    label_input_name.setPlaceholder(lan("UI_max_char", kLongestName));
    label_input_name.characterLimit = kLongestName;
    changeNamePrices = text::split(tables().constant("changeNamePrices"), ',');
    onClick("btn_ok", &RoleChangeNameView::OnChangeName);
    onClick("btn_cancel", &RoleChangeNameView::OnClose);
    fetchPrice();
}

void RoleChangeNameView::fetchPrice() {
    UserModel::instance().GetUserTimes(bind(this, &RoleChangeNameView::showPrice));
}

void RoleChangeNameView::showPrice() {
    const auto& counters = UserModel::instance().timesVO;
    // Without the counter or a price list there is nothing to pick from, and the label keeps its
    // text.
    if (!counters || changeNamePrices.empty()) return;
    // A negative counter would turn into a huge index when cast to an unsigned type, so it is
    // raised to 0 first.
    const std::size_t made = std::size_t(std::max(0, counters->changeNameTime));
    // With prices "0,100,200", one rename made shows 100, and five made are held at the last index
    // and show 200.
    label("label_coin").setText("x " + changeNamePrices[std::min(changeNamePrices.size() - 1, made)]);
}

void RoleChangeNameView::OnChangeName() {
    const std::string typed = input(kInput).value();
    // An empty or unchanged name ends here without a request or a message.
    if (typed.empty() || typed == UserModel::instance().profile().name) return;
    if (const auto word = Lan::instance().checkHaveSensitiveWord(typed)) {
        // The arguments are swapped in the pattern: the warning text {1} comes first, then the
        // word that was found, in red.
        MessageBox::showMessage(fmt::format("{1}[ff0000]{0}[-]", *word, lan("UI_input_warn")), MessageBox::kOk);
        return;
    }
    UserModel::instance().ChangeName(Lan::instance().sensitiveFilter(typed), bind(this, [this] {
                                         MessageText::AddMessageText(lan("UI_change_success"));
                                         // The next rename costs the next price.
                                         fetchPrice();
                                     }));
}

void RoleChangeNameView::OnClose() {
    for (const std::string_view name : {"btn_ok", "btn_close", "btn_cancel"})
        button(name).onClick.clear();
    RoleSignController::instance().HideChangeNameView();
}

}  // namespace velmora
