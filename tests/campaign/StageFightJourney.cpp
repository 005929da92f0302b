/*
 * Plays campaign fights against a local server and checks what the screens, the client's models
 * and the server's requests and save then hold. Most tests log in through enter() with a chosen
 * progress, pick a stage with prepare() or fightWithFive(), start the fight and wait for the
 * result panel before they compare. The models and controllers are singletons that the tests share
 * with the game code, so a value set here steers the next fight directly. Server tables, refusals
 * and reshaped replies therefore have to be in place before the call that meets them.
 */
#include <nlohmann/json.hpp>

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/FightPreferences.h"
#include "campaign/DungeonMainController.h"
#include "campaign/DungeonMainModel.h"
#include "campaign/DungeonModel.h"
#include "campaign/result/FightResultController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/CampaignRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "lineup/FightParterModel.h"
#include "login/PreLoaderController.h"
#include "mainpage/MainPageController.h"
#include "net/SideChannel.h"
#include "platform/base/Text.h"
#include "platform/host/Device.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "pvp/arena/BattleAreaControl.h"
#include "shop/MysteryShopController.h"
#include "support/Journey.h"
#include "support/LogCapture.h"
#include "support/RewardsBox.h"

namespace velmora {
namespace {

constexpr double kLongFight = 600;
constexpr int kSweepTicket = DungeonMainModel::CLEAN_ITEM_ID;
// The names differ only in their number: tapping (2) leads back to the stage screen, while (3)
// starts another fight.
constexpr const char *kReturn = "btn_replay (2)", *kOnward = "btn_replay (3)";

class StageFight : public VeteranJourney {
protected:
    // The save is patched after the login but before GetUserDungeon(), so the progress that the
    // client fetches is the patched one. The default "{}" changes no field.
    void enter(const char* progress = "{}") {
        // Emptied before logIn(), so that a call to it opens no main page over the fights.
        PreLoaderController::instance().openMainPage = [] {};
        logIn();
        server().patchSave("campaign", progress);
        campaign.GetUserDungeon();
        RoleMercenaryModel::instance().GetUserHeros();
        untilIdle();
        // With skills on automatic a fight reaches its result without a tap from the test.
        fightPreference::kAutoUseSkill.set(true);
    }

    // Has to run before a fight is started, because the start calls are not told the stage: they
    // take neither its id nor its row. A second start may follow without another prepare() when
    // the same stage is wanted.
    void prepare(int stage, FightType type = FightType::Main) {
        FightController::instance().currFightType = type;
        campaign.currConfigDungeon = tables().dungeonDic.at(stage);
    }

    // The main character goes in first, so the heroes cannot take his place. The size is checked
    // again before every hero, which stops the line-up at kMaxUnits however many heroes the player
    // owns. Returns only once the result is on screen.
    void fightWithFive(int stage) {
        prepare(stage);
        FightParterModel& lineUp = FightParterModel::instance();
        lineUp.Add(lineUp.role2hero());
        for (const auto& [type, hero] : RoleMercenaryModel::instance().userHeros)
            if (lineUp.selectHeros().size() < FightParterModel::kMaxUnits) lineUp.Add(hero);
        campaign.StartFightDungeon(0, 1);
        untilResult();
    }

    // Wins, losses and the arena's defeat page all carry this node, so one wait serves them all.
    // It is met at once if an earlier result is still open.
    void untilResult() { until("FightResultDungeon/go", kLongFight); }

    // Needs a finish to have been sent already, since back() has nothing to return from an empty
    // list.
    LocalServer::Fields lastFinish() { return server().received("UserDungeon.finishFight").back(); }

    DungeonModel& campaign = DungeonModel::instance();
};

TEST_F(StageFight, AFirstWinBringsStarsAwardsAndARecruit) {
    // Stage 1022 is the current one and has no stars yet, which makes the win a first one.
    enter(R"({"dungeon": 1022, "stars": {"1022": null}})");
    // Read before the fight, because the win changes both and the checks below compare against
    // these values.
    const int energy = UserModel::instance().profile().energy,
              tickets = UserModel::instance().GetItemsCount(kSweepTicket);
    fightWithFive(1022);
    EXPECT_EQ(count("hero_card"), 4);
    // The text for a gain of 0 stands for "nothing gained", so differing from it proves that
    // experience was shown.
    EXPECT_NE(text("win/other/label_add_exp"), lan("UI_fightResult_6", 0));
    EXPECT_EQ(lastFinish().at("achievement"), "1,2");
    EXPECT_TRUE(sees("star_bg/star2"));
    EXPECT_EQ(campaign.progress().dungeon, 1023);
    EXPECT_EQ(campaign.finishedStoryID(), 10222);
    EXPECT_TRUE(RoleMercenaryModel::instance().hero(1002));
    EXPECT_EQ(UserModel::instance().profile().energy, energy - 6);

    openChest(*this);
    EXPECT_TRUE(sees("\"First clear\""));
    // A lower bound, because a win may drop tickets on top of those that its stars bring.
    EXPECT_GE(UserModel::instance().GetItemsCount(kSweepTicket), tickets + 3);

    // Called with no new fight behind it and with the first result still open: the panel has to be
    // replaced, not stacked, and the earlier gain and arrow must not linger.
    FightResultController::instance().ShowFightResultDungeon(1, false);
    untilResult();
    EXPECT_EQ(count("FightResultDungeon"), 1) << "The screen that was open has gone.";
    EXPECT_EQ(text("win/other/label_add_exp"), lan("UI_fightResult_6", 0))
        << "A fight that brings nothing shows no gain";
    EXPECT_FALSE(sees("win/other/arrow"));
}

TEST_F(StageFight, TheTicketsThatAWinDropsAndItsStarsBringAreCountedBeforeTheChestOpens) {
    enter(R"({"dungeon": 1022, "stars": {"1022": null}})");
    // Doubled braces are fmt's way to write single ones, so only two places are filled: the
    // stage's dropId as the row's key and the ticket as the first of two drops. Reading the lists
    // by position, the ticket comes with a count of 1 and item 4 with a count of 100.
    server().patchTable("config_drop", fmt::format(R"({{"{}": {{"weightType": 1, "dropType": "0,0", "dropId": "{},4",
        "weight": "100,100", "minCount": "1,100", "maxCount": "1,100", "stars": "0,0"}}}})",
                                                   tables().dungeonDic.at(1022)->dropId, kSweepTicket));
    fightWithFive(1022);
    ASSERT_TRUE(sees("star_bg/star2")) << "The stars' awards hold tickets too.";
    // The server's save is the yardstick, and it stays 0 if no ticket stack was saved. The chest
    // has not been opened yet, so the client must already have counted both the drop and the
    // stars' awards.
    int kept = 0;
    for (const auto& stack : nlohmann::json::parse(server().saved("items")))
        if (stack.at("itemType") == kSweepTicket) kept = stack.at("num");
    EXPECT_EQ(UserModel::instance().GetItemsCount(kSweepTicket), kept);
}

// The side channel opens the lucky shop once the box of rewards that came with it is closed.
TEST_F(StageFight, ALuckyShopThatAWinOpensDoesNotOpenBeneathTheResult) {
    enter(R"({"dungeon": 1030})");
    fightWithFive(1025);
    openChest(*this);
    // Closing one box can bring up the next, so the loop settles the screen before it looks again
    // and ends only when none follows.
    for (untilIdle(); GetSomethingView::isShowing(); untilIdle())
        GetSomethingView::HideView();
    // The chest's own boxes are gone by now, so the HideView() after this call is the closing that
    // the shop waits for.
    SideChannel::instance().luckyShopOpened();
    GetSomethingView::HideView();
    untilIdle();
    EXPECT_TRUE(canTap(kOnward));
    EXPECT_FALSE(MysteryShopController::instance().isShowing()) << "it would lie beneath the result";
}

TEST_F(StageFight, AFightStartedBeforeTheProgressIsKnownStillEndsOnItsResult) {
    enter(R"({"dungeon": 1012})");
    // Drops the record that enter() has just fetched, so the fight starts with none. Reading 1013
    // at the end shows that the client holds a current record again.
    campaign.forgetProgress();
    fightWithFive(1012);
    EXPECT_EQ(campaign.progress().dungeon, 1013);
}

TEST_F(StageFight, DropsFarMoreThanAnyStagesFallAsABoundedNumberAndTheFightEnds) {
    enter(R"({"dungeon": 1030})");
    // Each drop that the reply names falls from a monster as it dies: a hundred thousand held the fight for minutes.
    server().reshape("UserDungeon.startFight", "long-list");
    prepare(1025);
    FightParterModel& lineUp = FightParterModel::instance();
    lineUp.Add(lineUp.role2hero());
    campaign.StartFightDungeon(0, 1);
    // A reference to the controller's own pointer, not a copy: the scene is created only after the
    // start, and a copy taken now would stay empty and keep the wait below from ending.
    const Ref<FightSceneVL>& scene = FightController::instance().fsvl;
    until([&] { return scene && scene->hasBattle(); });
    // Makes sure that the long list really arrived; otherwise the bound below would prove nothing.
    ASSERT_EQ(campaign.dungeonFightData["commonAward"].Count(), 100'000);
    // Adds up the drops over the whole right-hand team, so the limit of 100 holds for the fight
    // and not for one monster.
    int dropping = 0;
    scene->model().teamRight->forEachFighter([&](const FightRoleModel& fighter) { dropping += fighter.dropItems; });
    EXPECT_GT(dropping, 0);
    EXPECT_LE(dropping, 100);
    untilResult();
    openChest(*this);
    for (untilIdle(); GetSomethingView::isShowing(); untilIdle())
        GetSomethingView::HideView();
    tap(kReturn);
    until("DungeonMain2");
}

TEST_F(StageFight, ARefusedNextStageIsNotSkipped) {
    enter(R"({"dungeon": 1023})");
    // With this set, the win's result shows no star_bg at all.
    campaign.isSubDungeon = true;
    fightWithFive(1023);
    EXPECT_FALSE(sees("star_bg"));
    openChest(*this);

    // Only one start is refused, so the first tap on kOnward ends in a message and the second goes
    // through. The finish then has to name 1024, the stage after 1023; had the refused tap moved
    // the stage on as well, it would name a later one.
    server().refuse("UserDungeon.startFight", 1, "Not now.");
    tap(kOnward);
    tap("\"Close\"");
    tap(kOnward);
    // The old result has to go first, or untilResult() would find its node and return before the
    // new fight has ended.
    untilGone("FightResultDungeon");
    untilResult();
    EXPECT_EQ(lastFinish().at("dungeonId"), "1024");
    openChest(*this);
    tap(kReturn);
    step();
    EXPECT_FALSE(FightController::instance().isFighting());
}

TEST_F(StageFight, ALossShowsAdviceAndARefusedFinishLeadsOutOfTheFight) {
    // Three monsters of level 99 make the loss certain enough to build on, and the patch is in
    // place before the login.
    server().patchTable("config_monster_group", R"({"1": {"monsterId": "45,45,45", "levels": "99,99,99"}})");
    enter();
    prepare(1011);
    campaign.StartFightDungeon(0, 1);
    untilResult();
    // Nobody was added to the line-up, and the request says so with "-1" instead of an empty list.
    EXPECT_EQ(server().received("UserDungeon.startFight").back().at("useHeros"), "-1");
    EXPECT_EQ(lastFinish().at("win"), "0");
    EXPECT_TRUE(sees("lose"));
    tap("FightResultDungeon/Panel/Sprite");
    wait(1);

    // The same stage is fought again, this time with its finish refused: no result comes, only the
    // message, and closing it has to end the fight.
    server().refuse("UserDungeon.finishFight", 1, "Too late.");
    campaign.StartFightDungeon(0, 1);
    until("\"Too late.\"", kLongFight);
    tap("\"Close\"");
    step();
    EXPECT_FALSE(FightController::instance().isFighting());
}

// A finish whose progress or changed character does not read still leads to the result, with the progress and the
// character as they were; before, the fight's scene waited for ever.
TEST_F(StageFight, AFinishThatDoesNotReadWholeStillEndsOnItsResult) {
    enter(R"({"dungeon": 1022})");
    const int hardBefore = campaign.userDungeonVO->dungeon_hard;
    // Patched after enter(), so the client still holds the old value and meets this one only when
    // the fight brings new progress. It is far larger than an int can hold, so the field cannot be
    // read.
    server().patchSave("campaign", R"({"dungeon_hard": 9007199254740992})");
    prepare(1011);
    // Has to exist before the fight starts in order to catch the warning logged on the way.
    LogCapture warnings{log::Level::Warning};
    campaign.StartFightDungeon(0, 1);
    untilResult();
    EXPECT_EQ(campaign.userDungeonVO->dungeon_hard, hardBefore);
    EXPECT_GE(warnings.countSaying("does not fit"), 1);
}

TEST_F(StageFight, AnActivityNeedsSomebodyWhoMayFightAndSendsItsRecord) {
    enter();
    prepare(31001, FightType::Activity);
    FightParterModel::instance().Add(FightParterModel::instance().role2hero());
    // With "9" nobody in the line-up may fight, and the start has to stop at a message before any
    // request leaves. "0" below lifts the limit.
    campaign.limitedWeapon = "9";
    campaign.StartFightActivity(0);
    tap("\"Close\"");
    EXPECT_TRUE(server().received("UserDungeon.startFight").empty());

    campaign.limitedWeapon = "0";
    campaign.StartFightActivity(0);
    untilResult();
    EXPECT_FALSE(lastFinish().at("fightlog").empty());
    EXPECT_EQ(campaign.progress().yiji, "31001");
    JsonData records;
    // The record arrives through the callback, so it may be read only after untilIdle().
    campaign.getDungeonFightRecord(31001, [&](JsonData data) { records = data; });
    untilIdle();
    ASSERT_EQ(records.Count(), 1);
    const std::vector<std::string> fields = text::split(records[0].toText(), '_');
    // Stops the test on a wrong number of fields, so the indexes below stay within the list. Field
    // 1 is the stage and field 4 the player's uid.
    ASSERT_EQ(fields.size(), 8u);
    EXPECT_EQ(fields[1], "31001");
    EXPECT_EQ(fields[2], "1");
    EXPECT_EQ(fields[4], std::to_string(UserModel::instance().profile().uid));
    openChest(*this);
    tap(kOnward);
    untilGone("FightResultDungeon");
    // One request comes from the start that went through and one from kOnward; the start that was
    // turned away sent none.
    EXPECT_EQ(server().received("UserDungeon.startFight").size(), 2u);
}

TEST_F(StageFight, AnActivityStageThatWaitsForANormalStageIsRefusedUntilItIsPassed) {
    enter(R"({"dungeon": 1012})");
    // The condition "2_1013" asks for normal stage 1013, one further than the saved progress of
    // 1012.
    server().patchTable("config_dungeon", R"({"31001": {"openCondition": "2_1013"}})");
    prepare(31001, FightType::Activity);
    FightParterModel::instance().Add(FightParterModel::instance().role2hero());
    campaign.StartFightActivity(0);
    until("\"That stage is still locked.\"");
    tap("\"Close\"");

    // Raising the save from 1012 to 1013 is enough to meet the condition, and the test starts the
    // fight again without fetching the progress itself.
    server().patchSave("campaign", R"({"dungeon": 1013})");
    campaign.StartFightActivity(0);
    untilResult();
    EXPECT_EQ(campaign.progress().yiji, "31001");
}

TEST_F(StageFight, AnActivityChapterSellsTwoMoreTriesADay) {
    enter();
    server().patchSave("campaign", R"({"activityTries": [{"cid": 1, "ft": 3, "b": 0}]})");
    // The record held since enter() would otherwise be kept, and the patched tries would not be
    // seen.
    campaign.forgetProgress();
    campaign.GetUserDungeon();
    untilIdle();
    const int diamonds = UserModel::instance().profile().rmb;
    const auto fightsToday = [&] { return campaign.progress().specialDungeonJson()[0]["ft"].toInt(); };
    int bought = 0;
    // The count starts at 3 and falls by one with a purchase: 2 after the first, 1 after the
    // second. The third is turned down with a message, leaves the count at 1 and does not call
    // back. The two that succeed cost 60 diamonds together.
    for (int purchase = 0; purchase < 3; ++purchase) {
        campaign.BuyChapterChallageCount(1, [&] { ++bought; });
        untilIdle();
        if (purchase < 2) {
            EXPECT_EQ(fightsToday(), 2 - purchase);
        }
    }
    tap("\"Close\"");
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(fightsToday(), 1);
    EXPECT_EQ(UserModel::instance().profile().rmb, diamonds - 60);
}

TEST_F(StageFight, AnActivityStageNamesTheLevelOrTheNormalStageThatItWaitsFor) {
    enter();
    // A stage is named by its chapter and place on the normal track.
    const std::vector<std::string> first = text::split(tables().chapterDic.at(1001)->dungeon, ','),
                                   second = text::split(tables().chapterDic.at(1002)->dungeon, ',');
    // Puts the player at the first stage of the second chapter, directly in the client's record:
    // first[1] then lies behind him and second[2] still ahead, which the text names as "2-3".
    campaign.progress().dungeon = std::stoi(second[0]);
    const int level = UserModel::instance().profile().level;
    // An empty text means that nothing stands in the way. That holds for a missing condition, a
    // "1_" without a level, the player's own level, and a stage that no table knows, such as
    // 99999.
    const struct {
        std::string condition, text;
    } cases[]{{"", ""},
              {"1_", ""},
              {fmt::format("1_{}", level), ""},
              {fmt::format("1_{}", level + 1), lan("UI_need_role_level", level + 1)},
              {"2_" + first[1], ""},
              {"2_" + second[2], fmt::format("{}:2-3{}", lan("UI_need"), lan("UI_need_pass"))},
              {"2_99999", ""}};
    config_dungeon stage;
    for (const auto& each : cases) {
        stage.openCondition = each.condition;
        EXPECT_EQ(campaign.ActivityChallageCondition(stage), each.text) << each.condition;
    }
}

TEST_F(StageFight, AnotherPlayersDetailsComeWithHeroesAndDefence) {
    enter();
    JsonData details;
    campaign.GetOtherUserInfo(UserModel::instance().profile().uid, [&](JsonData data) { details = data; });
    untilIdle();
    EXPECT_GT(details["roles"].Count(), 0);
    // The heroes come as JSON text inside the JSON, so they have to be parsed again before they
    // can be counted.
    EXPECT_GT(JsonMapper::ToObject(details["hero"]["heros"].toText()).Count(), 0);
    EXPECT_TRUE(details["defence"].isPresent());
}

TEST_F(StageFight, HardTriesRunOutAndAreBoughtAndStarAwardsComeOnce) {
    enter();
    JsonData rounds;
    // Three sweeps use up the tries of this stage.
    DungeonMainModel::instance().DungeonClean(2014, 3, [&](JsonData swept) { rounds = swept; });
    untilIdle();
    EXPECT_EQ(rounds.Count(), 3);
    // Despite its name, this gives the tries that are left: 0 after the sweeps and 1 once another
    // has been bought.
    EXPECT_EQ(campaign.progress().getHardDungeonLastFightTime(2014), 0);
    campaign.BuyOneHardDungeon(2014);
    campaign.GetChapterStartAward(1001, 0, 15);
    campaign.GetDungeonStarAward(1014, 2);
    untilIdle();
    EXPECT_EQ(campaign.progress().getHardDungeonLastFightTime(2014), 1);
    EXPECT_TRUE(campaign.progress().isGotAwards(1001, 0, 15));
    EXPECT_EQ(campaign.progress().GetStar(1014)[2], 2);

    // Asks for the award that isGotAwards() has just reported as taken, so only the message may
    // come.
    campaign.GetChapterStartAward(1001, 0, 15);
    until("\"There is no award to collect.\"");
}

TEST_F(StageFight, ProgressIsKeptByTheKindOfNetworkAndNotOverAReload) {
    enter();
    // Returns the total number of requests so far, the one from enter() included, so an unchanged
    // number means that the held record was used.
    const auto requestsAfter = [&](double seconds, NetworkKind network) {
        skip(seconds);
        Device::instance().networkKind = network;
        campaign.GetUserDungeon();
        untilIdle();
        return server().received("UserDungeon.gudarp").size();
    };
    // At 100 the record is still good on the local network, and at 200 on mobile data. One step
    // later, back on the local network, it is too old and a second request goes out: the same age
    // can pass on one network and not on the other.
    EXPECT_EQ(requestsAfter(100, NetworkKind::LocalNetwork), 1u);
    EXPECT_EQ(requestsAfter(100, NetworkKind::MobileData), 1u);
    EXPECT_EQ(requestsAfter(1, NetworkKind::LocalNetwork), 2u);

    // A reply without the record fails even while an older record is held, and the next call asks again.
    const std::shared_ptr<UserDungeonVO> held = campaign.userDungeonVO;
    server().replace("UserDungeon.gudarp", R"({"code": 11, "message": "", "data": {}})");
    int answered = 0, failed = 0;
    skip(200);
    campaign.GetUserDungeon([&] { ++answered; }, [&] { ++failed; });
    untilIdle();
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(campaign.userDungeonVO, held);
    // The failed request was the third. A fourth after so short a wait shows that the failure did
    // not count as a fresh answer.
    EXPECT_EQ(requestsAfter(1, NetworkKind::LocalNetwork), 4u);

    PreLoaderController::instance().reloadGame();
    EXPECT_EQ(campaign.userDungeonVO, nullptr);
}

TEST_F(StageFight, LeavingAFightOpensWhereItBegan) {
    enter();
    FightResultController& results = FightResultController::instance();
    // A reference, so the assignments below change the controller's own fight type.
    FightType& type = FightController::instance().currFightType;
    // No result is open yet, and hiding one must still be harmless.
    results.HideFightResultDungeon();
    results.HideFightResultVL();

    // Nothing says which activity stage was fought, so the activity screen opens on its chapter list.
    campaign.currConfigChapter = nullptr;
    campaign.currConfigDungeon = nullptr;
    type = FightType::Activity;
    results.FightOverGotoNext();
    until("SpecialDungon");
    EXPECT_FALSE(sees("DungeonList"));
    EXPECT_FALSE(sees("MainPage"));
    DungeonMainController::instance().HideDungeonMainVL();
    untilGone("SpecialDungon");

    // A lost arena fight ends on the defeat page, whose tap leaves the fight for the arena.
    type = FightType::Battle;
    // Shows the page without any arena fight having run; only the type set above says where
    // leaving leads.
    results.ShowFightResultBattleVL(0, {});
    untilResult();
    EXPECT_TRUE(sees("lose"));
    EXPECT_FALSE(sees("FightResultDungeon/win"));
    tap("FightResultDungeon/Panel/Sprite");
    untilGone("FightResultDungeon");
    until("BattleAreaSelect");
    BattleAreaControl::instance().HideBattle();
    // enter() has disabled the opening of the main page, so it is shown by hand before the loop
    // expects it.
    MainPageController::instance().showMainPage(true);
    until("MainPage");

    for (const FightType other : {FightType::Review, FightType::GuildBoss}) {
        SCOPED_TRACE(int(other));
        type = other;
        results.FightOverGotoNext();
        untilIdle();
        EXPECT_TRUE(sees("MainPage"));
        EXPECT_FALSE(sees("DungeonMain2"));
    }
}

TEST_F(Journey, TheEyesOpenOnce) {
    int wakings = 0;
    // The callback must wait for the eyes to finish: none after the first wait, and still exactly
    // one well after the screen has gone.
    DungeonMainController::instance().ShowEyeOpen([&] { ++wakings; });
    wait(2);
    EXPECT_EQ(wakings, 0);
    untilGone("EyeOpen", 1);
    wait(2);
    EXPECT_EQ(wakings, 1);
}

TEST_F(StageFight, TheHeroesCardsStandCentredUnderTheMainCharacters) {
    enter(R"({"dungeon": 1023})");
    prepare(1022);
    FightParterModel& lineUp = FightParterModel::instance();
    const auto clear = [&] {
        for (const Unit& unit : lineUp.selectHeros())
            lineUp.Remove(*unit);
    };
    // Copied before clearing, so that the shared line-up can be put back at the end.
    const std::vector<Unit> before = lineUp.selectHeros();
    clear();
    lineUp.Add(lineUp.role2hero());
    for (const auto& [type, hero] : RoleMercenaryModel::instance().userHeros)
        if (lineUp.selectHeros().size() < 4) lineUp.Add(hero);
    campaign.StartFightDungeon(0, 1);
    untilResult();
    ASSERT_EQ(count("hero_card"), 3);
    // The middle of the outer two cards has to lie within 1 of the centre of win/other; with cards
    // at 90 and 110, that centre would have to be near 100.
    const float left = find("hero_card[0]").worldPosition().x, right = find("hero_card[2]").worldPosition().x;
    EXPECT_NEAR((left + right) / 2, find("win/other").worldPosition().x, 1);
    clear();
    for (const Unit& unit : before)
        lineUp.Add(unit);
}

}  // namespace
}  // namespace velmora
