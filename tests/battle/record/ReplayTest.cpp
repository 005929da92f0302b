/*
 * Fights are computed from seeded dice, packed into records and played again from those records,
 * and the two runs must agree on the outcome without a mismatch. Records altered by one byte or
 * cut short must be noticed, and a hand-made log shows how the check treats an entry of the wrong
 * kind. The last test runs two mirrored battles of one online fight, which share choices through
 * queued operations and are compared by their histories of state changes. The teams and choices
 * come from the seed, so a failing seed can be run again by itself.
 */
#include <gmock/gmock.h>

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/record/FightRecord.h"
#include "battle/core/record/OnlineOperations.h"
#include "battle/core/record/ReplayCheck.h"
#include "battle/core/setup/ComputedFight.h"
#include "battle/core/setup/Teams.h"
#include "battle/record/FightDice.h"
#include "driver/SampleFights.h"
#include "support/LogCapture.h"
#include "support/SampleTables.h"

namespace velmora {
namespace {

/// A record does not say which monster was made elite, so these are kinds of fight without one.
constexpr FightType kKinds[] = {FightType::Hero, FightType::Battle, FightType::SkyTower, FightType::GuildBoss};

class RandomFights : public testing::TestWithParam<int> {
protected:
    // The parameter picks a batch: 0 covers seeds 0 to 499 and 3 covers 1500 to 1999.
    static constexpr int kBatch = 500;
};

TEST_P(RandomFights, EndAndReplayWithoutAMismatch) {
    installSampleRules();
    const LogCapture faults(log::Level::Warning);
    for (int seed = GetParam() * kBatch; seed < (GetParam() + 1) * kBatch && !HasFailure(); ++seed) {
        Dice dice(seed);
        const int level = 5 + dice.below(70);
        const std::string left = dice.party(level);
        const std::string right = seed % 3 == 0 ? dice.party(level) : dice.monsters(level);
        SCOPED_TRACE(fmt::format("seed {}: {} against {}", seed, left, right));
        BattleSetup setup{sampleTeam(left, true), sampleTeam(right, false), seed, dice.oneOf(kKinds)};
        if (seed % 5 == 0) setup.teamLeft->addBuffs = {dice.oneOf(tables().addBuffDic.rows())->id};
        if (seed % 7 == 0) setup.ftype = FightType::MineRob, setup.fastAndHide = true;

        // Seed 8 is computed for being even and seed 21 for being hidden; seed 9 is played by
        // hand, with choices drawn from the same dice.
        const ComputedFight fight = seed % 2 == 0 || setup.fastAndHide ? computeFight(setup) : playByHand(setup, dice);
        const ReplayReport replay = checkRecord(fight.record);
        EXPECT_EQ(replay.mismatches, 0);
        EXPECT_EQ(replay.result, FightOutcome{fight.leftWon});
        EXPECT_THAT(faults.messages(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Replay, RandomFights, testing::Range(0, 4));

TEST(Replay, AChangedOrCutRecordIsFoundOut) {
    const FightPlan plan = sampleFight("1001,1002,2001", "1005,1006,3002");
    const std::string entries = FightRecord::unpack(computeFight({plan.teamLeft, plan.teamRight, 1}).record);
    EXPECT_EQ(checkRecord(FightRecord::pack(entries)).mismatches, 0);

    std::string otherSeed = entries;
    ++otherSeed[1];
    EXPECT_GT(checkRecord(FightRecord::pack(otherSeed)).mismatches, 0);

    // The record ends with a state change of seven bytes and the result of two.
    std::string otherRound = entries;
    // The last nine bytes are the state change and the result, so size - 7 is the third byte of
    // the change. The result stays intact and exactly one entry differs.
    ++otherRound[entries.size() - 7];
    EXPECT_EQ(checkRecord(FightRecord::pack(otherRound)).mismatches, 1);
    // Cutting nine bytes removes the result too, so the check reports none instead of guessing a
    // winner.
    EXPECT_EQ(checkRecord(FightRecord::pack(entries.substr(0, entries.size() - 9))).result, std::nullopt);
}

TEST(Replay, ACheckpointHoldsTheCheckUntilItIsTaken) {
    const FightPlan plan = sampleFight("1001", "m1");
    FightLogs logs = FightRecord::readFightLog(computeFight({plan.teamLeft, plan.teamRight, 1}).record);
    FightLogRecordFightRolePosition bars;
    bars.position.set(11, 500);
    logs.insert(logs.begin() + 4, {FightLogRandomVi{10, 4}, FightLogRandomVf{10, 0.5f}, bars});
    ReplayCheck check(std::move(logs));
    Battle battle(check.setup());
    const LogCapture lines(log::Level::Warning);
    battle.placeFighters();

    const FightRoleModel& hero = *battle.leftRoles()[0]->frm;
    // The next entry is an integer, so asking for a float is reported and leaves the entry in
    // place. The integer call then compares 4 with 5 and moves on, and the second float call
    // matches 0.5 without a message.
    check.doOneRandomfFightLog(hero, 0.5f);
    check.doOneRandomiFightLog(hero, 5);
    check.doOneRandomfFightLog(hero, 0.5f);
    check.doPositionFightLog(battle);
    EXPECT_THAT(lines.messages(), testing::ElementsAre("wrong log tyep", "not random f", "randomf : 10-4 now: 10-5",
                                                       "currentPostion Not Same,log:500 now:0"));
    // The recorded 500 is taken over after the difference is reported, so the replay goes on from
    // the record's position.
    EXPECT_EQ(battle.rightRoles()[0]->frm->currentPosition, 500);
}

/// One player's end of an online fight.
struct RoomSeat : FightListener {
    RoomSeat(const std::string& first, const std::string& second, bool isSecond, int seed) {
        auto own = sampleTeam(first, !isSecond), rival = sampleTeam(second, isSecond);
        // Numbers are given in room order before the swap, so a fighter has the same index at both
        // ends although its side differs. Operations and histories name fighters by that index.
        numberFighters(*own, *rival);
        if (isSecond) std::swap(own, rival);
        battle.emplace(BattleSetup{.teamLeft = own,
                                   .teamRight = rival,
                                   .seed = seed,
                                   .isOnLine = true,
                                   .mirrored = isSecond,
                                   .recorder = this});
    }

    void logStateChange(RoleStateMachine& fighter, RoleStateNames state) override {
        const bool isEntrance = state == RoleStateNames::running || state == RoleStateNames::looping;
        if (!isEntrance) history.emplace_back(fighter.frm->fightIndexId, state, fighter.frm->currentHp);
    }

    std::optional<Battle> battle;
    OnlineOperations operations;
    std::vector<std::tuple<int, RoleStateNames, double>> history;
};

TEST(OnlineFight, BothEndsComputeTheSameFightThoughEachIsOnTheLeft) {
    installSampleRules();
    for (int seed = 0; seed < 150 && !HasFailure(); ++seed) {
        Dice dice(seed);
        const std::string first = dice.party(30);
        const std::string second = seed % 3 == 0 ? first : dice.party(30);
        SCOPED_TRACE(fmt::format("seed {}: {} against {}", seed, first, second));
        RoomSeat seats[] = {{first, second, false, seed}, {first, second, true, seed}};
        const auto isOver = [](const RoomSeat& seat) { return seat.battle->phase() == Battle::Phase::Over; };

        for (int steps = 0; steps < Battle::kStepLimit && !std::ranges::all_of(seats, isOver); ++steps) {
            // The ends are stepped in random order, so one may run ahead of the other, as over a
            // network.
            RoomSeat& seat = seats[dice.below(2)];
            seat.operations.updateOp(*seat.battle);
            seat.battle->advance();
            RoleStateMachine* actor = seat.battle->isOfferingSkills() ? seat.battle->model.waitingfor() : nullptr;
            // An end chooses just for its own side, which is its left; on a rival's turn it goes
            // on stepping until the operation arrives.
            if (!actor || !actor->frm->isLeft) continue;
            seat.battle->closeChoice();
            const auto [skill, target] = dice.choiceFor(*actor);
            const JsonData op = JsonData::object({{"from", actor->frm->fightIndexId},
                                                  {"to", target->frm->fightIndexId},
                                                  {"skillId", skill->id()},
                                                  {"round", actor->frm->currentRound},
                                                  {"seed", steps}});
            for (RoomSeat& each : seats)
                each.operations.add(op);
        }
        ASSERT_TRUE(std::ranges::all_of(seats, isOver));
        EXPECT_TRUE(seats[0].history == seats[1].history);
        // Each end sees itself on the left, so the same winner is left at one and right at the
        // other.
        EXPECT_NE(seats[0].battle->leftWon(), seats[1].battle->leftWon());
    }
}

}  // namespace
}  // namespace velmora
