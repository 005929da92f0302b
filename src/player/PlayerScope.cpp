/*
 * Remembers the server and user id last entered, and runs the registered callbacks when either
 * differs from before. The first `enter` runs none.
 */
#include "player/PlayerScope.h"

#include <optional>
#include <utility>

namespace velmora {
namespace {

// Built on first use, so a model can register at any time.
CallbackList<>& forgetters() {
    static CallbackList<> list;
    return list;
}

}  // namespace

void PlayerScope::enter(const std::string& server, int uid) {
    static std::optional<std::pair<std::string, int>> current;
    const auto previous = std::exchange(current, std::pair(server, uid));
    if (previous && previous != current) forgetters()();
}

void PlayerScope::onChange(Callback forget) {
    forgetters().add(std::move(forget));
}

}  // namespace velmora
