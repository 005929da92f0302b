/*
 * Runs the account panel and turns each way of logging in into a token. A handler stores the token
 * in `LoginModel::loginData`, directly or through a request, and then hides the panel with
 * `OnVisible(false)`, which starts the server list's fetch on the login screen. The token
 * therefore has to be in place before the panel is hidden.
 */
#include "login/LoginNew.h"

#include "login/AccountForms.h"
#include "login/DirectAccountPanel.h"
#include "login/Login.h"
#include "login/LoginModel.h"
#include "login/SocialLogin.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/engine/ComponentType.h"
#include "platform/host/CredentialStore.h"
#include "platform/host/Device.h"
#include "platform/widgets/controls/InputField.h"

namespace velmora {

VELMORA_COMPONENT(LoginNew);

void LoginNew::OnVisible(bool visible) {
    // `exchange` returns the old flag, so `Init` runs on the first call only and the buttons are
    // not bound again.
    if (!std::exchange(isSetUp_, true)) Init();
    show("go_root", visible);
    if (!visible) Login::instance->loginAndGetServerList();
}

void LoginNew::OnClose() {
    object().setParent(nullptr);
    close();
    // The login screen tests `instance` before it uses the panel, so it has to be empty once the
    // panel is closed.
    instance = nullptr;
}

void LoginNew::Logout() {
    object().require<SocialLogin>().cancelAuthorisation();
}

void LoginNew::Init() {
    Credentials::remembered().showIn(object("loginPanel"));
    onClick("btn_login", &LoginNew::logInWithAccount);
    input("loginPanel/Label_pass").onSubmit = bind(this, &LoginNew::logInWithAccount);
    onClick("btn_guest", &LoginNew::logInAsGuest);
    onClick("btn_facebook", &LoginNew::logInSocially);
    onClick("btn_record", &LoginNew::toggleRemembering);
    onClick("loginPanel/btn_reg", [this] { showRegistration(true); });
    onClick("regPanel/btn_close", [this] { showRegistration(false); });
    onClick("regPanel/btn_reg", &LoginNew::registerAccount);
    onClick("btn_direct", [this] {
        if (!DirectAccountPanel::instance) return;
        // Hides the root directly: `OnVisible(false)` would also fetch the server list, though
        // nobody has logged in yet.
        show("go_root", false);
        DirectAccountPanel::instance->open(bind(this, [this] { show("go_root", true); }));
    });
}

void LoginNew::showRegistration(bool shown) {
    show("loginPanel", !shown);
    show("regPanel", shown);
}

void LoginNew::logInWithAccount() {
    // Without complete input no request is sent and the panel stays open.
    if (const auto typed = Credentials::requiredFrom(object("loginPanel")))
        LoginModel::instance().loginandcheckAccount(typed->name, typed->password,
                                                    bind(this, [this] { OnVisible(false); }));
}

void LoginNew::registerAccount() {
    const auto typed = component<RegistrationForm>("regPanel").confirmed();
    if (!typed) return;
    // Runs only after the registration and the account check that follows it have both succeeded,
    // so the token is already stored when the panel is hidden.
    const auto registered = [this, typed] {
        typed->showIn(object("loginPanel"));
        typed->remember();
        showRegistration(false);
        OnVisible(false);
    };
    LoginModel::instance().sdkregister(typed->name, typed->password, bind(this, registered));
}

void LoginNew::logInAsGuest() {
    // Needs no request of its own: the token comes from the device, so the same device gives the
    // same guest.
    LoginModel::instance().loginData = {loginTokenOf(Device::instance().uniqueIdentifier()), "imei"};
    OnVisible(false);
}

void LoginNew::logInSocially() {
    object().require<SocialLogin>().logIn(bind(this, [this](const std::string& userId) {
        // A user id of 123 gives "fb123". The same text goes to `vantrUid`, which
        // `LoginModel::bindGuest` sends, to the credential store and to the login data.
        const std::string token = "fb" + userId;
        PlatformInterface::instance().vantrUid = token;
        CredentialStore::instance().set(PlatformInterface::kSocialTokenKey, token);
        LoginModel::instance().loginData = {token, "fbuid"};
        OnVisible(false);
    }));
}

void LoginNew::toggleRemembering() {
    SceneObject& mark = object("btn_record/checkmark");
    // Flipped first, so the test below sees the new state: switching it on stores what the fields
    // hold at that moment, switching it off forgets it.
    mark.setActive(!mark.isActiveSelf());
    if (mark.isActiveSelf()) {
        Credentials::typedInto(object("loginPanel")).remember();
    } else {
        Credentials::forget();
    }
}

}  // namespace velmora
