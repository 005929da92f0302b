/*
 * Runs one fighter's part in a fight: its states, its turns, the hits on their way to it and the
 * ageing of its buffs. `initRole` builds the states and enters the first one; from then on
 * `entering` and `changed` keep `state_` and the two quiet flags in step with the machine, so that
 * the fight's pass can skip a fighter with nothing to do. That skipping rests on the scene's count
 * of changes, so whatever alters the state, its transitions or the awaited hits has to go through
 * `noteOwnChange`. A turn runs from `roundStart` to `roundEnd`, which share `frm` and the scene's
 * `waitingfor`. What there is to show goes to the battle's observer, and decides nothing here.
 */
#include "battle/core/machine/RoleStateMachine.h"

#include "battle/core/Battle.h"
#include "battle/core/EffectPaths.h"
#include "battle/core/Formation.h"
#include "battle/core/hits/Hit.h"
#include "battle/core/machine/RoleStates.h"
#include "battle/core/rules/Effects.h"
#include "foundation/text/Lan.h"
#include "platform/base/Log.h"

namespace velmora {
namespace {

/// `config_buff::disappear`.
enum class Disappears {
    // `expiredBuffs` casts the config's number straight to this type, so the values from 0 to 4
    // must keep their order; its range test from `WhenHit` to `OneCopyWhenHit` leans on it as
    // well.
    ByRounds,  ///< Not counting the round in which it came.
    ByDamagingRounds,
    WhenHit,
    OneCopyPerDamagingRound,
    OneCopyWhenHit,
};

/// The states that every fighter has.
constexpr std::size_t kStateKinds = 8;
/// `config_skill_display::positionType`.
constexpr int kFullScreen = 1;

/// "figure/skeleton", or for the main character its sex.
std::string modelOf(const FightRoleModel& frm) {
    if (frm.role()) return frm.sex() == 1 ? "male" : "female";
    if (frm.hero()) return frm.hero()->config()->model;
    return frm.cm() ? frm.cm()->model : "yase2";
}

/// A fighter's own transitions, in one block that each of them keeps for as long as anything holds it, as a script may.
struct OwnTranslations {
    RT_Wait_SelectSkill wait;
    RT_SelectSkill_SkillAtk selectSkill;
    RT_Skill_SkillEnd skillAttack;
    RT_SkillEnd_Wait skillEnd;
};

// The pointer made here points at one transition but shares the count of the whole block, so
// holding any one of the four keeps all four alive, with no allocation for each.
void giveOwnTranslation(RoleState& state, const std::shared_ptr<OwnTranslations>& block, AbsTranslation& translation) {
    state.addOwnTranslation(std::shared_ptr<AbsTranslation>(block, &translation));
}

}  // namespace

Fighters living(const Fighters& fighters) {
    Fighters alive = fighters;
    std::erase_if(alive, [](const RoleStateMachine* fighter) { return fighter->isDie(); });
    return alive;
}

RoleStateMachine::RoleStateMachine(Battle& owner, std::shared_ptr<FightRoleModel> model, Vec3 home)
    : battle(owner), frm(std::move(model)), fixPosition(home), position_(home) {
    // Links the model back to its fighter, so the model must not be null; `getTargets` and the
    // rules can then go from either one to the other.
    frm->rsm = this;
    const std::string figure = modelOf(*frm);
    // A figure "a/b" gives "a" here, while `attackSound` takes "b"; a name without a slash, such
    // as "male", serves whole for both.
    roleModel_ = figure.substr(0, figure.find('/'));
}

struct RoleStateMachine::OwnStates {
    explicit OwnStates(RoleStateMachine& fighter)
        : wait(fighter),
          selectSkill(fighter),
          die(fighter),
          skillAttack(fighter),
          skillEnd(fighter),
          win(fighter),
          looping(fighter),
          running(fighter) {}

    RoleState_Wait wait;
    RoleState_SelectSkill selectSkill;
    RoleState_Die die;
    RoleState_SkillAttack skillAttack;
    RoleState_SkillEnd skillEnd;
    RoleState_Win win;
    RoleState_Looping looping;
    RoleState_Runing running;
    /// Those of an earlier `initRole`, which the machine may still hold.
    std::unique_ptr<OwnStates> earlier;
};

// Defined here because `OwnStates` is complete only in this file, and the `unique_ptr` to it needs
// the full type to destroy it.
RoleStateMachine::~RoleStateMachine() = default;

// Transitions are given before the states are added, and the first state is entered last, once
// each kind can be found. `byKind_` is indexed by the kind's number, so its slot 0 and that of
// `normalAttack` stay null.
void RoleStateMachine::initRole() {
    using enum RoleStateNameToByte;
    auto made = std::make_unique<OwnStates>(*this);
    // The old block moves into the new one before it is replaced, so a repeated call frees no
    // state that the machine may still stand in.
    made->earlier = std::move(ownStates_);
    ownStates_ = std::move(made);
    OwnStates& own = *ownStates_;
    const auto translations = std::make_shared<OwnTranslations>();
    giveOwnTranslation(own.wait, translations, translations->wait);
    giveOwnTranslation(own.selectSkill, translations, translations->selectSkill);
    giveOwnTranslation(own.skillAttack, translations, translations->skillAttack);
    giveOwnTranslation(own.skillEnd, translations, translations->skillEnd);

    reserveStates(kStateKinds);
    // The kinds' names differ, so a machine's first states need no look for one of the same name.
    const bool isFirst = !hasStates();
    const auto add = [this, isFirst](RoleStateNames kind, RoleState& state) {
        if (isFirst) {
            addKeptStateOfFreeName(nameOf(kind), state);
        } else {
            addKeptState(nameOf(kind), state);
        }
        // Until this is set a state reports `looping`, the default of `kind_`, whatever its name.
        state.kind_ = kind;
        byKind_[std::size_t(kind)] = &state;
    };
    add(wait, own.wait);
    // `noteQuietness` knows the untouched waiting state by this very pointer, so it must be taken
    // after the transition is given. The flags are worked out again at once, since on a repeated
    // call the machine may still stand in an earlier waiting state, with another transition.
    waitTurn_ = own.wait.translations().front();
    noteQuietness();
    add(selectSkill, own.selectSkill);
    add(die, own.die);
    add(skillAttack, own.skillAttack);
    add(skillEnd, own.skillEnd);
    add(win, own.win);
    add(looping, own.looping);
    add(running, own.running);
    translateTo(looping);
}

// The cast is unchecked: it holds because `initRole` adds nothing but `RoleState`s and `addState`
// is deleted.
RoleStateNames RoleStateMachine::kindOf(const AbsState& state) {
    // By the state itself, since a script may rename it.
    return static_cast<const RoleState&>(state).kind();
}

void RoleStateMachine::entering(AbsState& state) {
    const RoleStateNames kind = kindOf(state);
    // `isDie` still answers for the state being left, so this must come before `state_` is set.
    // Falling and reviving both count as a change; going from `die` to `die` does not.
    if ((kind == RoleStateNames::die) != isDie()) battle.model.noteFallenChange();
    state_ = kind;
    noteQuietness();
    if (battle.isWatched()) observer().stateEntered(*this, state_);
}

void RoleStateMachine::entered(AbsState& state) {
    battle.reportStateChange(*this, kindOf(state));
}

void RoleStateMachine::changed() {
    // While the machine changes its state this comes before `entering`, which notes the new one, so it is noted only
    // once the state and its kind agree.
    if (const AbsState* current = getCurrentState(); !current || kindOf(*current) == state_) noteQuietness();
    // Not bound to the test above: even halfway through a change of state the scene must learn
    // that what it found idle may be so no longer.
    noteOwnChange();
}

// Moving the scene's changes on makes `idleAt_` out of date, and so ends the idleness that
// `isIdle` had noted. Until `setPassPlace` is called the place passed on is `SIZE_MAX`.
void RoleStateMachine::noteOwnChange() {
    battle.model.noteChange();
    battle.noteStirred(passPlace_);
}

// A state that a script has given another transition, or whose own one has been replaced, fails
// these tests and is ticked in full. With no current state both flags are false.
void RoleStateMachine::noteQuietness() {
    const AbsState* current = getCurrentState();
    const std::vector<std::shared_ptr<AbsTranslation>>* transitions = current ? &current->translations() : nullptr;
    waitsQuietly_ =
        state_ == RoleStateNames::wait && transitions && transitions->size() == 1 && transitions->front() == waitTurn_;
    liesQuietly_ = state_ == RoleStateNames::die && transitions && transitions->empty();
}

bool RoleStateMachine::awaitsPlayer() const {
    return state_ == RoleStateNames::selectSkill && battle.model.waitingfor() == this && frm->isLeft &&
           !frm->autoUseSkill() && !frm->cm() && !frm->isSummon;
}

void RoleStateMachine::setPause(bool isPaused) {
    isPaused_ = isPaused;
    observer().fighterPaused(*this, isPaused);
    if (RoleState_SkillAttack* state = attack()) state->pause(isPaused);
}

RoleState_SkillAttack* RoleStateMachine::attack() const {
    return state_ == RoleStateNames::skillAttack ? static_cast<RoleState_SkillAttack*>(getCurrentState()) : nullptr;
}

void RoleStateMachine::tick(float delTime) {
    tickIn(battle.model, delTime);
}

// An awaited hit rules out passing ticks at once, since `landDueHits` has to compare its delay
// with the time at each tick. For other states 0 sends the caller back to ordinary ticks.
int RoleStateMachine::passQuietTicks(int most, float delTime) {
    if (!_duses.empty()) return 0;
    switch (state_) {
        case RoleStateNames::skillAttack: return attack()->passQuietSteps(most, delTime);
        case RoleStateNames::skillEnd:
            return static_cast<RoleState_SkillEnd*>(getCurrentState())->passQuietSteps(most, delTime);
        default: return 0;
    }
}

const Fighters& RoleStateMachine::getTeammate() const {
    return battle.side(frm->isLeft);
}

const Fighters& RoleStateMachine::getEnermys() const {
    return battle.side(!frm->isLeft);
}

void RoleStateMachine::moveTo(Vec3 place) {
    position_ = place;
    observer().fighterMoved(*this);
}

Vec3 RoleStateMachine::inFront(float distance, float nearer) const {
    // Forward is towards the other side: from a home at x = -300 on the left, `attackerPos` gives
    // x = -100, and from 300 on the right it gives 100. `nearer` is taken off z.
    return fixPosition + Vec3(frm->isLeft ? distance : -distance, 0, -nearer);
}

void RoleStateMachine::turnRound(bool isTurned) {
    // Told only when the facing really changes, unlike `moveTo`, which tells of each call.
    if (std::exchange(isTurnedRound_, isTurned) != isTurned) observer().facingChanged(*this);
}

Vec3 RoleStateMachine::scale() const {
    return Vec3(facing(), 1, 1) * formation::scaleOf(*frm);
}

std::vector<std::string> RoleStateMachine::initRes() const {
    return effectPathsOf(*frm);
}

void RoleStateMachine::roundStart() {
    // While this is set, `hasNothingDue` holds for each quietly waiting fighter, so no other
    // begins its turn before `roundEnd` clears it.
    battle.model.setWaitingfor(this);
    frm->selectTarget = nullptr;
    frm->selectSkill = nullptr;
    frm->choseAutomatically = false;
    frm->monsterSelectAI = frm->changeTargetNum = 0;
    frm->lastRoundMyAttack = 0;
    // A turn taken for `assistFor`, as a return attack is, does not count as a round, so it brings
    // no buff nearer to its end.
    if (frm->assistFor) return;

    frm->nextRound();
    frm->currentPosition = 0;
    if (frm->isLeft) observer().actionsChanged(*frm->ownTeam, true);
}

void RoleStateMachine::roundEnd() {
    battle.model.setWaitingfor(nullptr);
    // Clears the mark as it tests it, so that the next turn is an ordinary one. An assisting turn
    // thus skips the periodic effects, the ageing and the script.
    if (std::exchange(frm->assistFor, nullptr)) return;

    // Effects run before the ageing, so a buff in its last round still acts once more.
    doBuff();
    computeBuffLifeCycle(BuffClock::RoundEnd);
    if (frm->lastRoundMyAttack > 0) {
        computeBuffLifeCycle(BuffClock::DealtDamage);
        frm->lastRoundMyAttack = 0;
    }
    if (!frm->selectSkill) return;
    if (const ScriptHook& hook = battle.scripts.hook("skill_end_", frm->selectSkill->id()); hook)
        hook({forScript(frm.get())});
}

void RoleStateMachine::ActionAgain() {
    if (!isDie()) battle.model.addActAtBegin(*this, true);
}

void RoleStateMachine::delayTimeUseSkill(Cause hit) {
    // The delay is measured from this stamp: a hit given at time 100 with a delay of 20 is still
    // held at 119 and lands at the first tick from 120 on.
    hit->startTime = battle.time();
    _duses.push_back(std::move(hit));
    noteOwnChange();
}

void RoleStateMachine::dropDus() {
    _duses.clear();
    noteOwnChange();
}

void RoleStateMachine::playFullScreenScreen(const DelayUseSkill& hit) {
    if (hit.csd && hit.csd->positionType == kFullScreen) observer().fullScreenEffect(*this, hit);
}

void RoleStateMachine::landDueHits() {
    for (std::size_t i = 0; i < _duses.size();) {
        if (battle.time() - _duses[i]->startTime < _duses[i]->delTime) {
            ++i;
            continue;
        }
        // Taken out of the list before it lands, because landing can add hits or clear the list.
        // The index stays, as the next hit has moved into this place, and the size is read afresh,
        // so a hit added without delay lands in this same call.
        const Cause hit = std::move(_duses[i]);
        _duses.erase(_duses.begin() + i);
        noteOwnChange();
        doDus(hit);
    }
}

void RoleStateMachine::doDus(const Cause& hit) {
    if (!hit->csd) return;
    doWithDamage(*this, hit, hit->csd->damageId);
    observer().hitLanded(*this, *hit);
}

void RoleStateMachine::doBuff(const BufferModel* targetBm) {
    log::guarded([&] {
        // Shown only to one who watches: a fight that nobody watches only looks for those that tick.
        const bool isShown = battle.isWatched();
        // By index, since a tick can add and remove buffs.
        for (std::size_t i = 0; i < frm->buffers().size(); ++i) {
            BufferModel& shown = *frm->buffers()[i];
            if (isShown) observer().buffShown(*this, shown);
            // Compared by address and not by `buffId`, so that another copy of the same buff is
            // not run.
            if (targetBm && &shown != targetBm) continue;
            if (!shown.tickDamage(frm->currentRound) || !shown.dus || shown.config().damageId <= 0) continue;
            // Held while its damage lands, which may take it off.
            const BuffPtr buff = frm->buffers()[i];
            doWithDamage(*this, buff->dus, buff->config().damageId, buff.get());
            observer().buffTicked(*this, *buff);
        }
    });
}

// Only lists the buffs and leaves the removal to the caller, so the list it walks stays whole. It
// is no mere query: `tickLifeCycle` uses up a buff's life, so a second call for the same moment
// would age the buffs twice.
void RoleStateMachine::expiredBuffs(BuffClock moment, FoundBuffs& expired) {
    std::vector<int> thinned;
    // Of three copies of one buff it accepts the first and refuses the other two, so stacks shrink
    // by one at a time. It notes the id as it answers, so it must be asked last, after the rule
    // has matched.
    const auto isFirstCopy = [&](const BufferModel& buff) {
        if (std::ranges::count(thinned, buff.buffId) > 0) return false;
        thinned.push_back(buff.buffId);
        return true;
    };
    const auto expires = [&](BufferModel& buff) {
        const auto rule = Disappears(buff.config().disappear);
        switch (moment) {
            case BuffClock::RoundEnd:
                // A buff added in round 3 is not aged at the end of round 3, since 3 < 3 fails;
                // its life first counts down at the end of round 4.
                if (rule == Disappears::ByRounds) return buff.addRound < frm->currentRound && buff.tickLifeCycle(1);
                // Buffs that go by hits, or by one copy per damaging round, also have a lifetime
                // in rounds, counted for each copy and from the very round in which they came.
                // `ByDamagingRounds` is left out.
                return rule >= Disappears::WhenHit && rule <= Disappears::OneCopyWhenHit && buff.tickLifeCycle(1);
            case BuffClock::DealtDamage:
                if (rule == Disappears::ByDamagingRounds) return buff.tickLifeCycle(1);
                return rule == Disappears::OneCopyPerDamagingRound && isFirstCopy(buff);
            case BuffClock::WasHit:
                return rule == Disappears::WhenHit || (rule == Disappears::OneCopyWhenHit && isFirstCopy(buff));
        }
        return false;
    };

    for (const BuffPtr& buff : frm->buffers())
        if (expires(*buff)) expired.push_back(buff);
}

void RoleStateMachine::computeBuffLifeCycle(BuffClock moment, RoleStateMachine* from) {
    constexpr auto kReturnAttack = BuffSpecialAction::ALL_BUFF_REMOVED_RETURN_ATTACK;
    // Most buffs go by rounds, so that a hit seldom finds any buff that it takes off, which the fighter's rules tell in
    // place. Whether it is armed is asked all the same, since the ask may work a buff's action out by its script.
    const auto bit = [](Disappears rule) { return std::uint32_t{1} << int(rule); };
    using enum Disappears;
    // These sets must match the cases in `expiredBuffs`, or a buff that is due would be passed
    // over. With bits numbered from `ByRounds` = 0, a hit asks for 4 + 16 = 20, dealt damage for 2
    // + 8 = 10 and the round's end for 1 + 4 + 8 + 16 = 29.
    const std::uint32_t rules = moment == BuffClock::WasHit ? bit(WhenHit) | bit(OneCopyWhenHit)
                                : moment == BuffClock::DealtDamage
                                    ? bit(ByDamagingRounds) | bit(OneCopyPerDamagingRound)
                                    : bit(ByRounds) | bit(WhenHit) | bit(OneCopyPerDamagingRound) | bit(OneCopyWhenHit);
    if ((frm->disappearRules() & rules) == 0) {
        frm->hasAction(kReturnAttack);
        return;
    }

    // Listed in place, as a hit seldom ends any.
    FoundBuffs expired;
    expiredBuffs(moment, expired);
    const bool wasArmed = frm->hasAction(kReturnAttack);
    frm->removeBuffers(expired);
    // Asked before and after the removal, so it strikes back only when this very call took off the
    // last buff with that action. Calls without `from`, as in `roundEnd`, never lead to a return
    // attack.
    if (!from || from->isDie() || !wasArmed || frm->hasAction(kReturnAttack)) return;
    ActionAgain();
    // Marks the extra turn as an assisting one, which `roundStart` cuts short and `roundEnd` ends
    // by clearing the mark.
    frm->assistFor = from;
    frm->is79BuffSpecialRound = true;
}

void RoleStateMachine::doHpTimeBuff() {
    enum Kind { kBelow = 6, kAbove };
    if (frm->_hp_time_buff.empty()) return;

    std::vector<int> buffIds;
    const auto share = float(frm->hpPrecent());
    // Each entry has four fields: the kind (6 below, 7 above), the buff, the share of HP and the
    // interval in rounds. Entries with another number of fields are passed over.
    for (const RuleText& entry : RuleText::of(frm->_hp_time_buff).split(',')) {
        if (entry.fieldCount() != 4) continue;
        const int kind = entry[0].toInt();
        const float threshold = entry[2].toFloat(), interval = entry[3].toFloat();
        const int* lastFired = hpAddBuffTime.tryGet(entry.text());
        // More than `interval` rounds must have gone by: with an interval of 3, an entry that
        // fired in round 2 is held back in round 5 and may fire in round 6. One that has not fired
        // yet skips this test.
        if (lastFired && interval >= float(frm->currentRound - *lastFired)) continue;
        // Both comparisons are strict, so a share exactly at the threshold fires neither kind.
        if (!(kind == kAbove && share > threshold) && !(kind == kBelow && share < threshold)) continue;
        buffIds.push_back(entry[1].toInt());
        hpAddBuffTime.set(entry.text(), frm->currentRound);
    }
    // Granted after the scan, so that what a buff does to the fighter cannot disturb the entries
    // still being read.
    for (const int buffId : buffIds)
        grantBuff(*this, buffId, causedBy(this, this));
}

BattleObserver& RoleStateMachine::observer() const {
    return battle.observer();
}

void RoleStateMachine::floatText(const FloatingText& text) {
    if (battle.isWatched()) observer().textFloated(*this, text);
}

void RoleStateMachine::floatHp(double change) {
    if (battle.isWatched()) observer().textFloated(*this, {FloatingText::Kind::Hp, change});
}

void RoleStateMachine::floatTrigger(const BufferModel& buff) {
    if (battle.isWatched()) observer().textFloated(*this, {FloatingText::Kind::BuffTrigger, double(buff.buffId)});
}

void RoleStateMachine::floatWords(std::string_view textKey) {
    // Tested here although `floatText` tests it too, to spare the look-up of the text when nobody
    // watches.
    if (battle.isWatched()) floatText({FloatingText::Kind::Words, 0, lan(textKey)});
}

std::string RoleStateMachine::attackSound(std::string_view action) const {
    const std::string figure = modelOf(*frm);
    // Figure "a/b" with "unAtk" gives "b_unAtk". Without a slash `rfind` gives `npos`, and adding
    // 1 wraps to 0, so the whole name is taken.
    return fmt::format("{}_{}", figure.substr(figure.rfind('/') + 1), action);
}

void RoleStateMachine::playUnderAttackSound() {
    if (!battle.isWatched()) return;
    const std::string cry = attackSound("unAtk");
    observer().sound(frm->role() ? frm->getRealAnimatiion(cry) : cry);
}

}  // namespace velmora
