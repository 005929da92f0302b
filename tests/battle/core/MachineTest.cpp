/*
 * Drives state machines both bare and inside fights, and checks which transitions are asked, in
 * what order, and where they lead. On the bare machine, a tick asks the current state's
 * transitions in the order they were added and enters the state named by the first that holds.
 * Test states log their entries and exits, and test transitions count how often they are asked.
 * The fight tests use the same counters to see which fighters a battle step reaches, and the
 * script tests pass fighters to Lua and read back the globals it sets.
 */
#include "battle/core/Field.h"
#include "battle/core/machine/AbsMachine.h"
#include "battle/core/machine/RoleStates.h"
#include "platform/base/Errors.h"
#include "platform/script/ScriptState.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// The states of one machine write to this shared log, so that entries and exits of different
// states keep their order.
class Machine : public AbsMachine {
public:
    std::vector<std::string> log;
};

// The casts to Machine are valid because the constructor takes a Machine, so a state must be added
// to the same machine that it was built with.
class State : public AbsState {
public:
    explicit State(Machine& machine) : AbsState(machine) {}
    void onEnter() override { static_cast<Machine&>(machine()).log.push_back("enter " + name()); }
    void onExit() override { static_cast<Machine&>(machine()).log.push_back("exit " + name()); }
};

// A transition with a fixed answer. The comma in tick counts the ask first and then returns holds,
// so an ask that is refused counts too.
class Always : public AbsTranslation {
public:
    Always(std::string_view target, bool holds) : AbsTranslation(target), holds(holds) {}
    bool holds;
    int asked = 0;
    bool tick(float, AbsState&) override { return ++asked, holds; }
};

TEST(StateMachine, ChangesFollowTheFirstTransitionThatHolds) {
    Machine machine;
    machine.tick(50);  // no state yet
    for (const char* name : {"a", "b", "c"})
        machine.addState(name, std::make_unique<State>(machine));
    AbsState& a = *machine.getState("a");
    const auto no = std::make_shared<Always>("c", false), toB = std::make_shared<Always>("b", true),
               toC = std::make_shared<Always>("c", true);
    // toB is added twice on purpose, and stands between one transition that refuses and another
    // that would also hold.
    for (const auto& translation : {no, toB, toB, toC})
        a.addTranslation(translation);
    // This one has the same target and answer as toC but is another object. Removal goes by
    // identity, so toC stays and leads to c at the end.
    a.removeTranslation(std::make_shared<Always>("c", true));

    machine.translateTo("nowhere");
    EXPECT_EQ(machine.getCurrentState(), nullptr);
    machine.translateTo("a");
    // An unknown name leaves the machine where it is, without a state at first and in a now. The
    // log below shows no exit from a for it.
    machine.translateTo("nowhere");
    machine.tick(50);
    EXPECT_EQ(machine.getCurrentState()->name(), "b");
    EXPECT_EQ(machine.prevState(), &a);
    EXPECT_EQ(no->asked, 1);
    EXPECT_EQ(toB->asked, 1);  // added once
    EXPECT_EQ(toC->asked, 0);  // never asked once an earlier one held

    machine.translateTo("b");  // leaves and enters again
    // Entering the current state again makes it its own predecessor.
    EXPECT_EQ(machine.prevState()->name(), "b");
    EXPECT_EQ(machine.log, (std::vector<std::string>{"enter a", "exit a", "enter b", "exit b", "enter b"}));

    // A second copy of toB left in the list would take the machine to b again instead of c.
    a.removeTranslation(toB);
    machine.translateTo("a");
    machine.tick(50);
    EXPECT_EQ(machine.getCurrentState()->name(), "c");
}

TEST(StateMachine, ANameIsRegisteredOnce) {
    Machine machine;
    machine.addState("a", std::make_unique<State>(machine));
    AbsState* first = machine.getState("a");
    // The refused state must not replace the first one, so the pointer taken before is compared
    // afterwards.
    EXPECT_THROW(machine.addState("a", std::make_unique<State>(machine)), ArgumentError);
    EXPECT_EQ(machine.getState("a"), first);
    // The state was built without a name and got this one from addState.
    EXPECT_EQ(first->name(), "a");
    EXPECT_EQ(machine.getState("b"), nullptr);
}

TEST(StateMachine, ATransitionFindsItsTargetAgainAfterARenameANewTargetOrInAnotherMachine) {
    Machine one, other;
    for (Machine* machine : {&one, &other})
        for (const char* name : {"a", "b", "c"})
            machine->addState(name, std::make_unique<State>(*machine));
    AbsState &b = *one.getState("b"), &c = *one.getState("c");
    const auto toB = std::make_shared<Always>("b", true);
    one.getState("a")->addTranslation(toB);
    // Going back to a before the tick matters, since toB is asked from there.
    const auto takeIt = [&](Machine& machine) {
        machine.translateTo("a");
        machine.tick(50);
        return machine.getCurrentState();
    };
    EXPECT_EQ(takeIt(one), &b);

    // b gives up its name before c takes it. The transition still says "b", so it must now reach
    // the object that began as c, not the one it found before.
    b.rename("x");
    c.rename("b");
    EXPECT_EQ(takeIt(one), &c);
    // "x" is now the name of the object that began as b.
    toB->setTargetStateName("x");
    EXPECT_EQ(takeIt(one), &b);

    // One transition now serves both machines, so what it found in one must not be used in the
    // other. The first machine's names are now a, x and b, so "c" finds nothing there, and it
    // stays in a although the transition holds.
    other.getState("a")->addTranslation(toB);
    toB->setTargetStateName("c");
    EXPECT_EQ(takeIt(other), other.getState("c"));
    EXPECT_EQ(takeIt(one), one.getState("a")) << "no state of the first is named c now";
}

class FighterTicks : public Field {};

TEST_F(FighterTicks, AFightersOwnTransitionsOutliveTheFightWhileHeld) {
    start(1, 1);
    // These shared pointers outlast the battle, so a transition must be able to give its target's
    // name without its fighter or state.
    std::vector<std::shared_ptr<AbsTranslation>> held;
    for (const RoleStateNames kind :
         {RoleStateNames::wait, RoleStateNames::selectSkill, RoleStateNames::skillAttack, RoleStateNames::skillEnd})
        held.push_back(left().getState(nameOf(kind))->translations().front());
    battle.reset();
    std::vector<std::string> targets;
    for (const auto& translation : held)
        targets.push_back(translation->targetStateName());
    // The targets form the round of a turn: wait, selectSkill, skillAttack, skillEnd and back to
    // wait.
    EXPECT_THAT(targets, ElementsAre("selectSkill", "skillAttack", "skillEnd", "wait"));
    // Letting go of three must not take the fourth with them.
    held.erase(held.begin(), held.begin() + 3);
    EXPECT_EQ(held.front()->targetStateName(), "wait");
}

TEST_F(FighterTicks, TransitionsAddedToAWaitingOrFallenFighterAreAskedAtEveryStep) {
    start(2, 2);
    right(1).translateTo(RoleStateNames::die);
    const auto waiting = std::make_shared<Always>("wait", false), fallen = std::make_shared<Always>("die", false);
    left(1).getCurrentState()->addTranslation(waiting);
    right(1).getCurrentState()->addTranslation(fallen);
    ASSERT_TRUE(left(1).isWait());
    // The fighter whose turn it is would leave the wait state, and its transition would then no
    // longer be asked.
    ASSERT_NE(battle->model.actFirst(), &left(1));
    for (int step = 0; step < 3; ++step)
        battle->step();
    EXPECT_EQ(waiting->asked, 3);
    EXPECT_EQ(fallen->asked, 3);
}

TEST_F(FighterTicks, ATransitionAddedOrRemovedBetweenStepsCountsFromTheNextStep) {
    start(2, 2);
    right(1).translateTo(RoleStateNames::die);
    for (int step = 0; step < 2; ++step)
        battle->step();  // both are passed over from here on
    // Adding a transition must end the passing over. A fighter still taken for idle from the first
    // two steps would leave the count at 0 instead of 2.
    const auto waiting = std::make_shared<Always>("wait", false), fallen = std::make_shared<Always>("die", false);
    left(1).getCurrentState()->addTranslation(waiting);
    right(1).getCurrentState()->addTranslation(fallen);
    for (int step = 0; step < 2; ++step)
        battle->step();
    EXPECT_EQ(waiting->asked, 2);
    EXPECT_EQ(fallen->asked, 2);

    // After removal one more step leaves both counts at 2.
    left(1).getCurrentState()->removeTranslation(waiting);
    right(1).getCurrentState()->removeTranslation(fallen);
    battle->step();
    EXPECT_EQ(waiting->asked, 2);
    EXPECT_EQ(fallen->asked, 2);
}

/// Once asked, adds a transition to another fighter's state.
class Adds : public AbsTranslation {
public:
    Adds(AbsState& to, std::shared_ptr<AbsTranslation> added)
        : AbsTranslation("wait"), to(to), added(std::move(added)) {}
    // Held by reference, so the state must live at least as long as this transition is asked.
    AbsState& to;
    std::shared_ptr<AbsTranslation> added;
    bool tick(float, AbsState&) override {
        // std::exchange empties added, so the addition happens at the first ask and later asks do
        // nothing. Returning false keeps the asking fighter in its state.
        if (added) to.addTranslation(std::exchange(added, nullptr));
        return false;
    }
};

TEST_F(FighterTicks, ATransitionAddedByAnotherFightersTickIsAskedInTheSamePassIfItComesLater) {
    // The right side is ticked first. While whose turn it is stays, a change that a tick makes to a fighter later in
    // the pass is seen in the same pass, and one made to a fighter before it from the next.
    start(2, 2);
    for (int step = 0; step < 2; ++step)
        battle->step();  // the waiting are passed over from here on
    const auto later = std::make_shared<Always>("wait", false), earlier = std::make_shared<Always>("wait", false);
    // right(0) adds to left(1), which the pass has yet to reach, so it is asked in the same step.
    // left(0) adds to right(1), whose turn in the pass is over, so it waits for the next. The
    // counts are therefore 1 and 0 after one step, and 2 and 1 after two.
    right(0).getCurrentState()->addTranslation(std::make_shared<Adds>(*left(1).getCurrentState(), later));
    left(0).getCurrentState()->addTranslation(std::make_shared<Adds>(*right(1).getCurrentState(), earlier));
    // Both receivers must be waiting without transitions of their own choosing a way out, as those
    // are the fighters that a step passes over.
    ASSERT_TRUE(left(1).isWait() && right(1).isWait());
    battle->step();
    EXPECT_EQ(later->asked, 1);
    EXPECT_EQ(earlier->asked, 0);
    battle->step();
    EXPECT_EQ(later->asked, 2);
    EXPECT_EQ(earlier->asked, 1);
}

TEST_F(FighterTicks, TransitionsAddedToAnAttackOrItsRestAreAskedAtTheirFirstStep) {
    // Neither state's own transition can hold yet, so only the one added can take the fighter away.
    for (const RoleStateNames kind : {RoleStateNames::skillAttack, RoleStateNames::skillEnd}) {
        start(1, 1);
        left().frm->_autoUseSkill = true;
        beginTurn(left());
        // Stepping stops once the state is entered, so the single step below is the first one that
        // the added transition can be asked in.
        stepUntil([&] { return left().state() == kind; });
        const auto away = std::make_shared<Always>(nameOf(RoleStateNames::wait), true);
        left().getCurrentState()->addTranslation(away);
        battle->step();
        EXPECT_EQ(away->asked, 1) << nameOf(kind);
        EXPECT_TRUE(left().isWait()) << nameOf(kind);
    }
}

class FighterPlaces : public Field {};

TEST_F(FighterPlaces, WhereAttackersStandAndWhatAFighterLoadsBeforehand) {
    const int glow = buff(R"("effect":"glow","computeEffect":"pulse")"), mark = buff(R"("effect":"mark")");
    // The buffs' effects are found through the skill's damage row: addBuff leads to glow with its
    // two effects, and addBuffToMe to mark.
    const int blow = damage(fmt::format(R"("addBuff":"{}_1","addBuffToMe":"1:{}_1")", glow, mark));
    const int shown = skill("", fmt::format(R"("damageId":{},"effectName":"slash","underAttackEffect":"hurt",
                                             "flyEffect":"arrow")",
                                            blow));
    // Its effect is missing from the list below, as a skill of type 3 adds nothing to load.
    const int passive = skill(R"("type":3)", R"("effectName":"unseen")");
    start({hero({shown, passive})}, {monster()});
    EXPECT_THAT(left().initRes(), ElementsAre("SpineRes/effects/slash/slash", "SpineRes/effects/hurt/hurt",
                                              "SpineRes/FlyEffects/arrow/arrow", "SpineRes/buffs/glow/glow",
                                              "SpineRes/buffs/pulse/pulse", "SpineRes/buffs/mark/mark"));

    // With both fighters at x = 100 the offsets are mirrored: 200 and 100 are added for the left
    // side and subtracted for the right, while the depths -5 and -3 are the same for both.
    for (Fighter* fighter : {&left(), &right()})
        fighter->fixPosition = Vec3(100, 0, 0);
    EXPECT_EQ(left().attackerPos(), Vec3(300, 0, -5));
    EXPECT_EQ(left().lessAttackerPos(), Vec3(200, 0, -3));
    EXPECT_EQ(right().attackerPos(), Vec3(-100, 0, -5));
    EXPECT_EQ(right().lessAttackerPos(), Vec3(0, 0, -3));

    EXPECT_EQ(left().roleModel(), "doll");
    EXPECT_EQ(right().attackSound("attack"), "doll_attack");
}

class FighterScripts : public Field {};

TEST_F(FighterScripts, ReachTheMachineItsStatesAndItsTransitions) {
    start(1, 1);
    ScriptState lua;
    lua.setGlobal("fighter", forScript(&left()));
    // need reads each name under pcall, so a name counts as missing when reading it raises an
    // error, while one that gives nil passes. Collecting the names instead of stopping lets one
    // run report them all. After that the script makes real calls, with and without the optional
    // arguments. It reads dusCount right after delayTimeUseSkill, before another tick can change
    // the queue.
    lua.run(R"(
        missing = {}
        local function need(object, names)
            for name in names:gmatch("%S+") do
                if not pcall(function() return object[name] end) then missing[#missing + 1] = name end
            end
        end
        need(fighter, "backToFixPosition attackerPos lessAttackerPos initRole initMonster showRoleWaitForSkill tick " ..
            "doBuff computeBuffLifeCycle clearDus delayTimeUseSkill playFullScreenScreen isDie isWait isLooping " ..
            "playAttackSound initRes roundStart roundEnd translateTo getEnermys getTeammate frm sa fsvl " ..
            "tickTimeTotal fixPosition nosf roleModel roleView keZhi addBuff showBlock backOnce playUnderAttackSound " ..
            "getRoleByType livingEnemies roundStartSpecialAction roundEndSpecialAction FightStartSpecialAction blockSpecialAction " ..
            "getState getCurrentState prevState")
        local wait = fighter:getState("wait")
        need(wait, "name machine addTranslation removeTranslation tick onEnter onExit")
        need(fighter:getState("skillEnd"), "skillEndFinish tick onEnter")
        need(fighter:getState("win"), "onEnter")
        need(fighter:getState("skillAttack"), "onEnter tick onExit getEffectConfigs setScale pause attackFinished " ..
            "targets _effectConfigs role_ani_time")
        need(fighter.frm, "noCrititleTime noMissTime fightIndexId standIndex rsm ownTeam isLeft lastAddBuffToMeRount " ..
            "dropItems _autoUseSkill __outSetNormalFirst assistFor is79BuffSpecialRound " ..
            "is14SkillSpecialRound isFireOne _role _equips coordinatesNow _cm outSetJingYing leaderSkill " ..
            "isLeader _hero _buffers _tmpBuffs _skills _sk selectTarget monsterSelectAI lastUseSkillIndex " ..
            "headIcon _hpMaxV _speedR maleDef _my_addto_my _hp_time_buff isSummon initHp currentHp _monsterLevel " ..
            "lastSayTime lastSaySkillId currentRound monsterCDAdd monsterCDChange currentShield currentPosition " ..
            "lastAttacker lastDamage lastBiggestDamager _lastBiggestDamage lastRoundMyAttack lastUnderAtkRound " ..
            "changeTargetNum killTargetNum a b c d role equips cm hero buffers selectSkill initRole initHero " ..
            "initMonster makeMonsterToJingYing initCoordinaties addEquipAddBuff initWithLua showInit addAtt delAtt " ..
            "getSkills getSkillByType getSkillById getEquipByType enermyTeam")
        need(fighter.frm, "delHp addhp delShield setLastDamage addBuffer addBuffById addTmpBuff cleanTmpBuff " ..
            "removeBuffFromTmp removeBuffer removeBuffById removeOneHelpfullOrHarmfullBuff clearAllBuffs resetDic " ..
            "getBuffCount haveBuff haveBuffGroup haveHelpfulBuff haveHarmfulBuff getBuffSpeicalAction isXuanYun " ..
            "isCanNotDelActBar isForbidSkillAttack isUnderTaunt isStopAnimation getColorMatrix getBuffMianYiGaiLv " ..
            "getBuffGroupLv tick_atbPosition atbNeedTime changeAtbPrecent addActBar speedBarPrecent nextRound tick " ..
            "MTseed mt_rand rand prd autoUseSkill NormalFirst getRoleKey getdps getLiveTime getSkillDps logStack " ..
            "saveAndCleanStack cleanSB getRealAnimatiion getHeadIcon getHeadIconYuan roleHeight changeAttByBuff " ..
            "hpMax hpMaxWithoutFuWen hpPrecent atkV atkR fuwenAtkV buffAtkR finalAtk finalAtkWithoutFuWen speedV " ..
            "speedVWithoutFuWen defence defenceWithoutFuWen missOddsV missOddsR missOdds criOddsR criOddsV criMore " ..
            "deCriR deCri blockR block deBlockR deBlock hitV getDamageRev deGetDamageRev getReDamageRev shieldV " ..
            "shieldR shieldMax physicalAtk damageChangeHpRev damageReturnRev shieldRecvR effectHitR " ..
            "effectEesistanceR physicalAtkV physicalAtkR fireAtkV holyAtkR getSexAtk getSexDef sex level " ..
            "getAtkType extraType getExtraType isboss kezhiNum")
        missing = table.concat(missing, " ")
        wait.name = "wait"
        fighter.pause = true
        fighter.pause = false
        fighter:tick(50)
        fighter:doBuff(nil)
        fighter:computeBuffLifeCycle(2, fighter:getEnermys()[1])
        fighter:delayTimeUseSkill(fighter, nil, 0.35, 1, FightTarget(fighter, -1), nil)
        queued = fighter.dusCount
        fighter:tick(50, true, 0.05)
        local built = FightRoleModel()
        built:initHero(fighter.frm.hero, {}, true)
        built:initHero(fighter.frm.hero)
        builtSkills = #built:getSkills()
        fighter:getState("win").name = "cheer"
        fighter:translateTo("cheer"))");
    EXPECT_EQ(lua.global("missing").toText(), "");
    // initHero runs twice on the same model, and skills that piled up would give more than 1.
    EXPECT_EQ(lua.global("builtSkills").toInt(), 1);
    EXPECT_EQ(lua.global("queued").toInt(), 1);
    EXPECT_EQ(left().state(), RoleStateNames::win) << "a renamed state is still what it was";
    // The line heard for fighter 10, the first on the left, says win although the script had
    // renamed the state to cheer.
    EXPECT_THAT(heard, testing::Contains("10 win"));
}

TEST_F(FighterScripts, AreGivenTheLivingEnemiesInTheOrderOfTheirSide) {
    start(2, 4);
    // Felling the second and fourth leaves gaps, so the result shows both that the fallen are left
    // out and that the others keep their order.
    right(1).translateTo(RoleStateNames::die);
    right(3).translateTo(RoleStateNames::die);
    ScriptState lua;
    lua.setGlobal("left", forScript(&left(1)));
    lua.setGlobal("right", forScript(&right(2)));
    // The function is called once through the type with the fighter as argument and once as a
    // method, and both forms must work. The left fighters are numbered from 10 and the right ones
    // from 20.
    lua.run(R"(
        local function numbers(fighters)
            local found = {}
            for index = 1, #fighters do found[index] = fighters[index].frm.fightIndexId end
            return table.concat(found, " ")
        end
        ofLeft, ofRight = numbers(RoleStateMachine.livingEnemies(left)), numbers(right:livingEnemies()))");
    EXPECT_EQ(lua.global("ofLeft").toText(), "20 22");
    EXPECT_EQ(lua.global("ofRight").toText(), "10 11");
}

TEST_F(FighterScripts, AStateThatAScriptRenamedIsFoundByItsNewName) {
    start(1, 1);
    ScriptState lua;
    lua.setGlobal("fighter", forScript(&left()));
    // win gives up its name before looping takes it, so the two never share one.
    lua.run(R"(
        fighter:getState("win").name = "cheer"
        fighter:getState("looping").name = "win")");
    const RoleStateNames before = left().state();
    left().translateTo(RoleStateNames::looping);  // no state has that name now
    EXPECT_EQ(left().state(), before);
    // translateTo looks the state up by its present name, while state() tells what it was made as.
    // Asking for win therefore enters the looping state.
    left().translateTo(RoleStateNames::win);
    EXPECT_EQ(left().state(), RoleStateNames::looping);
}

}  // namespace
}  // namespace velmora
