#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "equipment/SortCompare.h"
#include "foundation/config/rows/SkillRows.h"
#include "foundation/json/JsonMapper.h"
#include "heroes/RoleMercenaryAwards.h"
#include "heroes/RoleMercenaryPages.h"
#include "player/records/UserHeroVO.h"

namespace velmora {
namespace {

struct Strength {
    int evolveLv, breakThrough, score;
    double star;
};

UserHeroVO heroOf(int type, Strength strength) {
    UserHeroVO hero;
    hero.heroType = type;
    hero.evolveLv = strength.evolveLv;
    hero.breakThrough = strength.breakThrough;
    hero.score = strength.score;
    hero.star = strength.star;
    return hero;
}

TEST(HeroOrder, TheStrongestComeFirstAndABrokenStarValueLast) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const std::vector<UserHeroVO> heroes{
        heroOf(1, {2, 0, 900, 5}),   heroOf(2, {3, 0, 100, 1}), heroOf(3, {2, 1, 100, 1}), heroOf(4, {2, 0, 900, kNaN}),
        heroOf(5, {2, 0, 900, 4.5}), heroOf(6, {2, 0, 500, 5}), heroOf(7, {2, 0, 900, 5}),
    };
    std::vector<UserHeroVO> sorted = heroes;
    std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return SortCompare::CompareHero(a, b) < 0; });
    std::vector<int> order;
    for (const UserHeroVO& hero : sorted)
        order.push_back(hero.heroType);
    // Grade, then break-throughs, then power, then stars; equals keep their order.
    EXPECT_EQ(order, (std::vector{2, 3, 1, 7, 5, 4, 6}));
    EXPECT_EQ(SortCompare::CompareHero(heroes[3], heroes[3]), 0);
}

TEST(HeroLevelUp, AStepEatsOneItemUntilTwentyAreEatenThenOneMoreForEveryTen) {
    const std::pair<std::pair<int, int>, int> kCases[] = {
        {{0, 100}, 1}, {{19, 100}, 1}, {{20, 100}, 2}, {{29, 100}, 2}, {{30, 100}, 3}, {{95, 100}, 9}, {{95, 4}, 4}};
    for (const auto& [input, expected] : kCases)
        EXPECT_EQ(HeroLevelUpPage::itemsPerStep(input.first, input.second), expected)
            << input.first << " eaten, " << input.second << " held";
}

TEST(HeroSendBack, TheCostRoundsItsStepsToTheEvenNeighbour) {
    const std::pair<std::array<int, 3>, int> kCases[] = {{{10, 0, 1}, 2}, {{10, 0, 3}, 2}, {{15, 0, 0}, 2},
                                                         {{25, 0, 0}, 2}, {{34, 2, 3}, 7}, {{100, 6, 15}, 24}};
    for (const auto& [growth, steps] : kCases)
        EXPECT_EQ(HeroSendBackPanel::cost(growth[0], growth[1], growth[2]), steps) << growth[0];
}

TEST(EvolveGifts, TheDayIsTheOneToClaimElseTheLastClaimed) {
    const std::pair<const char*, int> kCases[] = {{R"({"able": "3", "finish": "0,1,2"})", 3},
                                                  {R"({"able": "", "finish": "0,2,x"})", 2},
                                                  {R"({"able": "", "finish": ""})", 0},
                                                  {R"({"able": "soon", "finish": "4"})", 0}};
    for (const auto& [track, day] : kCases)
        EXPECT_EQ(RoleMercenaryAwards::currentDay(JsonMapper::ToObject(track)), day) << track;
}

TEST(HeroSkills, TheLevelsReachedAreWhiteAndThoseToComeGold) {
    config_skill skill;
    skill.id = 1;
    skill.cd = 2;
    skill._str = R"({"skill_desc": "Strikes.", "skill_level": [{"level": 2, "desc": "A"}, {"level": 5, "desc": "B"}]})";
    const auto words = HeroSkillsPage::describe(skill, 4);
    ASSERT_TRUE(words);
    EXPECT_TRUE(words->hasLevels);
    EXPECT_THAT(words->plain, testing::StartsWith("Strikes."));
    EXPECT_THAT(words->plain, testing::HasSubstr("UI_trun_cooldown"));
    EXPECT_THAT(words->full, testing::HasSubstr("[ffffff]UI_role_level : A\n[-][c8a967]UI_role_level : B[-]"));

    skill._str = R"({"skill_level": []})";
    EXPECT_THAT(HeroSkillsPage::describe(skill, 1)->plain, testing::HasSubstr("这个技能的配置出错啦"));
    skill._str = R"({"skill_desc": "Strikes)";
    EXPECT_FALSE(HeroSkillsPage::describe(skill, 1));
    skill._str = R"({"skill_desc": "Strikes.", "cd": 1e99999})";
    EXPECT_FALSE(HeroSkillsPage::describe(skill, 1)) << "a number that does not read spoils the words too";
}

}  // namespace
}  // namespace velmora
