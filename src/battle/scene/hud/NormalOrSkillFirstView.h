#pragma once

#include "battle/core/Forward.h"
#include "screen/View.h"

namespace velmora {

class Battle;

/// A fighter's head in automatic mode. A tap cycles the skill that it uses first.
class NormalOrSkillFirstView : public View {
public:
    void init(RoleStateMachine& fighter, Battle& battle);
    void refreshData();
    void change();

protected:
    void onUpdate() override;

private:
    Ref<RoleStateMachine> rsm;
    Ref<Battle> battle_;
    /// What is being shown.
    int choice_ = 0;
    bool isdie = false;
};

}  // namespace velmora
