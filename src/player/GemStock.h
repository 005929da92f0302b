#pragma once

#include <memory>
#include <vector>

#include "player/records/UserGemVO.h"

namespace velmora {

using GemList = std::vector<std::shared_ptr<UserGemVO>>;

/// The player's loose gems. The equipment model loads and spends them; awards add to them.
struct GemStock {
    /// Gems of one kind and level are alike, so a list of them one by one holds no more of them than anyone could
    /// scroll through. A count that a changed byte made huge filled the memory.
    static constexpr int kMostListedAlike = 999;

    static GemStock& instance();

    /// A stack for each kind and level.
    GemList userGems;
    /// The same gems one by one.
    GemList userGemsList;

    void add(const UserGemVO& gems);
    /// Takes an array of stacks in place of all that are held, all of them or none: throws `FormatError` on a stack
    /// that does not read whole, and keeps those held.
    void replace(const JsonData& stacks);
};

}  // namespace velmora
