/*
 * Runs the settings panel: `Init` reads the switches, wires the buttons and subscribes to language
 * and profile changes, and `onDestroy` ends both subscriptions. Each switch handler changes a
 * setting kept outside the panel, then redraws its mark. The texts are set by `OnLanChange`, which
 * also redraws the profile strip, so the same path serves opening and a change of language.
 * Closing and the editors go through `RoleSignController`, which owns the open screens.
 */
#include "heroes/RoleSignView.h"

#include "battle/scene/flow/FightPreferences.h"
#include "common/HeadPortrait.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "heroes/RoleSignController.h"
#include "net/Settings.h"
#include "net/bridge/JPushSdk.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/engine/Preferences.h"
#include "platform/host/Device.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "player/UserModel.h"
#include "screen/SoundManager.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "screen/dialogs/PopUpNoticeController.h"

namespace velmora {
namespace {

constexpr int kLargePortrait = 1;

/// Where the switches are shown on, by their buttons.
constexpr std::string_view kShakeMark = "btn_shake/mark", kAudioMark = "btn_audio/mark", kSoundMark = "btn_sound/mark",
                           kPushMark = "btn_push/mark";

bool isChannel(std::string_view name) {
    return RoleSignView::channel == name;
}

}  // namespace

// Compared afresh on each use: when `Init` wires the buttons, when `OnLanChange` sets their texts
// and when `OnQuit` runs. Another value has to be in place before `Init`, or a button's text and
// its action disagree.
std::string_view RoleSignView::channel = PlatformInterface::platformName;

void RoleSignView::Init() {
    // The user id keeps the push setting apart for accounts that share a device: uid 42 gives
    // "42jpush".
    key = std::to_string(UserModel::instance().profile().uid) + "jpush";
    show(kShakeMark, fightPreference::kShakeAtFinish.isOn());
    show(kAudioMark, SoundManager::Instance().isEffectOn());
    show(kSoundMark, SoundManager::Instance().isMusicOn());
    hide("btn_push");

    onClick("btn_close", &RoleSignView::OnClose);
    onClick("btn_shake", &RoleSignView::OnShake);
    onClick("btn_audio", &RoleSignView::OnAudio);
    onClick("btn_sound", &RoleSignView::OnSound);
    onClick("btn_billboard", &RoleSignView::OnBillBoard);
    onClick("btn_quit", &RoleSignView::OnQuit);
    if (isChannel(PlatformNameConst::PLATFORM_Borvane)) {
        onClick("btn_evaluate", &RoleSignView::OnShare);
    } else if (isChannel(PlatformNameConst::PLATFORM_HALVEX)) {
        onClick("btn_evaluate", &RoleSignView::OnHelpShift);
    } else {
        onClick("btn_evaluate", [] {});
    }
    onClick("btn_change_lan", &RoleSignView::OnOpenChangeLanguage);
    onClick("btn_rename", [] { RoleSignController::instance().ShowChangeNameView(); });
    onClick("btn_head", [] { RoleSignController::instance().ShowHeadView(); });

    // Both listeners are bound to this view and outlive any single call, so each needs its
    // matching removal before the view is gone.
    Lan::instance().OnLanChange.add(bind(this, &RoleSignView::OnLanChange));
    UserModel::instance().userChange.add(bind(this, &RoleSignView::userChange));
    OnLanChange();
    showProfile();
}

void RoleSignView::onDestroy() {
    Lan::instance().OnLanChange.remove(bind(this, &RoleSignView::OnLanChange));
    UserModel::instance().userChange.remove(bind(this, &RoleSignView::userChange));
}

void RoleSignView::OnLanChange() {
    label("Label_title").setKey("UI_custom");
    label("Label_push").setKey("UI_custom_push_message");
    label("Label_audio").setKey("UI_audio");
    label("Label_music").setKey("UI_music");
    label("Label_shake").setKey("UI_shake");
    label("btn_billboard/label_billboard").setKey("UI_custom_billboard");
    label("btn_change_lan/label_change_lan").setKey("UI_custom_change_language");
    // The Borvane text says help because `OnQuit` shows a message there instead of leaving the
    // game.
    label("btn_quit/label_quit")
        .setKey(isChannel(PlatformNameConst::PLATFORM_Borvane) ? "UI_ls_help" : "UI_custom_quit");
    label("btn_evaluate/label_evaluate")
        .setKey(isChannel(PlatformNameConst::PLATFORM_HALVEX) ? "UI_help" : "UI_custom_social_share");
    // The level line is finished text built by `lan`, not a key on the label, so a new language
    // reaches it only by building it again.
    showProfile();
}

void RoleSignView::userChange(UserChangeType type) {
    // Other kinds of user change leave the strip as it is; name, level and portrait are redrawn
    // for `info` alone.
    if (type == UserChangeType::info) showProfile();
}

/// The strip at the top, whose editors change it through the profile that the server sends back.
void RoleSignView::showProfile() {
    const UserModel& store = UserModel::instance();
    const UserVO& profile = store.profile();
    Picture& portrait = picture("btn_head");
    // The portrait needs two sources: the icon comes from the profile, the sex from the main role.
    portrait.setImage(GetHeadIcon(profile.headIcon, store.mainRole().sex, kLargePortrait));
    AddHeadAchievement(portrait, profile.useAchievement);
    label("label_name").setText(profile.name);
    label("label_level").setText(lan("UI_role_level", profile.level));
}

void RoleSignView::OnShake() {
    const bool on = !fightPreference::kShakeAtFinish.isOn();
    fightPreference::kShakeAtFinish.set(on);
    show(kShakeMark, on);
}

void RoleSignView::OnAudio() {
    SoundManager& sound = SoundManager::Instance();
    // The mark is set from what the sound manager reports after the switch, not from the value
    // expected, so it shows the state really in force.
    sound.isEffectOn() ? sound.stopEffect() : sound.revertEffect();
    show(kAudioMark, sound.isEffectOn());
}

void RoleSignView::OnSound() {
    SoundManager& sound = SoundManager::Instance();
    sound.isMusicOn() ? sound.stopMusic(true) : sound.revertMusic();
    show(kSoundMark, sound.isMusicOn());
}

// The panel keeps this switch hidden, and nothing calls it.
void RoleSignView::OnPush() {
    Preferences& store = Preferences::instance();
    // A missing entry counts as on, as does 1. With nothing stored, `isOff` is false, so the alias
    // is cleared, 0 is stored and the mark goes. The next call finds 0, registers again, stores 1
    // and shows the mark.
    const bool isOff = store.has(key) && store.getInt(key) != 1;
    if (isOff) {
        JPushSdk::initInfo();
    } else {
        JPushSdk::setAliasAndTags("", "");
    }
    store.setInt(key, isOff ? 1 : 0);
    show(kPushMark, isOff);
}

void RoleSignView::OnBillBoard() {
    PopUpNoticeController::instance().showPopUpNotice(tables().constant("startPopupNotice"));
}

void RoleSignView::OnShare() {
    Device::instance().openUrl(Settings::current().socialPageUrl);
}

void RoleSignView::OnHelpShift() {
    PlatformInterface::instance().loginHelpShift();
}

void RoleSignView::OnQuit() {
    if (isChannel(PlatformNameConst::PLATFORM_Borvane)) {
        MessageBox::showMessage(lan("UI_ls_help_info"), MessageBox::kOk);
        return;
    }
    Device::instance().quit();
}

void RoleSignView::OnClose() {
    // `HideView` slides the panel away before destroying it, so `onDestroy` runs later. Ending
    // this subscription now keeps a language change during the slide from rewriting the leaving
    // panel.
    Lan::instance().OnLanChange.remove(bind(this, &RoleSignView::OnLanChange));
    RoleSignController::instance().HideView();
}

void RoleSignView::OnOpenChangeLanguage() {
    RoleSignController::instance().ShowChangeLan();
}

void RoleSignView::feedSuccessCB() {
    MessageText::AddMessageText(lan("UI_feed_sucess"));
}

}  // namespace velmora
