#include "player/GemStock.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/json/JsonMapper.h"
#include "player/PlayerScope.h"

namespace velmora {
GemStock& GemStock::instance() {
    return perPlayer<GemStock>();
}

void GemStock::add(const UserGemVO& gems) {
    // At most so many alike, however many awards bring them: a list of awards made long of one gem listed a row for
    // each, and the gem page drew them all.
    const auto alike = [&](const auto& held) { return held->t == gems.t && held->l == gems.l; };
    const int listed = int(std::ranges::count_if(userGemsList, alike));
    for (int added = 0; added < std::min(gems.n, kMostListedAlike - listed); ++added)
        userGemsList.push_back(std::make_shared<UserGemVO>(UserGemVO{.t = gems.t, .l = gems.l}));

    const auto stack = std::ranges::find_if(userGems, alike);
    if (stack == userGems.end()) {
        userGems.push_back(std::make_shared<UserGemVO>(gems));
    } else {
        // A sum of counts that changed bytes made huge stops where an `int` does.
        const std::int64_t sum = std::int64_t{(*stack)->n} + gems.n;
        (*stack)->n =
            int(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
}

void GemStock::replace(const JsonData& stacks) {
    const auto read = recordsIn<UserGemVO>(stacks);
    *this = {};
    for (const auto& stack : read)
        add(*stack);
}

}  // namespace velmora
