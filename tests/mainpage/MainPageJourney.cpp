/*
 * Logs a veteran into the town and checks the main page: what the start-up asks for and shows, the
 * order of the windows that follow the notice, the badges, the locked buttons, and the ways out
 * and back. Most tests change something behind the page, such as a refused request, an altered
 * save, an installed table or a script that stands in for the events, and then watch the page
 * react. Badges are not recomputed at once, so a test waits before it expects one to be missing.
 * Tests that need the notice or an error box use logInUpToTheNotice, which leaves the first window
 * standing.
 */
#include "activities/ActivityController.h"
#include "activities/LuckBoxModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/json/JsonParse.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "guild/TeamGroupModel.h"
#include "login/PreLoaderController.h"
#include "login/creation/CreateModel.h"
#include "mainpage/BadgeRules.h"
#include "mainpage/MainPageController.h"
#include "mainpage/MainPageVL.h"
#include "mainpage/ModuleOpenController.h"
#include "net/Post.h"
#include "platform/engine/resources/Resources.h"
#include "platform/script/ScriptManager.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "screen/Screens.h"
#include "shop/LotteryModel.h"
#include "support/InstallTable.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// A way out of the town: the button to tap, and the request that it sends before its screen can
// open.
struct Departure {
    const char* button;
    const char* action;
};

void PrintTo(const Departure& departure, std::ostream* out) {
    *out << departure.button;
}

class MainPageJourney : public VeteranJourney {
protected:
    void logInUpToTheNotice() {
        showLogin();
        until("btn_guest");
        tap("btn_guest");
        untilIdle();
        // This button does not come up in every login, so it is tapped only when it is there.
        if (sees("btn_login_platform_1")) tap("btn_login_platform_1");
        untilIdle();
    }

    void leaveAndComeBack(const Departure& departure) {
        server().refuse(departure.action, 13, "Not now.");
        tap(departure.button);
        // The town goes at the tap and does not wait for the reply, which is why a refusal has to
        // bring it back.
        EXPECT_FALSE(sees("MainPage"));
        until("MessageBox1/btn_ok", 5);
        tap("MessageBox1/btn_ok");
        until("MainPage", 2);
        untilIdle();
        // Being seen is not enough: the button must also take a tap again, with no veil or box
        // left over it.
        EXPECT_TRUE(canTap(departure.button));
    }

    /// Stands in for the events' script with seven days of awards waiting. Showing the events runs `onShow`, which
    /// may use `now`, `shown`, `closed` and `page`, and leaves `closeActivity()` to close them.
    ScriptState& standInForTheEvents(std::string_view onShow) {
        ScriptState& scripts = ScriptManager::instance().state();
        scripts.run(fmt::format(R"(
        function getUserSevenDayAward(done)
            json_userSevenData = {{awardDays = 7, lastGetAwardTime = 0, lastMonthAwardTime = 0}}
            done()
        end
        function showActivity(now, shown, closed, page)
            {}
            closeActivity = closed
        end)",
                                onShow));
        // Makes the controller ask again, now that the script answers with the awards.
        ActivityController::instance().CheckNewAward();
        return scripts;
    }
};

TEST_F(MainPageJourney, AReturningPlayerSeesTheNoticeAndTheirStanding) {
    logInUpToTheNotice();
    EXPECT_THAT(texts("PopUpNotice"), testing::Contains(HasSubstr("Welcome to Velmora")));
    tap("PopUpNotice/btn_ok");

    const UserModel& store = UserModel::instance();
    EXPECT_EQ(text("label_name"), store.profile().name);
    EXPECT_EQ(text("label_level"), "40");
    EXPECT_THAT(text("label_exp"), testing::StartsWith("0/"));
    EXPECT_EQ(text("label_power"), std::to_string(store.GetTop5Power()));
    // Higher than the main character's own score, so the companions must have been counted as
    // well.
    EXPECT_GT(store.GetTop5Power(), store.mainRole().score);
    // At level 40 no lock is left, whereas level 17 leaves one.
    EXPECT_FALSE(sees("Sprite_lock"));
    EXPECT_TRUE(sees("btn_bag/notice_icon"));
    // Only asks that each request went out at least once. The two that could easily go out twice
    // are counted exactly below.
    for (const char* action :
         {"UserDungeon.gudarp", "UserTask.getUserTasks", "UserMail.getUserMails", "UserFriend.getFriendMessages",
          "UserVip.getUserVip", "UserGuild.getUserGuild", "UserHero.getUserHero", "UserFriend.getFriendList",
          "UserTimes.getUserTimes", "UserLevelUpAward.getUserLevelUpAward", "UserArenaLiBao.getUserArenaLiBao",
          "UserChengZhangJiJin.getUserChengZhangJiJin", "UserMysteryShop.getUserMysteryShopNew",
          "UserEquipShop.getUserEquipShop", "UserLuckyShop.getUserLuckyShop", "User.getPlayerPrefs",
          "UserSevenDayActivity.getUserSevenDayActivity", "UserRunes.getUserRunes", "UserGem.getUserGem"})
        EXPECT_FALSE(server().received(action).empty()) << action;
    // The limited summon, the wheel and the events script share one reply, as the town and its offers do.
    EXPECT_EQ(server().received("UserActivity.getUserActivity").size(), 1u);
    EXPECT_EQ(server().received("UserSevenDayActivity.getUserSevenDayActivity").size(), 1u);
    until("little");

    tap("btn_bag");
    EXPECT_FALSE(sees("MainPage"));
    tap("Bag/btn_close1");
    until("MainPage");
}

TEST_F(MainPageJourney, AnAwardWaitingAfterTheNoticeOpensTheEventsBeforeTheHeroAwards) {
    logInUpToTheNotice();
    ScriptState& scripts = standInForTheEvents("shownPage = page");
    // Gives the hero awards a reason to open too, so that both windows are due after the notice
    // and their order can be seen.
    RoleMercenaryModel::instance().evolveActData = JsonParse::decode(
        R"({"1001": {"finishtime": 1, "able": "0", "finish": "", "config": [[{"type": 0, "id": 4, "count": 5}]]}})");

    tap("PopUpNotice/btn_ok");
    step();
    EXPECT_FALSE(sees("MainPage"));
    // The hero awards must hold back until the events are closed, and not open underneath them.
    EXPECT_FALSE(sees("RoleMercenaryAwards"));
    EXPECT_EQ(scripts.global("shownPage").toText(), "0");
    scripts.run("closeActivity()");
    until("RoleMercenaryAwards");
    EXPECT_TRUE(sees("MainPage"));
    tap("RoleMercenaryAwards/btn_close");
    untilGone("RoleMercenaryAwards");

    // Opened by hand a second time, the events must close without a floating message.
    ActivityController::instance().showActivity(0);
    scripts.run("closeActivity()");
    wait(1);
    EXPECT_FALSE(sees("MessageText"));
}

// A member's start-up gets one answer more, the guild's, which nothing waits for.
TEST_F(MainPageJourney, AGuildMemberGetsTheNoticeOnce) {
    // Wraps the data in the frame that a granted request gets, stamped with the server's own time.
    const auto reply = [this](std::string_view data) {
        return fmt::format(R"({{"code": 11, "message": "", "currentTime": {}, "data": {}}})", server().time(), data);
    };
    server().replace("UserGuild.getUserGuild", reply(R"({"guildId": 7})"));
    server().replace("UserGuild.getGuild", reply(R"({"id": 7, "name": "Wolves"})"));
    logInUpToTheNotice();
    EXPECT_TRUE(TeamGroupModel::instance().guild);
    EXPECT_EQ(count("PopUpNotice"), 1);
    tap("PopUpNotice/btn_ok");
    // Leaves time for a second notice, which a late answer might bring up after the first is
    // closed.
    wait(2);
    EXPECT_FALSE(sees("PopUpNotice"));
    EXPECT_TRUE(canTap("btn_bag"));
}

TEST_F(MainPageJourney, ALockedButtonSaysWhatOpensIt) {
    logIn();
    // One level short of what the mine needs, and of nothing else, which is why exactly one lock
    // is counted.
    UserModel::instance().profile().level = 17;
    MainPageController::instance().showMainPage();
    untilIdle();
    EXPECT_EQ(count("Sprite_lock"), 1);
    tap("btn_mine");
    expectFloated("Opens at level 18");
    // The same rule has two wordings: the one that floats up at a tap and the one given as a
    // condition.
    EXPECT_EQ(ModuleOpenController::instance().ModelOpenCondition(ModuleName::Mine), "Needs level 18");

    // The page is not shown again after this change, so the button has to look at the level at the
    // moment of the tap.
    UserModel::instance().profile().level = 18;
    tap("btn_mine");
    until("UIMinePanel");
    untilGone("MainPage");
}

TEST_F(MainPageJourney, TheServerSwitchesBadgesOverTheComputedOnes) {
    logIn();
    // The 1 lights a badge that the test does not otherwise expect, and the 0 puts out the bag's,
    // which the veteran's login has lit.
    server().push(R"({"from": -10, "c": "btn_rank", "name": 1})");
    server().push(R"({"from": -10, "c": "btn_bag", "name": 0})");
    until("btn_rank/notice_icon");
    untilGone("btn_bag/notice_icon");
}

TEST_F(MainPageJourney, ItComesBackWhenTheWayOutIsRefused) {
    logIn();
    server().refuse("UserTask.getUserTasks", 13, "Not now.");
    // Any request will do as the way out. Using one directly tests the return by itself, without a
    // button or a screen of its own.
    MainPageController::instance().leaveFor([] { post(ActionConfig::USERTASK_GETUSERTASKS, {}); });
    EXPECT_FALSE(sees("MainPage"));
    tap("MessageBox1/btn_ok");
    until("MainPage", 1);
}

// The shop's door asks twice before its screen opens, under the veil, and its way back leads to the town.
TEST_F(MainPageJourney, TheShopsDoorOpensItsScreenAndLeadsBackToTheTown) {
    logIn();
    tap("btn_zhaHuoDian");
    until("MysteryShop", 3);
    tap("MysteryShop/btn_return");
    // The next button lies among the events, so they are opened before it is tapped and again
    // after the return.
    openTownEvents();
    tap("btn_facebook");
    wait(1);
    tap("Facebook/btn_close");
    openTownEvents();
    EXPECT_TRUE(canTap("btn_facebook"));
}

TEST_F(MainPageJourney, AFailedStartUpRequestCostsOnlyTheNoticeOfThatLogin) {
    server().refuse("UserGem.getUserGem", 13, "Not now.");
    logInUpToTheNotice();
    tap("MessageBox1/btn_ok");
    wait(1);
    // With the notice left out, nothing may remain over the town that would catch a tap.
    EXPECT_TRUE(canTap("btn_bag"));

    // The failure must not be remembered: the next login, with no request refused, shows its
    // notice again.
    PreLoaderController::instance().reloadGame();
    logInUpToTheNotice();
    EXPECT_EQ(count("PopUpNotice"), 1);
}

TEST_F(MainPageJourney, ANewPlayerGetsTheStoryDespiteAFailedRequest) {
    logIn();
    // Step 0 turns the veteran's save into a newcomer's. The client learns of it only through the
    // reload and the login that follow.
    server().patchSave("user", R"({"tutorialStep": 0})");
    PreLoaderController::instance().reloadGame();
    server().refuse("UserGem.getUserGem", 13, "Not now.");
    logIn();
    // The error box comes first, and the story starts only once the player has closed it.
    EXPECT_FALSE(sees("Story"));
    tap("MessageBox1/btn_ok");
    until("Story");
    EXPECT_FALSE(sees("MainPage"));
}

TEST_F(MainPageJourney, AnActivityScriptLightsItsBadgeAndReturnsToTheTown) {
    logIn();
    // Showing the events marks the month's award as taken at this moment, so the badge may change
    // while they are open.
    ScriptState& scripts = standInForTheEvents("json_userSevenData.lastMonthAwardTime = now");
    until("btn_active/notice_icon", 2);
    tap("btn_active");
    EXPECT_FALSE(sees("MainPage"));
    scripts.run("closeActivity()");
    wait(2);
    EXPECT_TRUE(sees("btn_active"));
    // Whether the badge is still lit is left open. What counts is that the button and the
    // controller agree.
    EXPECT_EQ(ActivityController::instance().activeRedState(), sees("btn_active/notice_icon"));
}

TEST_F(MainPageJourney, AFreeSummonLightsTheSummonBadgeUntilTheDaysAreUsedUp) {
    logIn();
    until("btn_zhaohuan/notice_icon", 2);
    // One request has to do for the whole login, however many parts of the town look at the
    // summons.
    EXPECT_EQ(server().received("UserLottery.getUserLottery").size(), 1u);

    // Patching the save changes only the server's side. The badge can go out only after the
    // request below has fetched the new count.
    server().patchSave("lottery", R"({"todayFreeTime": 3})");
    LotteryModel::instance().getUserLottery();
    untilGone("btn_zhaohuan/notice_icon", 2);
    EXPECT_EQ(server().received("UserLottery.getUserLottery").size(), 2u);
}

// The chest's record comes with its own screen, so its reply stands in here.
TEST_F(MainPageJourney, FreeOpeningsOfTheChestLightItsBadge) {
    logIn();
    const auto answerChest = [this](int freeTime) {
        server().replace("UserLuckyChest.getUserLuckyChest",
                         fmt::format(R"({{"code": 11, "message": "", "currentTime": {}, "data": {{"freeTime": {}}}}})",
                                     server().time(), freeTime));
        LuckBoxModel::instance().GetUserLuckyChest();
    };
    // A badge that has not been computed yet is missing too, so the test waits before it trusts
    // the absence.
    wait(1.5);
    EXPECT_FALSE(sees("btn_luckbox/notice_icon"));
    answerChest(2);
    until("btn_luckbox/notice_icon", 2);
    answerChest(0);
    untilGone("btn_luckbox/notice_icon", 2);
}

// The side rail folds away from the scene, and the timed events wait behind their button, which lights with theirs.
// Without the roster every hero looks like one still to be made of its shards, which the veteran holds.
TEST_F(MainPageJourney, TheHeroesBadgeWaitsForTheRoster) {
    server().refuse("UserHero.getUserHero", 13, "Not now.");
    logInUpToTheNotice();
    tap("MessageBox1/btn_ok");
    wait(1.5);
    EXPECT_FALSE(sees("btn_zhaomu/notice_icon"));

    // The request goes through this time, and the roster it brings lets the badge be worked out.
    RoleMercenaryModel::instance().GetUserHeros();
    untilIdle();
    wait(1.5);
    // Compared with the rule itself, so the test does not depend on which heroes the sample save
    // holds. By now the rule must have an answer, which value() insists on.
    EXPECT_EQ(sees("btn_zhaomu/notice_icon"), badgeRules::canImproveAHero().value());
}

TEST_F(MainPageJourney, TheRailFoldsAndTheEventsLieBehindOneButton) {
    logIn();
    wait(1.5);
    // The first tap on this button hides the rail and the second brings it back.
    tap("btn_fold");
    EXPECT_FALSE(sees("btn_vip"));
    tap("btn_fold");
    EXPECT_TRUE(canTap("btn_vip"));

    EXPECT_FALSE(sees("btn_card"));
    EXPECT_TRUE(sees("btn_events/notice_icon")) << "the veteran's welfare waits";
    tap("btn_events");
    EXPECT_TRUE(canTap("btn_card"));
    EXPECT_TRUE(sees("btn_moban/notice_icon"));
    tap("btn_events");
    EXPECT_FALSE(sees("btn_card"));
}

TEST_F(MainPageJourney, TimedActivitiesShowOnlyWhileTheyRun) {
    logIn();
    // The sample events' translated settings would stand in for the rows installed here.
    JsonData texts = JsonMapper::ToObject(Resources::instance().find<TextAsset>("Lan/" + Lan::instance().nowLan)->text);
    for (const int event : {28, 29, 30, 31, 33})
        texts.Remove(fmt::format("config_activity__data__{}", event));
    Lan::instance().setLanData(texts.ToJson());
    // Start and end are seconds counted from the server's present time. A window of 600 and 3600
    // opens in ten minutes and closes in an hour.
    const auto window = [](int id, int start, int end, std::string_view name) {
        const int now = TimeFormatUtil::serverTime();
        return fmt::format(
            R"({{"id": {}, "type": 8, "endtime": "", "data": {{"start": {}, "end": {}, "name": "{}"}}}})", id,
            now + start, now + end, name);
    };
    // Of these four, 28 and 31 are running, 29 has not begun and 30 ended a second ago. Each row
    // brings its own name, which the button has to show.
    installTable("config_activity", fmt::format("[{}, {}, {}, {}]", window(28, -60, 3600, "Wheel of Luck"),
                                                window(29, 600, 3600, "Not yet"), window(30, -3600, -1, "Over"),
                                                window(31, -60, 60, "Deep Dig")));
    // The buttons are laid out when the page is shown, so it is shown again for the new table.
    MainPageController::instance().showMainPage();
    wait(1.5);
    openTownEvents();

    EXPECT_EQ(text("btn_zhuanpan"), "Wheel of Luck");
    EXPECT_EQ(text("btn_xunbao2"), "Deep Dig");
    // The sample tables' card flip runs, with its translated name; the welfare and the first hunt are outside the
    // windows installed here.
    EXPECT_EQ(text("btn_card"), "Card Flip");
    for (const char* hidden : {"btn_moban", "btn_xunbao"})
        EXPECT_FALSE(sees(hidden)) << hidden;

    // Neither end of a window belongs to it.
    installTable("config_activity",
                 fmt::format("[{}, {}]", window(28, 0, 60, "Starts now"), window(31, -60, 0, "Ends now")));
    // Event 28 begins at this very second and 31 ends at it, after a minute's run. Both count as
    // not running.
    EXPECT_FALSE(badgeRules::isRunning(28));
    EXPECT_FALSE(badgeRules::isRunning(31));
}

// Once its offer ends, a bought gift may still be claimed for a day.
TEST_F(MainPageJourney, ABoughtLimitedGiftOutlastsItsOfferByADay) {
    logIn();
    struct Case {
        int secondsPastOffer;
        int giftState;
        bool isOffered;
    };
    // An offer that ends this second still stands, whatever the gift's state. One second later
    // only state 1, bought but not yet claimed, keeps it, up to and including second 86400, which
    // is one day.
    constexpr Case kCases[] = {{0, 0, true}, {1, 0, false},    {1, 2, false},
                               {1, 1, true}, {86400, 1, true}, {86401, 1, false}};
    UserModel& store = UserModel::instance();
    const int offerLength = tables().intConstant("xianShiLiBaoTime");
    for (const auto [secondsPastOffer, giftState, isOffered] : kCases) {
        // A fixed time keeps each case exactly on its second. The number still fits into a 32-bit
        // int, which ends a little above 2.1 billion.
        constexpr int kNow = 1'800'000'000;
        store.timesVO->xianShiLiBao1 = giftState;
        // For an offer of 3600 seconds and a case of 1 second past it, this gives the present time
        // less 3601.
        store.profile().ct = kNow - offerLength - secondsPastOffer;
        TimeFormatUtil::setServerTime(kNow);
        EXPECT_EQ(badgeRules::isLimitedGiftOffered(), isOffered) << secondsPastOffer << " " << giftState;
    }
}

class RefusedDeparture : public MainPageJourney, public testing::WithParamInterface<Departure> {};

TEST_P(RefusedDeparture, LeavesTheTownStanding) {
    logIn();
    leaveAndComeBack(GetParam());
}

// Cutting off the first four characters, "btn_", leaves names such as tower, which GoogleTest
// accepts.
INSTANTIATE_TEST_SUITE_P(Buttons, RefusedDeparture,
                         testing::Values(Departure{"btn_tower", "UserBabel.getUserBabelData"},
                                         Departure{"btn_expediton", "UserExpedition.getUserExpedition"}),
                         [](const auto& info) { return std::string(info.param.button).substr(4); });

// The start-up normally brings the progress, so only a refused one leaves the campaign's buttons to ask for it.
// On a bad line a door's wait for the replies outlasted the player's visit: back in the town and through the trials'
// door again, the old wait ended in the moment before the trials came, found no screen and built a town, and the trials
// opened over it. What the player opened from that town next, the mystery shop and its gold game, left the trials
// behind the town.
TEST_F(MainPageJourney, ADoorsWaitIsOverWhenThePlayerHasMovedOn) {
    logIn();
    untilIdle();
    // The old wait ends at a moment that cannot be named exactly, so four gaps are tried: 4, 6, 8
    // and 10 frames.
    for (int frames = 4; frames <= 10; frames += 2) {
        server().hold("UserTimes.getUserTimes");
        // Sent in the background with its answer held back, so that a reply is still outstanding
        // when the door is tapped.
        post(ActionConfig::USERTIMES_GETUSERTIMES, {}, kInBackground, {});
        step(2);
        tap("btn_activity");
        until("SpecialDungon");
        tap("btn_back");
        until("MainPage");
        // The answer comes only now, with the player back in town, so the first visit's wait ends
        // close to the second tap on the door.
        server().release();
        step(frames);
        tap("btn_activity");
        wait(1);
        untilIdle();
        // Asked of the controller and not of the screen, because the trials would cover a town
        // that lay below them.
        EXPECT_FALSE(isOpen(MainPageController::instance().mp))
            << "a town under the trials, " << frames << " frames on";
        // Back to the town, so that the next round starts from the same place as this one.
        tap("btn_back");
        until("MainPage");
        untilIdle();
    }
}

TEST_F(MainPageJourney, TheCampaignsButtonsComeBackWhenTheProgressIsRefused) {
    // The campaign's progress is refused at the start-up, so it is still lacking when the
    // campaign's buttons are tapped and they have to ask for it themselves.
    server().refuse("UserDungeon.gudarp", 13, "Not now.");
    logInUpToTheNotice();
    tap("MessageBox1/btn_ok");
    untilIdle();
    leaveAndComeBack({"btn_fight", "UserDungeon.gudarp"});
    leaveAndComeBack({"btn_activity", "UserDungeon.gudarp"});
    // Each call above used up its own refusal, so this third attempt gets the progress and the map
    // opens.
    tap("btn_fight");
    until("DungeonMain2", 5);
}

TEST_F(MainPageJourney, ARoleMadeBeforeAReloadDoesNotMakeANewcomer) {
    logIn();
    // Puts a freshly made role in place by hand. If it outlived the reload, the veteran would be
    // taken for a newcomer and sent into the story.
    CreateModel::instance().createRole = std::make_shared<UserRoleVO>();
    PreLoaderController::instance().reloadGame();
    logIn();
    EXPECT_FALSE(CreateModel::instance().createRole);
    EXPECT_FALSE(sees("Story"));
    EXPECT_TRUE(canTap("btn_bag"));
}

}  // namespace
}  // namespace velmora
