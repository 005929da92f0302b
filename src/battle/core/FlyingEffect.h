#pragma once

#include "battle/core/Forward.h"
#include "platform/base/Geometry.h"

namespace velmora {

struct config_skill_display;

/// A projectile. It homes on its target's logical position, and queues its hit there when it arrives.
class FlyingEffect {
public:
    /// The hit's display row names the effect, its speed and its sound.
    explicit FlyingEffect(Cause hit);

    const DelayUseSkill& hit() const { return *hit_; }
    const std::string& effectName() const;
    Vec3 position() const { return position_; }
    /// The caster's scale, so mirrored for one that faces left.
    Vec3 scale() const { return scale_; }
    /// Its rotation in degrees. For show only.
    float tilt() const;

    /// Tells whether the flight is over.
    bool tick(float seconds);
    /// How many of up to `most` ticks it would take without arriving, while its target stays where it is.
    int ticksBeforeArrival(int most, float seconds) const;
    /// Takes that many ticks, none of which may arrive.
    void passTicks(int ticks, float seconds);

private:
    /// Moves it as a tick does, and tells whether it arrives.
    bool moveOn(const RoleStateMachine& target, float seconds);

    Cause hit_;
    float speed;
    Vec3 startPos, position_, scale_;
    /// Where it was heading in the last step, and how far across it had come.
    Vec3 aim_;
    float progress_ = 0;
};

}  // namespace velmora
