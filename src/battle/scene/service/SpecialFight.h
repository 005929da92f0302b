#pragma once

#include "battle/scene/FightPart.h"
#include "platform/engine/Component.h"

namespace velmora {

/// The opening show: four heroes against the Dread Knight, in a fight that moves only by its script.
class SpecialFight : public Component, public FightPart {
public:
    /// `cb` runs once, when the show is over, and closes the scene with `destorySpeicalFight`.
    static void startSpecialFight(Callback cb);
    static void destorySpeicalFight();

    void waveStarted() override;

protected:
    void onDestroy() override;

private:
    Routine play();
    Routine say(const char* key, const char* portrait, bool isOnRight = false);
    Routine forceSkill(RoleStateMachine& fighter, int skillId, RoleStateMachine& target);
    Routine pray(RoleStateMachine& fighter);
    Routine twirl();

    RoutineHandle script_;
};

}  // namespace velmora
