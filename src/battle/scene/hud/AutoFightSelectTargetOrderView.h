#pragma once

#include "battle/scene/FightPart.h"
#include "screen/View.h"

namespace velmora {

/// In an activity stage, the window in which the player ranks the last wave's fighters for automatic mode.
class AutoFightSelectTargetOrderView : public View, public FightPart {
public:
    void installData(const Wave& targets, int uid, int dungeonId);
    /// Appends the slot to the order, or takes it out along with those after it.
    void clickOneIndex(int index);
    void closeThis();
    /// Makes the first living fighter of the order the focus, once the last wave is on the field.
    void tick();

    void fightInstalled(FightSceneVL& scene) override;
    void beforeSteps() override;

private:
    void open();
    void installOneRole(const FightRoleModel& frm, int index);
    void installOldOrder();

    Ref<FightSceneVL> scene_;
    std::string localKey;
    int slotCount_ = 0;
    /// Slot indices, the first target first.
    std::vector<int> pushList;
};

}  // namespace velmora
