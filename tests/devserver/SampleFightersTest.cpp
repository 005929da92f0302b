/*
 * Plays whole fights between sample teams through computeFight and checks how the sample tables
 * balance them: plain monsters lose, parties beat bosses, and no hero tips the result alone. The
 * helpers turn names and levels into the text that sampleTeam reads, and a seed goes along with
 * both teams. The fixture sets the data folder, language, tables and script reader before a test
 * body runs, and afterwards the captured log must be empty.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "battle/core/BattleObserver.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/BufferModel.h"
#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/FightSkillModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/setup/ComputedFight.h"
#include "driver/SampleFights.h"
#include "foundation/text/Lan.h"
#include "net/content/DynamicScript.h"
#include "platform/engine/Folders.h"
#include "platform/script/ScriptManager.h"
#include "support/LogCapture.h"
#include "support/SampleTables.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

constexpr int kPlain = 0, kBoss = 1;
constexpr int kOpeningBoss = 65;

/// Fights with the sample tables and the built-in scripts, in which nothing may be logged.
class SampleFighters : public testing::Test {
protected:
    // The members are built before this body runs, so log_ already exists while the tables are
    // installed, and a message from the set-up fails the test too.
    SampleFighters() {
        folders::setData(data_.path());
        Lan::instance().setLan("en_US");
        installSampleTables();
        ScriptManager::instance().reader = &DynamicScript::ReadLuaFile;
    }
    void TearDown() override { EXPECT_EQ(log_.messages(), std::vector<std::string>()); }

    static ComputedFight fight(const std::string& left, const std::string& right, int seed,
                               BattleObserver* observer = nullptr) {
        return computeFight({.teamLeft = sampleTeam(left, true),
                             .teamRight = sampleTeam(right, false),
                             .seed = seed,
                             .observer = observer});
    }

    // NoHeroDecidesAFightByItself takes ten names from this list, so heroDic must hold at least
    // seven rows besides the three fixed names.
    static std::vector<std::string> heroes() {
        std::vector<std::string> names{"blade", "staff", "bow"};
        for (const auto& hero : tables().heroDic.rows())
            names.push_back(std::to_string(hero->id));
        return names;
    }

    // The names blade and 2001 at level 20 become "blade@20,2001@20".
    static std::string lineUp(std::span<const std::string> names, int level) {
        std::string text;
        for (const std::string& name : names)
            text += fmt::format("{}{}@{}", text.empty() ? "" : ",", name, level);
        return text;
    }

    /// The heroes in a new order, which is the same on every platform.
    std::vector<std::string> shuffledHeroes() {
        // Swaps from the end down with the generator's raw numbers: the standard fixes what
        // std::mt19937 yields, while std::shuffle may differ between libraries. random_ runs on
        // from call to call, so the order changes within a test, but a new fixture starts from
        // seed 1 again.
        std::vector<std::string> names = heroes();
        for (std::size_t left = names.size(); left > 1; --left)
            std::swap(names[left - 1], names[random_() % left]);
        return names;
    }

private:
    TemporaryFolder data_;
    LogCapture log_;
    std::mt19937 random_{1};
};

TEST_F(SampleFighters, APlainMonsterLosesToAnyHeroOfItsLevel) {
    for (const auto& monster : tables().monsterDic.rows()) {
        if (monster->isboss != kPlain) continue;
        for (const std::string& hero : heroes())
            for (const int level : {1, 30})
                EXPECT_TRUE(fight(lineUp({&hero, 1}, level), fmt::format("m{}@{}", monster->id, level), level).leftWon)
                    << hero << " against " << monster->id << " at level " << level;
    }
}

TEST_F(SampleFighters, APartyBeatsElitesAndBossesButOneHeroNoBoss) {
    constexpr int kTries = 20, kLevel = 20;
    for (const auto& monster : tables().monsterDic.rows()) {
        if (monster->isboss == kPlain || monster->id == kOpeningBoss) continue;
        const std::string foes = fmt::format("m1@{1},m{0}@{1},m8@{1}", monster->id, kLevel);
        int loneWins = 0, partyWins = 0;
        for (int seed = 1; seed <= kTries; ++seed) {
            // The lone hero is the first of the same five and fights under the same seed, so both
            // counts rest on the same shuffles.
            const std::vector<std::string> names = shuffledHeroes();
            loneWins += fight(lineUp({names.data(), 1}, kLevel), foes, seed).leftWon;
            partyWins += fight(lineUp({names.data(), 5}, kLevel), foes, seed).leftWon;
        }
        // A monster that is neither plain nor kBoss may lose to a lone hero, but the party must
        // win at least 15 of the 20 fights against it as well.
        EXPECT_TRUE(monster->isboss != kBoss || loneWins == 0) << monster->id;
        EXPECT_GE(partyWins, kTries * 3 / 4) << monster->id;
    }
}

TEST_F(SampleFighters, NoHeroDecidesAFightByItself) {
    constexpr int kFights = 1000, kLevel = 20;
    constexpr std::size_t kParty = 5;
    struct Tally {
        int fights = 0, wins = 0;
    };
    std::map<std::string, Tally> tallies;
    for (int seed = 1; seed <= kFights; ++seed) {
        const std::vector<std::string> names = shuffledHeroes();
        const ComputedFight result =
            fight(lineUp({&names[0], kParty}, kLevel), lineUp({&names[kParty], kParty}, kLevel), seed);
        // Places 0 to 4 are the left team, 5 to 9 the right. At place 7 the bracket is false, so
        // when the left lost, false == false counts a win for that hero.
        for (std::size_t place = 0; place < 2 * kParty; ++place) {
            ++tallies[names[place]].fights;
            tallies[names[place]].wins += result.leftWon == (place < kParty);
        }
    }
    for (const auto& [hero, tally] : tallies) {
        // Rates from 0.3 to 0.7 pass. The divisor is never zero, as a hero enters the map by being
        // counted in a fight.
        EXPECT_NEAR(double(tally.wins) / tally.fights, 0.5, 0.2) << hero;
    }
}

TEST_F(SampleFighters, EvenHealersOfTheHighestLevelsComeToAnEnd) {
    for (const char* right : {"3014@93", "1007@93", "m23@93,m26@93"})
        EXPECT_LT(fight("2001@93", right, 1).turns, 400) << right;
}

TEST_F(SampleFighters, TheScriptsSteerTheMainCharacterAndMeasureFury) {
    struct FirstSkill : BattleObserver {
        void stateEntered(Fighter& fighter, RoleStateNames state) override {
            // Once id is set, later skills of the left side no longer change it.
            if (state == RoleStateNames::skillAttack && fighter.frm->isLeft && !id) id = fighter.frm->selectSkill->id();
        }
        int id = 0;
    } againstOne, againstThree;
    fight("staff", "m1", 1, &againstOne);
    fight("staff", "m1,m1,m1", 1, &againstThree);
    EXPECT_EQ(againstOne.id, 100032);
    EXPECT_EQ(againstThree.id, 100033);

    const auto drake = sampleTeam("m42", false)->fightRoles.front();
    // Health is lowered before the buff is added, so that the script sees a fighter at 40 percent
    // when the expected text is worked out.
    drake->currentHp = drake->hpMax() * 0.4;
    drake->addBuffById("14016");
    EXPECT_EQ(drake->buffers().back()->specialAction(), "45_0.30");
}

}  // namespace
}  // namespace velmora
