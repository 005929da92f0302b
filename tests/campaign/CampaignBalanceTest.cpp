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

TEST(CampaignBalance, TheFirstChapterIsAlwaysWonAndTheOthersMostly) {
    installSampleRules();
    Party party;
    for (const int chapter : {1001, 1002, 1003}) {
        for (const std::string& id : text::split(tables().chapterDic.at(chapter)->dungeon, ',')) {
            const config_dungeon& stage = *tables().dungeonDic.at(parseInt(id));
            int wins = 0;
            for (int seed = 1; seed <= kSeeds; ++seed) {
                const ComputedFight fight = computeFight({.teamLeft = sampleTeam(party.lineUp(), true),
                                                          .teamRight = DungeonController::buildEnemyTeam(stage),
                                                          .seed = seed});
                wins += fight.leftWon;
            }
            EXPECT_GE(wins, chapter == 1001 ? kSeeds : kSeeds / 2) << id << " with " << party.lineUp();
            party.win(stage);
        }
    }
}

}  // namespace
}  // namespace velmora
