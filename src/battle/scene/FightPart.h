#pragma once

#include "battle/core/Forward.h"

namespace velmora {

class FightSceneVL;

/// What takes part in a fight on screen besides the field: the buttons, the skill bar, a replay, the tutorial.
///
/// A part is a component that also derives from this, on or below the scene's object (active or not) by the time the
/// fighters are installed. The calls that name fighters or teams come from inside the fight's steps, where a part may
/// pause the fight but must not close the scene; an unseen fight makes none of them.
class FightPart {
public:
    /// The battle exists and its first fighters stand on the field.
    virtual void fightInstalled(FightSceneVL&) {}
    /// Before and after `Battle::startFight`, for every wave.
    virtual void waveStarting() {}
    virtual void waveStarted() {}
    /// Every frame from `fightInstalled` on, and then again if the fight is about to step.
    virtual void frameBegins() {}
    virtual void beforeSteps() {}
    /// Once, when the closing poses have been held. A part may close the scene from here.
    virtual void fightOver(bool /*leftWon*/) {}

    // These pass on what `BattleObserver` hears.
    virtual void turnStarted(RoleStateMachine&) {}
    virtual void skillsOffered(RoleStateMachine&) {}
    /// Also comes when an online choice has been sent.
    virtual void choiceClosed() {}
    /// Also comes when the fighters are installed, and with each new wave.
    virtual void mpChanged(const TeamModel&) {}
    virtual void actionsChanged(const TeamModel&, bool /*isActing*/) {}
    virtual void autoChanged(bool /*isOn*/) {}
    virtual void firstSkillChanged(FightRoleModel&) {}
    virtual void waveDecided(bool /*leftWon*/) {}

    /// In an online fight the player has picked a fitting target for the fighter's `selectSkill`; once a turn.
    virtual void onlineChoiceMade(RoleStateMachine& /*fighter*/, RoleStateMachine& /*target*/) {}
    /// The player has tapped a fighter's bars; null asks for the list to go.
    virtual void buffsAskedFor(FightRoleModel*) {}
    /// The boss's description has been closed. A part that answers true resumes the fight itself, later.
    virtual bool holdsFightAfterBossDesc() { return false; }

protected:
    ~FightPart() = default;
};

}  // namespace velmora
