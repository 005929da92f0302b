/*
 * Plays sample fights on the screen and checks the controls around them: skill buttons, wave
 * counter, automatic mode, target order and buff tips. Two further tests need no fight, one
 * driving the action bar from a script and one opening the result screen directly. In a fight,
 * untilChoice() comes before chooser(), since a fighter has to be waiting for a choice.
 */
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/BufferModel.h"
#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/FightSkillModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/fighter/RoleView.h"
#include "battle/scene/hud/AtbView.h"
#include "battle/scene/hud/FightResultVL.h"
#include "driver/SampleFights.h"
#include "platform/engine/Preferences.h"
#include "platform/script/ScriptState.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/controls/Slider.h"
#include "player/records/RankVO.h"
#include "screen/Screens.h"
#include "support/Journey.h"
#include "support/SampleTables.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class SkillBar : public Journey {
protected:
    static Battle& battle() { return FightController::instance().fsvl->battle(); }
    // Reads through the fighter that the battle waits for, so it may be called while a choice is
    // open.
    static FightRoleModel& chooser() { return *battle().model.waitingfor()->frm; }

    // The short wait after the offer lets the screen catch up with the battle before a test taps
    // on it.
    void untilChoice() {
        until([] { return battle().isOfferingSkills(); });
        wait(0.3);
    }
    // Taps the middle of the fighter's view where it stands now, so it follows fighters that have
    // moved.
    void tapFighter(const RoleStateMachine& fighter) {
        tap(FightController::instance().fsvl->viewOf(fighter)->bounds().center());
    }
};

TEST_F(SkillBar, ASkillIsDescribedChosenPaidForAndThenOutOfReach) {
    fight(sampleFight("1002", "m21@30,m22@1"));
    untilChoice();
    const SkillPtr normal = chooser().getSkills().at(0), active = chooser().getSkills().at(1);
    EXPECT_EQ(chooser().selectSkill, normal);
    EXPECT_EQ(text("Label_MP_total"), "3/8");

    // Holding the button shows the description, and letting go chooses the skill, so one touch
    // checks both.
    press("Sprite_back1");
    EXPECT_THAT(text("Label_skill_title"), HasSubstr(active->get_skill().name()));
    release();
    EXPECT_EQ(chooser().selectSkill, active);
    tapFighter(*battle().rightRoles().at(0));
    // Lets the choice just made begin to play out, so that untilChoice() waits for the next one
    // and does not return at once on this one.
    wait(0.5);
    untilChoice();
    // The skill's cost has gone from the 3 points shown before: a cost of 2 would leave "1/8".
    EXPECT_EQ(text("Label_MP_total"), fmt::format("{}/8", 3 - active->mpMax()));

    // The last step means something only while the points left do not pay for the skill, so the
    // test stops here if they do.
    ASSERT_FALSE(active->canUse());
    tap("Sprite_back1");
    EXPECT_EQ(chooser().selectSkill, normal);
}

TEST_F(SkillBar, TwoWavesAreWonByHandAndTheSwitchesAreKeptForTheNextRun) {
    std::vector<FightOutcome> results;
    // The slash parts the waves: one enemy comes first and two follow, which the label counts as
    // "1/2" and "2/2".
    FightPlan plan = sampleFight("1001,1003", "m1@10/m2@10,m3@10", FightType::Hero);
    plan.fightResultCallBack = [&](FightOutcome result) { results.push_back(result); };
    fight(std::move(plan));
    untilChoice();
    tap("btn_doubleSpeed");
    EXPECT_EQ(text("Label_monsters"), "1/2");
    // Each round strikes the first enemy still alive with the skill already selected, then waits
    // for the next choice. The wait also ends on a result, because no choice follows the last
    // blow.
    while (results.empty()) {
        wait(0.3);
        tapFighter(**std::ranges::find_if_not(battle().rightRoles(), &RoleStateMachine::isDie));
        step(1);
        until([&] { return !results.empty() || battle().isOfferingSkills(); });
    }
    EXPECT_EQ(text("Label_monsters"), "2/2");
    EXPECT_THAT(results, testing::ElementsAre(FightOutcome::Won));
    // A new Preferences object reads the file from the disk, so this checks what was stored and
    // not what the running game remembers.
    EXPECT_EQ(Preferences(folders::data() / "preferences.txt").getInt("game1_fight_double_speed_0"), 1);
}

TEST_F(SkillBar, InAutomaticModeAHeadCyclesItsFirstSkillAndTheOrderPicksTheFocus) {
    fight(sampleFight("1001,1003,blade", "m1@1/m1@15,m2@15,m3@15", FightType::Activity));
    untilChoice();
    tap("btn_select_target");
    // The slots are tapped in this order to check the numbers left at the end: xia has to be first
    // and zhong second, although shang and zhong were both tapped twice.
    for (const char* slot : {"Sprite_xia", "Sprite_shang", "Sprite_zhong", "Sprite_shang", "Sprite_zhong"})
        tap(std::string(slot) + "/Sprite");
    EXPECT_EQ(text("Sprite_xia/Label_index"), "1");
    EXPECT_EQ(text("Sprite_zhong/Label_index"), "2");
    tap("Sprite_back");

    tap("btn_autoFight");
    wait(0.5);
    const FightRoleModel& rowan = *battle().leftRoles().at(0)->frm;
    tap("headIcons_autoAtk/Sprite_iconPic[0]");
    until([&] { return rowan.NormalFirst() == 0; });
    until([] { return battle().model.autlFightSelectTarget() != nullptr; });
    // The first wave is a single enemy, so the index 2 can be reached in the second wave, which
    // has three. The fighter there has to be the focus that the order picks.
    EXPECT_EQ(battle().model.autlFightSelectTarget(), battle().rightRoles().at(2));
}

TEST_F(SkillBar, StacksOfABuffShareOneRow) {
    fight(sampleFight("1001", "m1"));
    untilChoice();
    FightSceneVL& scene = *FightController::instance().fsvl;
    // The fighter has been given no buff by the test, so the tip asked for has to be gone almost
    // at once.
    scene.showBuffToolTip(*battle().rightRoles().at(0)->frm);
    untilGone("BuffToolTip", 0.1);

    const auto rows = tables().buffDic.rows();
    // Picks a buff that may be stacked and has an icon, whichever the table offers, so the test
    // does not depend on an id.
    const auto stacking =
        std::ranges::find_if(rows, [](const auto& row) { return row->superPose > 1 && !row->icon.empty(); });
    // Two separate models of one id are added. They have to appear as one row with the name
    // followed by "x2", not as two rows.
    for (int stack = 0; stack < 2; ++stack)
        chooser().addBuffer(std::make_shared<BufferModel>((*stacking)->id, nullptr, 0), nullptr);
    scene.showBuffToolTip(chooser());
    EXPECT_EQ(text("Table/Label_name[-1]"), (*stacking)->name() + "x2");
    step(1);
    EXPECT_LT(find("tip_frame").require<Widget>().height(), 200) << "a tip of one row is no taller than its row";
    tap(Vec2{400, 0});
    untilGone("BuffToolTip", 0.1);
}

TEST_F(SkillBar, TheActionTimeBarStacksHeadsAroundTheMedianFighter) {
    installSampleTables();
    // The script receives plain pointers to the teams, so these two owners have to live for as
    // long as the script uses them.
    const auto left = sampleTeam("1001,1002,1003", true), right = sampleTeam("m1,m2,m3", false);
    auto& bar = openScreen<AtbView>("FightScene/ActionBar");
    // Only scripts drive the bar.
    ScriptState scripts;
    scripts.setGlobal("bar", toValue(&bar));
    scripts.setGlobal("left", toValue(left.get()));
    scripts.setGlobal("right", toValue(right.get()));
    scripts.run(R"(
        bar:init()
        bar:installTeam(left, right)
        ends = {AtbView.BAR_BEGIN, AtbView.BAR_END, bar.Sprite_headIcon.name})");
    EXPECT_EQ(scripts.run("return table.concat(ends, ' ')").toText(), "101 -183 Sprite_headIcon");
    // One tick moves the heads, after which their heights are read in the order of the children
    // and not from top to bottom.
    const auto heights = [&] {
        scripts.run("bar:tick_Update()");
        std::vector<float> found;
        for (const HeadIcon* head : bar.object().getAllInChildren<HeadIcon>())
            found.push_back(head->object().localPosition().y);
        return found;
    };
    // Six heads stand 34 apart, from -103 up to 67.
    EXPECT_THAT(heights(), testing::ElementsAre(-103, -69, -35, -1, 33, 67));
    // Lua counts from 1, so left.fightRoles[2] is the fighter at index 1 in the check below, and
    // the one removed is at index 0.
    scripts.run(R"(
        bar:selectOneFrm(right.fightRoles[#right.fightRoles])
        bar:jiTuiRsm(left.fightRoles[2])
        bar:unselecetOneFrm()
        removed = bar:removeOneFrm(left.fightRoles[1]))");
    EXPECT_TRUE(scripts.global("removed").toBool());
    for (const HeadIcon* head : bar.object().getAllInChildren<HeadIcon>())
        EXPECT_EQ(head->isJiTui, head->frm() == left->fightRoles[1].get() ? 0 : HeadIcon::JITUI_USE);
    // The five heads that remain again stand 34 apart, now upwards from -183, which is the BAR_END
    // read above: -183, -149, -115, -81 and -47.
    EXPECT_THAT(heights(), testing::ElementsAre(-149, -115, -81, -47, -183));
}

TEST_F(SkillBar, TheArenaResultFillsTheLeagueBarFromTheEarlierScore) {
    installSampleTables();
    FightController::instance().currFightType = FightType::Battle;
    const auto rank = std::make_shared<RankVO>();
    rank->first = 1;
    rank->rank = 5;
    rank->score = 1500;
    auto& screen = openScreen<FightResultVL>(FightResultVL::kTemplate);
    // The 20 is the gain of this fight, so the bar starts from the score 1480 of 2000, or 0.74,
    // and fills to 1500 of 2000, or 0.75.
    screen.Init({rank, 20}, [&] { screen.close(); });
    step(1);
    // The bar has already been moving for one step, hence the tolerance. The exact value is
    // checked once the filling has had time to end.
    EXPECT_NEAR(screen.slider("sprite_rate").value(), 0.74, 0.003);
    wait(1.1);
    EXPECT_FLOAT_EQ(screen.slider("sprite_rate").value(), 0.75f);
    EXPECT_EQ(text("label_group"), "Silver");
    EXPECT_EQ(text("label_rate"), "1500/2000");
    tap("btn_ok");
    untilGone("FightResult", 0.1);
}

}  // namespace
}  // namespace velmora
