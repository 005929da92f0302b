#pragma once

#include <stdexcept>
#include <string>

namespace velmora::server {

namespace code {
inline constexpr int kSuccess = 11;
inline constexpr int kNewPlayer = 12;
inline constexpr int kRefused = 1;
/// Sends the player back to the login screen.
inline constexpr int kLoggedOut = 0;
/// Sends the player to the store for a new version of the game.
inline constexpr int kClientTooOld = -99;
/// A mistake of the client or of this server, never of the player.
inline constexpr int kFault = 500;
}  // namespace code

/// Ends an action with a code and a message for the player. Nothing that the action changed is kept.
struct Refusal : std::runtime_error {
    explicit Refusal(const std::string& message, int code = code::kRefused) : runtime_error(message), code(code) {}

    int code;
};

/// Refuses unless the condition holds. The message is in English; data/messages translates it.
inline void require(bool condition, const std::string& message, int code = code::kRefused) {
    if (!condition) throw Refusal(message, code);
}

}  // namespace velmora::server
