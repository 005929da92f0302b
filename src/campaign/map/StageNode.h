#pragma once

#include "screen/View.h"

namespace velmora {

struct config_dungeon;

/// One stage on a chapter's map: a landmark for a main stage, a stepping stone for a sub-stage.
class StageNode : public View {
public:
    /// `progress` is the track's next stage to clear. `onEnter` runs on a tap, unless the stage is out of reach.
    void showMainStage(const config_dungeon& stage, int progress, Callback onEnter);
    void showSubStage(const config_dungeon& stage, int progress, bool isPassChapter, Callback onEnter);
    /// Of a main stage that carries no guide mark: the first item that it may yield.
    void showDrop(const config_dungeon& stage);
    void highlight() { show("clickEffect"); }
    /// Lit while the award of a star condition waits.
    void updateBadge();

private:
    void place(const config_dungeon& stage);
    void showGuideMark();
    void showStars();
    void showNextMarker(Vec3 from);
    void disable();

    int stageId_ = 0;
};

}  // namespace velmora
