// The account server: the list of game servers, registering and checking an account, and binding a guest's device to
// one.

#include <fmt/format.h>

#include "game/Accounts.h"
#include "game/Feature.h"

namespace velmora::server {
namespace {

PasswordBook passwords(Call& call) {
    return PasswordBook(call.transaction.document("passwords"));
}

Json serverEntry(const GameServer& server, const World& world) {
    const Json& settings = world.settings;
    const std::string root = settings.at("serverRoot");
    // The list comes before any player is known, so it is named in the device's language.
    return {{"sid", server.id},
            {"name", world.messages.translate(server.name, Messages::ofThisMachine())},
            {"status", server.status},
            {"url", root.substr(0, root.rfind('/') + 1) + server.id},
            {"cdn_root", settings.at("cdnRoot")},
            {"msg_root", settings.at("socketHost")},
            {"msg_port", settings.at("socketPort")}};
}

Json getServerList(Call& call) {
    const Json& account = accountRecord(call.transaction, accountIdOfToken(call.transaction, call.text("sid")));
    const std::vector<std::string> played = account.at("lastLogin");
    Json servers = Json::array();
    for (const GameServer& server : kGameServers)
        servers.push_back(serverEntry(server, call.transaction.world));
    return {{"serverList", servers}, {"lastLogin", fmt::to_string(fmt::join(played, ","))}};
}

Json registerAccount(Call& call) {
    passwords(call).add(call.text("account"), call.text("password"));
    return {};
}

Json checkAccount(Call& call) {
    return {{"sdkaccountid", passwords(call).accountIdOf(call.text("account"), call.text("password"))}};
}

/// A guest's account id is the device's.
Json bindGuest(Call& call) {
    linkSocialToken(call.transaction, call.text("sid"), call.text("imei"));
    return {};
}

const Registration registration({
    .name = "account",
    .openActions = {{"Spp.loginAndGetServerList", getServerList},
                    {"Spp.sdkregister", registerAccount},
                    {"Spp.loginandcheckAccount", checkAccount},
                    {"Login.bindGuest", bindGuest}},
});

}  // namespace
}  // namespace velmora::server
