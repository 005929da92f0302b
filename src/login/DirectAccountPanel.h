#pragma once

#include "screen/View.h"

namespace velmora {

/// The login screen's own forms, for an account that lives on the game server itself.
class DirectAccountPanel : public View {
protected:
    void onStart() override;

private:
    void showRegistration(bool shown);
    void logIn();
    void registerAccount();
    void checkName();
};

}  // namespace velmora
