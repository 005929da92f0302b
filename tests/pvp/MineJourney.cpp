/*
 * Drives the mine against a local server: the map of pits, the dialog of one pit, the line-up, a
 * fight that runs unseen behind its result dialog, and the way back to the map and the dialog. At
 * each stage the tests compare what was posted, what is on show and what the models hold. The
 * client's singletons are shared by screens and tests, so some tests write to the line-up, the
 * fight type or a hero directly. Refusals, altered replies and changed tables have to be in place
 * before the step that makes the client ask for them.
 */
#include <fmt/format.h>

#include <functional>

#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/FightEnding.h"
#include "battle/scene/flow/FightPreferences.h"
#include "battle/scene/flow/ReplayPlayer.h"
#include "campaign/tower/SkyTowerModel.h"
#include "foundation/config/ConfigManager.h"
#include "lineup/FightParterController.h"
#include "lineup/FightParterModel.h"
#include "login/PreLoaderController.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "player/RoleMercenaryModel.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "pvp/mine/DialogPitController.h"
#include "pvp/mine/MineCells.h"
#include "pvp/mine/MineController.h"
#include "pvp/mine/MineData.h"
#include "pvp/mine/UIMinePanel.h"
#include "screen/loading/LoadingController.h"
#include "support/Journey.h"

namespace velmora {
namespace {

// Limit for waits that last until a fight or its replay has ended.
constexpr double kLongFight = 600;
// The part of the result dialog that is tapped to go on. After a won fight with awards it takes
// three taps: to the box, to the awards on show, and back to the map.
constexpr const char* kTapArea = "DialogMineFightResult/Panel/Sprite";
/// Pits of the sample map: a free clay pit, and one that the bot Wenna holds.
constexpr int kFreePit = 1012, kWennasPit = 1033, kOskarsPit = 1083;
// Hours a clay pit is held until its yield is complete. At 60 coins an hour that makes 8 * 60 =
// 480.
constexpr int kHoursOfClay = 8;

// The usual order is enter(), openPit(), a tap on btn_hold or btn_fight, then chooseAndFight(),
// which leaves the result dialog open for the test to close.
class MineJourney : public VeteranJourney {
protected:
    void enter() {
        logIn();
        // The tests tap no skills during a fight, so the preference for using them automatically
        // is switched on before the first one.
        fightPreference::kAutoUseSkill.set(true);
        tap("btn_mine");
        until("UIMinePanel");
        untilIdle();
    }

    // Scrolls first, because cells are recycled and a pit out of view has none to tap. A cell is
    // named by id and type, as 1012_3_ for the free pit, and the found object's name leads to its
    // Con child.
    void openPit(int id) {
        MineController::instance().ui_mine()->MoveToTargetRowsById(id);
        untilIdle();
        step(2);
        const std::string name = find(fmt::format("PitGrid/{}_{}_", id, kindOf(id))).name();
        tap(name + "/Con");
        until("DialogPitInfo");
        untilIdle();
    }

    static int kindOf(int id) { return tables().dict_pit_config.at(id)->typ; }

    // Replaces whatever the line-up holds by the given heroes. Their order matters, since heroids
    // is sent in it. Going through the model keeps the tests independent of where the cards lie.
    void chooseAndFight(std::initializer_list<int> heroes) {
        until("FightParter");
        FightParterModel& lineUp = FightParterModel::instance();
        for (const Unit& unit : lineUp.selectHeros())
            lineUp.Remove(*unit);
        for (const int type : heroes)
            lineUp.Add(RoleMercenaryModel::instance().hero(type));
        tap("FightParter/btn_fight");
        until("DialogMineFightResult");
        // The result dialog is already open while the fight runs behind it. Its replay button
        // marks the end, so it has to be absent once the battle stands and is then waited for with
        // the long limit.
        const Ref<FightSceneVL>& scene = FightController::instance().fsvl;
        until([&] { return scene && scene->hasBattle(); });
        EXPECT_FALSE(sees("DialogMineFightResult/btn_replay")) << "still fighting";
        EXPECT_FALSE(LoadingController::instance().isLoading()) << "the dialog stands uncovered for the unseen fight";
        until("DialogMineFightResult/btn_replay", kLongFight);
        untilIdle();
    }

    // The newest request for the action. One has to have been received, since back() needs a list
    // that is not empty.
    LocalServer::Fields last(std::string_view action) { return server().received(action).back(); }
};

TEST_F(MineJourney, AFreePitIsHeldAndItsYieldCollectedOnceItsTimeHasPassed) {
    enter();
    openPit(kFreePit);
    EXPECT_EQ(server().received("UserKuangWar.getKuangInfo").back().at("kuangid"), "1012");
    EXPECT_FALSE(sees("btn_fight")) << "nobody to rob";
    EXPECT_FALSE(sees("Icon_Time"));
    EXPECT_EQ(count("DialogPitInfo/root/monster_render"), 2) << "the pit's guards";
    EXPECT_EQ(text("DialogPitInfo/ItemPrefab_1/Label"), "+60") << "an hour's yield, with its plus";
    // Fills the open dialog a second time; two guards and not four show that the first filling was
    // cleared.
    DialogPitController::instance().ShowPanel();
    step(1);
    EXPECT_EQ(count("DialogPitInfo/root/monster_render"), 2)
        << "a second state shown in the open dialog replaces the first";
    tap("btn_hold");
    chooseAndFight({3013, 3007});

    // Type 1 takes a free pit, with duid 0 for no holder. Robbing Wenna, further down, sends type
    // 2 and her uid.
    const auto attack = last("UserKuangWar.doAttackKuang");
    EXPECT_EQ(attack.at("type"), "1");
    EXPECT_EQ(attack.at("duid"), "0");
    EXPECT_EQ(attack.at("heroids"), "3013,3007");
    EXPECT_EQ(attack.at("leader"), "2");
    const auto report = last("UserKuangWar.finishAttackKuang");
    ASSERT_EQ(report.at("result"), "1");
    EXPECT_EQ(report.at("fightlog"), "") << "a free pit's record stays with the client";
    EXPECT_FALSE(DialogPitController::instance().FightLog().empty());
    EXPECT_TRUE(RuneModel::instance().myRune.size() > 0) << "the player's runes stay the player's";

    // The awards wait in the tower's model between the first tap and the second, which puts them
    // on show and empties the list.
    tap(kTapArea);
    EXPECT_TRUE(sees("sp_box"));
    ASSERT_FALSE(SkyTowerModel::instance().GetMergeAwards().empty()) << "the first hour's haul";
    tap(kTapArea);
    EXPECT_TRUE(SkyTowerModel::instance().GetMergeAwards().empty()) << "on show";
    tap(kTapArea);
    until("UIMinePanel");
    until("DialogPitInfo");
    untilIdle();
    EXPECT_TRUE(sees("btn_award"));
    EXPECT_TRUE(sees("Icon_Time"));
    EXPECT_TRUE(sees("MyPitList/\"Clay Pit\""));

    const int coinBefore = UserModel::instance().profile().coin;
    const UIMinePanel& panel = *MineController::instance().ui_mine();
    // The number of clocks while the pit is held; once its time has run out, at least three fewer
    // have to remain.
    const std::size_t clocks = panel.boundActions();
    // Moves the time to 8 * 3600 + 5 = 28805 seconds on, just past the end of the hold, and then
    // lets the screen run so that its clocks can tick and redraw.
    skip(kHoursOfClay * 3600 + 5);
    wait(1.5);
    EXPECT_EQ(text("DialogPitInfo/Txt_Time"), "00:00:00");
    EXPECT_EQ(text("DialogPitInfo/ItemPrefab_1/Label"), fmt::format("+{}", 60 * kHoursOfClay))
        << "the yield so far follows the clock";
    EXPECT_LE(panel.boundActions() + 3, clocks) << "the pit's cell, its slot and the dialog stop their clocks";
    tap("btn_award");
    untilIdle();
    EXPECT_EQ(last("UserKuangWar.finishKuang").at("kuangid"), "1012");
    // The gain has to be exactly 480. Coins added once from the reply and again from the side
    // channel would make 960.
    EXPECT_EQ(UserModel::instance().profile().coin, coinBefore + 60 * kHoursOfClay) << "through the side channel alone";
    EXPECT_FALSE(sees("DialogPitInfo"));
    EXPECT_FALSE(sees("MyPitList/\"Clay Pit\""));
    EXPECT_TRUE(sees("MyPitList/\"Empty\""));
}

TEST_F(MineJourney, EachCellKeepsOneClockWhateverTheRedrawsAndScrolls) {
    enter();
    UIMinePanel& panel = *MineController::instance().ui_mine();
    // The bound actions counted here are the running clocks, one for each held pit in view, so
    // both counts have to agree.
    const std::size_t clocks = panel.boundActions();
    EXPECT_EQ(clocks, std::size_t(count("PitGrid/Con_Player"))) << "the held pits in view";
    // A redraw that kept the old clocks would add a full set each time, and three redraws would
    // leave four times the number.
    for (int redraw = 0; redraw < 3; ++redraw)
        panel.MineRefresh();
    EXPECT_EQ(panel.boundActions(), clocks);
    // Other pits now fill the same recycled cells, so a clock kept from an earlier pit would make
    // the count too high. Scrolling back has to restore the first number exactly.
    panel.MoveToTargetRowsById(1211);
    untilIdle();
    step(2);
    EXPECT_EQ(panel.boundActions(), std::size_t(count("PitGrid/Con_Player"))) << "recycled cells let go of theirs";
    panel.MoveToTargetRowsById(1011);
    untilIdle();
    step(2);
    EXPECT_EQ(panel.boundActions(), clocks);

    // Even rows are shifted by what the map's grid says.
    const auto shiftOf = [this](std::string_view cell) { return find(cell).localPosition().x; };
    EXPECT_EQ(shiftOf("PitGrid/1023_4_/Con"), 110);
    EXPECT_EQ(shiftOf("PitGrid/1013_2_/Con"), 0);
    // With the grid's own offset set from 110 to 60, the cell has to follow at the next refresh,
    // which shows that the shift is read from the grid and not fixed.
    find("PitGrid").require<UIPitListGrid>().Offset_X = 60;
    panel.MineRefresh();
    step(1);
    EXPECT_EQ(shiftOf("PitGrid/1023_4_/Con"), 60);
}

TEST_F(MineJourney, ABotsPitIsRobbedAndTheLogLeadsBackToItWhileTheReplayRepeatsTheFight) {
    enter();
    openPit(kWennasPit);
    // Taken while the dialog is open, to be compared with the attack that is sent after the
    // line-up has taken over.
    const int wenna = DialogPitController::instance().player_Pit_Info()->uid;
    EXPECT_EQ(text("DialogPitInfo/Txt_PlayerName"), "Wenna");
    EXPECT_EQ(count("DialogPitInfo/root/monster_render"), 4) << "her main character and three heroes";
    EXPECT_TRUE(sees("btn_fight"));
    tap("btn_fight");
    chooseAndFight({3013, 3007, 2005, 3006, 3014});

    const auto attack = last("UserKuangWar.doAttackKuang");
    EXPECT_EQ(attack.at("type"), "2");
    EXPECT_EQ(attack.at("duid"), std::to_string(wenna));
    EXPECT_EQ(attack.at("revenge"), "1");
    const auto report = last("UserKuangWar.finishAttackKuang");
    // The record of a robbed pit goes to the server, unlike that of a free one, and has to be the
    // same text that the client keeps.
    EXPECT_FALSE(report.at("fightlog").empty());
    EXPECT_EQ(report.at("fightlog"), DialogPitController::instance().FightLog());
    EXPECT_EQ(text("DialogMineFightResult/Txt_TargetName"), "Wenna");
    // The fight may go either way; what is required is that the replay ends as the report says.
    const bool hasWon = report.at("result") == "1";

    tap("DialogMineFightResult/btn_replay");
    const Ref<FightSceneVL>& scene = FightController::instance().fsvl;
    until([&] { return scene && scene->hasBattle(); });
    EXPECT_FALSE(sees("DialogMineFightResult"));
    const ReplayCheck& check = scene->object().require<ReplayPlayer>().check();
    // The result is empty until the replay has finished, so it is waited for before it is
    // dereferenced.
    until([&] { return check.result().has_value(); }, kLongFight);
    EXPECT_EQ(check.logErrorTime(), 0) << "the replay strays from the fight";
    EXPECT_EQ(*check.result() == FightOutcome::Won, hasWon);
    // Leaving the replay opens the map and the pit again, and the pit's state is asked for anew.
    // That dialog is closed so that the log beneath can be reached.
    tap("MessageBox1/btn_ok");
    until("UIMinePanel");
    until("DialogPitInfo");
    untilIdle();
    EXPECT_EQ(last("UserKuangWar.getKuangInfo").at("kuangid"), "1033");
    tap("DialogPitInfo/btn_close");
    untilGone("DialogPitInfo");

    EXPECT_EQ(text("MineLogList/Txt_Log"), "Wenna");
    // This way leads to the pit through its holder: the client asks for 1033 once more, and the
    // dialog calls her Rival Wenna where the map's way in said Wenna.
    tap("MineLogList/Con");
    until("DialogPitInfo");
    untilIdle();
    EXPECT_EQ(last("UserKuangWar.getKuangInfo").at("kuangid"), "1033") << "her first pit";
    EXPECT_EQ(text("DialogPitInfo/Txt_PlayerName"), "Rival Wenna");
}

// A fight's report whose reply holds pits that do not read (a count past what an integer holds) left the result
// dialog waiting with no way out; it shows the result.
TEST_F(MineJourney, AFightReportWhosePitsDoNotReadStillShowsTheResult) {
    enter();
    openPit(kWennasPit);
    tap("btn_fight");
    // Set before chooseAndFight(), within which the report goes out. That helper waits for the
    // replay button itself, so a dialog that hangs fails there first.
    server().reshape("UserKuangWar.finishAttackKuang", "huge-count", 3);
    chooseAndFight({3013, 3007, 2005, 3006, 3014});
    EXPECT_TRUE(sees("DialogMineFightResult/btn_replay"));
    forgiveLogged();
}

// A fight's awards far more than any pit gives built an icon each: a hundred thousand of them, and then a hundred,
// which went off the screen's edges and covered the dialog, so that a tap to go on met an award's tip.
TEST_F(MineJourney, AFightsAwardsShowAsManyIconsAsTheDialogLaysOutAndATapBesideThemGoesOn) {
    enter();
    openPit(kWennasPit);
    tap("btn_fight");
    server().reshape("UserKuangWar.finishAttackKuang", "long-list", 2);
    chooseAndFight({3013, 3007, 2005, 3006, 3014});
    // The first tap opens the box and the second lays out the awards; the two steps let the icons
    // be built before they are counted.
    tap(kTapArea);
    tap(kTapArea);
    step(2);
    EXPECT_EQ(count("DialogMineFightResult/ItemPrefab"), 20);
    // Beside the awards' grid, above its first row.
    tap(Vec2{0, 300});
    // Reaching the map proves that the tap met the dialog and not an award, whose tip would have
    // left the dialog open.
    until("UIMinePanel");
    EXPECT_FALSE(sees("DialogMineFightResult"));
    forgiveLogged();
}

TEST_F(MineJourney, AFreePitsFightReplaysFromTheRecordThatStayedWithTheClient) {
    enter();
    openPit(kFreePit);
    tap("btn_hold");
    chooseAndFight({3013, 3007});
    // The server was given no record, so the replay has to come from the one that the client kept.
    ASSERT_EQ(last("UserKuangWar.finishAttackKuang").at("fightlog"), "");
    tap("DialogMineFightResult/btn_replay");
    const Ref<FightSceneVL>& scene = FightController::instance().fsvl;
    until([&] { return scene && scene->hasBattle(); });
    const ReplayCheck& check = scene->object().require<ReplayPlayer>().check();
    until([&] { return check.result().has_value(); }, kLongFight);
    EXPECT_EQ(check.logErrorTime(), 0);
    EXPECT_EQ(*check.result(), FightOutcome::Won);
    tap("MessageBox1/btn_ok");
    until("DialogPitInfo");
    EXPECT_TRUE(sees("btn_award")) << "the pit is the player's";
}

TEST_F(MineJourney, SlotsOpenHoldsAreBoughtGuardsChangeAndTheMapFollowsTheCounters) {
    enter();
    EXPECT_EQ(posted("UserKuangWar.getWorldKuangMap"), 1u) << "the rows in view and those around the own pit";
    const auto map = last("UserKuangWar.getWorldKuangMap");
    EXPECT_EQ(map.at("linemin"), "1");
    EXPECT_EQ(map.at("linemax"), "21");
    EXPECT_EQ(text("label_HoldRemainTimes"), "5/5");
    EXPECT_EQ(text("label_HarryRemainTimes"), "5/5");

    const int diamonds = UserModel::instance().profile().rmb;
    // Index 1 is the second of the locked slots and thus the player's third; the name without an
    // index, used below, finds the second slot.
    tap("MyPitList/\"Locked\"[1]");
    EXPECT_EQ(text("MessageBox1/label_message"), "Open this slot for 100 diamonds?")
        << "the slots open in turn, so the third asks the second's price while the second is shut";
    tap("MessageBox1/btn_cancel");
    tap("MyPitList/\"Locked\"");
    EXPECT_EQ(text("MessageBox1/label_message"), "Open this slot for 100 diamonds?");
    tap("MessageBox1/btn_ok");
    untilIdle();
    EXPECT_EQ(posted("UserKuangWar.unlockKuangKeng"), 1u);
    EXPECT_EQ(UserModel::instance().profile().rmb, diamonds - 100);
    // One slot was open at first and two are now, which leaves a single locked one with its own
    // price of 300.
    EXPECT_EQ(MineData::instance().heldPitInfo()->maxkuangnum, 2);
    EXPECT_EQ(count("MyPitList/\"Locked\""), 1);
    tap("MyPitList/\"Locked\"");
    EXPECT_EQ(text("MessageBox1/label_message"), "Open this slot for 300 diamonds?") << "the third slot's price";
    tap("MessageBox1/btn_cancel");

    tap("TopBar/btn_HoldaddTime");
    EXPECT_EQ(text("MessageBox1/label_message"), "Buy one more hold for 30 diamonds?");
    tap("MessageBox1/btn_ok");
    untilIdle();
    EXPECT_EQ(posted("UserKuangWar.buyOccupyNum"), 1u);
    // A bought hold may pass the limit shown beside it: 5/5 becomes 6/5.
    EXPECT_EQ(text("label_HoldRemainTimes"), "6/5");

    openPit(kFreePit);
    tap("btn_hold");
    chooseAndFight({3013});
    // A lost fight would leave no pit whose guards could be changed, so the test stops here.
    ASSERT_EQ(last("UserKuangWar.finishAttackKuang").at("result"), "1");
    // Closing still leads through the awards, so the loop taps on until the dialog is gone instead
    // of counting its stages.
    tap("DialogMineFightResult/btn_close");
    while (sees("DialogMineFightResult"))
        tap(kTapArea);
    until("DialogPitInfo");
    untilIdle();

    tap("DialogPitInfo/btn_formation");
    until("FightParter");
    EXPECT_EQ(FightParterModel::instance().HeroIds(), "3013") << "the pit's guards to begin with";
    // Adds to the guards already in the line-up. chooseAndFight() would not do here: it clears
    // them and waits for a fight, while this button only saves the new guards.
    FightParterModel::instance().Add(RoleMercenaryModel::instance().hero(3007));
    FightParterModel::instance().Add(FightParterModel::instance().role2hero());
    tap("FightParter/btn_fight");
    until("DialogPitInfo");
    untilIdle();
    const auto guards = last("UserKuangWar.setHeroOnKuang");
    EXPECT_EQ(guards.at("kuangid"), "1012");
    EXPECT_EQ(guards.at("heroids"), "3013,3007,1") << "the main character is 1";
    // The client's own data has to follow the change without a restart, and the dialog then shows
    // three guards instead of one.
    EXPECT_EQ(MineData::instance().heldPitInfo()->GetPitInfoById(kFreePit)->heros, "3013,3007,1");
    EXPECT_EQ(count("DialogPitInfo/root/monster_render"), 3);
    tap("DialogPitInfo/btn_close");
    untilGone("DialogPitInfo");

    tap("btn_Toggle");
    EXPECT_TRUE(sees("PitTypeList"));
    EXPECT_FALSE(sees("MineLogList"));
    // The counters go from S down to E.
    SonItemPitTypeGrid& classS = *find("PitTypeList").require<UIList>().cells<SonItemPitTypeGrid>().front();
    EXPECT_EQ(findNamed(classS.object(), "Txt_PitCurNum").require<Label>().text(), "0/5") << "of five S mines";
    const SonItemPitTypeGrid& classE = *find("PitTypeList").require<UIList>().cells<SonItemPitTypeGrid>().back();
    EXPECT_EQ(findNamed(classE.object(), "Txt_PitCurNum").require<Label>().text(), "2/7") << "the player's and Wenna's";
    // The test holds the cell's object and not a path to it, so the tap goes to its position on
    // the screen.
    const Vec3 centre = classS.object().worldPosition();
    tap(Vec2{centre.x, centre.y});
    untilIdle();
    // Rows 4 to 24 are 21 rows, as many as the 1 to 21 asked for on entering.
    EXPECT_EQ(last("UserKuangWar.getWorldKuangMap").at("linemin"), "4") << "around the first S mine, on row 19";
    EXPECT_EQ(last("UserKuangWar.getWorldKuangMap").at("linemax"), "24");

    // Counted before the drag: one further request is expected when it comes to rest, and none for
    // the rows it passes on the way.
    const std::size_t slices = posted("UserKuangWar.getWorldKuangMap");
    drag(Vec2{-170, -150}, Vec2{-170, 150});
    untilIdle();
    EXPECT_EQ(posted("UserKuangWar.getWorldKuangMap"), slices + 1) << "a drag that comes to rest asks for its rows";

    tap("TopBar/btn_mystery_shop");
    until("MysteryShop");
    EXPECT_FALSE(sees("UIMinePanel"));
    tap("MysteryShop/btn_return");
    until("UIMinePanel");
}

TEST_F(MineJourney, EveryRefusalLeavesAWorkingScreen) {
    enter();
    // Checks a refusal from its message to the closing of its box. The caption is a parameter
    // because it depends on the action as well as the code: code 0 gives "OK" for a slot or an
    // attack, but "Close" for a pit's state.
    const auto refusedAt = [this](std::string_view action, int code, std::string_view okCaption) {
        until("MessageBox1");
        EXPECT_EQ(text("MessageBox1/label_message"), "No.") << action;
        EXPECT_EQ(text("MessageBox1/btn_ok"), okCaption) << action;
        tap("MessageBox1/btn_ok");
        untilIdle();
        EXPECT_FALSE(sees("MessageBox1")) << action << " with code " << code << " offers no new login";
    };
    for (const int code : {1, 0}) {
        server().refuse("UserKuangWar.getKuangInfo", code, "No.");
        // Tapped without openPit(), which would wait for the dialog that a refusal keeps shut.
        tap(find(fmt::format("PitGrid/{}_3_", kFreePit)).name() + "/Con");
        refusedAt("getKuangInfo", code, "Close");
        EXPECT_FALSE(sees("DialogPitInfo"));
    }
    server().refuse("UserKuangWar.unlockKuangKeng", 0, "No.");
    tap("MyPitList/\"Locked\"");
    tap("MessageBox1/btn_ok");
    refusedAt("unlockKuangKeng", 0, "OK");
    server().refuse("UserKuangWar.buyOccupyNum", 1, "No.");
    tap("TopBar/btn_HoldaddTime");
    tap("MessageBox1/btn_ok");
    refusedAt("buyOccupyNum", 1, "Close");
    EXPECT_EQ(text("label_HoldRemainTimes"), "5/5");

    openPit(kFreePit);
    tap("btn_hold");
    until("FightParter");
    // Filled by hand, as chooseAndFight() would wait for a result dialog that a refused attack
    // does not open.
    FightParterModel::instance().Add(RoleMercenaryModel::instance().hero(3013));
    server().refuse("UserKuangWar.doAttackKuang", 0, "No.");
    tap("FightParter/btn_fight");
    refusedAt("doAttackKuang", 0, "OK");
    EXPECT_TRUE(sees("FightParter")) << "the line-up stays";
    EXPECT_FALSE(FightController::instance().isFighting());

    // The line-up is still filled, so the next tap starts the fight. This refusal meets the report
    // at the fight's end, hence the long wait for its box.
    server().refuse("UserKuangWar.finishAttackKuang", 1, "No.");
    tap("FightParter/btn_fight");
    until("MessageBox1", kLongFight);
    EXPECT_FALSE(sees("MessageBox1/btn_close")) << "the box's button is the only way out";
    refusedAt("finishAttackKuang", 1, "Close");
    EXPECT_FALSE(sees("DialogMineFightResult"));
    until("DialogPitInfo");
    EXPECT_TRUE(sees("btn_hold")) << "the pit is still free";

    // The refused report left the pit free, so it has to be won once more, with the report
    // accepted, before collecting its yield can be refused.
    tap("btn_hold");
    chooseAndFight({3013});
    tap("DialogMineFightResult/btn_close");
    while (sees("DialogMineFightResult"))
        tap(kTapArea);
    until("DialogPitInfo");
    untilIdle();
    server().refuse("UserKuangWar.finishKuang", 1, "No.");
    tap("btn_award");
    refusedAt("finishKuang", 1, "Close");
    EXPECT_TRUE(sees("DialogPitInfo"));

    tap("DialogPitInfo/btn_formation");
    until("FightParter");
    server().refuse("UserKuangWar.setHeroOnKuang", 1, "No.");
    tap("FightParter/btn_fight");
    refusedAt("setHeroOnKuang", 1, "Close");
    EXPECT_TRUE(sees("FightParter"));
}

TEST_F(MineJourney, AShopThatDoesNotOpenLeavesTheMineStanding) {
    enter();
    server().refuse("UserLuckyShop.getUserLuckyShop", 1, "No.");
    tap("TopBar/btn_mystery_shop");
    until("MessageBox1");
    tap("MessageBox1/btn_ok");
    untilIdle();
    // Before, the mine had gone for the shop, and nothing was left on the screen.
    until("UIMinePanel");
    EXPECT_FALSE(sees("MysteryShop"));
    EXPECT_TRUE(canTap("TopBar/btn_mystery_shop"));
}

TEST_F(MineJourney, AShopWhoseGoodsDoNotReadLeavesTheMineStanding) {
    enter();
    // Goods that are no JSON, and a closing time past any integer.
    for (const char* data : {R"({"closeTime": 0, "shopItems": "{\"items\": [{\"id\":"})",
                             R"({"closeTime": 9007199254740992, "shopItems": "{\"items\": []}"})"}) {
        // The goods are JSON held as text inside the reply. The first case breaks that inner text,
        // while the second keeps it whole and breaks the closing time, so either one alone has to
        // be enough to reject the reply.
        server().replace("UserLuckyShop.getUserLuckyShop",
                         fmt::format(R"({{"code": 11, "message": "", "data": {}}})", data));
        tap("TopBar/btn_mystery_shop");
        closeNotTaken();
        expectLogged("The reply to UserLuckyShop.getUserLuckyShop could not be taken");
        // Before, the mine had gone for the shop, and nothing was left on the screen.
        until("UIMinePanel");
        EXPECT_FALSE(sees("MysteryShop")) << data;
        EXPECT_TRUE(canTap("TopBar/btn_mystery_shop")) << data;
    }
}

TEST_F(MineJourney, AFightWithoutAnOutcomeAndAHolderWithoutThePitOpenNothingThatHangs) {
    // Patched before enter(), because the client reads its tables on the way in. Group 1101 holds
    // the free pit's guards.
    server().patchTable("config_monster_group", R"({"1101": {"monsterId": "1,0,2", "levels": "5,6,7"}})");
    enter();
    openPit(kFreePit);
    // Monster 1 takes level 5, the 0 is an empty place whose 6 goes unused, and monster 2 takes 7.
    // The labels list the last place first.
    EXPECT_EQ(texts("DialogPitInfo/root/label_mlv"), (std::vector<std::string>{"Lv.7", "Lv.5"}))
        << "each level at its monster's place";
    tap("btn_hold");
    until("FightParter");
    FightParterModel::instance().Add(RoleMercenaryModel::instance().hero(3013));
    tap("FightParter/btn_fight");
    until([] { return FightController::instance().isFighting(); });
    // Giving up ends the fight as neither won nor lost, so there is nothing to report and no
    // result to show.
    FightController::instance().fsvl->object().require<FightEnding>().leaveWith(FightOutcome::GaveUp);
    until("DialogPitInfo");
    untilIdle();
    EXPECT_EQ(posted("UserKuangWar.finishAttackKuang"), 0u);
    EXPECT_FALSE(sees("DialogMineFightResult")) << "no dialog waits for a result that never comes";
    EXPECT_TRUE(sees("UIMinePanel"));
    tap("DialogPitInfo/btn_close");

    // The reply below names a holder whose list of pits is empty, although the map showed one. The
    // client then opens no dialog but asks once more for its records and its rows, so both are
    // counted first.
    const std::size_t records = posted("UserKuangWar.getUserKuangData"),
                      slices = posted("UserKuangWar.getWorldKuangMap");
    server().replace(
        "UserKuangWar.getKuangInfo",
        R"({"code": 11, "message": "", "data": {"uid": 999, "kuangdata": [], "userInfo": {"name": "Ghost"}}})");
    tap(find(fmt::format("PitGrid/{}_3_", kWennasPit)).name() + "/Con");
    untilIdle();
    EXPECT_FALSE(sees("DialogPitInfo"));
    EXPECT_EQ(posted("UserKuangWar.getUserKuangData"), records + 1);
    EXPECT_EQ(posted("UserKuangWar.getWorldKuangMap"), slices + 1);
}

TEST_F(MineJourney, AFightWhoseTeamsCannotBeBuiltBringsBackTheMapAndNoDialogWithoutAWayOut) {
    // The result dialog opened before the teams were built, and waited with no way out for a fight that never came.
    const struct {
        const char* what;
        const char* group;
        int heroType;
    } spoilt[] = {
        {"a monster that the tables lack", R"({"1101": {"monsterId": "1,0,999999", "levels": "5,6,7"}})", 3013},
        {"fewer levels than monsters", R"({"1101": {"monsterId": "1,0,2", "levels": "5"}})", 3013},
        {"a hero of no known kind", R"({"1101": {"monsterId": "1,0,2", "levels": "5,6,7"}})", 999999},
    };
    // The first two cases spoil the guards' table: an unknown monster 999999, and one level for
    // three places. The third keeps the table whole and spoils the chosen hero instead.
    for (const auto& [what, group, heroType] : spoilt) {
        SCOPED_TRACE(what);
        server().patchTable("config_monster_group", group);
        // The first round patches the table before any login, while later ones have to restart the
        // client so that it reads the table again. Comparing pointers is enough, as what refers to
        // the array's own entry.
        if (what != spoilt[0].what) PreLoaderController::instance().reloadGame();
        enter();
        openPit(kFreePit);
        // The pit's own guards may not show either, and the player is told.
        forgiveLogged();
        if (seesNotTaken()) closeNotTaken();
        tap("btn_hold");
        until("FightParter");
        FightParterModel& lineUp = FightParterModel::instance();
        for (const Unit& unit : lineUp.selectHeros())
            lineUp.Remove(*unit);
        const auto hero = RoleMercenaryModel::instance().hero(3013);
        lineUp.Add(hero);
        // The server is asked with the hero it knows, and the teams are built from what the client holds.
        server().hold("UserKuangWar.doAttackKuang");
        // The request leaves with hero 3013 and its answer is held back. The type changes in
        // between, and release() then lets the client build its teams from the changed hero.
        tap("FightParter/btn_fight");
        hero->heroType = heroType;
        server().release();
        untilIdle();
        // The hero is the model's own object, so its type is put back before anything else reads
        // it.
        hero->heroType = 3013;
        expectLogged("");
        EXPECT_FALSE(sees("DialogMineFightResult"));
        EXPECT_FALSE(FightController::instance().isFighting());
        EXPECT_TRUE(sees("UIMinePanel"));
    }
}

TEST_F(MineJourney, AnAttackOnTheirOwnPitThatTheServerLetsThroughBringsBackTheMap) {
    enter();
    openPit(kFreePit);
    tap("btn_hold");
    chooseAndFight({3013});
    tap("DialogMineFightResult/btn_close");
    while (sees("DialogMineFightResult"))
        tap(kTapArea);
    until("DialogPitInfo");
    untilIdle();
    ASSERT_EQ(DialogPitController::instance().DialogPitType(), DialogPitController::kOwn);

    // A line-up left over from a hold meets a pit that has become the player's own.
    DialogPitController::instance().HidePanel();
    MineController::instance().hideMinePage();
    // Set before the line-up is shown, so that its button asks for a hold although the pit already
    // belongs to the player.
    FightController::instance().currFightType = FightType::MineHold;
    FightParterController::instance().ShowView();
    until("FightParter");
    FightParterModel::instance().Add(RoleMercenaryModel::instance().hero(3007));
    // The attack is accepted here, so what keeps the fight from starting has to be the client's
    // own check.
    server().replace("UserKuangWar.doAttackKuang", R"({"code": 11, "message": "", "data": {}})");
    tap("FightParter/btn_fight");
    until("UIMinePanel");
    until("DialogPitInfo");
    untilIdle();
    EXPECT_FALSE(FightController::instance().isFighting());
    EXPECT_FALSE(sees("DialogMineFightResult"));
    EXPECT_TRUE(sees("btn_award"));
}

TEST_F(MineJourney, AHolderWhoDoesNotGuardTheirPitIsStillNamedInTheFight) {
    enter();
    openPit(kOskarsPit);
    tap("btn_fight");
    chooseAndFight({3013, 3007, 2005, 3006, 3014});
    // Oskar is not among the three figures on the right, so the name has to come from the pit's
    // holder and not from its guards.
    EXPECT_EQ(text("DialogMineFightResult/Txt_TargetName"), "Oskar");
    EXPECT_EQ(count("DialogMineFightResult/List_Render_R/monster_render"), 3);
}

}  // namespace
}  // namespace velmora
