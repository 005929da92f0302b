#pragma once

#include "foundation/json/JsonData.h"
#include "net/UrlConfig.h"
#include "net/push/TcpClient1.h"
#include "platform/engine/SceneObject.h"
#include "support/WireClient.h"

namespace velmora {

/// Socket messages take real time, which the virtual clock does not wait for.
inline constexpr double kSocketPatience = 20'000;

/// Another player, with a character and a socket of their own, and no screen.
class OtherPlayer {
public:
    /// In a journey of the veteran, the other player is one too, with the same name unless it is given.
    explicit OtherPlayer(LocalServer& server, const std::string& device = "other", const std::string& name = "")
        : wire(server) {
        wire.logIn(device);
        wire.createCharacter({{"name", name.empty() ? "Mira" : name}});
        uid = wire.post("User.getUser")["data"]["uid"];
        if (!name.empty()) server.patchSave("user", nlohmann::json{{"name", name}}.dump());
        line_.onMessage.add([this](const JsonData& message) { heard.push_back(message); });
        line_.connect(UrlConfig::SOCKET_SERVER_ROOT, UrlConfig::SOCKET_PROT, uid);
    }
    ~OtherPlayer() { line_.onMessage.clear(); }

    /// A world line, which may claim another sender, and a frame over the head that no one has earned.
    void say(std::string_view words, int claimedFrom = 0) {
        line_.sendData(JsonData::object({{"from", claimedFrom ? claimedFrom : uid},
                                         {"to", -1},
                                         {"id", 101001},
                                         {"name", "Mira"},
                                         {"head", 1},
                                         {"c", words},
                                         {"useAchievement", "999"}}));
    }
    bool hasHeard(std::string_view words) const {
        return std::ranges::any_of(heard, [&](const JsonData& line) { return line["c"].toText() == words; });
    }
    bool hasHeardFrom(int sender) const {
        return std::ranges::any_of(heard, [&](const JsonData& line) { return line["from"].toInt() == sender; });
    }

    WireClient wire;
    int uid = 0;
    std::vector<JsonData> heard;

private:
    TcpClient1& line_ = SceneObject::create("Other").add<TcpClient1>();
};

}  // namespace velmora
