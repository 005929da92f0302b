#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/BattleObserver.h"
#include "battle/core/FightSceneModel.h"
#include "battle/core/machine/AbsMachine.h"
#include "battle/core/model/DelayUseSkill.h"
#include "battle/core/model/FightRoleModel.h"
#include "platform/base/Geometry.h"

namespace velmora {

class RoleState_SkillAttack;

/// A fighter on the field: its state in the turn cycle, its place, and the hits that are about to land on it.
///
///     wait -> selectSkill -> skillAttack -> skillEnd -> wait
class RoleStateMachine : public AbsMachine {
public:
    /// The moments at which buffs age.
    enum class BuffClock { RoundEnd, DealtDamage, WasHit };

    /// A developer's dial: from 1 up it multiplies every skill's ratio.
    static inline float skillRMultip = 0;

    /// It has no state until `initRole`.
    RoleStateMachine(Battle& owner, std::shared_ptr<FightRoleModel> model, Vec3 home);
    ~RoleStateMachine() override;
    void initRole();

    Battle& battle;
    const std::shared_ptr<FightRoleModel> frm;
    /// Its home.
    Vec3 fixPosition;
    /// What the scene made for it, for scripts: its skeleton, its view and its first-skill selector.
    Value sa, roleView, nosf;
    double tickTimeTotal = 0;
    /// Its buffs are reacting to a heal just now.
    bool isAnsweringHeal = false;

    RoleStateNames state() const { return state_; }
    bool isDie() const { return state_ == RoleStateNames::die; }
    bool isWait() const { return state_ == RoleStateNames::wait; }
    bool isLooping() const { return state_ == RoleStateNames::looping; }
    /// It is choosing its skill, and the choice is the player's.
    bool awaitsPlayer() const;
    /// Holds its figure still, or lets it move again.
    void setPause(bool isPaused);
    bool isPaused() const { return isPaused_; }
    /// Its attack state while it is in it, else null.
    RoleState_SkillAttack* attack() const;

    /// A fighter has only the states that `initRole` makes.
    void addState(std::string_view, std::unique_ptr<AbsState>) = delete;

    using AbsMachine::translateTo;
    void translateTo(RoleStateNames state) {
        // A turn changes state some ten times, so the states are kept by kind while no script has renamed one.
        changeTo(keepsItsNames() ? byKind_[std::size_t(state)] : getState(nameOf(state)));
    }
    void tick(float delTime) override;
    /// The same, in place, for the fight's pass, which ticks a fighter at most of its steps.
    void tickIn(const FightSceneModel& scene, float delTime) {
        if (!hasNothingDue(scene)) AbsMachine::tick(delTime);
        if (!_duses.empty()) landDueHits();
    }
    /// `tickIn` unless it `isIdle`, asking its state once for both; tells whether it ticked.
    bool tickUnlessIdle(const FightSceneModel& scene, float delTime) {
        if (idleAt_ == scene.changes()) return false;
        const bool isDue = !hasNothingDue(scene);
        if (!isDue && _duses.empty()) {
            idleAt_ = scene.changes();
            return false;
        }
        if (isDue) AbsMachine::tick(delTime);
        if (!_duses.empty()) landDueHits();
        return true;
    }
    /// Takes up to `most` of its ticks of `delTime` at once while they only move its attack or its rest on, with no
    /// hit due and nothing that the fight's step would see changed; gives how many it took.
    int passQuietTicks(int most, float delTime);
    /// Whether `passQuietTicks` may take any: it awaits no hit, and attacks or rests.
    bool mayPassQuietTicks() const {
        return _duses.empty() && (state_ == RoleStateNames::skillAttack || state_ == RoleStateNames::skillEnd);
    }
    /// Whether a tick would change nothing now, so that the fight's step may pass it over. What it found holds until
    /// the scene's changes move on.
    bool isIdle(const FightSceneModel& scene) {
        if (idleAt_ == scene.changes()) return true;
        if (!_duses.empty() || !hasNothingDue(scene)) return false;
        idleAt_ = scene.changes();
        return true;
    }

    /// Where the fight's pass over the fighters asks it.
    void setPassPlace(std::size_t place) { passPlace_ = place; }
    std::size_t passPlace() const { return passPlace_; }

    /// In line-up order, the dead included.
    const Fighters& getTeammate() const;
    const Fighters& getEnermys() const;

    /// Where the rules have it: at home, on a melee walk or in a close-up. Flinches and the like are the scene's own.
    Vec3 position() const { return position_; }
    void moveTo(Vec3 place);
    void backToFixPosition() { moveTo(fixPosition); }
    /// Where an attacker stands to strike it, and where a guard stands to cover it.
    Vec3 attackerPos() const { return inFront(200, 5); }
    Vec3 lessAttackerPos() const { return inFront(100, 3); }
    /// 1 when it looks to the right, -1 to the left.
    float facing() const { return frm->isLeft != isTurnedRound_ ? 1.f : -1.f; }
    void turnRound(bool isTurned);
    /// The scale of its figure, mirrored by `facing`, without the enlargement of a close-up.
    Vec3 scale() const;

    /// The name of its skeleton in the table of animation lengths.
    const std::string& roleModel() const { return roleModel_; }
    /// The clip under "sound/effects/" that goes with an animation of its figure.
    std::string attackSound(std::string_view action) const;
    /// The effect templates that its skills may show, with repeats. Throws for a missing row.
    std::vector<std::string> initRes() const;

    void roundStart();
    void roundEnd();
    /// Puts it at the head of the queue, unless it is dead.
    void ActionAgain();

    /// The hit's delay counts from now.
    void delayTimeUseSkill(Cause hit);
    void playFullScreenScreen(const DelayUseSkill& hit);
    void doDus(const Cause& hit);
    int dusCount() const { return int(_duses.size()); }
    /// Asked of every fighter at each of the fight's closing steps, when most have none.
    void clearDus() {
        if (!_duses.empty()) dropDus();
    }

    /// Runs the periodic effects that are due: of all its buffs, or of that one.
    void doBuff(const BufferModel* targetBm = nullptr);
    void computeBuffLifeCycle(BuffClock moment, RoleStateMachine* from = nullptr);
    /// Grants the buffs that its gear gives above or below a share of its HP.
    void doHpTimeBuff();

    // Telling the observer.
    BattleObserver& observer() const;
    /// In a fight that nobody watches these tell nobody, and an HP change or a trigger builds no text.
    void floatText(const FloatingText& text);
    void floatHp(double change);
    void floatTrigger(const BufferModel& buff);
    void floatWords(std::string_view textKey);
    void playUnderAttackSound();

    static void describe(Members<RoleStateMachine>& members);

private:
    void entering(AbsState& state) override;
    void entered(AbsState& state) override;
    void changed() override;
    void landDueHits();
    /// Whether a tick of its state would change nothing: it waits, and it is not its turn, or it has fallen.
    bool hasNothingDue(const FightSceneModel& scene) const {
        // Most of a step is fighters waiting for their turn, and those that have fallen. Both states only take their
        // transitions, of which the waiting one's holds for the head of the queue alone, once nobody else's turn is
        // on, and the fallen keep out of it. Until its first state it is neither waiting nor fallen.
        if (waitsQuietly_) return scene.actFirst() != this || scene.waitingfor() != nullptr;
        if (liesQuietly_) return !scene.isInAct(*this);
        return false;
    }
    /// Works out the two below again, as its state or the transitions of a state change.
    void noteQuietness();
    /// Its state, its state's transitions or the hits that it awaits have changed: the scene's changes move on, and
    /// the fight's next pass asks it again.
    void noteOwnChange();
    void dropDus();
    void expiredBuffs(BuffClock moment, FoundBuffs& expired);
    Vec3 inFront(float distance, float nearer) const;
    /// Its states are all its own, each of a kind.
    static RoleStateNames kindOf(const AbsState& state);

    /// Its states, made together in one block; a later `initRole` keeps the earlier ones.
    struct OwnStates;
    std::unique_ptr<OwnStates> ownStates_;
    RoleStateNames state_ = RoleStateNames::looping;
    /// The state that has the name of each kind, for as long as the names stay as they were added.
    std::array<AbsState*, std::size_t(RoleStateNames::skillEnd) + 1> byKind_{};
    /// The waiting state's own transition, held so that no other can take its address.
    std::shared_ptr<AbsTranslation> waitTurn_;
    std::string roleModel_;
    Vec3 position_;
    bool isTurnedRound_ = false;
    bool isPaused_ = false;
    std::vector<Cause> _duses;
    /// It waits with only its own transition; it has fallen, and its state has no transitions.
    bool waitsQuietly_ = false, liesQuietly_ = false;
    /// The scene's changes when it was last found idle.
    std::uint64_t idleAt_ = UINT64_MAX;
    /// Its place in the fight's pass over the fighters.
    std::size_t passPlace_ = SIZE_MAX;
    /// The round in which each HP-threshold entry last fired.
    OrderedMap<std::string, int> hpAddBuffTime;
};

/// Those of the fighters that are alive, in order.
Fighters living(const Fighters& fighters);

}  // namespace velmora
