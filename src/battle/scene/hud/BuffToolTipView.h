#pragma once

#include "battle/scene/FightPart.h"
#include "screen/View.h"

namespace velmora {

/// Lists the buffs on a fighter, one row for each kind.
class BuffToolTipView : public View, public FightPart {
public:
    /// Shows nothing when none of the buffs has an icon.
    void installBuff(const FightRoleModel& frm);
    /// Empties and hides the list.
    void close();

    void fightInstalled(FightSceneVL&) override { onClick("Sprite_BuffToolTip", &BuffToolTipView::close); }
    void buffsAskedFor(FightRoleModel* frm) override { frm ? installBuff(*frm) : close(); }

private:
    void addRow(const BufferModel& buff, int stacks, const FightRoleModel& frm);
};

}  // namespace velmora
