/*
 * Moves a fighter along its action bar and keeps its round count, random draws and choice of first
 * skill. advanceBar fills the bar with time and queues the fighter to act once it is full;
 * nextRound counts the round for the fighter, its skills and the battle. The battle is reached
 * through rsm, which advanceBar requires, while the other methods fall back or skip that part
 * without it.
 */
#include "battle/core/Battle.h"
#include "battle/core/FightListener.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "platform/base/Numbers.h"

namespace velmora {
namespace {

constexpr int kFullBar = FightSceneModel::FIGHT_ACT_BAR_LEN;
static_assert(FightRoleModel::kFullBarLength == kFullBar);

/// A position on the bar, capped at full.
int barPosition(std::int64_t position) {
    // The lower bound stays far from INT32_MIN, which leaves room for subtracting a position from
    // kFullBar in an int.
    return int(std::clamp<std::int64_t>(position, INT32_MIN / 2, kFullBar));
}

}  // namespace

Battle* FightRoleModel::battle() const {
    return rsm ? &rsm->battle : nullptr;
}

TeamModel* FightRoleModel::enermyTeam() const {
    return rsm ? &rsm->battle.model.team(!isLeft) : nullptr;
}

void FightRoleModel::advanceBar(int delTime, std::optional<int> speed) {
    FightSceneModel& scene = rsm->battle.model;
    if (scene.waitingfor() || rsm->isDie()) return;
    // The product is taken in 64 bits, as a long step at high speed could overflow an int before
    // the clamp.
    currentPosition = barPosition(currentPosition + std::int64_t{delTime} * (speed ? *speed : speedV()));
    if (currentPosition == kFullBar && !scene.isInAct(*rsm)) scene.addActAtEnd(*rsm);
}

int FightRoleModel::atbNeedTimeWith(int speed) const {
    // Whole division drops the remainder: 1000 left at speed 300 gives 3.
    return speed == 0 ? 0 : (kFullBar - barPosition(currentPosition)) / speed;
}

// Returns the change that took place, not the one asked for: from a quarter of the bar, -0.5 stops
// at 0 and returns minus a quarter bar. A negative percent also calls removeOneActRsm, even if the
// bar was already at 0.
int FightRoleModel::changeAtbPrecent(float precent) {
    const int before = currentPosition;
    currentPosition = std::max(0, barPosition(before + truncateToLong(precent * float(kFullBar))));
    if (precent < 0 && rsm) rsm->battle.model.removeOneActRsm(*rsm);
    return currentPosition - before;
}

void FightRoleModel::addActBar(int value) {
    currentPosition = barPosition(std::int64_t{currentPosition} + value);
}

float FightRoleModel::speedBarPrecent() const {
    return float(currentPosition) / float(kFullBar);
}

void FightRoleModel::nextRound() {
    ++currentRound;
    for (const SkillPtr& skill : _skills)
        skill->tickRound();
    if (Battle* fight = battle()) {
        ++fight->totalRound;
        fight->observer().roundCounted();
    }
}

float FightRoleModel::rand() const {
    return (rsm ? rsm->battle.random : FightRandom::current()).unit();
}

int FightRoleModel::rand(int range) const {
    return (rsm ? rsm->battle.random : FightRandom::current()).below(range);
}

bool FightRoleModel::autoUseSkill() const {
    return _autoUseSkill && !(rsm && rsm->battle.model.isOneLine);
}

// A choice set from outside wins; otherwise only the left side has a stored one.
int FightRoleModel::NormalFirst() const {
    if (__outSetNormalFirst < kNotSetFromOutside) return __outSetNormalFirst;
    return isLeft ? storedNormalFirst_ : kAutomaticSkill;
}

void FightRoleModel::setNormalFirst(int choice) {
    if (__outSetNormalFirst < kNotSetFromOutside || !isLeft || !rsm) return;
    Battle& fight = rsm->battle;
    storedNormalFirst_ = std::uint8_t(choice);
    if (const auto& write = fight.firstSkills().write) write(firstSkillKey(fight.model.ftype), storedNormalFirst_);
    fight.recorder().logNormalFirst(*this);
    fight.observer().firstSkillChanged(*this);
}

void FightRoleModel::loadNormalFirst(const Battle& battle) {
    if (const auto& read = battle.firstSkills().read; read && isLeft)
        storedNormalFirst_ = std::uint8_t(read(firstSkillKey(battle.model.ftype), kAutomaticSkill));
}

// Saved first-skill choices are found by these keys, so changing their form loses touch with the
// ones already stored.
std::string FightRoleModel::getRoleKey(std::string_view suffix) const {
    constexpr std::string_view kPrefix = "come.darvik.game1_";
    if (_hero) return fmt::format("{}{}_hero_{}_{}", kPrefix, _hero->uid, heroRow_->id, suffix);
    if (_role) return fmt::format("{}{}_role_{}_{}", kPrefix, _role->uid, _role->id, suffix);
    if (_cm) return fmt::format("{}{}_cm_{}", kPrefix, _cm->id, suffix);
    return fmt::format("{}{}", kPrefix, suffix);
}

std::string FightRoleModel::firstSkillKey(FightType type) const {
    return getRoleKey(fmt::format("{}_normalFirst", nameOf(type)));
}

}  // namespace velmora
