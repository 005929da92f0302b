#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/setup/ComputedFight.h"
#include "battle/record/FightDice.h"
#include "battle/scene/service/BRAVNAutoFight.h"
#include "campaign/MonsterSlots.h"
#include "driver/SampleFights.h"
#include "foundation/config/rows/FighterRows.h"
#include "lineup/LentFighter.h"
#include "platform/base/Encodings.h"
#include "platform/base/Text.h"
#include "support/SampleTables.h"

namespace velmora {
namespace {

// Making the fight faster must leave every record as it was, byte for byte. A thousand seeded fights of every kind,
// with scripts, lent heroes and the player's choices, are fought again and held against the records that they gave
// when they were stored: each by its digest, and the first of each kind whole. They are fought with the tables and
// the two players stored beside them, so that the sample data may change; the scripts and the animation lengths are
// the tree's own. After a deliberate change of the rules, run the test once with VELMORA_RERECORD=1.

constexpr int kFights = 1000;
constexpr const char* kKinds[] = {"campaign", "tower", "arena", "mine", "guild-boss"};
constexpr int kKindCount = int(std::size(kKinds));
constexpr std::size_t kFullWave = 5;

std::filesystem::path stored(const std::string& name) {
    return folders::project() / "tests/fixtures/records/corpus" / name;
}

/// What a friend's record holds of the units that it lends, taken from a player of a fight job.
JsonData lenderOf(const JsonData& player, bool isStranger) {
    JsonData lender = JsonData::object({{"user", player["userInfo"]}});
    lender.set("roleData", JsonData::object({{"firstRole", player["role"]},
                                             {"equips", player["equips"]},
                                             {"skills", player["skills"]},
                                             {"heros", player["heros"]},
                                             {"runes", player["runes"]}}));
    if (isStranger) lender.set("stranger", 1);
    return lender;
}

/// Sometimes a friend's main character or hero joins the left side.
void maybeLend(TeamModel& team, Dice& dice, const JsonData& players) {
    if (dice.below(3) != 0 || team.fightRoles.size() >= kFullWave) return;
    const JsonData player = players[dice.below(2)];
    const int heroType =
        dice.below(3) == 0 ? 0 : player["heros"][dice.below(player["heros"].Count())]["heroType"].toInt();
    team.fightRoles.push_back(lentFighter(lenderOf(player, dice.below(2) == 0), heroType));
}

/// A player of the job, with a line-up of theirs in a new order and some first skills of their own.
std::shared_ptr<TeamModel> playerTeam(Dice& dice, const JsonData& players, bool isLeft) {
    JsonData player = JsonMapper::ToObject(players[dice.below(2)].ToJson());
    std::vector<std::string> units{"0"}, firstSkills;
    for (const JsonData& hero : player["heros"].elements())
        units.push_back(std::to_string(hero["heroType"].toInt()));
    for (std::size_t place = units.size() - 1; place > 0; --place)
        std::swap(units[place], units[std::size_t(dice.below(place + 1))]);
    units.resize(1 + std::size_t(dice.below(units.size())));
    for (std::size_t place = 0; place < units.size(); ++place)
        firstSkills.push_back(std::to_string(dice.below(3)));
    player.set("defence", text::join(units, ",") + ";" + text::join(firstSkills, ","));
    return BRAVNAutoFight::readTeamModel(player, isLeft);
}

/// A guild's boss with its escort, as the boss's monster group places them.
std::shared_ptr<TeamModel> bossTeam(Dice& dice) {
    auto team = std::make_shared<TeamModel>();
    const auto group = dice.oneOf(tables().monsterGroupDic.rows());
    for (const MonsterSlot& slot : monsterSlots(group->monsterId, group->levels)) {
        const auto& monster = team->fightRoles.emplace_back(std::make_shared<FightRoleModel>());
        monster->initMonster(tables().monsterDic.at(slot.id), slot.level);
        monster->isLeft = false;
    }
    return team;
}

/// A climb goes on with the health that the fighters of both sides kept from the floors before.
void carryOverHealth(TeamModel& team, Dice& dice) {
    for (const auto& fighter : team.fightRoles)
        fighter->initHp = float(1 + dice.below(10)) / 10;
}

ComputedFight foughtOrPlayed(BattleSetup setup, Dice& dice) {
    return dice.below(2) == 0 ? computeFight(std::move(setup)) : playByHand(std::move(setup), dice);
}

ComputedFight fight(int seed, const JsonData& players) {
    Dice dice(seed);
    const int level = 5 + dice.below(70);
    const auto party = [&] {
        auto team = sampleTeam(dice.party(level), true);
        maybeLend(*team, dice, players);
        return team;
    };
    switch (seed % kKindCount) {
        case 0: {
            BattleSetup setup{party(), sampleTeam(dice.monsters(level), false), seed, FightType::Main};
            if (dice.below(3) == 0) setup.teamLeft->addBuffs = {dice.oneOf(tables().addBuffDic.rows())->id};
            return foughtOrPlayed(std::move(setup), dice);
        }
        case 1: {
            BattleSetup setup{party(), sampleTeam(dice.party(level), false), seed, FightType::SkyTower};
            carryOverHealth(*setup.teamLeft, dice);
            carryOverHealth(*setup.teamRight, dice);
            setup.teamLeft->initMp = dice.below(TeamModel::MAX_MP_BAR);
            return foughtOrPlayed(std::move(setup), dice);
        }
        case 2: {
            BattleSetup setup{playerTeam(dice, players, true), playerTeam(dice, players, false), seed,
                              FightType::Battle};
            return foughtOrPlayed(std::move(setup), dice);
        }
        case 3: {
            BattleSetup setup{playerTeam(dice, players, true), playerTeam(dice, players, false), seed,
                              FightType::MineRob};
            setup.fastAndHide = true;
            return computeFight(std::move(setup));
        }
        default: return foughtOrPlayed({party(), bossTeam(dice), seed, FightType::GuildBoss}, dice);
    }
}

std::string digestLine(int seed, const ComputedFight& fought) {
    return fmt::format("{} {} {} {}\n", seed, kKinds[seed % kKindCount], fought.record.size(), md5Hex(fought.record));
}

void installStoredRules() {
    installSampleRules();
    for (const auto& [table, rows] : JsonMapper::ToObject(gunzip(files::read(stored("tables.json.gz")))).members())
        tables().install(table, rows);
}

void recordAfresh() {
    installSampleRules();
    JsonData frozen = JsonData::object();
    for (const auto& file : std::filesystem::directory_iterator(sampleTableFolder()))
        frozen.set(file.path().stem().string(), JsonMapper::ToObject(files::read(file.path())));
    std::filesystem::create_directories(stored(""));
    files::write(stored("tables.json.gz"), gzip(frozen.ToJson()));
    const JsonData job = JsonMapper::ToObject(files::read(folders::project() / "tests/fixtures/fight_job.json"));
    files::write(stored("players.json"), job["info"].ToJson());

    installStoredRules();
    const JsonData players = JsonMapper::ToObject(files::read(stored("players.json")));
    std::string digests;
    for (int seed = 0; seed < kFights; ++seed) {
        const ComputedFight fought = fight(seed, players);
        digests += digestLine(seed, fought);
        if (seed < kKindCount) files::write(stored(kKinds[seed]), fought.record);
    }
    files::write(stored("digests"), digests);
}

/// Where two records first part, once unpacked, for a report that says which entry changed.
std::string whereTheyPart(const std::string& stored, const std::string& fought) {
    const std::string before = FightRecord::unpack(stored), after = FightRecord::unpack(fought);
    const auto [was, is] = std::ranges::mismatch(before, after);
    return fmt::format("{} and {} bytes unpacked, first apart at byte {}", before.size(), after.size(),
                       was - before.begin());
}

TEST(RecordCorpus, EveryFightGivesItsStoredRecord) {
    if (std::getenv("VELMORA_RERECORD")) return recordAfresh();

    installStoredRules();
    const JsonData players = JsonMapper::ToObject(files::read(stored("players.json")));
    std::istringstream digests(files::read(stored("digests")));
    int changed = 0;
    for (int seed = 0; seed < kFights; ++seed) {
        std::string line;
        ASSERT_TRUE(std::getline(digests, line)) << "the stored digests end before fight " << seed;
        const ComputedFight fought = fight(seed, players);
        if (digestLine(seed, fought) == line + '\n') continue;
        ++changed;
        ADD_FAILURE() << "fight " << seed << " gave another record than " << line;
        if (seed < kKindCount) ADD_FAILURE() << whereTheyPart(files::read(stored(kKinds[seed])), fought.record);
    }
    EXPECT_EQ(changed, 0) << "of " << kFights << " fights";
}

}  // namespace
}  // namespace velmora
