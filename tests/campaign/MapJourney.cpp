/*
 * Walks a veteran through the campaign's world, chapters, stage pop-ups and activity trials, and
 * into some of the fights, against a test server whose save, clock and replies the tests can
 * change. SetUp logs in and fetches the progress; a test then patches the progress if need be,
 * opens a track and taps on from there. Progress, fight type and chosen stage live in singletons
 * that screens and tests share, so a change on the server counts only once it has been fetched.
 * The waits of a second let the map's transitions end, as taps during them are lost.
 */
#include "battle/scene/FightController.h"
#include "battle/scene/flow/FightPreferences.h"
#include "campaign/DungeonMainController.h"
#include "campaign/DungeonMainModel.h"
#include "campaign/DungeonModel.h"
#include "campaign/map/DungeonMainView.h"
#include "campaign/map/StagePlacer.h"
#include "campaign/stage/StageDrop.h"
#include "common/drops/ItemDropsView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/CampaignRows.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "mainpage/CampaignAccess.h"
#include "mainpage/MainPageController.h"
#include "mainpage/MainPageVL.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/input/Pointer.h"
#include "player/UserModel.h"
#include "screen/Screens.h"
#include "support/Journey.h"
#include "support/LineUpPlaces.h"
#include "support/LogCapture.h"
#include "support/RewardsBox.h"

namespace velmora {
namespace {

using testing::HasSubstr;

/// A veteran, whose next stages are 1062 and 2034, on the campaign's screens.
class MapJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        // The map's memory outlives a client, as it would a screen.
        DungeonMainView::remember(0, 0);
        // This flag also lives in a singleton, and a test before may have left it set.
        DungeonMainModel::instance().isShowWorldMap = false;
        logIn();
        // Most tests need known progress, so it is fetched here and waited for. This is also the
        // first of the requests that some tests count.
        DungeonModel::instance().GetUserDungeon();
        untilIdle();
    }

    // Takes the way past the town's button, so any track can be opened. A chapter and stage of 0
    // name no place and leave it to the map where to open.
    void openMap(FightType type, int chapter = 0, int stage = 0) {
        MainPageController::instance().hideMainPage();
        DungeonMainController::instance().ShowDungeonMainVL(type, chapter, stage);
        wait(1);
    }

    void patchProgress(std::string_view patch) {
        server().patchSave("campaign", patch);
        // The model would go on showing the old progress; it is dropped first, so whatever is read
        // after the wait comes from the patched save.
        DungeonModel::instance().forgetProgress();
        DungeonModel::instance().GetUserDungeon();
        untilIdle();
    }

    static int energy() { return UserModel::instance().profile().energy; }
};

TEST_F(MapJourney, AProgressReplyWithoutTheRecordIsAskedForAgainBeforeTheMapOpens) {
    DungeonModel::instance().forgetProgress();
    // The reply is not refused, but the member is misspelt, so it holds no record. The replacement
    // serves for one request; the next gets the server's own reply.
    server().replace("UserDungeon.gudarp", R"({"code": 11, "message": "", "data": {"userDungeoN": {}}})");
    DungeonModel::instance().GetUserDungeon();
    untilIdle();
    tap("btn_fight");
    untilIdle();
    until("chapter_2", 3);
    // One request from SetUp, the one with the spoilt reply, and one more that the tap on the
    // button sets off.
    EXPECT_EQ(server().received("UserDungeon.gudarp").size(), 3u);
}

TEST_F(MapJourney, AMapOpenedBeforeTheProgressIsKnownAsksForItFirst) {
    DungeonModel::instance().forgetProgress();
    openMap(FightType::Main);
    untilIdle();
    until("chapter_2", 3);
}

TEST_F(MapJourney, TheDropListAsksForAProgressItLacks) {
    DungeonModel::instance().forgetProgress();
    // Any item would do that drops in a stage the veteran has passed; the first drop of 1014 is
    // taken from the tables, so the test follows them when they change.
    const int charm = StageDrop::listOf(*tables().dungeonDic.at(1014)).front().goods.rowId();
    const auto openDrops = [&] {
        ItemDropsView::ShowDrops({.id = charm, .count = 99});
        untilIdle();
    };
    // Only rows of passed stages carry this button.
    const auto passedRows = [&] { return count("btn_go"); };
    // SetUp has already asked once, so requests are counted from here.
    const std::size_t before = server().received("UserDungeon.gudarp").size();
    const auto asked = [&] { return server().received("UserDungeon.gudarp").size() - before; };

    // While the progress stays away, the stages read as not yet passed, instead of failing each row.
    server().replace("UserDungeon.gudarp", R"({"code": 11, "message": "", "data": {"userDungeoN": {}}})");
    openDrops();
    EXPECT_EQ(asked(), 1u);
    EXPECT_THAT(texts("label_dungeon"), testing::Each(HasSubstr(lan("UI_dungeon_not_pass"))));
    EXPECT_EQ(passedRows(), 0);

    // The first opening brought no progress, so the second asks again, and this time gets it.
    openDrops();
    EXPECT_EQ(asked(), 2u);
    EXPECT_GT(passedRows(), 0);
    openDrops();
    EXPECT_EQ(asked(), 2u) << "Progress that has come is not asked for again.";
}

TEST_F(MapJourney, TheArrowsBetweenChaptersDoNothingOverTheWorld) {
    openMap(FightType::Main);
    ASSERT_TRUE(sees("chapter_root"));
    // Sent as a touch that reached them, as a spoilt chapter list once let one.
    SceneObject& map = find("DungeonMain2");
    for (const char* arrow : {"btn_nextChapter", "btn_preChapter"})
        Pointer::sendClick(*map.find(arrow));
    // Gives a change of chapter the time to show, had the clicks started one.
    wait(1);
    EXPECT_TRUE(sees("chapter_root"));
}

TEST_F(MapJourney, TheWorldLeadsToChaptersAsFarAsThePlayerHasCome) {
    openMap(FightType::Main);
    tap("chapter_2");
    wait(1);
    EXPECT_TRUE(sees("1062/sprite_curr"));
    EXPECT_FALSE(canTap("1061/sprite_bottom"));
    EXPECT_FALSE(canTap("1066/sprite_bottom"));
    // Chapter 2 holds the next stage, so there is no further chapter to go on to.
    EXPECT_FALSE(sees("btn_nextChapter"));

    tap("btn_preChapter");
    // Tapped at once on purpose: the change to the chapter before is still running, so this tap is
    // lost and the title is one chapter back, not two.
    tap("btn_preChapter");
    EXPECT_EQ(text("label_title"), "Cinder Dunes") << "The arrows wait for the clouds.";

    tap("btn_return");
    EXPECT_FALSE(sees("chapter_root")) << "The chapters come up once the map has zoomed out.";
    wait(1);
    EXPECT_TRUE(sees("chapter_root"));
    // The second tab is the hard track, where the veteran's next stage is 2034 in chapter 1.
    tap("tab_1");
    wait(1);
    EXPECT_TRUE(sees("chapter_2/label_s"));
    tap("chapter_1");
    EXPECT_EQ(count("baidian/sprite_bottom"), 6);
    EXPECT_TRUE(sees("2034/sprite_curr"));

    // The first way back leads from the chapter to the world, the second out of the map; the pause
    // between them lets the zoom end.
    tap("btn_return");
    wait(1);
    tap("btn_return");
    untilGone("DungeonMain2");
}

TEST_F(MapJourney, AWinMovesTheMapOn) {
    constexpr Vec2 kCampaignButton{509, -266};
    // The progress names the next stage, not the last one passed: 1023 is the one to fight, and
    // the win has to move the mark to 1024.
    patchProgress(R"({"dungeon": 1023})");
    fightPreference::kAutoUseSkill.set(true);
    tap(kCampaignButton);
    tap("1023/sprite_bottom");
    until("FightParter");
    wait(1);
    tap(lineup::kStart);
    wait(1);
    // The question does not come with every line-up, so it is answered only if it shows.
    if (sees("\"Fight anyway\"")) tap("\"Fight anyway\"");
    until("FightResultDungeon/go", 600);
    openChest(*this);
    tap("btn_replay (2)");
    until("1024/sprite_curr");
}

TEST_F(MapJourney, StarAwardsAreCollectedOnce) {
    openMap(FightType::Main, 1001, 1014);
    EXPECT_EQ(text("label_stars_count"), "15/15");
    tap("stars_0");
    closeRewards(*this);
    // The same chest now opens a review of its rewards, and the count below proves that no second
    // request was sent.
    tap("stars_0");
    until("stars_review");
    EXPECT_EQ(count("root_awards/Label_desc"), 2);
    EXPECT_EQ(posted("UserDungeon.getChapterStartAward"), 1u);
    tap("Sprite_tips");

    EXPECT_TRUE(sees("1014/notice_icon"));
    tap("1014/sprite_bottom");
    tap("btn_award");
    // The rewards shown for the first row have to be closed before the second can be tapped.
    for (const char* collect : {"row_0/btn_ok", "row_1/btn_ok"}) {
        tap(collect);
        closeRewards(*this);
    }
    EXPECT_EQ(count("label_t3"), 2);
    tap("DungeonPopStarAward/btn_close");
    // The mark on the button goes with the last award, and the one on the stage has to follow.
    EXPECT_FALSE(sees("btn_award/notice_icon"));
    tap("DungeonPop/btn_close");
    EXPECT_FALSE(sees("1014/notice_icon"));
}

TEST_F(MapJourney, AHardStageIsSweptUntilItsTriesRunOutAndMoreAreBought) {
    openMap(FightType::Hard, 1001, 2014);
    tap("2014/sprite_bottom");
    // While tries are left, none are offered for sale.
    EXPECT_FALSE(sees("btn_add_more"));
    const int before = energy();
    for (int sweep = 0; sweep < 3; ++sweep) {
        tap("btn_clean");
        closeRewards(*this);
    }
    // Three sweeps at 10 energy each, which also use up the three tries of the stage.
    EXPECT_EQ(energy(), before - 30);
    EXPECT_EQ(text("label_time"), "Tries left: 0/3");

    // With no try left, the fight button offers to buy more and starts no fight.
    tap("DungeonPop/btn_fight");
    EXPECT_THAT(text("label_message"), HasSubstr("extra tries"));
    tap("MessageBox1/btn_ok");
    untilIdle();
    EXPECT_EQ(posted("UserDungeon.buyOneHardDungonTime"), 1u);
    EXPECT_NE(text("label_time"), "Tries left: 0/3");
}

TEST_F(MapJourney, TheNextStageSellsEnergyAndTellsItsStoryBeforeTheLineUp) {
    patchProgress(R"({"dungeon": 1055})");
    UserModel::instance().profile().energy = 0;
    // Energy comes back with time; counting from now keeps it at 0, so that the offer to buy some
    // has to appear.
    UserModel::instance().profile().lastEnergyTime = server().time();
    openMap(FightType::Main, 1003, 1055);
    // One tap sets off the whole chain: the energy box, then the story, and after the story the
    // map gives way.
    tap("1055/sprite_bottom");
    tap("MessageBox1/btn_ok");
    until("Story");
    EXPECT_EQ(posted("User.buyEnergy"), 1u);
    tap("btn_skip");
    untilGone("DungeonMain2");
    EXPECT_EQ(DungeonModel::instance().currConfigDungeon->id, 1055);
    EXPECT_TRUE(DungeonModel::instance().isSubDungeon);
}

TEST_F(MapJourney, AHardStageWaitsForItsChaptersNormalTrack) {
    patchProgress(R"({"dungeon": 1054})");
    openMap(FightType::Hard, 1002, 2034);
    // Set beforehand, so that the check at the end shows that the refusal clears it.
    DungeonModel::instance().isSubDungeon = true;
    tap("2034/sprite_bottom");
    EXPECT_EQ(text("label_message"), "Clear Cinder Dunes on Normal first.");
    EXPECT_FALSE(DungeonModel::instance().isSubDungeon);
}

TEST_F(MapJourney, WinningAChaptersLastStageIsCelebratedOnce) {
    // With 1055 next, 1054 has just been passed, the last stage of chapter 1002. Together with the
    // win in the fight data this makes the map celebrate.
    patchProgress(R"({"dungeon": 1055})");
    DungeonModel::instance().dungeonFightData.set("win", 1);
    openMap(FightType::Main, 1002, 1054);
    EXPECT_TRUE(sees("chapter_root"));
    EXPECT_EQ(text("label_boss_tip"), lan("UI_dungeon_new"));
    EXPECT_EQ(find("ChapterPass").localScale().x, 1.5f) << "the ribbon is shown half as large again";
    untilGone("ChapterPass");
    // Opened in the same way as before, so the ribbon would come again if the win were not used
    // up.
    openMap(FightType::Main, 1002, 1054);
    EXPECT_FALSE(sees("ChapterPass"));
}

// On a bad line a held reply brought the town back while the trials were on their way, and the chapter map was opened
// from it: both came, the later over the earlier, and the way back closed only the one that the last fight type named,
// so that the other stayed behind the town. The two take each other's place, whichever comes last.
TEST_F(MapJourney, TheMapAndTheTrialsAskedForTogetherLeaveNothingBehindTheTown) {
    const std::pair<FightType, FightType> orders[] = {{FightType::Activity, FightType::Main},
                                                      {FightType::Main, FightType::Activity}};
    for (const auto& [first, last] : orders) {
        DungeonMainController::instance().ShowDungeonMainVL(first);
        // Asked for with no wait after the first, so both are on their way at once.
        campaignAccess::showMap(last);
        wait(1);
        untilIdle();
        // The screen asked for last is the one that stays, and each of the two has its own button
        // back.
        tap(last == FightType::Main ? "btn_return" : "btn_back");
        step(2);
        until("MainPage");
        EXPECT_FALSE(isAnyScreenBesideTheTown()) << "the " << (last == FightType::Main ? "trials" : "map");
    }
}

// On a bad line the trials' door met a lost reply, the town came back under the retry box, and the trials then came
// over it; another way back later built a town over the trials. They take the town's place whenever they come.
TEST_F(MapJourney, TheMapAndTheTrialsTakeTheTownsPlaceWhenTheyComeLate) {
    for (const FightType type : {FightType::Activity, FightType::Main}) {
        ASSERT_TRUE(MainPageController::instance().isShowing());
        // Unlike openMap, this leaves the town standing, so it is up to the arriving screen to
        // close it.
        DungeonMainController::instance().ShowDungeonMainVL(type);
        wait(1);
        EXPECT_FALSE(isOpen(MainPageController::instance().mp)) << int(type);
        tap(type == FightType::Main ? "btn_return" : "btn_back");
        until("MainPage");
        untilIdle();
    }
}

// The trials' way back closes them although a map that is on its way has already set its fight type.
TEST_F(MapJourney, TheWayBackClosesTheTrialsWhateverTheFightTypeSaysByThen) {
    openMap(FightType::Activity);
    FightController::instance().currFightType = FightType::Main;
    tap("btn_back");
    step(2);
    EXPECT_FALSE(isAnyScreenBesideTheTown());
}

TEST_F(MapJourney, ActivityChaptersFollowTheServersCalendar) {
    constexpr int kGemCaves = 12, kDay = 24 * 3600;
    openMap(FightType::Activity, kGemCaves, 0);
    // On a day that is not listed, the chapter's stage list stays shut and only the lock tells
    // when it opens.
    EXPECT_FALSE(sees("DungeonList"));
    EXPECT_THAT(texts("Label_lock"), testing::Contains("Open on Tue,Thu,Sat,Sun"));
    tap("btn_back");

    // The server's clock moves on to a day that is listed. From a closed day to an open one in a
    // single step means from Monday, Wednesday or Friday.
    skip(kDay);
    untilIdle();
    openMap(FightType::Activity, kGemCaves, 0);
    EXPECT_EQ(text("label_chapter"), "The Gem Caves") << "The stage list's header names its chapter.";
    EXPECT_EQ(count("btn_start"), 2);
    // The second stage waits until the first has been passed.
    EXPECT_FALSE(canTap("render[1]/btn_start"));
    tap("btn_back");
    tap("Texture_head");
    tap("btn_start");
    untilGone("SpecialDungon");
    EXPECT_EQ(DungeonModel::instance().currConfigDungeon->id, 31001);
}

TEST_F(MapJourney, TheHardTabStaysShutBelowItsLevel) {
    // Only the client's copy of the level changes; the hard track asks for level 5, which the
    // message has to name.
    UserModel::instance().profile().level = 3;
    openMap(FightType::Main);
    EXPECT_FALSE(canTap("tab_1"));
    tap("btn_hard_lock");
    EXPECT_THAT(text("MessageText"), HasSubstr("5"));
    // A refused tap may not switch the track either, or the next fight would count for the wrong
    // one.
    EXPECT_EQ(FightController::instance().currFightType, FightType::Main);
}

TEST_F(MapJourney, AThreeStarStageIsSweptFiveTimesAtOnce) {
    server().grant(R"([{"id": 47, "count": 5}])");
    // The grant changed only the server's save, so the items have to be fetched before the client
    // knows of them.
    UserModel::instance().getUserItems();
    untilIdle();
    openMap(FightType::Main, 1001, 1014);
    const int charm = StageDrop::listOf(*tables().dungeonDic.at(1014)).front().goods.rowId();
    // Marks the charm as wanted, as if the player had come from a screen that lacks 99 of it.
    ItemDropsView::needItemVO = ItemVO{.id = charm, .count = 99};
    tap("1014/sprite_bottom");
    EXPECT_THAT(text("label_item"), HasSubstr("/99")) << "The charm that is wanted drops here.";
    // Opens the same stage's pop-up over the one already there; the new one has to take its place.
    DungeonMainController::instance().ShowDungeonPop(tables().dungeonDic.at(1014), tables().chapterDic.at(1001), {});
    step();
    EXPECT_EQ(count("DungeonPop"), 1) << "The pop-up that was open has gone.";
    const int before = energy();
    EXPECT_EQ(text("btn_clean_x"), lan("UI_clean_count", 5));
    tap("btn_clean_x");
    closeRewards(*this);
    // The five sweeps go out as one request. Together they cost 30 energy, 6 for each.
    EXPECT_EQ(server().received("UserDungeon.saoDang").back().at("times"), "5");
    EXPECT_EQ(energy(), before - 30);
}

TEST_F(MapJourney, TheHeroTrackFollowsTheHardOneAndFightsNormalStages) {
    // With 2030 next, the hard track of the first chapter is passed too little for hero stage
    // 1026; with 2034, further down, it is enough.
    patchProgress(R"({"dungeon_hard": 2030})");
    openMap(FightType::Hero);
    EXPECT_TRUE(sees("chapter_1/label_s")) << "The world follows the hard track.";
    tap("chapter_0");
    wait(1);
    tap("1026/sprite_bottom");
    tap("DungeonPop/btn_fight");
    EXPECT_EQ(text("label_message"), lan("UI_dungeon_limit_process2", "Whispering Woods"));
    tap("MessageBox1/btn_close");
    // The map is left altogether before the progress is patched, so that it is built anew from the
    // new progress.
    tap("btn_return");
    wait(1);
    tap("btn_return");
    untilGone("DungeonMain2");

    patchProgress(R"({"dungeon_hard": 2034})");
    openMap(FightType::Hero);
    tap("chapter_0");
    wait(1);
    tap("1026/sprite_bottom");
    tap("DungeonPop/btn_fight");
    until("FightParter");
    EXPECT_EQ(DungeonModel::instance().currConfigDungeon->id, 1026);
    fightPreference::kAutoUseSkill.set(true);
    wait(1);
    tap(lineup::kStart);
    wait(1);
    if (sees("\"Fight anyway\"")) tap("\"Fight anyway\"");
    until("FightResultDungeon/go", 600);
    // The stage is a normal one, so only the type sent along tells the server that the fight
    // belongs to the hero track.
    EXPECT_EQ(server().received("UserDungeon.startFight").back().at("hardType"), "3");
    openChest(*this);
    tap("btn_replay (2)");
    until("DungeonMain2");
    // The way back from the result keeps to the hero track and does not fall back to the normal
    // one that the stage's id belongs to.
    EXPECT_EQ(FightController::instance().currFightType, FightType::Hero);
}

TEST_F(MapJourney, APlayerWithNoProgressYetLandsOnTheFirstChapterWithEveryDotOpen) {
    // No stage has the id 0, so the map cannot look up a chapter for it and has to fall back to
    // the first.
    patchProgress(R"({"dungeon": 0})");
    openMap(FightType::Main);
    EXPECT_EQ(text("label_title"), tables().chapterDic.at(1001)->name());
    for (const char* dot : {"1011/sprite_bottom", "1012/sprite_bottom", "1013/sprite_bottom"})
        EXPECT_TRUE(canTap(dot)) << dot;
}

TEST_F(MapJourney, TheRandomTrackWithoutAWanderingFoeOnlyTellsSo) {
    openMap(FightType::Random);
    EXPECT_TRUE(sees("chapter_root"));
    tap("chapter_0");
    wait(1);
    tap("1014/sprite_bottom");
    tap("DungeonPop/btn_fight");
    EXPECT_THAT(text("MessageText"), HasSubstr(lan("UI_dungeon_no_random")));
    // The message replaces the fight, and the map stays open behind it.
    EXPECT_TRUE(sees("DungeonMain2"));
}

TEST_F(MapJourney, TheStagePlacerLaysOutAChapterAndLogsWhereItsStagesLie) {
    openMap(FightType::Main, 1001, 1014);
    // The placer is added to the open map by hand and works on the stage dots it finds there.
    StagePlacer& placer = find("DungeonMain2").add<StagePlacer>();
    placer.chapterId = 1001;
    placer.PrintAAA();
    step();
    EXPECT_EQ(count("baidian/sprite_bottom"), 20);
    // A stage's dot stands where its row in the tables puts it.
    EXPECT_EQ(find("baidian/1014").localPosition().x, tables().dungeonDic.at(1014)->mapX);

    // Captures from here on and keeps adding up, so the second report is entry 1.
    LogCapture logged(log::Level::Warning);
    placer.PrintXX();
    ASSERT_EQ(logged.entries.size(), 1u);
    EXPECT_EQ(std::ranges::count(logged.entries[0].message, '\n'), 5);
    EXPECT_THAT(logged.entries[0].message, HasSubstr("1014\t"));

    // Two main stages now, and the report runs to eight lines, with the dots between the stages
    // listed by name.
    placer.mainStageCount = 2;
    placer.PrintXY3();
    step();
    placer.PrintA();
    ASSERT_EQ(logged.entries.size(), 2u);
    EXPECT_EQ(std::ranges::count(logged.entries[1].message, '\n'), 8);
    EXPECT_THAT(logged.entries[1].message, HasSubstr("白点-3\t"));
}

TEST_F(MapJourney, AnActivityStageCountsItsGoldAsMoney) {
    // With two stages passed the third is open, which is the row at index 2.
    patchProgress(R"({"activitiesPassed": [32001, 32002]})");
    openMap(FightType::Activity, 2, 0);
    const std::vector<std::string> drops = text::split(tables().dungeonDic.at(32003)->showDrop, ',');
    // The drops are parted by commas and their fields by underscores; the last drop is the gold,
    // and its third field the amount.
    const int gold = parseInt(text::split(drops.back(), '_').at(2));
    // A smaller amount could read the same with and without the money format, and the check would
    // prove nothing.
    ASSERT_GT(gold, 999);
    EXPECT_THAT(texts("render[2]/itemList"), testing::Contains(CT::FormatMoney(gold)));
}

TEST_F(MapJourney, TheElementalRiftMarksEachStagesElement) {
    patchProgress(R"({"activitiesPassed": [20301, 20302]})");
    openMap(FightType::Activity, 15, 0);
    // Without the list the rows below would not be found, so the test stops here.
    ASSERT_TRUE(sees("DungeonList"));
    std::vector<std::string> elements;
    for (int row = 0; row < 3; ++row)
        elements.push_back(find(fmt::format("render[{}]/damage_type", row)).require<Sprite>().spriteName());
    // 20301 lies a multiple of three after the Hall of Gods' 20403, but in another hundred.
    EXPECT_THAT(elements, testing::ElementsAre("sh_huoyan", "sh_bingleng", "sh_shandian"));
}

}  // namespace
}  // namespace velmora
