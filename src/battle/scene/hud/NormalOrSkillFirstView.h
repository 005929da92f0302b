#pragma once

#include "battle/core/Forward.h"
#include "screen/View.h"

namespace velmora {

/// A fighter's head in automatic mode. A tap cycles the skill that it uses first.
class NormalOrSkillFirstView : public View {
public:
    void init(RoleStateMachine& fighter);
    void refreshData();
    void change();

    static void describe(Members<NormalOrSkillFirstView>& members);

protected:
    void onUpdate() override;

private:
    Ref<RoleStateMachine> rsm;
    /// What is being shown.
    int choice_ = 0;
    bool isdie = false;
};

}  // namespace velmora
