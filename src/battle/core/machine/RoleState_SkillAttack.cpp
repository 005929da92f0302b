#include "battle/core/machine/RoleState_SkillAttack.h"

#include <array>

#include "battle/core/AnimationLengths.h"
#include "battle/core/Battle.h"
#include "battle/core/machine/AutomaticChoice.h"
#include "battle/core/machine/RoleStates.h"
#include "battle/core/model/SpareBlocks.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/rules/Effects.h"
#include "battle/core/rules/ForEachAction.h"
#include "battle/core/rules/Targets.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/KeptForTables.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/DisplayRandom.h"

namespace velmora {
namespace {

/// Stands in for an animation that the table of lengths lacks, so that the fight goes on.
constexpr int kFallbackLength = Battle::TIME_SCALE;
/// In time units: a line is not repeated within the first. Between two such lines the bubble goes after the second
/// and a random share of the third.
constexpr float kRepeatSpeechAfter = 10, kLeastSpeechTime = 4, kSpeechTimeSpread = 3;
/// `config_skill::decreaseType`: blows weaken on the same target only.
constexpr int kWeakensPerTarget = 2;

/// The length that the table gives, or a stand-in.
int lengthOr(int found, const std::string& skeleton, const std::string& animation) {
    if (found > 0) return found;
    log::missing("animation length", skeleton + '/' + animation);
    return kFallbackLength;
}

/// Up to `N` values in place and the rest on the heap: the blows due in a step, and the fighters that one blow strikes,
/// are few.
template <class T, std::size_t N>
class FewValues {
public:
    void push_back(T value) {
        if (size_ < N) {
            inPlace_[size_] = value;
        } else {
            more_.push_back(value);
        }
        ++size_;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T operator[](std::size_t index) const { return index < N ? inPlace_[index] : more_[index - N]; }
    std::size_t count(T value) const {
        std::size_t found = 0;
        for (std::size_t index = 0; index < size_; ++index)
            found += (*this)[index] == value;
        return found;
    }
    std::vector<T> toVector() const {
        std::vector<T> values;
        values.reserve(size_);
        for (std::size_t index = 0; index < size_; ++index)
            values.push_back((*this)[index]);
        return values;
    }

private:
    std::array<T, N> inPlace_{};
    std::vector<T> more_;
    std::size_t size_ = 0;
};

/// Below this a float holds every whole number, so that whole times add up exactly.
constexpr float kWholeTimes = 16'777'216.f;

bool isWholeTime(float time) {
    return time >= 0 && time < kWholeTimes && float(int(time)) == time;
}

Row<config_skill_display> displayRow(int displayId) {
    return tables().skill_displayDic.at(displayId);
}

/// The display rows of the blows: fight after fight, the attacks fire the same few rows.
thread_local KnownRows<config_skill_display, 128, displayRow> knownDisplayRows;

/// The animation that plays an action on a skeleton, and its length in the table (0 where the table lacks it), found
/// once for the tables and the lengths as they are: fight after fight, the attackers find the same few again. Each
/// thread keeps its own.
class KnownAnimations {
public:
    struct Found {
        std::string animation;
        int length = 0;
    };

    /// As `animationLengths::animationFor` picks it, with the length that its look-up found.
    const Found& of(const std::string& skeleton, const std::string& action) {
        if (const std::uint64_t lengths = animationLengths::revision(); lengths != lengthsRevision_) {
            sets_.get() = {};
            lengthsRevision_ = lengths;
        }
        // A row's action stays where it is for as long as the tables do.
        static_assert(kSets == 32);
        Set& set = sets_.get()[(std::uintptr_t(&action) * 0x9e3779b97f4a7c15) >> 59];
        for (const Entry& entry : set.entries)
            if (entry.action == &action && entry.actionText == action && entry.skeleton == skeleton) return entry.found;
        Entry& entry = set.entries[set.next++ % kWays];
        entry = {&action, action, skeleton, lookUp(skeleton, action)};
        return entry.found;
    }

private:
    static constexpr std::size_t kSets = 32, kWays = 4;
    struct Entry {
        const std::string* action = nullptr;
        std::string actionText, skeleton;
        Found found;
    };
    struct Set {
        std::array<Entry, kWays> entries;
        std::size_t next = 0;
    };

    static Found lookUp(const std::string& skeleton, const std::string& action) {
        std::string animation = action;
        std::optional<int> length = animationLengths::find(skeleton, animation);
        if (!length) {
            animation = action.substr(0, action.rfind('_'));
            length = animationLengths::find(skeleton, animation);
        }
        return {std::move(animation), length.value_or(0)};
    }

    KeptForTables<std::array<Set, kSets>> sets_;
    std::uint64_t lengthsRevision_ = 0;
};

thread_local KnownAnimations knownAnimations;

thread_local Fighters keptCandidates;

std::string zoneNameOf(AtkType element) {
    const std::string_view name = nameOf(element);
    return name.empty() ? std::to_string(int(element)) : std::string(name);
}

}  // namespace

std::vector<FightTarget> RoleState_SkillAttack::getTargets(const FightSkillModel& skill, RoleStateMachine& user) {
    std::vector<FightTarget> targets;
    pickTargets(skill, user, targets);
    return targets;
}

void RoleState_SkillAttack::pickTargets(const FightSkillModel& skill, RoleStateMachine& user,
                                        std::vector<FightTarget>& targets) {
    const bool onOwnSide = skill.target() == SkillTarget::OwnSide,
               onASide = onOwnSide || skill.target() == SkillTarget::OtherSide;
    const Fighters none;
    const auto pick = [&](const Fighters& candidates) {
        RoleState_NormalAttack::pickTargets(skill, user, onOwnSide ? candidates : none, onOwnSide ? none : candidates,
                                            targets);
    };
    // The user alone needs no candidates, and a whole side is picked from its living as they stand.
    if (skill.target() == SkillTarget::Self) return pick(none);
    if (onASide && skill.targetNum() == SkillSpread::AllAtOnce)
        return pick(onOwnSide ? user.getTeammate() : user.getEnermys());

    // The side's living go into the list of the thread's last pick, whose room is kept; a pick made inside this one
    // finds it taken and makes its own.
    Fighters candidates = std::exchange(keptCandidates, {});
    candidates.clear();
    if (onASide) {
        for (RoleStateMachine* fighter : onOwnSide ? user.getTeammate() : user.getEnermys())
            if (!fighter->isDie()) candidates.push_back(fighter);
        preProcessTargets(user, candidates, targetPreference(*user.frm, skill));
    }
    pick(candidates);
    keptCandidates = std::move(candidates);
}

Fighters RoleState_SkillAttack::targetFighters() const {
    Fighters fighters;
    for (const FightTarget& target : targets)
        if (target.rsm) fighters.push_back(target.rsm.get());
    return fighters;
}

void RoleState_SkillAttack::resetAllTmp() {
    outcome = {};
    totalDamage = 0;
    buffActionSuccessTime = evnTime = 0;
    attackFinished = isStoped = isLeaving_ = false;
    animationTotalTime = -1;
    targets.clear();
    timeline_ = SkillTimeline::none();
}

void RoleState_SkillAttack::onEnter() {
    resetAllTmp();
    skill_ = fighter.frm->selectSkill;
    if (!skill_) {
        attackFinished = true;
        return;
    }
    _needAtkTime = computeAtkTime();
    skill_->useSkill();
    skill_->lastSpecialRound.clear();
    // Into the list of the last use, whose room is kept.
    pickTargets(*skill_, fighter, targets);
    fighter.frm->addTmpBuff(skill_->id());
    if (isLeaving_) return;

    if (skill_->isMelee() && !targets.empty()) {
        fighter.battle.motion.showJinZhan(fighter, *targets.front().rsm, [this] { doRealAction(); });
    } else {
        doRealAction();
    }
    monsterSay();
    if (targets.empty() || isLeaving_) return;
    if (fighter.frm->hasAction(BuffSpecialAction::IS_UNDER_MEIHUO)) faceCharmedTarget();
    if (skill_->isSpecial(SkillSpecial::I_ATTACK_TEAMMEMBER_NORMAL_ATK_TOO) && !fighter.frm->is14SkillSpecialRound)
        callJointAttack();
}

int RoleState_SkillAttack::computeAtkTime() const {
    if (skill_->isSpecial(SkillSpecial::LESS_HP_MORE_ATK_TIME))
        return roundToInt(float(1 - fighter.frm->hpPrecent()) / skill_->specialRule()[1].toFloat()) + 1;
    if (skill_->isSpecial(SkillSpecial::MULTIPLE_TO_SINGLE)) return std::max(1, skill_->specialRule()[1].toInt());
    return 1;
}

void RoleState_SkillAttack::monsterSay() {
    FightRoleModel& frm = *fighter.frm;
    if (!frm.cm() || frm.cm()->say.empty() || fighter.battle.model.isPause()) return;
    const float now = float(fighter.battle.time()), silence = now - frm.lastSayTime;
    if (silence > kRepeatSpeechAfter || frm.lastSaySkillId != skill_->id()) {
        for (const RuleText& entry : RuleText::of(frm.cm()->say).split(';')) {
            if (entry.fieldCount() != 2 || entry[0].tryInt() != skill_->id()) continue;
            frm.lastSaySkillId = skill_->id();
            frm.lastSayTime = now;
            return fighter.observer().spoke(fighter, entry[1].text());
        }
    } else if (silence > kLeastSpeechTime + kSpeechTimeSpread * displayRandom::value()) {
        fighter.observer().fellSilent(fighter);
    }
}

void RoleState_SkillAttack::faceCharmedTarget() {
    const bool isToTheRight = targets.front().rsm->position().x > fighter.position().x;
    fighter.turnRound(skill_->isMelee() || isToTheRight != fighter.frm->isLeft);
}

void RoleState_SkillAttack::callJointAttack() {
    Fighters willing = living(fighter.getTeammate());
    std::erase_if(willing, [&](const RoleStateMachine* mate) { return mate == &fighter || mate->frm->isXuanYun(); });
    const Ref<RoleStateMachine> target = targets.front().rsm;

    for (int wanted = skill_->specialRule()[1].toInt(); wanted > 0 && !willing.empty();) {
        const auto index = std::size_t(fighter.frm->rand() * float(willing.size())) % willing.size();
        RoleStateMachine& mate = *willing[index];
        willing.erase(willing.begin() + index);
        const SkillPtr normal = mate.frm->firstNormalSkill();
        if (!normal || normal->target() != SkillTarget::OtherSide) continue;

        mate.frm->selectSkill = normal;
        mate.frm->selectTarget = target;
        // Set first, or teammates whose normal skills call a joint attack would call each other without end.
        mate.frm->is14SkillSpecialRound = true;
        mate.translateTo(RoleStateNames::skillAttack);
        --wanted;
    }
}

void RoleState_SkillAttack::doRealAction() {
    FightRoleModel& frm = *fighter.frm;
    // The cost is summed from the buffs, which nothing changes between its test and its payment.
    if (!frm.cm() && !noUseMp()) {
        if (const int cost = skill_->mpMax(); cost > 0) {
            changeMp(*frm.ownTeam, -cost);
            changeZone();
            if (isLeaving_) return;
        }
    }

    const config_skill& row = skill_->get_skill();
    const ActionAnimation& played = animationOf(row.action);
    realAnimationName = played.animation;
    const int length = lengthOr(played.length, fighter.roleModel(), realAnimationName);
    timeline_ = SkillTimeline::of(row, frm, length);
    animationTotalTime = float(length);
    atkTime = totalTime = 0;

    fighter.observer().attackStarted(fighter, *skill_, realAnimationName);
    if (skill_->is(SkillType::ACTIVE_SKILL) && fighter.battle.isWatched())
        fighter.floatText({FloatingText::Kind::Words, 0, "[ffff00]" + row.name() + "[-]"});
}

const RoleState_SkillAttack::ActionAnimation& RoleState_SkillAttack::animationOf(const std::string& action) {
    for (const ActionAnimation& known : animations_)
        if (known.action == &action && known.actionText == action) return known;
    const KnownAnimations::Found& found = knownAnimations.of(fighter.roleModel(), action);
    if (animations_.empty()) animations_.reserve(fighter.frm->getSkills().size());
    return animations_.emplace_back(ActionAnimation{&action, action, found.animation, found.length});
}

bool RoleState_SkillAttack::noUseMp() {
    if (!fighter.frm->hasAction(BuffSpecialAction::SKILL_HALF_MP)) return false;
    const float draw = fighter.frm->rand();
    bool isWaived = false;
    forEachAction(*fighter.frm, BuffSpecialAction::SKILL_HALF_MP, [&](auto& buff, auto& action) {
        isWaived = action[1].toFloat() > draw;
        if (isWaived) fighter.floatTrigger(buff);
        return isWaived ? Scan::Stop : Scan::GoOn;
    });
    return isWaived;
}

void RoleState_SkillAttack::changeZone() {
    forEachAction(*fighter.frm, BuffSpecialAction::USE_MP_CHANGE_ZONE, [&](auto&, auto& action) {
        const AtkType element = fighter.frm->getAtkType();
        const JsonData zones = tables().zoneConfig(), zone = zones[zoneNameOf(element)];
        const std::string& current = fighter.battle.model.currentZone;
        if (zone.isAbsent() || (!current.empty() && current == zone["restrain"].toText())) return Scan::Stop;
        if (fighter.frm->rand() >= action[1].toFloat()) return Scan::Stop;

        if (!current.empty())
            for (RoleStateMachine* anybody : getRoleByType(&fighter, nullptr, RoleGroup::Everybody, {}, true))
                anybody->frm->removeBuffById({zones[current]["buff"].toInt()});
        fighter.observer().zoneChanged(zone["effect"].toText());
        for (RoleStateMachine* mate : fighter.getTeammate())
            if (mate->frm->getAtkType() == element)
                putBuff(*mate, zone["buff"].toInt(), causedBy(&fighter, mate, skill_));
        return Scan::Stop;
    });
}

void RoleState_SkillAttack::tick(float deltime) {
    // Its own transition holds only once the attack has finished.
    if (attackFinished || !hasOnlyItsOwn()) RoleState::tick(deltime);
    if (animationTotalTime <= 0 || attackFinished) return;

    const float before = atkTime;
    atkTime += deltime;
    totalTime += deltime;
    // Most steps of an animation fall between its events.
    if (timeline_->hasEventIn(before, atkTime)) runTimeline(before, atkTime);
    if (isLeaving_) return;

    if (fighter.frm->isXuanYun()) {
        endAtk();
        isStoped = true;
    } else if (atkTime >= animationTotalTime) {
        // Mostly within a step past the end, where taking the length off once is exact and what `fmod` gives.
        atkTime =
            atkTime < 2 * animationTotalTime ? atkTime - animationTotalTime : std::fmod(atkTime, animationTotalTime);
        complete(int(totalTime / animationTotalTime));
    }
}

int RoleState_SkillAttack::passQuietSteps(int most, float deltime) {
    // Such a step only moves the animation's clocks on. Being stunned or held comes only with a change of buffs,
    // which no such step makes, so one look serves them all.
    if (!hasOnlyItsOwn() || isLeaving_) return 0;
    // Once it has finished, its own transition waits for the projectiles in flight, and the fight's quiet steps end
    // before the first of them arrives.
    if (attackFinished) return fighter.battle.motion.flyEffectCount() > 0 ? most : 0;
    // Until its animation starts, as on the walk to its target, a step changes nothing of it.
    if (animationTotalTime <= 0) return most;
    if (fighter.frm->isXuanYun()) return 0;
    const float nextEvent = timeline_->nextEventFrom(atkTime);
    // A step may come to the next event but not to the run's end. The run's length and the events' times are whole
    // time units; while the clocks and the step are too, as in a fight's steps, they add up exactly, and the steps are
    // counted at once. A script may tick a state by any time.
    if (deltime > 0 && animationTotalTime < kWholeTimes && isWholeTime(atkTime) && isWholeTime(totalTime) &&
        isWholeTime(deltime)) {
        const float last = std::min(nextEvent, animationTotalTime - 1);
        const int steps = last < atkTime ? 0 : int(std::min<double>(most, double(last - atkTime) / double(deltime)));
        if (totalTime + float(steps) * deltime < kWholeTimes) {
            atkTime += float(steps) * deltime;
            totalTime += float(steps) * deltime;
            return steps;
        }
    }
    int steps = 0;
    for (; steps < most; ++steps) {
        const float after = atkTime + deltime;
        if (nextEvent < after || after >= animationTotalTime) break;
        atkTime = after;
        totalTime += deltime;
    }
    return steps;
}

void RoleState_SkillAttack::runTimeline(float from, float to) {
    const auto dueIn = [&](const std::vector<SkillTimeline::Event>& events) {
        FewValues<int, 8> ids;
        for (const auto& [time, id] : events)
            if (from <= float(time) && float(time) < to) ids.push_back(id);
        return ids;
    };
    // Each list is read from the timeline of the moment, as a blow may end the attack. Most have no buffs in them.
    const auto blows = dueIn(timeline_->timeAndDisplayId);
    for (std::size_t i = 0; i < blows.size(); ++i)
        doDisplayId(knownDisplayRows(blows[i]));
    if (!timeline_->timeAddBuff.empty()) {
        const auto gains = dueIn(timeline_->timeAddBuff);
        for (std::size_t i = 0; i < gains.size(); ++i) {
            const Cause cause = causedBy(&fighter, &fighter, skill_);
            cause->decreasePara = 0;
            grantBuff(fighter, gains[i], cause);
        }
    }
    if (timeline_->timeDelBuff.empty()) return;
    if (const auto ended = dueIn(timeline_->timeDelBuff); !ended.empty()) fighter.frm->removeBuffById(ended.toVector());
}

void RoleState_SkillAttack::doDisplayId(const Row<config_skill_display>& display) {
    if (skill_->targetNum() == SkillSpread::AllInTurn) {
        const FightTarget target =
            evnTime < std::ssize(targets) ? targets[evnTime] : FightTarget(weakestOf(targetFighters()));
        if (!target.rsm) return;
        ++evnTime;
        return launch(display, target, 0, 0);
    }

    FewValues<RoleStateMachine*, 8> struck;
    for (const FightTarget& target : targets) {
        if (!target.rsm || target.rsm->isDie()) continue;
        const int ordinal = int(struck.size()), repeats = int(struck.count(target.rsm.get()));
        launch(display, target, ordinal, skill_->get_skill().decreaseType == kWeakensPerTarget ? repeats : ordinal);
        struck.push_back(target.rsm.get());
    }
}

void RoleState_SkillAttack::launch(const Row<config_skill_display>& display, const FightTarget& target, int ordinal,
                                   int power) {
    // Multiplied out, since `pow` differs between libraries.
    double decrease = 1;
    for (; power > 0; --power)
        decrease *= skill_->get_skill().decreasePara;
    auto hit =
        std::allocate_shared<DelayUseSkill>(SpareAllocator<DelayUseSkill>(), &fighter, display,
                                            float(display->timeDelay * ordinal), float(decrease), target, skill_);
    if (!display->flyEffect.empty()) return fighter.battle.motion.addOneFlyEffect(std::move(hit));
    if (ordinal == 0) target.rsm->playFullScreenScreen(*hit);
    target.rsm->delayTimeUseSkill(std::move(hit));
}

void RoleState_SkillAttack::complete(int loopCount) {
    const bool isAnyTargetAlive =
        std::ranges::any_of(targets, [](const FightTarget& target) { return target.rsm && !target.rsm->isDie(); });
    if (isAnyTargetAlive && rollAnotherRun()) {
        ++_needAtkTime;
        fighter.floatWords("UI_fight_skill_special_4");
    } else if (loopCount >= _needAtkTime || (!isAnyTargetAlive && !turnToWeakest())) {
        return endAtk();
    }
    fighter.observer().attackRepeated(fighter, realAnimationName);
}

bool RoleState_SkillAttack::rollAnotherRun() {
    if (!skill_->isSpecial(SkillSpecial::ATTACK_ONCE_AGAIN)) return false;
    const RuleText& special = skill_->specialRule();
    if (special.fieldCount() == 3 && _needAtkTime >= special[2].toInt()) return false;
    return special[1].toFloat() > fighter.frm->rand();
}

bool RoleState_SkillAttack::turnToWeakest() {
    if (!skill_->isSpecial(SkillSpecial::MULTIPLE_TO_SINGLE)) return false;
    const Fighters fallen = targetFighters();
    if (fallen.empty()) return false;
    RoleStateMachine* next = weakestOf(fallen.front()->getTeammate());
    if (!next) return false;

    targets = {FightTarget(next)};
    ++fighter.frm->changeTargetNum;
    if (skill_->isMelee()) fighter.battle.motion.showJinZhan(fighter, *next);
    return true;
}

void RoleState_SkillAttack::endAtk() {
    const std::shared_ptr<const SkillTimeline> ended = std::exchange(timeline_, SkillTimeline::none());
    for (const auto& [time, buffId] : ended->timeDelBuff)
        fighter.frm->removeBuffById({buffId});
    fighter.observer().attackEnded(fighter);
    if (skill_->isMelee()) fighter.battle.motion.finishJinZhan(fighter);
    attackFinished = true;
}

void RoleState_SkillAttack::onExit() {
    // The second stage can kill the attacker, whose death then leaves this state once more.
    if (std::exchange(isLeaving_, true) || !skill_) return;
    animationTotalTime = -1;
    if (!isStoped) log::guarded([this] { doSecondDamage(); });
    if (!attackFinished && skill_->isMelee()) fighter.battle.motion.finishJinZhan(fighter);
    fighter.turnRound(false);
    fighter.observer().attackLeft(fighter);
    fighter.frm->cleanTmpBuff();
    countAction();
}

void RoleState_SkillAttack::pause(bool isPaused) {
    fighter.observer().attackEffectsPaused(fighter, isPaused);
}

void RoleState_SkillAttack::setScale(float timeScale) {
    fighter.observer().attackEffectsScaled(fighter, timeScale);
}

void RoleState_SkillAttack::doSecondDamage() {
    const config_skill& row = skill_->get_skill();
    // Into a list kept from use to use, so that its room is taken once a fight: a use leaves this state once.
    struck_.clear();
    struck_.reserve(targets.size());
    for (const FightTarget& target : targets)
        if (target.rsm) struck_.push_back(target.rsm.get());
    if (!IsTrigger(row.second_condition, fighter, struck_, outcome)) return;
    const Fighters affected = SecondTargets(row.second_target, fighter, struck_);
    DoBuffAction(row.second_buff, fighter, affected);
    DamageAction(row.second_damage, fighter, affected, totalDamage);
    ActionBarChange(row.second_atbBar, fighter, affected);
}

void RoleState_SkillAttack::countAction() {
    const FightRoleModel& frm = *fighter.frm;
    if (frm.isSummon || frm.assistFor) return;
    const bool gaveMp = frm.ownTeam->addAction();
    if (frm.isLeft) fighter.observer().actionsChanged(*frm.ownTeam, false);
    if (gaveMp) frm.ownTeam->refreshMP();
}

}  // namespace velmora
