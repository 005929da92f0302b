#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/core/Forward.h"
#include "platform/base/Geometry.h"

namespace velmora {

/// What travels across the field and takes time to arrive: projectiles, and fighters on their way to a melee and back.
class Motion {
public:
    explicit Motion(Battle& battle);
    ~Motion();

    void addOneFlyEffect(Cause hit);
    const std::vector<std::unique_ptr<FlyingEffect>>& flyeffects() const { return flyeffects_; }
    int flyEffectCount() const { return int(flyeffects_.size()); }
    void clearAllFlyingEffect();

    /// Brings a melee attacker to its target, or both into the close-up of an active skill. With `onArrival` the
    /// attacker walks; without, it is there at once.
    void showJinZhan(RoleStateMachine& attacker, RoleStateMachine& target, std::function<void()> onArrival = {});
    /// The attacker walks home, and everybody that its close-up has moved is put back.
    void finishJinZhan(RoleStateMachine& attacker);

    /// Most steps nothing flies or walks, which is answered in place.
    void step() {
        if (!flyeffects_.empty()) tickFlyEffect();
        if (!moves_.empty()) tickMoveRole();
    }
    /// Whether a step would move nothing: no projectile is in flight and nobody walks.
    bool isStill() const { return flyeffects_.empty() && moves_.empty(); }
    /// While nobody else moves: how many of up to `most` steps the projectiles in flight and the walks would take
    /// without any arriving, but for walkers whose arrival sets nothing going. None while both fly and walk, as a walk
    /// may move what a projectile aims at.
    int stepsBeforeArrival(int most) const;
    /// Takes that many steps, or fewer.
    void passSteps(int steps);
    /// Drops whatever is under way and puts those who were moved back home.
    void settle();

private:
    struct MoveRole {
        RoleStateMachine* role;
        Vec3 from, to;
        int time;
        std::function<void()> reachCallback;
        int elapsed = 0;
    };
    struct CloseUp {
        RoleStateMachine* attacker;
        Fighters targets;
    };

    void addOneMoveRole(RoleStateMachine& role, int time, Vec3 to, std::function<void()> onArrival);
    Vec3 beginCloseUp(RoleStateMachine& attacker, RoleStateMachine& target);
    void endCloseUp(RoleStateMachine& attacker);
    void tickFlyEffect();
    void tickMoveRole();
    /// Each walker a step further on its way.
    void walkOn();

    Battle& battle_;
    std::vector<std::unique_ptr<FlyingEffect>> flyeffects_;
    std::vector<MoveRole> moves_;
    std::vector<CloseUp> closeUps_;
};

}  // namespace velmora
