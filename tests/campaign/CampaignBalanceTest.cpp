#include <gtest/gtest.h>

#include "battle/core/model/TeamModel.h"
#include "battle/core/setup/ComputedFight.h"
#include "campaign/DungeonController.h"
#include "driver/SampleFights.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "support/SampleTables.h"

namespace velmora {
namespace {

constexpr int kSeeds = 6;
constexpr int kLevelCap = 20;
constexpr std::size_t kPartySize = 5;

/// Fights every stage once, takes the first who join, and never improves anybody.
class Party {
public:
    std::string lineUp() const {
        std::vector<std::string> fighters;
        for (const auto& [name, experience] : members_)
            fighters.push_back(fmt::format("{}@{}", name, levelAt(experience)));
        return text::join(fighters, ",");
    }

    /// That of the main character, who has fought every fight.
    int level() const { return levelAt(members_.front().second); }

    void win(const config_dungeon& stage) {
        for (const JsonData& recruit : recruits_[std::to_string(stage.id)].elements())
            if (members_.size() < kPartySize) members_.emplace_back(recruit.toText(), 0);
        for (auto& member : members_)
            member.second += heroExperienceOf(stage);
    }

private:
    static int levelAt(int experience) {
        int level = 1;
        while (level < kLevelCap && tables().levelDic.at(level + 1)->heroExp <= experience)
            ++level;
        return level;
    }

    /// It is the last entry of a stage's drop rule.
    int heroExperienceOf(const config_dungeon& stage) const {
        for (const JsonData& rule : drops_.elements())
            if (rule["id"].toText() == stage.dropId)
                return parseInt(text::split(rule["minCount"].toText(), ',').back());
        return 0;
    }

    std::vector<std::pair<std::string, int>> members_{{"blade", 0}};
    JsonData recruits_ = JsonMapper::ToObject(tables().constant("stageRecruits"));
    JsonData drops_ = JsonMapper::ToObject(files::read(sampleTableFolder() / "config_drop.json"));
};

int winsAgainst(const config_dungeon& stage, const Party& party) {
    int wins = 0;
    for (int seed = 1; seed <= kSeeds; ++seed)
        wins += computeFight({.teamLeft = sampleTeam(party.lineUp(), true),
                              .teamRight = DungeonController::buildEnemyTeam(stage),
                              .seed = seed})
                    .leftWon;
    return wins;
}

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
            EXPECT_GE(winsAgainst(stage, party), chapter == 1001 ? kSeeds : kSeeds / 2)
                << id << " with " << party.lineUp();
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
        for (const int id : previous)
            EXPECT_GE(winsAgainst(*tables().dungeonDic.at(id), party), 1) << id << " with " << party.lineUp();

        const std::vector<int> hard = stagesIn(tables().chapterDic.at(chapter)->dungeonHard);
        EXPECT_GE(winsAgainst(*tables().dungeonDic.at(hard.front()), party), kSeeds / 2) << hard.front();
        int wins = 0;
        for (const int id : hard)
            wins += winsAgainst(*tables().dungeonDic.at(id), party);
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
        if (chapter->tag != 1) continue;
        for (const int id : stagesIn(chapter->dungeon)) {
            const config_dungeon& stage = *tables().dungeonDic.at(id);
            const int opensAt = parseInt(text::split(stage.openCondition, '_').back());
            Party grown = party;
            for (auto step = next; grown.level() < opensAt && step != normal.end(); ++step)
                grown.win(*tables().dungeonDic.at(*step));
            const int won = winsAgainst(stage, grown);
            EXPECT_GE(won, kSeeds / 2) << id << " with " << grown.lineUp();
        }
    }
}

}  // namespace
}  // namespace velmora
