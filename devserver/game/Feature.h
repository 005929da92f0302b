#pragma once

#include "core/Text.h"
#include "game/Awards.h"
#include "game/Call.h"

namespace velmora::server {

/// The `order` of the player's own features, so that the hooks of all others find a whole player.
inline constexpr int kProfileOrder = -30, kMainCharacterOrder = -20, kVeteranOrder = -10;

/// All that one file in handlers/ adds to the server. See docs/devserver.md.
struct Feature {
    /// Returns the reply's `data`, or throws a `Refusal`.
    using Action = Json (*)(Call& call);
    using Actions = std::map<std::string, Action>;
    using PlayerHook = void (*)(const Player& player);

    std::string name;
    /// Hooks run by rising order, then by name.
    int order = 0;

    /// For a player who is logged in and has a character.
    Actions actions;
    /// For a player who is logged in, with or without a character.
    Actions newcomerActions;
    /// For anybody.
    Actions openActions;

    /// What a new player starts with.
    PlayerHook seedPlayer = nullptr;
    /// What a veteran has on top of that.
    PlayerHook seedVeteran = nullptr;
    /// What a game server starts with, such as rivals.
    void (*seedRealm)(const Realm& realm) = nullptr;
    /// Before a player's first action of each day.
    PlayerHook beginDay = nullptr;
    /// Before each of a player's actions, for what grows with time.
    PlayerHook refresh = nullptr;
    /// After each of a player's actions that succeeds, for what follows from any of them.
    void (*afterAction)(Call& call) = nullptr;

    /// Gives an award of a type other than an item, and returns the records that the client is to store.
    std::map<AwardType, std::vector<Json> (*)(const Player& player, const Award& award)> awards;
    /// Gives an item that takes effect at once and never lies in the bag.
    std::map<int, void (*)(const Player& player, int count)> items;
    /// Handles the socket messages with that "id". Their "from" has been set to the true sender, and
    /// what the client wrote there is in "statedFrom".
    std::map<int, void (*)(const Player& sender, const Json& message)> messages;
    /// The tests' controls that set up what a player needs first, by name, on the player who posted last
    /// (wire/Controls).
    std::map<std::string, PlayerHook> controls;

    static const std::vector<const Feature*>& all();
};

/// A constant of this type, at namespace scope, adds its feature to the server.
class Registration {
public:
    explicit Registration(Feature feature);
    Registration(const Registration&) = delete;

private:
    Feature feature_;
};

}  // namespace velmora::server
