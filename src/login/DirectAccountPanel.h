#pragma once

#include "screen/View.h"

namespace velmora {

/// The login screen's own forms, for an account that lives on the game server itself.
class DirectAccountPanel : public View {
public:
    static inline Ref<DirectAccountPanel> instance;

    /// Shows the login form; its close button hides it again and calls `back`.
    void open(Callback back);

protected:
    void onStart() override;

private:
    void showRegistration(bool shown);
    void logIn();
    void registerAccount();
    void checkName();

    Callback back_;
};

}  // namespace velmora
