#pragma once

#include <string>
#include <string_view>

#include "screen/View.h"

namespace velmora {

enum class UserChangeType;

/// The settings: vibration at the end of a fight, sound effects and music, which stay on the device, and the ways to
/// the notice board, the profile editors and out of the game.
class RoleSignView : public View {
public:
    /// The publisher's channel decides what two of the buttons do. Tests may pose as another.
    static std::string_view channel;

    void Init();

    void OnShake();
    void OnAudio();
    void OnSound();
    void OnPush();
    void OnBillBoard();
    void OnShare();
    void OnHelpShift();
    void OnQuit();
    void OnClose();
    void OnOpenChangeLanguage();
    void feedSuccessCB();
    void OnLogout() {}

protected:
    void onDestroy() override;

private:
    void OnLanChange();
    void userChange(UserChangeType type);
    void showProfile();

    /// Where the push switch is kept.
    std::string key;
};

}  // namespace velmora
