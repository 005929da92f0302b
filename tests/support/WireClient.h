#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "driver/LocalServer.h"
#include "platform/network/WebForm.h"

namespace velmora {

/// Speaks to a local server with no game around it: to test a handler, or to be the other player in a journey.
class WireClient {
public:
    explicit WireClient(const LocalServer& server, std::string serverId = "s2");

    /// As the guest with this device id.
    nlohmann::json logIn(const std::string& device = "device");
    /// Makes the logged-in guest's character, Mira, with these fields of the creation form changed. The whole reply.
    nlohmann::json createCharacter(std::map<std::string, std::string> changes = {});
    /// The whole reply; null when none came.
    nlohmann::json post(const std::string& action, WebForm form = {});
    nlohmann::json postToAccountServer(const std::string& action, WebForm form = {});
    /// A content file; empty when there is none.
    std::string download(const std::string& name) const;

    /// With the setting of that name as the key.
    std::string cipher(std::string bytes, const std::string& keyName) const;

    const nlohmann::json settings;
    /// That of the last post.
    int serial = 1;
    std::string lastReplyText;

private:
    nlohmann::json postTo(const std::string& url, const std::string& action, WebForm form);

    std::string serverId_;
    std::string cookie_;
};

}  // namespace velmora
