#pragma once

#include "screen/View.h"

namespace velmora {

/// The chart of how many of the server's players stand at each level of the expedition.
class ExpeditionRankView : public View {
public:
    /// Shows the model's statistics, which must not be empty.
    void open();

private:
    void showScale(int top);
    void showBar(int level, float height, bool isMine);
    void showShareOvertaken();
};

}  // namespace velmora
