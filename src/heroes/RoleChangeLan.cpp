/*
 * Lets the player pick a language from a column of buttons and marks the choice with a flag.
 * `Init` wires the buttons and puts the flag beside the current language. A choice goes through
 * `choose`, which switches the local setting, sends the language to the profile and moves the
 * flag. `OnClose` unhooks the buttons and has the controller hide the view.
 */
#include "heroes/RoleChangeLan.h"

#include <array>

#include "foundation/text/Lan.h"
#include "heroes/RoleSignController.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

// The rows share this x, so moving the flag changes only its height.
constexpr float kFlagX = -76;
/// The rows of the choices: English (which no button offers), French, simplified and traditional Chinese.
constexpr float kEnglishY = 138, kFrenchY = 48, kChineseY = -42, kTaiwanY = -128;

}  // namespace

void RoleChangeLan::Init() {
    onClick("btn_close", &RoleChangeLan::OnClose);
    button("btn_billboard").setInteractable(false);
    onClick("btn_logout", &RoleChangeLan::OnFrance);
    onClick("btn_change_lan", &RoleChangeLan::OnChinese);
    onClick("btn_quit", &RoleChangeLan::OnTaiWan);
    constexpr std::array<std::string_view, 4> kLabels{"label_billboard", "label_logout", "label_change_lan",
                                                      "label_quit"};
    // Keys count from 1 and the array from 0: "label_billboard" takes the key ending in 1,
    // "label_quit" the one ending in 4.
    for (std::size_t i = 0; i < kLabels.size(); ++i)
        label(kLabels[i]).setKey(fmt::format("UI_dont_translate_this_{}", i + 1));

    const std::string language = Lan::instance().getLannguage();
    const auto placeFlag = [this](float y) { object("flag").setLocalPosition({kFlagX, y, 0}); };
    // A language that matches none of these leaves the flag where the template has it.
    if (language == Lan::kEnglish) placeFlag(kEnglishY);
    if (language == Lan::kSimplifiedChinese) placeFlag(kChineseY);
    if (language == Lan::kTraditionalChinese) placeFlag(kTaiwanY);
}

void RoleChangeLan::OnEnglish() {
    choose(Lan::kEnglish, kEnglishY);
}

// Sets English, as the English row does.
void RoleChangeLan::OnFrance() {
    choose(Lan::kEnglish, kFrenchY);
}

void RoleChangeLan::OnChinese() {
    choose(Lan::kSimplifiedChinese, kChineseY);
}

void RoleChangeLan::OnTaiWan() {
    choose(Lan::kTraditionalChinese, kTaiwanY);
}

void RoleChangeLan::choose(std::string_view language, float flagY) {
    Lan::instance().setLan(language);
    // The message waits for this call's callback, while the flag below moves without waiting.
    UserModel::instance().ChangeLanguage(std::string(language),
                                         [] { MessageText::AddMessageText(lan("UI_transform_success")); });
    object("flag").setLocalPosition({kFlagX, flagY, 0});
}

void RoleChangeLan::OnClose() {
    for (const std::string_view name : {"btn_close", "btn_logout", "btn_change_lan", "btn_quit"})
        button(name).onClick.clear();
    RoleSignController::instance().HideChangeLan();
}

}  // namespace velmora
