/*
 * Keeps the one reference to the mine panel, through which the cells and MineData reach it, and
 * opens and closes it. Callers must test ui_mine for null.
 */
#include "pvp/mine/MineController.h"

#include "foundation/util/SelfAnalyze.h"
#include "net/Post.h"
#include "pvp/mine/MineCells.h"
#include "pvp/mine/UIMinePanel.h"
#include "screen/GCUtil.h"
#include "screen/Screens.h"

namespace velmora {

MineController& MineController::instance() {
    static MineController controller;
    return controller;
}

UIMinePanel* MineController::ui_mine() const {
    return isOpen(_ui_mine) ? _ui_mine.get() : nullptr;
}

void MineController::showMinePanel(bool show) {
    // Closing first means that at most one panel is held.
    hideMinePage();
    // The map asks for the rows in view before it is moved to the player's own pit, which are often the same.
    const AskingTogether once;
    UIMinePanel& panel = openScreen<UIMinePanel>(UIMinePanel::kTemplate);
    // Set before init, so that cells filled from here on can find the panel's clock.
    _ui_mine = panel;
    panel.init();
    panel.InitBaseInfo();
    panel.object().setActive(show);
    SelfAnalyze::TrackBeginPage(UIMinePanel::kTemplate);
}

void MineController::hideMinePage() {
    // Without an open panel nothing is reported, which keeps page ends paired with begins.
    if (!closeScreen(_ui_mine)) return;
    GCUtil::UnloadUnusedAssets();
    SelfAnalyze::TrackEndPage(UIMinePanel::kTemplate);
}

void MineController::UpdateRenderById(int cellId) {
    UIMinePanel* panel = ui_mine();
    if (!panel) return;
    for (SonItemPitGrid* cell : panel->object("PitGrid").getAllInChildren<SonItemPitGrid>())
        if (cell->d_config_id == cellId) cell->UpdateSelect();
}

}  // namespace velmora
