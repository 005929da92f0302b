/*
 * Keeps the lists of projectiles, walks and close-ups, and moves the first two on by fixed steps.
 * A melee attacker is sent out by showJinZhan and home by finishJinZhan, which also ends its
 * close-up. Time passes in two ways: the tick methods take one step and handle arrivals, while
 * passSteps takes many at once and runs no callbacks, so its count must come from
 * stepsBeforeArrival. Callbacks may change the lists, so entries are taken out before their
 * callbacks run.
 */
#include "battle/core/Motion.h"

#include "battle/core/Battle.h"
#include "battle/core/FlyingEffect.h"
#include "battle/core/machine/RoleStateMachine.h"

namespace velmora {
namespace {

constexpr int kApproachTime = 300, kReturnTime = 100;
/// Where the two stand in a close-up when the attacker is on the left.
constexpr Vec3 kCloseUpAttacker{-120, -168, -225}, kCloseUpTarget{120, -168, -220};

}  // namespace

Motion::Motion(Battle& battle) : battle_(battle) {}
// Defined here because the header only declares FlyingEffect, and destroying the projectiles needs
// the whole type.
Motion::~Motion() = default;

void Motion::addOneFlyEffect(Cause hit) {
    flyeffects_.push_back(std::make_unique<FlyingEffect>(std::move(hit)));
    battle_.observer().projectileLaunched(*flyeffects_.back());
}

void Motion::clearAllFlyingEffect() {
    // The list is already empty when the observer hears of the first removal, while the
    // projectiles themselves live until the loop ends.
    for (const auto& projectile : std::exchange(flyeffects_, {}))
        battle_.observer().projectileRemoved(*projectile);
}

void Motion::showJinZhan(RoleStateMachine& attacker, RoleStateMachine& target, std::function<void()> onArrival) {
    const SkillPtr& skill = attacker.frm->selectSkill;
    const Vec3 spot =
        skill && skill->is(SkillType::ACTIVE_SKILL) ? beginCloseUp(attacker, target) : target.attackerPos();
    if (onArrival) {
        addOneMoveRole(attacker, kApproachTime, spot, std::move(onArrival));
    } else {
        attacker.moveTo(spot);
    }
}

void Motion::finishJinZhan(RoleStateMachine& attacker) {
    // This replaces an approach still under way, whose callback is then dropped.
    addOneMoveRole(attacker, kReturnTime, attacker.fixPosition, {});
    endCloseUp(attacker);
}

Vec3 Motion::beginCloseUp(RoleStateMachine& attacker, RoleStateMachine& target) {
    const Vec3 mirror{attacker.frm->isLeft ? 1.f : -1.f, 1, 1};
    auto closeUp = std::ranges::find(closeUps_, &attacker, &CloseUp::attacker);
    // An attacker has one entry, so further targets of the same close-up gather there and are put
    // back together.
    if (closeUp == closeUps_.end()) closeUp = closeUps_.insert(closeUp, {&attacker, {}});
    // An attacker that targets itself takes the attacker's place and is not listed as a target.
    if (&target != &attacker) {
        closeUp->targets.push_back(&target);
        target.moveTo(kCloseUpTarget * mirror);
    }
    battle_.observer().closeUpBegan(attacker, target);
    return kCloseUpAttacker * mirror;
}

void Motion::endCloseUp(RoleStateMachine& attacker) {
    const auto closeUp = std::ranges::find(closeUps_, &attacker, &CloseUp::attacker);
    if (closeUp == closeUps_.end()) return;
    for (RoleStateMachine* target : closeUp->targets)
        target->backToFixPosition();
    closeUps_.erase(closeUp);
    battle_.observer().closeUpEnded(attacker);
}

void Motion::addOneMoveRole(RoleStateMachine& role, int time, Vec3 to, std::function<void()> onArrival) {
    // An attacker that is turned back on its way never arrives.
    std::erase_if(moves_, [&](const MoveRole& move) { return move.role == &role; });
    moves_.push_back({&role, role.position(), to, time, std::move(onArrival)});
}

int Motion::stepsBeforeArrival(int most) const {
    if (!flyeffects_.empty() && !moves_.empty()) return 0;
    // Each mover can only lower the count, so the earliest arrival decides. A walk with exactly n
    // steps left allows n - 1, as the nth would arrive.
    int steps = most;
    for (const auto& projectile : flyeffects_)
        steps = projectile->ticksBeforeArrival(steps, Battle::kStepSeconds);
    // A walker arrives in the step that takes it to its time. One that nothing waits for, as on its way home, only
    // stops there, which the run may take too.
    for (const MoveRole& move : moves_)
        if (move.reachCallback) steps = std::min(steps, (move.time - move.elapsed - 1) / Battle::kStep);
    // A walk well past its time would make the count negative.
    return std::max(steps, 0);
}

void Motion::passSteps(int steps) {
    for (const auto& projectile : flyeffects_)
        projectile->passTicks(steps, Battle::kStepSeconds);
    if (moves_.empty()) return;
    if (!battle_.isWatched()) {
        // Nobody sees a walker on its way, so it goes at once where the last of the steps takes it, and no further
        // than where it arrives.
        for (MoveRole& move : moves_) {
            // Rounded up: a walk with two and a half steps left arrives in the third.
            const int stepsToArrive = (std::max(move.time - move.elapsed, 0) + Battle::kStep - 1) / Battle::kStep;
            // A walk already at its time still takes one step, as it does in the step-by-step
            // branch below.
            move.elapsed += std::min(steps, std::max(stepsToArrive, 1)) * Battle::kStep;
            move.role->moveTo(mix(move.from, move.to, std::min(1.f, float(move.elapsed) / float(move.time))));
        }
        // Arrived walks go without a call, which is right only for those without a callback.
        std::erase_if(moves_, [](const MoveRole& move) { return move.elapsed >= move.time; });
        return;
    }
    for (int step = 0; step < steps && !moves_.empty(); ++step) {
        walkOn();
        std::erase_if(moves_, [](const MoveRole& move) { return move.elapsed >= move.time; });
    }
}

void Motion::tickFlyEffect() {
    // Goes by index, which stays usable if the list grows during a tick. After a removal the index
    // stands still, as the next projectile has moved into its place.
    for (std::size_t i = 0; i < flyeffects_.size();) {
        if (!flyeffects_[i]->tick(Battle::kStepSeconds)) {
            ++i;
            continue;
        }
        // Taken out of the list first, so that the observer still gets a live projectile that the
        // list no longer counts.
        const auto arrived = std::move(flyeffects_[i]);
        flyeffects_.erase(flyeffects_.begin() + i);
        battle_.observer().projectileRemoved(*arrived);
    }
}

void Motion::tickMoveRole() {
    walkOn();
    // An arrival may start or stop other moves.
    const auto hasArrived = [](const MoveRole& move) { return move.elapsed >= move.time; };
    for (auto move = std::ranges::find_if(moves_, hasArrived); move != moves_.end();
         move = std::ranges::find_if(moves_, hasArrived)) {
        // Callback and entry are taken out before the call, as the callback may send the same
        // fighter walking again. The search then starts from the front, since the call may have
        // invalidated the iterator.
        const auto onArrival = std::move(move->reachCallback);
        moves_.erase(move);
        if (onArrival) onArrival();
    }
}

void Motion::walkOn() {
    for (MoveRole& move : moves_) {
        move.elapsed += Battle::kStep;
        // The share of the way is capped at 1, so a last step that overshoots the time ends
        // exactly at the goal; 150 of 300 is halfway.
        move.role->moveTo(mix(move.from, move.to, std::min(1.f, float(move.elapsed) / float(move.time))));
    }
}

void Motion::settle() {
    clearAllFlyingEffect();
    // Each call erases the entry it is given, which is what ends the loop.
    while (!closeUps_.empty())
        endCloseUp(*closeUps_.back().attacker);
    // Callbacks of walks cut short here are dropped without being run.
    for (const MoveRole& move : std::exchange(moves_, {}))
        move.role->backToFixPosition();
}

}  // namespace velmora
