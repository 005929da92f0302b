#pragma once

#include "screen/View.h"

namespace velmora {

class ExpeditionMap;

/// The expedition's map of levels, with the treasure map, the reset and the way to the statistics.
class ExpeditionView : public View {
public:
    void Init();
    /// Shows the run as the record has it, and scrolls to the current level.
    void InitList();

protected:
    void onDestroy() override;

private:
    ExpeditionMap& map() const;
    void showLevel(int index);
    void showTreasureMaps();
    void showResetsLeft();

    void selectLevel(int index);
    void openTreasureMap();
    void askToReset();
    void showFreshRun();
    void showStatistics();
    void leave();

    int openTreasureMapID = 0;
    int openTreasureMapNeed = 0;
    int currentLv = 0;
    /// Leaving brought back the screen that the player came from, rather than the main page.
    bool return_show_before = false;
};

}  // namespace velmora
