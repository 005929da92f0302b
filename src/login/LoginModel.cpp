/*
 * Builds the login and account requests and decides how each one treats a refusal. The logins go
 * through `postLogin`, which hands refusals to the caller as well and quits on a lost login; the
 * other requests pass `post` a handler for successes. The one shared state is `loginData`:
 * checking an account fills it here, the account panel fills it for guests and social logins, and
 * the login screen reads it for its next request.
 */
#include "login/LoginModel.h"

#include "foundation/text/Lan.h"
#include "foundation/util/SelfAnalyze.h"
#include "net/CrashReportLog.h"
#include "net/Post.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/host/Device.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

// Which server `postLogin` addresses: the account server knows the list of servers, the game
// server is the one that the player enters.
enum class Server { Account, Game };

// Sent as "imei". The account panel makes the guest's token from the same identifier.
std::string deviceId() {
    return Device::instance().uniqueIdentifier();
}

/// There is no earlier screen to reload to, so a fatal reply quits.
void postLogin(Server server, ActionConfig::Action action, WebForm fields, std::string_view veilKey,
               RequestCallBack callback) {
    // Stands between `post` and the caller: a lost login ends here in the box, and the caller's
    // callback never learns of it.
    const auto onReply = [callback](const Response& reply) {
        if (!reply.isLoginLost()) return callback(reply);
        MessageBox::showMessage(reply.message, MessageBox::kOk, [] { Device::instance().quit(); });
    };
    // `onAnyReply` gets refusals too, so the success handler at the end stays empty; otherwise a
    // success would be handled twice. With `Refusal::Silent` it falls to the callback to show the
    // message, as `Login::loginBack` does.
    post(action, std::move(fields),
         {.veilText = lan(veilKey),
          .toAccountServer = server == Server::Account,
          .refusal = Refusal::Silent,
          .neverReloads = true,
          .onAnyReply = onReply},
         {});
}

// For requests whose callback runs on success only: the refusal is shown as a floating message,
// and the caller is not told.
PostOptions floatingRefusal(std::string_view veilKey) {
    return {.veilText = lan(veilKey), .refusal = Refusal::FloatingMessage, .neverReloads = true};
}

const PostOptions kToAccountServer{.toAccountServer = true, .neverReloads = true};

}  // namespace

LoginModel& LoginModel::instance() {
    static LoginModel model;
    return model;
}

// Of the reply, the login screen reads "serverList" and "lastLogin".
void LoginModel::loginAndGetServerList(const std::string& sid, std::string_view platformName,
                                       RequestCallBack callback) {
    postLogin(Server::Account, ActionConfig::SPP_LOGINANDGETSERVERLIST,
              {{"imei", deviceId()}, {"sid", sid}, {"platformName", platformName}}, "UI_server_list_name",
              std::move(callback));
}

void LoginModel::loginWithSid(const std::string& sid, std::string_view platformName, int inviteCode,
                              RequestCallBack callback) {
    const WebForm fields{{"imei", deviceId()},
                         {"sid", sid},
                         {"platformName", platformName},
                         {"inviteCode", inviteCode},
                         {"systemInfo", CrashReportLog::getClientInfo()}};
    // The callback may close the login screen, so this lambda holds nothing but the callback
    // itself and can still send the events afterwards.
    postLogin(Server::Game, ActionConfig::LOGIN_LOGINWITHSID, fields, "UI_loging", [callback](const Response& reply) {
        callback(reply);
        PlatformInterface::instance().trackUserDefineEvent(PlatformInterface::TRACK_SERVER_LOGIN);
        SelfAnalyze::trackEvent("flow", PlatformInterface::TRACK_SERVER_LOGIN);
    });
}

void LoginModel::loginWithUserNameAndPassWord(const std::string& userName, const std::string& passWord,
                                              RequestCallBack callback) {
    const WebForm fields{{"imei", deviceId()},
                         {"userName", userName},
                         {"passWord", passWord},
                         {"systemInfo", CrashReportLog::getClientInfo()}};
    postLogin(Server::Game, ActionConfig::LOGIN_LOGINWITHUSERNAMEANDPASSWORD, fields, "UI_loging", std::move(callback));
}

// Identifies the player by the device alone, without a token or a name.
void LoginModel::login(RequestCallBack callback) {
    postLogin(Server::Game, ActionConfig::LOGIN_LOGIN, {{"imei", deviceId()}}, "UI_loging", std::move(callback));
}

void LoginModel::checkUserName(const std::string& userName) {
    // The handler runs on success only, so it can report the name as valid without looking at the
    // reply.
    post(ActionConfig::USERPASS_CHECKUSERNAME, {{"userName", userName}}, floatingRefusal("UI_checking"),
         [](const Response&) { MessageText::AddMessageText(lan("UI_valid_name")); });
}

void LoginModel::regUser(const std::string& userName, const std::string& passWord, const std::string& inviteCode,
                         RequestCallBack callback) {
    // The server's own message is shown before the caller goes on.
    post(ActionConfig::USERPASS_REGUSER, {{"userName", userName}, {"passWord", passWord}, {"inviteCode", inviteCode}},
         floatingRefusal("UI_building"), [callback](const Response& reply) {
             MessageText::AddMessageText(reply.message);
             callback(reply);
         });
}

// Tells the server only. `loginData` stays as it is, and whoever changes the account has to clear
// it, as `Login::changeAccount` does.
void LoginModel::logout() {
    post(ActionConfig::LOGIN_LOGOUT, {}, kInBackground, {});
}

void LoginModel::bindGuest(Callback callback) {
    // `vantrUid` is the token that a social login has left, "fb" and the user's id; the device
    // identifier names the guest to be tied to it.
    const WebForm fields{{"sid", PlatformInterface::instance().vantrUid},
                         {"imei", deviceId()},
                         {"platformName", PlatformInterface::platformName}};
    post(ActionConfig::LOGIN_BINDGUEST, fields, {.veil = false, .toAccountServer = true, .neverReloads = true},
         [callback](const Response&) { callback(); });
}

void LoginModel::sdkregister(const std::string& account, const std::string& password, Callback callback) {
    // Name and password are captured as copies, because the references may be gone when the reply
    // comes. Capturing `this` is sound, as the one model lives until the process ends.
    post(ActionConfig::LOGIN_SDKREGISTER, {{"account", account}, {"password", password}}, kToAccountServer,
         [this, account, password, callback](const Response&) { loginandcheckAccount(account, password, callback); });
}

void LoginModel::loginandcheckAccount(const std::string& account, const std::string& password, Callback callback) {
    post(ActionConfig::LOGIN_LOGINANDCHECKACCOUNT, {{"account", account}, {"password", password}}, kToAccountServer,
         [this, callback](const Response& reply) {
             // Without a callback this is a mere check, and the account in `loginData` is kept.
             if (!callback) return;
             // Stored before the callback, which in the account panel goes straight on to fetch
             // the server list with this token.
             loginData = {loginTokenOf(reply.data["sdkaccountid"].toText()), "sid"};
             callback();
         });
}

}  // namespace velmora
