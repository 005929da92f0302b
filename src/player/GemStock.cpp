#include "player/GemStock.h"

#include <algorithm>

#include "foundation/json/JsonMapper.h"
#include "player/PlayerScope.h"

namespace velmora {

GemStock& GemStock::instance() {
    return perPlayer<GemStock>();
}

void GemStock::add(const UserGemVO& gems) {
    for (int added = 0; added < gems.n; ++added)
        userGemsList.push_back(std::make_shared<UserGemVO>(UserGemVO{.t = gems.t, .l = gems.l}));

    const auto stack =
        std::ranges::find_if(userGems, [&](const auto& held) { return held->t == gems.t && held->l == gems.l; });
    if (stack == userGems.end()) {
        userGems.push_back(std::make_shared<UserGemVO>(gems));
    } else {
        (*stack)->n += gems.n;
    }
}

void GemStock::replace(const JsonData& stacks) {
    *this = {};
    for (const JsonData& stack : stacks.elements())
        add(*stack.GetType<UserGemVO>());
}

}  // namespace velmora
