#pragma once

#include "screen/View.h"

namespace velmora {

/// The top of the arena's ranking, and the player's own row beneath it.
class BattleAreaRank : public View {
public:
    void Init();

    /// The tier icon's number of a ranked row; 0 for none.
    static int tierIconOf(int rank, int score);
};

}  // namespace velmora
