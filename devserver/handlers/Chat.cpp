// The chat channels. A line goes back to its sender too, which is how the sender sees it.

#include "handlers/Chat.h"

#include "game/Feature.h"

namespace velmora::server {
namespace {

constexpr int kWorldLine = 101'001, kGuildLine = 101'002;
constexpr int kEveryone = -1;

/// What a client may say of itself. The sender is the socket's own player, whatever the line claims, and the frame
/// over the head is the one that player has earned and put on.
Json lineFrom(const Player& sender, const Json& message, int to) {
    const Json& profile = sender.profile();
    return {{"from", sender.uid},
            {"to", to},
            {"id", message.at("id")},
            {"name", profile.at("name")},
            {"head", message.value("head", 0)},
            {"c", message.value("c", "")},
            {"useAchievement", profile.value("useAchievement", "")}};
}

void sayToEveryone(const Player& sender, const Json& message) {
    require(sender.exists(), "Create a character first.");
    sender.realm.broadcast(lineFrom(sender, message, kEveryone));
}

void sayToGuild(const Player& sender, const Json& message) {
    const int guild = guildOfPlayer(sender);
    require(guild != 0 && message.value("to", 0) == guild, "You speak for no such guild.");
    const Json line = lineFrom(sender, message, guild);
    for (const Player& other : sender.realm.players())
        if (other.uid == sender.uid || guildOfPlayer(other) == guild) other.push(line);
}

const Registration registration({
    .name = "chat",
    .messages = {{kWorldLine, sayToEveryone}, {kGuildLine, sayToGuild}},
});

}  // namespace
}  // namespace velmora::server
