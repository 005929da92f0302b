#pragma once

#include "screen/View.h"

namespace velmora {

/// The account panel. Each of its ways in (account, registration, guest, social network) leaves a token with the
/// `LoginModel` and hides the panel.
class LoginNew : public View {
public:
    static inline Ref<LoginNew> instance;

    /// Hiding it goes on to the server list.
    void OnVisible(bool visible);
    void OnClose();
    /// Of the social network.
    void Logout();

protected:
    void onStart() override { instance = *this; }

private:
    void Init();
    void showRegistration(bool shown);
    void logInWithAccount();
    void registerAccount();
    void logInAsGuest();
    void logInSocially();
    void toggleRemembering();

    bool isSetUp_ = false;
};

}  // namespace velmora
