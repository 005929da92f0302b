#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class UIMinePanel;

/// Opens and closes the mine war's panel, which the other screens come back to.
class MineController {
public:
    static MineController& instance();

    /// Opens a fresh panel, shown or not.
    void showMinePanel(bool show);
    void hideMinePage();
    /// Lets the map cell of that id show or drop its selection mark.
    void UpdateRenderById(int cellId);

    /// Null while the panel is closed.
    UIMinePanel* ui_mine() const;

private:
    MineController() = default;

    Ref<UIMinePanel> _ui_mine;
};

}  // namespace velmora
