#pragma once

#include <vector>

#include "foundation/config/Row.h"
#include "screen/View.h"

namespace velmora {

class DungeonRenderVL;
struct config_chapter;

/// The stages of an activity chapter that the player gets to see.
struct VisibleStages {
    using Test = Delegate<bool(int stageId)>;

    /// Each stage opens once the one before it is cleared.
    static VisibleStages inTurn(const std::vector<int>& stages, const Test& isBarred, const Test& isCleared);
    /// Three stages open at a time, once any of the three before them is cleared.
    static VisibleStages inGroups(const std::vector<int>& stages, const Test& isBarred, const Test& isCleared);

    std::vector<int> open;
    /// The first that is not open, or 0.
    int locked = 0;
};

/// The scrolling list of those stages.
class DungeonListVL : public View {
public:
    void installData(Row<config_chapter> cp);

private:
    DungeonRenderVL& addRow(int stageId, Row<config_chapter> cp);
};

}  // namespace velmora
