#pragma once

#include <string>

#include "net/http/Response.h"

namespace velmora {

/// The requests to the account server, and those that log in to a game server.
class LoginModel {
public:
    struct LoginData {
        /// Identifies the account to both servers. A secret: never log it.
        std::string token;
        /// "imei", "fbuid" or "sid".
        std::string kind;
    };

    static LoginModel& instance();

    LoginData loginData;

    // These call back with every reply but a fatal one, which ends in a box that quits the game.
    void loginAndGetServerList(const std::string& sid, std::string_view platformName, RequestCallBack callback);
    void loginWithSid(const std::string& sid, std::string_view platformName, int inviteCode, RequestCallBack callback);
    void loginWithUserNameAndPassWord(const std::string& userName, const std::string& passWord,
                                      RequestCallBack callback);
    void login(RequestCallBack callback);

    // An account on the game server itself.
    void checkUserName(const std::string& userName);
    void regUser(const std::string& userName, const std::string& passWord, const std::string& inviteCode,
                 RequestCallBack callback);
    void logout();

    // An account on the account server. These call back after a success only.
    /// Ties this device's guest to the platform account.
    void bindGuest(Callback callback = {});
    /// Registers the account and then checks it.
    void sdkregister(const std::string& account, const std::string& password, Callback callback);
    /// Stores the account's token, unless nobody waits for it.
    void loginandcheckAccount(const std::string& account, const std::string& password, Callback callback);
};

}  // namespace velmora
