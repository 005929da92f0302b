/*
 * Connects the login and registration forms, of which at most one is shown after open, to the
 * login code. Logging in first requires both fields to be filled; registering goes through
 * LoginModel and, once that answers, logs in with the same name and password.
 */
#include "login/DirectAccountPanel.h"

#include "login/AccountForms.h"
#include "login/Login.h"
#include "login/LoginModel.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/controls/InputField.h"

namespace velmora {

VELMORA_COMPONENT(DirectAccountPanel);

void DirectAccountPanel::onStart() {
    instance = *this;
    Credentials::remembered().showIn(object("loginPanel"));
    onClick("loginPanel/btn_close", [this] {
        show("loginPanel", false);
        // Empty until open has been called with a callback.
        if (back_) back_();
    });
    onClick("btn_login", &DirectAccountPanel::logIn);
    onClick("btn_reg", [this] { showRegistration(true); });
    onClick("btn_return", [this] { showRegistration(false); });
    onClick("btn_create", &DirectAccountPanel::registerAccount);
    onClick("btn_testUserName", &DirectAccountPanel::checkName);
}

void DirectAccountPanel::open(Callback back) {
    back_ = std::move(back);
    showRegistration(false);
}

void DirectAccountPanel::showRegistration(bool shown) {
    show("loginPanel", !shown);
    show("regPanel", shown);
}

void DirectAccountPanel::logIn() {
    if (const auto typed = Credentials::requiredFrom(object("loginPanel")))
        Login::instance->loginWithUserNameAndPass(typed->name, typed->password);
}

void DirectAccountPanel::registerAccount() {
    const auto typed = component<RegistrationForm>("regPanel").confirmed();
    if (!typed) return;
    // Holds its own copy of what was typed, so the login uses the registered name and password
    // even if the fields are edited before the answer arrives.
    const auto registered = [typed](const Response&) {
        Login::instance->loginWithUserNameAndPass(typed->name, typed->password);
    };
    LoginModel::instance().regUser(typed->name, typed->password, input("Label_inviteCode").value(),
                                   bind(this, registered));
}

void DirectAccountPanel::checkName() {
    LoginModel::instance().checkUserName(input("regPanel/Label_user").value());
}

}  // namespace velmora
