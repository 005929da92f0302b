#pragma once

#include <string>
#include <string_view>

#include "battle/core/Forward.h"
#include "battle/core/machine/RoleStateNames.h"
#include "battle/core/model/Codes.h"

namespace velmora {

/// A number or a few words that rise from a fighter.
struct FloatingText {
    enum class Kind {
        Miss = 0,
        Hp = 1,           ///< `value` is the change, negative for a loss.
        CriticalHp = 2,   ///< Likewise.
        Immune = 4,       ///< `text` is the name of the buff that was kept off.
        Resisted = 5,     ///< A buff was shrugged off by chance.
        BuffGained = 6,   ///< `value` is the buff's id.
        Words = 7,        ///< `text`, ready to show.
        BuffTrigger = 8,  ///< `value` is the id of the buff whose `buffText` shows, followed by `text`.
    };
    /// How the attacker's element fares against the target's.
    enum class Counter { None, Advantage, Disadvantage };

    Kind kind = Kind::Hp;
    double value = 0;
    std::string text;
    Counter counter = Counter::None;
    AtkType atkType = AtkType::UNKNOW;
};

/// Hears everything in a fight that can be seen or heard, as it happens inside `Battle`'s calls. This base class
/// ignores it all, and stands in when nobody watches.
///
/// An observer may read the models and may pause the fight. It changes nothing else, never draws from the fight's
/// generator, and does not destroy the battle from inside a call. What is plain state (a fighter's `position`, HP,
/// buff icons, tint, frozen animation, action bar; a projectile's place) is best read once a frame, after the steps.
class BattleObserver {
public:
    using Fighter = RoleStateMachine;

    virtual ~BattleObserver() = default;
    static BattleObserver& nobody();

    /// The fighter has its slot, home and scale. Every other call about it comes later.
    virtual void fighterPlaced(Fighter&) {}
    /// Its wave is over, and it is about to be destroyed. Not called when the battle itself is destroyed.
    virtual void fighterRemoved(Fighter&) {}
    /// Comes before the state's own work, so the last call names the state that the fighter is left in. This is the
    /// cue for the idle, running, dying and cheering animations and for the outline.
    virtual void stateEntered(Fighter&, RoleStateNames) {}

    /// `Battle::totalRound` has grown.
    virtual void roundCounted() {}
    /// A fighter that is able to act has begun its turn. The tutorial steps in here.
    virtual void turnStarted(Fighter&) {}
    /// The fight waits for `Battle::choose`.
    virtual void skillsOffered(Fighter&) {}
    /// Somebody's choice is over: the skill buttons and the target markers go.
    virtual void choiceClosed() {}

    /// The fighter's `position` has changed: by a step of a melee walk, into a close-up, or back home.
    virtual void fighterMoved(Fighter&) {}
    /// A charmed fighter has turned round, or back; see `facing`.
    virtual void facingChanged(Fighter&) {}
    /// An active melee skill brings the two to the front; they may be one and the same. Comes again for a new target.
    virtual void closeUpBegan(Fighter& /*attacker*/, Fighter& /*target*/) {}
    virtual void closeUpEnded(Fighter& /*attacker*/) {}

    /// Play the animation once, with its sound and the skill's effects.
    virtual void attackStarted(Fighter&, const FightSkillModel&, const std::string& /*animation*/) {}
    /// Play it again from its start, with its sound.
    virtual void attackRepeated(Fighter&, const std::string& /*animation*/) {}
    /// The last run is over: drop the skill's effects and go back to idle.
    virtual void attackEnded(Fighter&) {}
    /// The fighter leaves its attack, after `attackEnded` or because it was cut short.
    virtual void attackLeft(Fighter&) {}

    virtual void projectileLaunched(const FlyingEffect&) {}
    /// It has arrived or was cleared away, and is about to be destroyed.
    virtual void projectileRemoved(const FlyingEffect&) {}
    /// The display row's full-screen effect and sound.
    virtual void fullScreenEffect(Fighter& /*target*/, const DelayUseSkill&) {}
    /// The display row's `effectName` and `underAttackSoundEffect`, for every blow, harmful or not.
    virtual void hitLanded(Fighter& /*target*/, const DelayUseSkill&) {}
    /// The display row's `underAttackEffect`, which is not empty.
    virtual void underAttackEffect(Fighter& /*target*/, const DelayUseSkill&) {}
    /// A sound under "sound/effects/": a fighter's cry of pain, or one that a script asks for.
    virtual void sound(const std::string& /*clip*/) {}
    virtual void knockedBack(Fighter&) {}
    /// A shield took part of a hit.
    virtual void blocked(Fighter&) {}
    /// If the guard is at home it jumps to the ward's `lessAttackerPos`, is knocked back, and returns after 0.5 s.
    virtual void guardSteppedIn(Fighter& /*guard*/, Fighter& /*ward*/) {}
    /// Play "attack7" once, then idle.
    virtual void struckBack(Fighter&) {}
    /// A one-shot effect at that height, or at the fighter's own when it is negative.
    virtual void effectPlayed(Fighter&, const std::string& /*effect*/, float /*height*/) {}
    virtual void textFloated(Fighter&, const FloatingText&) {}

    /// The buff's lasting effect should be showing. Comes again at the end of each of the fighter's rounds.
    virtual void buffShown(Fighter&, BufferModel&) {}
    virtual void buffTicked(Fighter&, BufferModel&) {}
    virtual void buffRemoved(Fighter&, BufferModel&) {}

    /// Its HP has reached 0: hide its bar.
    virtual void hpEmptied(Fighter&) {}
    virtual void shieldChanged(Fighter&) {}
    /// The rounds until a monster's next skill may have changed.
    virtual void nextSkillTimeChanged(Fighter&) {}
    /// The left team's `currentMp` or `getNextGetMp`.
    virtual void mpChanged(const TeamModel&) {}
    /// The left team's `currentAction`; `isActing` while the next action is under way.
    virtual void actionsChanged(const TeamModel&, bool /*isActing*/) {}

    virtual void spoke(Fighter&, const std::string& /*line*/) {}
    virtual void fellSilent(Fighter&) {}
    virtual void dropsFell(Fighter&, int /*count*/) {}
    virtual void zoneChanged(const std::string& /*effectPath*/) {}
    /// A script switches the choose-a-skill hint; otherwise it follows `Fighter::awaitsPlayer`.
    virtual void hintSwitched(Fighter&, bool /*isOn*/) {}

    virtual void autoChanged(bool /*isOn*/) {}
    virtual void firstSkillChanged(FightRoleModel&) {}
    /// Null when automatic fighters have no first target any more.
    virtual void firstTargetChanged(Fighter*) {}
    /// Freeze or release every fighter and effect.
    virtual void animationsPaused(bool) {}
    virtual void fighterPaused(Fighter&, bool /*isPaused*/) {}
    /// Of the effects that the fighter's attack has put on it.
    virtual void attackEffectsPaused(Fighter&, bool /*isPaused*/) {}
    virtual void attackEffectsScaled(Fighter&, float /*timeScale*/) {}

    /// The first step that finds the wave won or lost: the tutorial goes, and after a win the drops are collected.
    virtual void waveDecided(bool /*leftWon*/) {}
    /// The battle is now `BetweenWaves`, and waits for `nextWave`.
    virtual void waveCleared() {}
    /// The death that ends the fight, for the flash and the slow motion.
    virtual void finalBlow(Fighter& /*fallen*/) {}
};

}  // namespace velmora
