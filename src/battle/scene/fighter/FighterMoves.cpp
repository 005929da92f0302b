/*
 * Plays the animation that goes with each state of a fighter, and places, scales and steps its
 * figure. Flinches, guarding leaps and run-ins leave the fighter's own position alone: they set a
 * swing or a guard post, which refresh adds to that position or puts in its stead. Swings run on
 * real time, while the skeleton is stepped by fight time. The fighter and skeleton that init
 * stores have to be there before a state is entered or the figure refreshed.
 */
#include "battle/scene/fighter/FighterMoves.h"

#include "battle/core/machine/RoleStateMachine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/tween/Easing.h"

namespace velmora {
namespace {

constexpr const char* kRun = "run7";
constexpr const char* kFlinch = "by_hit7";
constexpr float topScale = 1.5f;
constexpr float kKnockBack = 40, kKnockBackSeconds = 0.2f;
constexpr float kRunUp = 250;
constexpr float kGuardSeconds = 0.5f, kFallSeconds = 0.5f;

bool isOutlined(RoleStateNames state) {
    using enum RoleStateNames;
    return state == wait || state == looping || state == running || state == selectSkill;
}

}  // namespace

float FighterMoves::Swing::offset() const {
    // A bounce starts at the full distance, is home after a third of the time, out again after two
    // thirds and home at the end. A left fighter's knock-back of 0.2 seconds is thus at -40, 0,
    // -40 and 0.
    static const KeyedCurve kBounce{{0, 0}, {0.33f, 1}, {0.66f, 0}, {1, 1}};
    const float elapsed = float(Time::unscaledNow() - start);
    // Also covers a swing that was never set: its duration of 0 must not reach the division.
    if (elapsed >= duration) return 0;
    return distance * (1 - (bounces ? kBounce.at(elapsed / duration) : elapsed / duration));
}

void FighterMoves::init(RoleStateMachine& fighter) {
    fighter_ = fighter;
    skeleton_ = object().require<SkeletonAnimation>();
}

std::string FighterMoves::animation(std::string_view kind) const {
    return fighter_->frm->getRealAnimatiion(kind);
}

std::string FighterMoves::runningAnimation() const {
    const std::string own = animation("run");
    return skeleton_->hasAnimation(own) ? own : kRun;
}

void FighterMoves::enter(RoleStateNames state) {
    using enum RoleStateNames;
    skeleton_->showOutLine = isOutlined(state);
    // Outside the turn cycle the figure moves on while the fight stands still.
    skeleton_->isFightRole = state != looping && state != running && state != win && state != die;

    const SkillPtr& skill = fighter_->frm->selectSkill;
    const bool runs = state == running || (state == skillAttack && skill && skill->isMelee());
    if (state == die)
        fall();
    else if (state == win)
        cheer();
    else if (runs && skeleton_->hasAnimation(kRun))
        skeleton_->play(runningAnimation(), true);
    else
        idle();
}

void FighterMoves::idle() {
    // A dead fighter keeps its last pose, whichever caller asks for idling.
    if (fighter_->isDie()) return;
    skeleton_->loop = true;
    skeleton_->setAnimationName(animation("Idle"));
}

void FighterMoves::attack(const std::string& name) {
    if (!fighter_->isDie()) skeleton_->play(name, false);
}

void FighterMoves::interject(const std::string& name) {
    if (fighter_->isDie() || !skeleton_->hasAnimation(name)) return;
    skeleton_->play(name, false);
    // Queued on the same track, so idling begins when the single play ends.
    skeleton_->state().addAnimation(0, animation("Idle"), true);
}

void FighterMoves::cheer() {
    const std::string name = animation("win");
    if (!skeleton_->hasAnimation(name)) return idle();
    skeleton_->play(name, false);
    if (skeleton_->hasAnimation(name + "_1")) skeleton_->state().addAnimation(0, name + "_1", true);
}

void FighterMoves::fall() {
    const std::string name = animation("die");
    if (skeleton_->hasAnimation(name)) {
        skeleton_->play(name, false);
        // A figure with a lying pose stays on the field in it, and neither vanishes nor calls
        // onVanished.
        if (skeleton_->hasAnimation(name + "_1")) return skeleton_->state().addAnimation(0, name + "_1", true);
    }
    after(kFallSeconds, [this] {
        onVanished();
        object().setActive(false);
    });
}

void FighterMoves::backOnce() {
    if (fighter_->isWait() && !fighter_->frm->isStopAnimation() && skeleton_->hasAnimation(kFlinch))
        return interject(kFlinch);
    swing_ = {fighter_->frm->isLeft ? -kKnockBack : kKnockBack, kKnockBackSeconds, Time::unscaledNow(), true};
}

void FighterMoves::guard(const RoleStateMachine& ward) {
    // A second call during the leap does nothing, as the post is held until the timer clears it.
    if (guardPost_ || fighter_->position() != fighter_->fixPosition || !object().isActive()) return;
    guardPost_ = ward.lessAttackerPos();
    backOnce();
    after(kGuardSeconds, [this] { guardPost_.reset(); });
}

bool FighterMoves::runIn(float duration) {
    if (!skeleton_->hasAnimation(kRun)) return false;
    // Sets only the displacement, which shrinks evenly: halfway through, the figure is still 125
    // short of its place. The running animation comes from entering the running state.
    swing_ = {-kRunUp, duration, Time::unscaledNow()};
    return true;
}

void FighterMoves::setOffstage(bool isOffstage) {
    isOffstage_ = isOffstage;
    // A dead fighter is not brought back into view when its entrance comes.
    object().setActive(!isOffstage && !fighter_->isDie());
}

float FighterMoves::enlargement() const {
    return isEnlarged_ ? topScale : 1;
}

void FighterMoves::refresh(float seconds) {
    object().setLocalPosition(guardPost_.value_or(fighter_->position()) + Vec3{swing_.offset(), 0});
    object().setLocalScale(fighter_->scale() * enlargement());
    skeleton_->SetTimeScale(fighter_->frm->isStopAnimation() ? 0 : 1);
    if (skeleton_->isFightRole && seconds > 0) skeleton_->step(seconds);
}

}  // namespace velmora
