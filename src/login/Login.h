#pragma once

#include <string>
#include <vector>

#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

struct Response;

/// The entries of the server list whose addresses read. One that a damaged reply spoilt (a port of "36B45" or a host of
/// "127m0.0.1", say) would send every request nowhere, and the player could only restart, so it is left out of the list
/// and named in the log.
JsonData usableServers(const JsonData& entries);

/// The first screen: it sets the process up, plays the logos, and leads from the account panel by way of the server
/// list into the game.
class Login : public View {
public:
    static constexpr const char* kScene = "Scenes/Login";

    static inline Ref<Login> instance;

    /// With the token that the account panel has left.
    void loginAndGetServerList();
    void loginWithUserNameAndPass(const std::string& userName, const std::string& passWord);
    /// Asks for the id of the friend who sent an invitation.
    void Invate();

    int invite = 0;

    static void describe(Members<Login>& members);

protected:
    void onStart() override;

private:
    void init();
    void placeTitle();
    Routine showLogoAni();
    void SeeAllSever();
    void tapCorner(int index);

    void fetchAgain();
    Routine loginAGSL();
    void getSerListCallBack(const Response& reply);
    void chooseServer(const JsonData& entry);
    void showServerList();
    void hideServerList();
    void changeAccount();
    void closeInvitation();

    void OnLogin();
    void loginBack(const Response& reply);
    void hideLogin();

    JsonData servers_;
    /// The ids of the servers that the account has played on, the latest first.
    std::vector<std::string> recentServers_;
    double lastLoginTime_ = -100;
    int cornersTapped_ = 0;
};

}  // namespace velmora
