#include "battle/core/FlyingEffect.h"

#include <numbers>

#include "battle/core/machine/RoleStateMachine.h"

namespace velmora {
namespace {

constexpr float kSlowestSpeed = 500;
/// Where the bone "bar_fly_effect" rests in a figure that looks to the right.
constexpr Vec3 kMuzzle{60, 80};
/// Keeps a projectile in front of its target.
constexpr float kNearer = 10;

/// Where it aims at on its target, from where the target stands.
Vec3 aimingPoint(const RoleStateMachine& target) {
    return Vec3(0, float(target.frm->aimHeight()), -kNearer);
}

}  // namespace

FlyingEffect::FlyingEffect(Cause hit)
    : hit_(std::move(hit)), speed(std::max(float(hit_->csd->flySpeed), kSlowestSpeed)), scale_(hit_->from->scale()) {
    startPos = position_ = hit_->from->position() + kMuzzle * scale_;
}

const std::string& FlyingEffect::effectName() const {
    return hit_->csd->flyEffect;
}

float FlyingEffect::tilt() const {
    const float fullAngle = std::atan2(aim_.y, std::abs(aim_.x)) * 180 / std::numbers::pi_v<float>;
    return fullAngle * progress_ * scale_.x;
}

bool FlyingEffect::tick(float seconds) {
    RoleStateMachine* target = hit_->ft.rsm.get();
    if (!target) return true;
    if (!moveOn(*target, seconds)) return false;
    target->delayTimeUseSkill(hit_);
    return true;
}

int FlyingEffect::ticksBeforeArrival(int most, float seconds) const {
    const RoleStateMachine* target = hit_->ft.rsm.get();
    if (!target) return 0;
    // Only its place decides when it arrives; it goes as `moveOn` takes it.
    const Vec3 standing = target->position(), point = aimingPoint(*target);
    const float stride = speed * seconds;
    Vec3 place = position_;
    for (int ticks = 0; ticks < most; ++ticks) {
        const Vec3 aim = standing - place + point;
        const float distance = aim.length();
        if (!(stride <= distance)) return ticks;
        if (distance > 0) place += aim / distance * stride;
    }
    return most;
}

void FlyingEffect::passTicks(int ticks, float seconds) {
    if (ticks <= 0) return;
    // As `moveOn` takes it, with the target standing where it is; where it was heading and how far across it had come
    // are shown only as of the last tick.
    const RoleStateMachine& target = *hit_->ft.rsm;
    const Vec3 standing = target.position(), point = aimingPoint(target);
    const float stride = speed * seconds;
    Vec3 from = position_;
    for (; ticks > 0; --ticks) {
        from = position_;
        aim_ = standing - position_ + point;
        if (const float distance = aim_.length(); distance > 0) position_ += aim_ / distance * stride;
    }
    if (const float span = standing.x - startPos.x; span != 0)
        progress_ = std::clamp((from.x - startPos.x) / span, 0.f, 1.f);
}

bool FlyingEffect::moveOn(const RoleStateMachine& target, float seconds) {
    aim_ = target.position() - position_ + aimingPoint(target);
    if (const float span = target.position().x - startPos.x; span != 0)
        progress_ = std::clamp((position_.x - startPos.x) / span, 0.f, 1.f);

    const float stride = speed * seconds, distance = aim_.length();
    if (distance > 0) position_ += aim_ / distance * stride;
    return !(stride <= distance);
}

}  // namespace velmora
