#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "support/SampleTables.h"

namespace velmora {

/// A player who fights every stage of the campaign once, takes the first who join, and never improves anybody.
class Party {
public:
    static constexpr int kLevelCap = 20;
    static constexpr std::size_t kPartySize = 5;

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
            join(recruit.toText());
        // The lesson after the first stage summons the first two.
        if (stage.id == kFirstStage)
            for (const char* row : {"1", "4"})
                join(summoned_[row].toText());
        for (auto& member : members_)
            member.second += heroExperienceOf(stage);
    }

private:
    static constexpr int kFirstStage = 1011;

    void join(const std::string& hero) {
        if (members_.size() < kPartySize) members_.emplace_back(hero, 0);
    }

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
    JsonData summoned_ = JsonMapper::ToObject(tables().constant("firstSummons"));
    JsonData drops_ = JsonMapper::ToObject(files::read(sampleTableFolder() / "config_drop.json"));
};

}  // namespace velmora
