/*
 * Connects a running battle with the figures on screen. The overrides receive the battle's events,
 * while the few other public functions let the owner look up, refresh and clear the figures. Both
 * sides work on `actors_`, so a fighter has to be placed before its events can show anything.
 */
#pragma once

#include <vector>

#include "battle/core/BattleObserver.h"
#include "platform/base/Ref.h"

namespace velmora {

// Names are enough here, since this header needs no member of either class. `FightSceneVL.h`
// likewise only names `FightStage`, so neither header has to include the other.
class FightSceneVL;
class RoleView;

/// The scene's ear on the battle: it hands each event to the fighter's view, the field or the scene's parts.
///
/// Whatever goes wrong in showing something is logged here, and never reaches the rules.
class FightStage : public BattleObserver {
public:
    // Only a reference is kept, so the scene must outlive the stage; it does so by owning it. No
    // battle is needed yet at this point.
    explicit FightStage(FightSceneVL& scene) : scene_(scene) {}

    // The pointer is borrowed and may be null. Look it up again for each use, since the view is
    // released when its fighter is removed.
    RoleView* viewOf(const Fighter& fighter) const;
    /// In line-up order.
    std::vector<Ref<RoleView>> side(bool isLeft) const;
    /// Once a frame, with the fight time that has passed in it.
    void refresh(float seconds);
    // Forgets the close-ups as well as the figures. May be called again.
    void destoryAllRoles();

    // The fighter's address is kept, so it must stay valid until `fighterRemoved` or
    // `destoryAllRoles`: `refresh`, `side` and the close-up read through it.
    void fighterPlaced(Fighter& fighter) override;
    void fighterRemoved(Fighter& fighter) override;
    void stateEntered(Fighter& fighter, RoleStateNames state) override;

    void roundCounted() override;
    void turnStarted(Fighter& fighter) override;
    void skillsOffered(Fighter& fighter) override;
    void choiceClosed() override;

    // Each call adds one pair, and a single `closeUpEnded` drops all the pairs of its attacker.
    void closeUpBegan(Fighter& attacker, Fighter& target) override;
    void closeUpEnded(Fighter& attacker) override;
    // Includes what `attackRepeated` does, so one strike needs only one of the two.
    void attackStarted(Fighter& fighter, const FightSkillModel& skill, const std::string& animation) override;
    void attackRepeated(Fighter& fighter, const std::string& animation) override;
    void attackEnded(Fighter& fighter) override;
    void attackLeft(Fighter& fighter) override;

    void projectileLaunched(const FlyingEffect& projectile) override;
    void projectileRemoved(const FlyingEffect& projectile) override;
    void fullScreenEffect(Fighter& target, const DelayUseSkill& hit) override;
    void hitLanded(Fighter& target, const DelayUseSkill& hit) override;
    void underAttackEffect(Fighter& target, const DelayUseSkill& hit) override;
    void sound(const std::string& clip) override;
    void knockedBack(Fighter& fighter) override;
    void blocked(Fighter& fighter) override;
    void guardSteppedIn(Fighter& guard, Fighter& ward) override;
    void struckBack(Fighter& fighter) override;
    void effectPlayed(Fighter& fighter, const std::string& effect, float height) override;
    void textFloated(Fighter& fighter, const FloatingText& text) override;

    void buffShown(Fighter& fighter, BufferModel& buff) override;
    void buffTicked(Fighter& fighter, BufferModel& buff) override;
    void buffRemoved(Fighter& fighter, BufferModel& buff) override;

    void nextSkillTimeChanged(Fighter& fighter) override;
    void mpChanged(const TeamModel& team) override;
    void actionsChanged(const TeamModel& team, bool isActing) override;

    void spoke(Fighter& fighter, const std::string& line) override;
    void fellSilent(Fighter& fighter) override;
    void dropsFell(Fighter& fighter, int count) override;
    void zoneChanged(const std::string& effectPath) override;
    void hintSwitched(Fighter& fighter, bool isOn) override;

    void autoChanged(bool isOn) override;
    void firstSkillChanged(FightRoleModel& fighter) override;
    void firstTargetChanged(Fighter* enemy) override;
    void animationsPaused(bool isPaused) override;
    void fighterPaused(Fighter& fighter, bool isPaused) override;
    void attackEffectsPaused(Fighter& fighter, bool isPaused) override;
    void attackEffectsScaled(Fighter& fighter, float timeScale) override;

    void waveDecided(bool leftWon) override;
    void finalBlow(Fighter& fallen) override;

private:
    // The fighter is not owned. The view may be empty, which is why it is tested before use in
    // `side` and `onView`.
    struct Actor {
        const Fighter* fighter;
        Ref<RoleView> view;
    };

    // Defined in the source file, so it can be used only there.
    template <class Work>
    void onView(const Fighter& fighter, Work work) const;
    void playBlow(Fighter& target, const DelayUseSkill& hit, bool isFullScreen) const;
    void orderForTouches() const;
    void showCloseUp() const;

    FightSceneVL& scene_;
    // In order of placement; the index given to a new figure is counted from it.
    std::vector<Actor> actors_;
    /// Who has brought whom into the close-up. A joint attack has several attackers.
    std::vector<std::pair<const Fighter*, const Fighter*>> closeUps_;
};

}  // namespace velmora
