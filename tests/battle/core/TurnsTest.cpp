/*
 * Fights are staged with start, moved on by beginTurn, stepUntil or playTurn, and then judged by
 * HP, states, step counts and the log called heard. Fighters are numbered by side and place, so 10
 * and 11 stand on the left and 20 to 22 on the right. Most numbers rest on the same plain fighter,
 * with 1000 HP, speed 200 and a blow that takes 100. Many tests begin several fights in a loop,
 * and each start replaces the battle. Between the fights come tests of the parts beneath them:
 * skill timelines, team points and the pacing of frames.
 */
#include "battle/core/Field.h"
#include "battle/core/FlyingEffect.h"
#include "battle/core/FramePacer.h"
#include "battle/core/machine/AutomaticChoice.h"
#include "battle/core/machine/RoleState_SkillAttack.h"
#include "battle/core/machine/SkillTimeline.h"
#include "net/content/DynamicScript.h"
#include "platform/engine/Folders.h"
#include "platform/script/ScriptManager.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Adds two shorthands for the automatic choice. Both return 0 when nothing was chosen, a value
// that no fighter's number takes in these tests.
class FightTurns : public Field {
protected:
    // The chooser leaves its pick in the fighter's frm, where it is read back. Asking is not free
    // of effects: a skill with a limited number of uses spends one with each pick, so a second
    // call may answer differently.
    int chosenSkill(Fighter& fighter) { return chooseAutomatically(fighter) ? fighter.frm->selectSkill->id() : 0; }
    int chosenTarget(Fighter& fighter) {
        return chooseAutomatically(fighter) ? fighter.frm->selectTarget->frm->fightIndexId : 0;
    }
};

TEST_F(FightTurns, BarsFillBySpeedAndTheRightSideWinsTies) {
    start(2, 1);
    boost(*left(1).frm, R"("speedV":1)");
    // All three bars fill in the same step. Speed 201 gives 582,900 after 29 steps and 603,000
    // after 30, while speed 200 reaches exactly 600,000 in the thirtieth.
    EXPECT_EQ(stepUntil([&] { return battle->model.actFirst(); }), 30);  // 600000 / (100 * 200)
    // The faster left(1) leads although it stands second on its side, and between the two equal
    // speeds the right fighter goes before the left one.
    for (Fighter* expected : {&left(1), &right(), &left(0)})
        EXPECT_EQ(battle->model.getNextAct(), expected);

    FightRoleModel& frm = *left().frm;
    frm.currentPosition = 0;
    EXPECT_EQ(frm.changeAtbPrecent(0.7f), 420'000);
    // The return value is the change that was made, not the one asked for: half a bar is 300,000,
    // but only 180,000 are left below the limit of 600,000.
    EXPECT_EQ(frm.changeAtbPrecent(0.5f), 180'000);
    // With this state in force a shift is refused outright, and the bar stays full.
    putBuff(left(), buff(R"("changeState":105)"), nullptr);
    EXPECT_FALSE(shiftActionBar(left(), -0.5f));
    EXPECT_EQ(frm.currentPosition, 600'000);
}

TEST_F(FightTurns, TheBarsEdgesTheDrawsAndTheRoundCount) {
    start(1, 1);
    FightRoleModel& frm = *left().frm;
    boost(frm, R"("speedV":2900)");
    // One tick of 200 at speed 3100 is worth 620,000, already past the limit. The second tick
    // meets a full bar and must neither push it further nor queue the fighter again.
    frm.tick_atbPosition(200);
    frm.tick_atbPosition(200);
    EXPECT_EQ(frm.currentPosition, 600'000);
    EXPECT_EQ(battle->model.getNextAct(), &left());
    EXPECT_EQ(battle->model.getNextAct(), nullptr) << "queued once";

    frm.currentPosition = 50'000;
    battle->model.addActAtEnd(left());
    // A fifth of the bar is 120,000, but this change stops at zero and so reports 50,000. Losing
    // ground also takes the fighter out of the queue, or it would act without a full bar.
    EXPECT_EQ(frm.changeAtbPrecent(-0.2f), -50'000);
    EXPECT_FALSE(battle->model.isInAct(left()));
    // The single unit still missing takes less than one whole unit of time at this speed, so the
    // time needed rounds down to 0.
    frm.currentPosition = 599'999;
    EXPECT_EQ(frm.atbNeedTime(), 0);
    // Unlike changeAtbPrecent, addActBar does not stop at zero: 100,000 less 700,000 leaves a debt
    // of 600,000.
    frm.currentPosition = 100'000;
    frm.addActBar(-700'000);
    EXPECT_EQ(frm.currentPosition, -600'000);

    // Both results are 0 whatever is drawn, yet each call uses up a draw. A shortcut that skipped
    // the draw would shift all random numbers after it.
    EXPECT_EQ(drawsOf([&] { EXPECT_EQ(frm.rand(1) + frm.rand(0), 0); }), 2);
    battle->random.reseed(-7);
    const float first = frm.rand();
    battle->random.reseed(int(4'294'967'289u));  // the same 32 bits
    EXPECT_EQ(frm.rand(), first);

    // Rounds of both sides add to the same total, so two calls on opposite sides raise it by 2.
    const int before = battle->totalRound;
    left().frm->nextRound();
    right().frm->nextRound();
    EXPECT_EQ(battle->totalRound, before + 2);
    // A first skill set on the right-hand fighter does not take: it still reports the automatic
    // choice.
    right().frm->setNormalFirst(1);
    EXPECT_EQ(right().frm->NormalFirst(), FightRoleModel::kAutomaticSkill);
}

TEST_F(FightTurns, HowLongABlowTakesToLand) {
    // The blow falls in the ninth step of the attack, after the target's own tick, and so lands in the tenth.
    const int atOnce = row("config_skill_display", fmt::format(R"("damageId":{})", damage()), "");
    // Each case pairs a skill with the steps from the start of the attack to the loss of HP.
    // Flights round up to whole steps: 620 / 100 is 6.2 and takes 7, 620 / 25 is 24.8 and takes
    // 25. Both are added to 9 because the projectile leaves in the step in which a plain blow
    // would fall.
    const std::pair<int, int> cases[] = {
        {attack, 10},
        {skill(fmt::format(R"("displayId":"0_{}")", atOnce)), 2},
        {skill(R"("skillRange":1)"), 5 + 10},  // the timeline starts in the sixth step of the walk
        {skill("", R"("flyEffect":"arrow","flySpeed":2000)"), 9 + 7},  // 620 across at 100 a step
        {skill("", R"("flyEffect":"arrow","flySpeed":1)"), 9 + 25},    // no slower than 25 a step
    };
    // Fighters choose for themselves in these hidden fights, so no player's pick adds to the
    // count.
    for (const auto& [id, steps] : cases) {
        start({hero({id})}, {hero()}, {.fastAndHide = true});
        beginTurn(left());
        // Counting starts once the attack exists, which for the walker is before it sets out. The
        // walk is thus part of its 15 steps.
        stepUntil([&] { return left().attack(); });
        EXPECT_EQ(stepUntil([&] { return right().frm->currentHp < 1000; }), steps) << id;
        stepUntil([&] { return left().state() == RoleStateNames::skillEnd; });
        // From the end of the skill to the release of the turn it takes 11 steps for all these
        // skills, and by then the walker is back at its own place.
        EXPECT_EQ(stepUntil([&] { return !battle->model.waitingfor(); }), 11);
        EXPECT_EQ(left().position(), left().fixPosition);
    }
}

TEST_F(FightTurns, ASkillsTimelineReadsSecondsAndKeepsTheFirstBlowOfATime) {
    using Event = std::pair<int, int>;
    // Turns the events into plain pairs, which can be compared with the lists below.
    const auto eventsOf = [](const std::vector<SkillTimeline::Event>& events) {
        std::vector<Event> pairs;
        for (const auto& [time, id] : events)
            pairs.push_back({time, id});
        return pairs;
    };
    // The three texts are those of the skill's row, followed by the events each should yield.
    // Lists left out of a case are empty, so an unexpected gain or loss of a buff fails it too.
    struct Case {
        const char *displays, *added, *removed;
        std::vector<Event> blows, gains, losses;
    };
    // The animation lasts 800 units. A time that is no number, or is above that length when read as seconds, is put
    // at its share of the length, in units, and so falls a thousand times too late to fire.
    const Case cases[] = {
        {"0.5_1001", "", "", {{500, 1001}}},
        {"0_0.2_0.6_1001", "", "", {{0, 1001}, {200, 1001}, {600, 1001}}},
        {"1001", "", "", {}},
        {"0.3_1001,0.3_1002,0.4_1002", "", "", {{300, 1001}, {400, 1002}}},
        {"abc_1001", "", "", {{400'000, 1001}}},
        {"0.1_1001,,900_1002", "", "", {{100, 1001}, {400'000, 1002}}},
        {"", "0.2_5,6;0.4_7;8", "0.6_5", {}, {{200, 5}, {200, 6}, {400, 7}}, {{600, 5}}},
    };
    const auto user = hero();
    for (const Case& test : cases) {
        config_skill row;
        row.displayId = test.displays;
        row.time_buffAdd = test.added;
        row.time_buffDel = test.removed;
        const SkillTimeline timeline(row, *user, 800);
        EXPECT_EQ(eventsOf(timeline.timeAndDisplayId), test.blows) << test.displays;
        EXPECT_EQ(eventsOf(timeline.timeAddBuff), test.gains) << test.added;
        EXPECT_EQ(eventsOf(timeline.timeDelBuff), test.losses) << test.removed;
    }
}

TEST_F(FightTurns, AKeptTimelineFollowsItsRowsTextsAndTheLength) {
    // Uses find a row's timeline by the row's place first; a row changed in place there is another timeline.
    const auto user = hero();
    config_skill row;
    row.displayId = "0.5_1001";
    const auto first = SkillTimeline::of(row, *user, 800);
    EXPECT_EQ(SkillTimeline::of(row, *user, 800), first);
    // The length belongs to what identifies a timeline, because it decides where times that cannot
    // be read are put.
    EXPECT_NE(SkillTimeline::of(row, *user, 900), first);
    // The row keeps its address while its text changes. A lookup that trusted the address alone
    // would return the old blow at 500 instead of the one at 200.
    row.displayId = "0.2_1001";
    const auto changed = SkillTimeline::of(row, *user, 800);
    ASSERT_EQ(changed->timeAndDisplayId.size(), 1u);
    EXPECT_EQ(changed->timeAndDisplayId.front().time, 200);
    // With the old text back, the first timeline is found again and not built anew, so the changed
    // one has not displaced it.
    row.displayId = "0.5_1001";
    EXPECT_EQ(SkillTimeline::of(row, *user, 800), first);
}

TEST_F(FightTurns, AnActionThatTheLengthsLackPlaysItsNameCutAtTheLastUnderscore) {
    // Counts the steps spent in the attack state, which follow the length of the action's
    // animation.
    const auto stepsOfAttack = [&](const std::string& action) {
        start({hero({skill(fmt::format(R"("action":"{}")", action))})}, {monster()});
        // Without this the fight would wait for a player to choose, and the attack would never
        // begin.
        left().frm->_autoUseSkill = true;
        beginTurn(left());
        stepUntil([&] { return left().state() == RoleStateNames::skillAttack; });
        return stepUntil([&] { return left().state() != RoleStateNames::skillAttack; });
    };
    const int whole = stepsOfAttack("attack7");
    // The name attack7_3 is cut to attack7 and lasts as long. The name run7_1 is cut to run7,
    // which is shorter, so the cut name is really looked up and not replaced by a common default.
    EXPECT_EQ(stepsOfAttack("attack7_3"), whole);
    EXPECT_LT(stepsOfAttack("run7_1"), whole);
}

TEST_F(FightTurns, AnAttackPlaysForTheLengthsAsLastInstalled) {
    // The same rows in every fight, so that only the lengths change.
    const auto stepsOfAttack = [&] {
        start({hero()}, {hero()});
        left().frm->_autoUseSkill = true;
        beginTurn(left());
        stepUntil([&] { return left().state() == RoleStateNames::skillAttack; });
        return stepUntil([&] { return left().state() != RoleStateNames::skillAttack; });
    };
    const int first = stepsOfAttack();
    // An equal second count shows that a repeated fight changes nothing by itself. The rise after
    // the install can then come only from the new length, and a timeline kept from the earlier
    // fights would be caught here.
    EXPECT_EQ(stepsOfAttack(), first);
    animationLengths::install(JsonParse::decode(R"({"doll":{"attack7":1.6,"run7":0.5}})"));
    EXPECT_GT(stepsOfAttack(), first);
}

TEST_F(FightTurns, TheRunOntoTheFieldEndsAsTheTableOfLengthsAtTheFightsStartSays) {
    // A hero whose skeleton has no animation to end its run goes from its run to its turn; the table may change
    // between fights of the same heroes. What a replay's check hears of the first hero's states shows it.
    struct Check : FightListener {
        void logStateChange(Fighter& fighter, RoleStateNames state) override {
            // Only the first left fighter is followed, so the states of its opponent do not mix
            // into the expected order.
            if (fighter.frm->fightIndexId == 10) states.emplace_back(nameOf(state));
        }
        std::vector<std::string> states;
    };
    const auto statesOnceStarted = [&](std::string_view lengths) {
        animationLengths::install(JsonParse::decode(lengths));
        Check check;
        start({hero()}, {hero()}, {.replayCheck = &check});
        // The battle holds a pointer to the local check, so it is destroyed while the check still
        // exists.
        battle.reset();
        return check.states;
    };
    // The second looping, between the run and the wait, is what the two tables differ in: it
    // appears when run7 has a length and is missing otherwise.
    const auto ending = ElementsAre("looping", "running", "looping", "wait");
    const auto notEnding = ElementsAre("looping", "running", "wait");
    EXPECT_THAT(statesOnceStarted(R"({"doll":{"attack7":0.8,"run7":0.5}})"), ending);
    // The table changes, stays and changes back, so an answer remembered from an earlier fight of
    // the same heroes would fail in one direction or the other.
    EXPECT_THAT(statesOnceStarted(R"({"doll":{"attack7":0.8}})"), notEnding);
    EXPECT_THAT(statesOnceStarted(R"({"doll":{"attack7":0.8}})"), notEnding);
    EXPECT_THAT(statesOnceStarted(R"({"doll":{"attack7":0.8,"run7":0.5}})"), ending);
}

TEST_F(FightTurns, ThePlayersChoiceIsAwaitedAndRecordedButASummonsIsNot) {
    start(2, 2);
    beginTurn(left());
    // A hundred steps without a pick must leave the fight where it is, still offering the skills.
    for (int steps = 0; steps < 100; ++steps)
        battle->step();
    EXPECT_TRUE(battle->isOfferingSkills());
    // It is not this fighter's turn, so the choice is refused and leaves no trace in the log. The
    // next one, for the fighter that is awaited, is accepted and recorded.
    EXPECT_FALSE(battle->choose(left(1), left(1).frm->getSkills()[0], right()));
    EXPECT_TRUE(battle->choose(left(), left().frm->getSkills()[0], right()));
    battle->setAuto(true);
    battle->step();
    EXPECT_THAT(heard, ElementsAre("10 selectSkill", "10 picks 20", "10 skillAttack", "auto on"));

    // Automatic play is switched off again, so that the summon's acting by itself can only come
    // from isSummon.
    battle->setAuto(false);
    left(1).frm->isSummon = true;
    beginTurn(left(1));
    stepUntil([&] { return left(1).attack(); });
    // The pick would have been logged as a player's choice, which a summon's own choice is not.
    EXPECT_THAT(heard, Not(Contains("11 picks 21")));
}

TEST_F(FightTurns, AFighterWithoutANormalAttackIsNotWaitedForButPlaysItsTurn) {
    // Only a passive skill: nothing that a tap could strike with, and nothing to choose.
    start({hero({skill(R"("type":3)")})}, {hero()});
    beginTurn(left());
    // If the fight waited for a tap here, the fighter would stay the awaited one and this
    // condition would not be met.
    stepUntil([&] { return battle->model.waitingfor() != &left(); });
    EXPECT_EQ(battle->totalRound, 1);
}

TEST_F(FightTurns, AStunnedFighterLosesItsTurn) {
    start();
    putBuff(left(), buff(R"("changeState":101)"), nullptr);
    playTurn(left());
    // No attack is heard, yet the lost turn still counts as a round.
    EXPECT_THAT(heard, ElementsAre("10 skillEnd", "10 selectSkill"));
    EXPECT_EQ(battle->totalRound, 1);
}

TEST_F(FightTurns, AFighterHeldStillLosesItsTurnsUntilItMovesAgain) {
    start();
    left().setPause(true);
    // Being held still is reported as a stun, so the turn is lost in the same way as under a
    // stunning buff.
    EXPECT_TRUE(left().frm->isXuanYun());
    playTurn(left());
    EXPECT_THAT(heard, ElementsAre("10 skillEnd", "10 selectSkill"));
    // Releasing everybody also frees a fighter that was held on its own, and holding everybody
    // reaches the other side as well.
    battle->model.pauseAllAnimation(false);
    EXPECT_FALSE(left().frm->isXuanYun());
    battle->model.pauseAllAnimation(true);
    EXPECT_TRUE(right().frm->isXuanYun());
    battle->model.pauseAllAnimation(false);
}

TEST_F(FightTurns, TauntsAndCharmsDecideTheTarget) {
    start(2, 2);
    putBuff(left(), buff(R"("changeState":103)"), causedBy(&right(0), &left()));
    give(right(), "35_1");
    playTurn(left());
    playTurn(right());
    // Each right fighter is struck once. The taunted left one hits right(0), the source of its
    // taunt, and right(0), under 35_1, hits its own ally right(1).
    EXPECT_THAT(rightHp(), ElementsAre(900, 900));
    EXPECT_EQ(right().facing(), -1);
}

TEST_F(FightTurns, AutomaticSkillChoice) {
    const int cheap = skill(R"("type":2,"mpMax":1,"cd":1)"), dear = skill(R"("type":2,"mpMax":2,"condition":"1")");
    // The first skill is given by its place in the list counted from zero, so 2 means the dear
    // one. Its condition needs lost HP: it fails at 1000 and holds at 999.
    start({hero({attack, cheap, dear})}, {hero()}, {.firstSkills = {.read = [](auto&, int) { return 2; }}});
    EXPECT_EQ(chosenSkill(left()), attack) << "the first skill's condition fails";
    left().frm->currentHp = 999;
    EXPECT_EQ(chosenSkill(left()), dear);

    // Without a first skill the cheap one is taken, although the condition of the dear one still
    // holds.
    battle->setFirstSkill(*left().frm, FightRoleModel::kAutomaticSkill);
    EXPECT_EQ(chosenSkill(left()), cheap);
    playTurn(left());
    // The team starts with 2 points and the cheap skill costs 1. The point that is left cannot pay
    // for the dear skill, which costs 2.
    EXPECT_EQ(left().frm->ownTeam->currentMp(), 1);
    left().frm->nextRound();
    EXPECT_EQ(chosenSkill(left()), attack) << "one is cooling down and the other too dear";
    // A cooldown of 1 blocks the skill for one round after its use, so it is ready again in the
    // second.
    left().frm->nextRound();
    EXPECT_EQ(chosenSkill(left()), cheap);
    // This state bars the skills but leaves the normal attack, whatever the points and cooldowns
    // allow.
    putBuff(left(), buff(R"("changeState":102)"), nullptr);
    EXPECT_EQ(chosenSkill(left()), attack);
}

TEST_F(FightTurns, ConditionsOfSkillsAndOfMonsterRows) {
    const int mark = buff(), special = skill(R"("type":2)");
    // The setUp runs after start, on the fighter about to choose, because start creates the fight
    // that it changes.
    struct Case {
        std::string condition;
        std::function<void(Fighter& self)> setUp;
        bool holds;
    };
    const auto hp = [](double currentHp) { return [=](Fighter& self) { self.frm->currentHp = currentHp; }; };
    const auto round = [](int number) { return [=](Fighter& self) { self.frm->currentRound = number; }; };
    const auto hit = [](float damage) { return [=](Fighter& self) { self.frm->lastDamage = damage; }; };
    // The monster under test stands on the right, so its enemy is left(). Otherwise the buff goes
    // on the monster itself.
    const auto marked = [&](bool onEnemy) {
        return [&, onEnemy](Fighter& self) { putBuff(onEnemy ? left() : self, mark, nullptr); };
    };
    const auto nothing = [](Fighter&) {};
    const std::string carries = fmt::format("4_{}", mark), lacks = fmt::format("8_{}", mark),
                      nobody = fmt::format("11_{}", mark), anybody = fmt::format("7_{}", mark);
    // Pairs of cases stand on both sides of a limit, with 1000 HP as the whole. In 1_0_0.5 the HP
    // must be below half, so 499 holds and 500 does not, and 1_1_0.5 is its opposite. In 6_0.1 the
    // last damage must exceed a tenth: 101 holds, 100 does not.
    const Case monsterRows[] = {
        {"1_0_0.5", hp(500), false},   {"1_0_0.5", hp(499), true},     {"1_1_0.5", hp(500), true},
        {"1_1_0.5", hp(499), false},   {"1_2_0.5", hp(1), true},       {"3_2_4", round(4), true},
        {"3_2_4", round(3), false},    {carries, marked(false), true}, {carries, nothing, false},
        {lacks, marked(false), false}, {lacks, nothing, true},         {"6_0.1", hit(101), true},
        {"6_0.1", hit(100), false},    {"9_1_0.9", nothing, true},     {"9_0_0.9", nothing, false},
        {"9_0_0.9", hp(899), true},    {"10_1", nothing, true},        {"10_2", nothing, false},
        {nobody, nothing, true},       {nobody, marked(true), false},  {anybody, nothing, true},
        {"0;12", nothing, false},
    };
    for (const auto& [condition, setUp, holds] : monsterRows) {
        SCOPED_TRACE(condition);
        // Both rows weigh 1000, yet the first wins whenever its condition holds, so order decides
        // here and not a draw. The second row names no skill and gives the normal attack.
        const std::string row = fmt::format(R"("skillId":{},"condition":"{}","weight":1000)", special, condition);
        start({hero()}, {monster(R"("aiType":2)", {row, R"("weight":1000)"}), monster()});
        setUp(right());
        EXPECT_EQ(chosenSkill(right()), holds ? special : attack);
    }

    // A hero's skill, chosen first, falls back to its normal attack when its condition fails.
    const auto mp = [](int points) { return [=](Fighter& self) { self.frm->ownTeam->addMp(points - 2); }; };
    // Again the limits are met from both sides: condition 2 holds at 7 points and fails at 8, and
    // condition 1 fails at full HP and holds at 999.
    const Case skillConditions[] = {
        {"2", mp(7), true},    {"2", mp(8), false},  {"3_2", nothing, true}, {"3_3", nothing, false},
        {"1", nothing, false}, {"1", hp(999), true}, {"0;2", mp(8), false},  {"4", nothing, false},
    };
    for (const auto& [condition, setUp, holds] : skillConditions) {
        SCOPED_TRACE(condition);
        const int chosen = skill(fmt::format(R"("type":2,"condition":"{}")", condition));
        start({hero({attack, chosen}), hero(), hero()}, {hero()},
              {.firstSkills = {.read = [](auto&, int) { return 1; }}});
        setUp(left());
        EXPECT_EQ(chosenSkill(left()), holds ? chosen : attack);
    }
}

TEST_F(FightTurns, AutomaticTargetChoice) {
    start({hero({}, kFireHero), hero(), hero({skill(R"("targetCS":"1")")})}, {hero({}, kIceHero), hero(), hero()});
    // With all enemies unhurt, the plain hero takes the last of them.
    EXPECT_EQ(chosenTarget(left(1)), 22);
    right(1).frm->currentHp = 500;
    // The fire hero prefers the ice hero to the more hurt 21, while the plain hero goes for the
    // lowest HP. The third, with targetCS 1, also passes over the hurt one and takes 20.
    EXPECT_EQ(chosenTarget(left(0)), 20);
    EXPECT_EQ(chosenTarget(left(1)), 21);
    EXPECT_EQ(chosenTarget(left(2)), 20);
    // A target marked by the player overrides even the fire hero's preference.
    battle->setFirstTarget(&right(2));
    EXPECT_EQ(chosenTarget(left(0)), 22);
    right(2).frm->currentHp = 1;
    kill(right(2));
    // The mark is gone once its bearer has fallen, and the ordinary rules apply again.
    EXPECT_EQ(battle->model.autlFightSelectTarget(), nullptr);
    // The most hurt of all has fallen, and is no prey.
    EXPECT_EQ(chosenTarget(left(1)), 21);
}

TEST_F(FightTurns, TheMainCharactersHookMeetsACrowdWithASkillOnAllAimedAtItsFirstLiving) {
    // The game's own scripts, with nothing downloaded over them.
    const TemporaryFolder data;
    folders::setData(data.path());
    ScriptManager::instance().reader = &DynamicScript::ReadLuaFile;
    const int sweep = skill(R"("type":2,"target":2,"targetNum":2)");
    start({hero({attack, sweep})}, heroes(4));
    const ScriptHook& hook = battle->scripts.hook("roleSelectSkillAndTarget_", 2);
    // A missing hook tests false, and the calls below would have nothing to run, so the test stops
    // here.
    ASSERT_TRUE(hook);
    // Three of the four enemies are left, still a crowd, and the first living one is now right(1).
    right(0).translateTo(RoleStateNames::die);
    EXPECT_TRUE(hook({forScript(&left())})->toBool());
    EXPECT_EQ(left().frm->selectSkill->id(), sweep);
    EXPECT_EQ(left().frm->selectTarget.get(), &right(1));

    // The old pick is cleared first, so that a null afterwards shows that the hook chose nothing.
    left().frm->selectSkill = nullptr;
    right(2).translateTo(RoleStateNames::die);
    EXPECT_FALSE(hook({forScript(&left())})->toBool()) << "two are no crowd";
    EXPECT_EQ(left().frm->selectSkill, nullptr);
}

TEST_F(FightTurns, AMonstersCooldownServesADelay) {
    const int special = skill(R"("type":2)");
    start({hero()}, {monster(R"("aiType":2)", {fmt::format(R"("skillId":{},"condition":"2_3","weight":1000)", special),
                                               R"("weight":1000)"})});
    right().frm->monsterCDAdd = 2;
    std::vector<int> specialRounds;
    while (right().frm->currentRound < 9) {
        right().frm->nextRound();
        if (chosenSkill(right()) == special) specialRounds.push_back(right().frm->currentRound);
    }
    // The delay of 2 moves the first use from round 3 to 5 and is then spent, so rounds 6 and 9
    // come at their usual time.
    EXPECT_THAT(specialRounds, ElementsAre(5, 6, 9));
}

TEST_F(FightTurns, AMonsterWithNothingToPickAttacksOrPasses) {
    const int special = skill(R"("type":2)");
    const std::string once = fmt::format(R"("skillId":{},"maxNumber":1)", special);
    start({hero()}, {monster(R"("aiType":1)", {R"("condition":"1_0_0.5")", once}), monster("", {once})});
    // The first row's condition fails at full HP, which leaves the skill with a single use. The
    // pick itself spends that use, so the next one falls back to the normal attack.
    EXPECT_EQ(chosenSkill(right()), special);
    EXPECT_EQ(chosenSkill(right()), attack);
    playTurn(right(1));
    playTurn(right(1));
    // The second monster has no aiType and strikes in its first turn only. Its second turn passes
    // without a blow but still counts as a round.
    EXPECT_THAT(leftHp(), ElementsAre(900));
    EXPECT_EQ(right(1).frm->currentRound, 2);
}

TEST_F(FightTurns, AMonsterSpeaksTheLineOfItsSkillAndLeavesTheBubbleOfAnother) {
    struct Listener : BattleObserver {
        void spoke(Fighter&, const std::string& line) override { heard.push_back(line); }
        // Recorded as well, so that clearing the bubble would show up as an extra entry where none
        // is expected.
        void fellSilent(Fighter&) override { heard.push_back("silent"); }
        std::vector<std::string> heard;
    };
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {fmt::format("1_Hush;{}_Grr", attack), {"Grr"}},
        {"1_Hush", {}},
    };
    for (const auto& [say, expected] : cases) {
        Listener listener;
        start({hero()}, {monster(fmt::format(R"("say":"{}")", say))}, {.observer = &listener});
        playTurn(right());
        EXPECT_EQ(listener.heard, expected) << say;
    }
}

TEST_F(FightTurns, AWatcherIsToldOfTheHpThatABlowTakes) {
    struct Listener : BattleObserver {
        void textFloated(Fighter& fighter, const FloatingText& text) override {
            // Other texts may float during a turn too, and they would spoil the comparison with a
            // single change.
            if (text.kind == FloatingText::Kind::Hp || text.kind == FloatingText::Kind::CriticalHp)
                changes.emplace_back(fighter.frm->isLeft, text.value);
        }
        std::vector<std::pair<bool, double>> changes;
    };
    Listener listener;
    start({hero()}, {monster()}, {.observer = &listener});
    const double before = left().frm->currentHp;
    playTurn(right());
    // There is exactly one change, on the left side, and its value is negative: the HP afterwards
    // less the HP before.
    EXPECT_THAT(listener.changes, ElementsAre(std::pair(true, left().frm->currentHp - before)));
    EXPECT_LT(left().frm->currentHp, before);
}

TEST_F(FightTurns, SkillSpecialsAndSecondStages) {
    struct Case {
        const char* skill;
        std::vector<double> enemyHp;
    };
    // The attacker has half its HP, and goes for the last enemy, which has 150.
    const Case cases[] = {
        {R"("targetNum":2)", {900, 900, 50}},
        {R"("targetNum":3)", {900, 1000, 150}},
        {R"("special":"2_0.5")", {950, 950, 50}},
        {R"("special":"4_2_5")", {1000, 1000, 0}},
        {R"("special":"6_0.4;0")", {1000, 1000, 30}},
        {R"("special":"7_0.25","targetNum":2)", {700, 700, 0}},
        {R"("special":"8_4","skillRange":1)", {800, 1000, 0}},
        {R"("second_condition":"2_6:0.1","second_target":"4","second_damage":"1_0.2")", {980, 980, 30}},
        {R"("second_condition":"1_3","second_target":"4","second_damage":"1_0.2")", {1000, 1000, 50}},
    };
    // A plain blow takes the target from 150 to 50. With 2_0.5 the others lose half a blow, 50
    // each. The second damage 1_0.2 takes 20 more from all three, so the target ends at 30. In the
    // last case the second condition is not met, and just the blow counts.
    for (const Case& test : cases) {
        start({hero({skill(test.skill)})}, heroes(3));
        left().frm->currentHp = 500;
        right(2).frm->currentHp = 150;
        playTurn(left());
        EXPECT_EQ(rightHp(), test.enemyHp) << test.skill;
    }
}

TEST_F(FightTurns, ASecondStageThatKillsItsUserRunsOnce) {
    start({hero({skill(R"("second_target":"3","second_damage":"1_6")")}), hero()}, {hero()});
    left().frm->currentHp = 10;
    playTurn(left());
    // One step beyond the death gives a second stage the chance to run again. The ally has lost
    // 600 of its 1000, and another 600 would kill it.
    battle->step();
    EXPECT_THAT(heard, ElementsAre("10 selectSkill", "10 skillAttack", "10 die"));
    EXPECT_THAT(leftHp(), ElementsAre(0, 400));
    EXPECT_EQ(left().frm->ownTeam->currentAction, 1);
}

TEST_F(FightTurns, AStunCutsAnAttackShortWithoutItsSecondStage) {
    // The second stage heals the attacker by a tenth of its HP; the run would end, and the blow fall, much later.
    for (const bool isStunned : {false, true}) {
        start({hero({skill(R"("second_target":"1","second_damage":"7_0.1")")})}, {hero()});
        left().frm->currentHp = 500;
        left().frm->_autoUseSkill = true;
        beginTurn(left());
        stepUntil([&] { return left().attack(); });
        // The stun comes once the attack is under way. Before the turn it would have cost the
        // fighter the whole turn, and there would be no attack to cut short.
        if (isStunned) putBuff(left(), buff(R"("changeState":101)"), nullptr);
        battle->step();
        EXPECT_EQ(left().attack()->attackFinished, isStunned);
        stepUntil([&] { return left().state() == RoleStateNames::skillEnd; });
        // The heal is a tenth of the full 1000 HP and not of the 500 that are left, so it gives
        // 100. The stunned attacker gets nothing, and its blow never falls.
        EXPECT_THAT(leftHp(), ElementsAre(isStunned ? 500 : 600));
        EXPECT_THAT(rightHp(), ElementsAre(isStunned ? 1000 : 900));
    }
}

TEST_F(FightTurns, AJointAttackIsOneRoundAndCallsNoFurtherOne) {
    const int rally = skill(R"("special":"14_2")");
    start({hero({rally}), hero({rally}), hero({rally})}, {hero()});
    playTurn(left());
    // The caller and two helpers strike once each, 300 in all. The helpers carry the same special,
    // so if a joint attack could call another, more HP would be lost.
    EXPECT_THAT(rightHp(), ElementsAre(700));
    EXPECT_EQ(battle->totalRound, 1);
}

TEST_F(FightTurns, ACounterAttackIsNoRoundAndProvokesNone) {
    start();
    give(left(), "76_1");
    give(right(), "76_1");
    playTurn(left());
    // The turn ends before the answering blow is finished, so the fight is stepped on until the
    // right fighter is done.
    stepUntil([&] { return right().state() == RoleStateNames::skillEnd; });
    // Both fighters can counter, but the left one is struck once and does not answer the answer.
    // Nobody is queued afterwards either.
    EXPECT_THAT(leftHp(), ElementsAre(900));
    EXPECT_EQ(battle->totalRound, 1);
    EXPECT_EQ(battle->model.actFirst(), nullptr);
}

TEST_F(FightTurns, EverySixActionsGiveMoreMp) {
    TeamModel team;
    for (const int gain : {3, 4, 5, 5}) {
        // Taking away far more than there is leaves zero points, so the total after six actions is
        // the gain alone. The gain grows from 3 to 5, and the repeated 5 shows that it stops
        // there.
        team.delMp(99);
        for (int actions = 1; actions <= 6; ++actions)
            EXPECT_EQ(team.addAction(), actions == 6);
        EXPECT_EQ(team.currentMp(), gain);
    }
}

TEST_F(FightTurns, WavesFollowEachOtherAndABossEndsTheFight) {
    // The raised attack kills in one blow, and targetCS 1 sends the champion to the first enemy,
    // which is the boss in the second wave.
    const auto champion = hero({skill(R"("type":2,"skillRange":1,"targetCS":"1")")});
    boost(*champion, R"("atkV":900)");
    start({champion}, {monster()}, {.fastAndHide = true}, {{monster(R"("isboss":1)"), monster()}});
    battle->runToEnd();
    EXPECT_TRUE(battle->leftWon());
    // These are the fighters of the second wave. The ordinary monster is untouched, since the
    // boss's death ends the fight at once.
    EXPECT_THAT(rightHp(), ElementsAre(0, 1000));
    EXPECT_EQ(right().fixPosition, Vec3(420, -113, -113));
    EXPECT_EQ(right().position(), right().fixPosition);
    EXPECT_EQ(left().state(), RoleStateNames::win);
}

TEST_F(FightTurns, AHiddenFightStopsAtTurnSixtyAndATieLoses) {
    // A skill without damage keeps both sides at full HP, so nothing but the limit on turns can
    // end the fight.
    const int feint = skill("", R"("damageId":0)");
    start({hero({feint})}, {hero({feint})}, {.fastAndHide = true});
    battle->runToEnd();
    EXPECT_EQ(battle->totalRound, 60);
    EXPECT_FALSE(battle->leftWon());

    start();
    // This fight is not hidden and waits for a pick that never comes, so the run gives up at its
    // limit of 1000 and throws instead of looping forever.
    EXPECT_THROW(battle->runToEnd(1000), StateError) << "nobody makes the player's choice";
}

TEST_F(FightTurns, AFightRunToItsEndIsTheFightStepByStep) {
    // Runs of steps that only move the bars, an attack's animation, a rest, a walker, projectiles in flight or the
    // closing countdown are taken together when a fight is run to its end: the same changes must come at the same
    // times, and the bars, the clock, where each fighter stands and where each projectile comes down end where they
    // would, whether anybody watches or not.
    struct Watcher : BattleObserver, FightListener {
        // The watcher is made before start creates the battle, so it keeps the address of the
        // fixture's pointer and looks through it at each event.
        explicit Watcher(const std::unique_ptr<Battle>& battle) : battle(&battle) {}
        void projectileRemoved(const FlyingEffect& projectile) override {
            // Positions are written with three decimals, so that tiny rounding differences between
            // joined and single steps do not count as a change.
            seen.push_back(fmt::format("down at {} ({:.3f}, {:.3f}) {:.3f}", (*battle)->time(), projectile.position().x,
                                       projectile.position().y, projectile.tilt()));
        }
        void hitLanded(Fighter& target, const DelayUseSkill&) override {
            seen.push_back(fmt::format("{} hit at {}", target.frm->fightIndexId, (*battle)->time()));
        }
        void logStateChange(Fighter& fighter, RoleStateNames state) override {
            seen.push_back(fmt::format("{} {} at {}", fighter.frm->fightIndexId, nameOf(state), (*battle)->time()));
        }
        const std::unique_ptr<Battle>* battle;
        std::vector<std::string> seen;
    };
    const auto fight = [&](bool isRunToEnd, bool isWatched) {
        // Each side has a plain striker, a walker and an archer, and two speeds are altered so
        // that the bars do not all fill together.
        const int arrow = skill("", R"("flyEffect":"arrow","flySpeed":700)");
        Wave lefts{hero(), hero({skill(R"("skillRange":1)")}), hero({arrow})};
        Wave rights{hero(), hero({skill(R"("skillRange":2)")}), hero({arrow})};
        boost(*lefts[0], R"("speedV":37)");
        boost(*rights[1], R"("speedV":-40)");
        Watcher watcher(battle);
        // The watcher hears the changes of state in both kinds of fight and becomes the observer
        // just in the watched one. A shortcut that is taken only when nobody looks is therefore
        // checked as well.
        start(std::move(lefts), std::move(rights),
              {.fastAndHide = true, .observer = isWatched ? &watcher : nullptr, .replayCheck = &watcher});
        std::vector<std::string> seen;
        if (isRunToEnd) {
            battle->runToEnd();
        } else {
            while (battle->phase() != Battle::Phase::Over)
                battle->advance();
        }
        for (const Fighters* side : {&battle->leftRoles(), &battle->rightRoles()})
            for (const Fighter* fighter : *side)
                seen.push_back(fmt::format("{} {} ({:.3f}, {:.3f})", fighter->frm->currentPosition,
                                           fighter->frm->currentHp, fighter->position().x, fighter->position().y));
        seen.push_back(fmt::format("at {} after {} turns", battle->time(), battle->totalRound));
        std::ranges::copy(heard, std::back_inserter(seen));
        std::ranges::copy(watcher.seen, std::back_inserter(seen));
        // The results have been copied by now. The battle still points to the local watcher and
        // has to go before it.
        battle.reset();
        return seen;
    };
    for (const bool isWatched : {true, false}) {
        const auto stepped = fight(false, isWatched);
        // Two nearly empty lists would also be equal, so the stepped fight must first prove that
        // it recorded something.
        EXPECT_GT(stepped.size(), 20u);
        EXPECT_EQ(fight(true, isWatched), stepped) << (isWatched ? "watched" : "unwatched");
    }
}

TEST(FightPacing, FramesBecomeWholeSteps) {
    const auto stepsAt = [](float timeScale) {
        // The pacer carries a remainder from frame to frame, so each time scale starts with a
        // fresh one.
        FramePacer pacer;
        std::vector<int> steps;
        std::generate_n(std::back_inserter(steps), 3, [&] { return pacer.stepsInFrame(timeScale); });
        return steps;
    };
    EXPECT_THAT(stepsAt(0.2f), ElementsAre(1, 1, 1));
    EXPECT_THAT(stepsAt(1.5f), ElementsAre(1, 1, 1));
    // Five steps in three frames: what is left of the first frame is carried on and gives the
    // later ones a second step. At the low scales above, a frame still yields one step.
    EXPECT_THAT(stepsAt(3), ElementsAre(1, 2, 2));
    EXPECT_THAT(stepsAt(FramePacer::kHiddenTimeScale), ElementsAre(66, 66, 66));
}

}  // namespace
}  // namespace velmora
