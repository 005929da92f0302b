/*
 * Plays the campaign's stages as computed fights, without a screen, to check how hard they are for
 * a party that has come so far. A Party grows with each stage it is told it has won, and
 * winsAgainst() counts its victories over a fixed set of seeds. The seeds do not change between
 * runs, so a failure points to the rules or tables.
 */
#include <gtest/gtest.h>

#include "battle/core/setup/ComputedFight.h"
#include "campaign/DungeonController.h"
#include "driver/SampleFights.h"
#include "foundation/config/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "support/CampaignParty.h"

namespace velmora {
namespace {

// Fights per stage. Half of them, 3, is the bar for a stage that should be won mostly.
constexpr int kSeeds = 6;

// Returns 0 to kSeeds. Both teams are built anew for each seed, so no damage carries over from one
// fight to the next.
int winsAgainst(const config_dungeon& stage, const Party& party) {
    int wins = 0;
    for (int seed = 1; seed <= kSeeds; ++seed)
        wins += computeFight({.teamLeft = sampleTeam(party.lineUp(), true),
                              .teamRight = DungeonController::buildEnemyTeam(stage),
                              .seed = seed})
                    .leftWon;
    return wins;
}

// Turns a list from the tables into numbers, in its order: "1014,1015" gives 1014 and 1015.
std::vector<int> stagesIn(const std::string& list) {
    std::vector<int> ids;
    for (const std::string& id : text::split(list, ','))
        ids.push_back(parseInt(id));
    return ids;
}

TEST(CampaignBalance, TheFirstChapterIsAlwaysWonAndTheOthersMostly) {
    installSampleRules();
    Party party;
    for (const int chapter : {1001, 1002, 1003}) {
        for (const std::string& id : text::split(tables().chapterDic.at(chapter)->dungeon, ',')) {
            const config_dungeon& stage = *tables().dungeonDic.at(parseInt(id));
            // The first chapter needs 6 wins of 6, the others 3 of 6.
            EXPECT_GE(winsAgainst(stage, party), chapter == 1001 ? kSeeds : kSeeds / 2)
                << id << " with " << party.lineUp();
            // The party grows whether or not the fights above were won, so one stage that is too
            // hard does not weaken it for the later ones.
            party.win(stage);
        }
    }
}

/// A chapter's hard track asks more than the party that has just cleared the chapter's normal one, and no more than
/// the party that has cleared the next chapter.
TEST(CampaignBalance, AHardTrackIsForThePartyThatHasMovedOn) {
    installSampleRules();
    Party party;
    std::vector<int> previous;
    for (const int chapter : {1001, 1002, 1003}) {
        for (const int id : stagesIn(tables().chapterDic.at(chapter)->dungeon))
            party.win(*tables().dungeonDic.at(id));
        // Checks the hard track of the chapter before, now that the party has cleared one more. In
        // the first round the list is empty.
        for (const int id : previous)
            EXPECT_GE(winsAgainst(*tables().dungeonDic.at(id), party), 1) << id << " with " << party.lineUp();

        const std::vector<int> hard = stagesIn(tables().chapterDic.at(chapter)->dungeonHard);
        EXPECT_GE(winsAgainst(*tables().dungeonDic.at(hard.front()), party), kSeeds / 2) << hard.front();
        int wins = 0;
        for (const int id : hard)
            wins += winsAgainst(*tables().dungeonDic.at(id), party);
        // The first hard stage has to be within reach, but not the whole track without a loss:
        // with 5 stages the sum has to stay below 30.
        EXPECT_LT(wins, kSeeds * std::ssize(hard)) << chapter << " with " << party.lineUp();
        previous = hard;
    }
}

/// An activity stage opens at a level, and a party that has come so far along the campaign wins it mostly.
TEST(CampaignBalance, AnActivityStageIsWonMostlyWhenItOpens) {
    installSampleRules();
    Party party;
    std::vector<int> normal;
    for (const int chapter : {1001, 1002, 1003})
        std::ranges::copy(stagesIn(tables().chapterDic.at(chapter)->dungeon), std::back_inserter(normal));
    auto next = normal.begin();
    for (const auto& chapter : tables().chapterDic.rows()) {
        // Rows with another tag are not activity chapters and are passed over.
        if (chapter->tag != 1) continue;
        for (const int id : stagesIn(chapter->dungeon)) {
            const config_dungeon& stage = *tables().dungeonDic.at(id);
            // The level is the last part of the condition, so one ending in "_12" opens at level
            // 12.
            const int opensAt = parseInt(text::split(stage.openCondition, '_').back());
            Party grown = party;
            // Each stage gets its own copy, which wins campaign stages from the first one on until
            // its level is reached. If the three chapters run out before that, it fights at the
            // level it has.
            for (auto step = next; grown.level() < opensAt && step != normal.end(); ++step)
                grown.win(*tables().dungeonDic.at(*step));
            const int won = winsAgainst(stage, grown);
            EXPECT_GE(won, kSeeds / 2) << id << " with " << grown.lineUp();
        }
    }
}

}  // namespace
}  // namespace velmora
