#include "battle/scene/FightTutorial.h"
#include "battle/scene/flow/FightPreferences.h"
#include "foundation/text/Lan.h"
#include "support/FightJourney.h"

namespace velmora {
namespace {

constexpr double kWholeFight = 600;

/// The lessons that a fight gives on a first visit, each in a fight of its own.
class FightLessons : public FightJourney {
protected:
    void firstVisitTo(int dungeon, std::string_view left, std::string_view right, FightType type = FightType::Main) {
        // The main character's turns would wait for a choice.
        fightPreference::kAutoUseSkill.set(true);
        FightJourney::firstVisitTo(dungeon, left, right, type);
    }

    void untilTheEnd() {
        until([&] { return outcome.has_value(); }, kWholeFight);
        EXPECT_FALSE(sees("TutorialGuide"));
    }
};

TEST_F(FightLessons, EachPageLightsWhatItSpeaksOf) {
    struct Case {
        int dungeon;
        const char* left;
        const char* right;
        std::string_view textKey;
    };
    // Every monster's second turn shows the first enemy's bars; the second companion's words are centred on the boss.
    const Case cases[] = {{1011, "blade", "m3@40,m3@40", "UI_fight_tutorial_1_1_2"},
                          {1030, "blade,3014,3013", "m41", "UI_fight_tutorial_1_20_2"}};
    const auto wired = FightTutorial::showHint;
    for (const Case& lesson : cases) {
        std::vector<FightHint> pages;
        FightTutorial::showHint = [&](const FightHint& hint, Callback next) {
            if (hint.textKey == lesson.textKey) pages.push_back(hint);
            next();
        };
        firstVisitTo(lesson.dungeon, lesson.left, lesson.right);
        if (lesson.dungeon == 1030) {
            until("btn_bossClose");
            tap("btn_bossClose");
        }
        until([&] { return outcome.has_value(); }, kWholeFight);
        ASSERT_GE(pages.size(), 1u) << lesson.textKey;
        for (const FightHint& page : pages) {
            EXPECT_EQ(page.spotlight.center(), pages.front().spotlight.center()) << lesson.textKey;
            EXPECT_EQ(page.clickArea.center(), page.spotlight.center()) << lesson.textKey;
        }
        EXPECT_GE(pages.size(), lesson.dungeon == 1011 ? 2u : 1u) << lesson.textKey;
    }
    FightTutorial::showHint = wired;
}

TEST_F(FightLessons, TheSecondCompanionIsShownItsEnemy) {
    firstVisitTo(1013, "blade,3014,3013", "m3,m3");
    follow("UI_fight_tutorial_1_3_1");
    untilTheEnd();
}

TEST_F(FightLessons, AnAdvantageIsExplainedAndItsSkillChosen) {
    firstVisitTo(1014, "blade,3014", "m3,m3");
    follow("UI_fight_tutorial_1_4_1");
    follow("UI_fight_tutorial_1_4_2");
    untilTheEnd();
}

TEST_F(FightLessons, TheFirstBossWaitsWhileBothCompanionsSpeak) {
    firstVisitTo(1030, "blade,3014,3013", "m41");
    until("btn_bossClose");
    tap("btn_bossClose");
    // Whoever is quicker speaks first.
    std::vector<std::string> spoken;
    for (int line = 0; line < 2; ++line) {
        until("label_desc");
        EXPECT_TRUE(battle().model.isPause());
        spoken.push_back(text("label_desc"));
        wait(1);
        // Words with no finger to follow say that a tap anywhere goes on.
        EXPECT_NE(sees("go_on"), sees("clickEffect"));
        tap("maskClick");
        untilGone("label_desc");
    }
    EXPECT_THAT(spoken,
                testing::UnorderedElementsAre(lan("UI_fight_tutorial_1_20_1"), lan("UI_fight_tutorial_1_20_2")));
    untilTheEnd();
}

TEST_F(FightLessons, TheSecondBossIsPointedOutOnceItsDescriptionCloses) {
    firstVisitTo(1054, "blade,3014,3013", "m41");
    until("btn_bossClose");
    tap("btn_bossClose");
    follow("UI_fight_tutorial_2_24_1");
    untilTheEnd();
}

TEST_F(FightLessons, ATrialWithWavesTeachesTheOrderOfTargets) {
    firstVisitTo(37002, "blade@40,3014@40,3013@40", "m3/m3,m3,m3", FightType::Activity);
    follow("UI_fight_tutorial_6_37002_1");
    follow("UI_fight_tutorial_6_37002_2");
    // Its window holds the fight until it is closed.
    EXPECT_TRUE(battle().model.isPause());
    tap("Sprite_back");
    untilTheEnd();
}

}  // namespace
}  // namespace velmora
