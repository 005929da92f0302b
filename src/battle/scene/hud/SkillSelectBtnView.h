#pragma once

#include "battle/core/Forward.h"
#include "platform/widgets/input/Control.h"

namespace velmora {

class MPAndSkillView;

/// One skill's button: holding it describes the skill, and letting go chooses it.
class SkillSelectBtnView : public Control {
public:
    /// Shows the skill with its cost, and why it cannot be used if it cannot.
    void init(SkillPtr fsm, MPAndSkillView& mpAndSkill);
    void clear();

    bool isEnable() const { return _enable; }
    /// Only greys it.
    void setIsEnable(bool enable);

    void handlePress(bool isPress) override;
    /// The tutorial hands on a click with no press around it.
    void handleClick() override { handlePress(false); }

    static void describe(Members<SkillSelectBtnView>& members);

private:
    void showHindrance();

    SkillPtr _fsm;
    Ref<MPAndSkillView> _mpAndSkillView;
    bool _enable = true;
};

}  // namespace velmora
