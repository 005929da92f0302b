#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <functional>

#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "common/rewards/GetSomethingView.h"
#include "driver/Commands.h"
#include "driver/Ledger.h"
#include "driver/RandomPlay.h"
#include "driver/SceneQuery.h"
#include "driver/ShapeSweep.h"
#include "foundation/time/TimeDelayUtil.h"
#include "login/Login.h"
#include "login/PreLoaderController.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/engine/Folders.h"
#include "platform/engine/SceneObject.h"
#include "platform/host/Store.h"
#include "platform/widgets/controls/Button.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "support/Journey.h"
#include "support/Newcomer.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using testing::HasSubstr;

/// A slice that every run of the tests plays; docs/random-play.md has the long runs.
constexpr int kActions = 2500;
constexpr std::uint32_t kSeed = 2;
/// A seed that wins the first chapter's end within so many actions, played in slices until the request to rate the
/// game has come, and one more.
constexpr int kRatingActions = 10000, kRatingSlice = 500;
constexpr std::uint32_t kRatingSeed = 2;
/// The sweep's slice, the logins it makes for the login's faults, and how many shape faults it must at least try in it.
constexpr int kSweepActions = 600, kSweepLogins = 12, kSweepFaultsTried = 60;
constexpr std::uint32_t kSweepSeed = 4;
/// So many ways back from a forge of ten, each with dice of its own.
constexpr std::uint32_t kForgesOfTen = 40;
/// As many new heroes at once as the veteran holds, more than a summon of ten gives.
constexpr int kNewHeroes = 12;
/// A new player's turns, each 0.7 s apart, come to the campaign's second stage well within so many.
constexpr int kMostNewcomersTurns = 400;
constexpr int kSecondStage = 1012;
/// The diamonds that a stake laid on the sweep's way takes, and those that the server then credits.
constexpr int kStake = 100, kWinnings = 500;
/// The share of replies that go wrong on a bad line.
constexpr double kBadLine = 0.1;
/// The main screens of the later half of the game: heroes, equipment, runes, the arena and the mine, the guild, chat,
/// mail and friends, the activities, the summons and the shops.
constexpr std::string_view kLaterScreens[] = {"HeroInfo",
                                              "EquipStrengthen",
                                              "Forge",
                                              "RunePanel2",
                                              "BattleArea",
                                              "BattleAreaRecords",
                                              "UIMinePanel",
                                              "TeamGroup",
                                              "Chat",
                                              "Mail",
                                              "Friends",
                                              "ActivityVL",
                                              "ExcitingActivity",
                                              "Task",
                                              "Lottery",
                                              "MysteryShop",
                                              "VIP"};
/// A slice is short, and which corners it finds depends on the game: it must find most of them.
constexpr std::size_t kLaterScreensFound = 8;

/// Random play's veteran is further on than the other tests' one, so that it finds what opens later.
class SeasonedJourney : public Journey {
protected:
    void SetUp() override { start({.dataFolder = dataFolder.path()}, Progress::SeasonedVeteran); }
};

/// A new player two wins before the end of the first chapter, whose last lesson and the request to rate the game that
/// follows it are within reach.
class ChapterEnderJourney : public Journey {
protected:
    void SetUp() override { start({.dataFolder = dataFolder.path()}, Progress::ChapterEnder); }
};

/// Plays, and then holds the server's books against what the client shows. A bad line spoils bytes and shapes, and the
/// store fails, cancels and pays twice now and then as well.
std::map<std::string, int> playAtRandom(Driver& driver, bool isLineBad) {
    driver.logIn();
    RandomPlayer player(driver, kSeed);
    if (isLineBad) {
        driver.server().misbehave(kBadLine, kSeed, "all");
        player.makeStoreMisbehave(kSeed);
    }
    player.stopsAtFault = !isLineBad;
    try {
        player.play(kActions);
        std::cout << player.summary() << checkLedger(driver);
    } catch (const DriveError& error) {
        std::cout << player.summary();
        ADD_FAILURE() << error.what();
    }
    return player.screensSeen();
}

TEST_F(Journey, RandomPlayOfANewPlayerFindsNoDeadEndAndLogsNothing) {
    playAtRandom(*this, false);
}

TEST_F(SeasonedJourney, RandomPlayOfAVeteranFindsNoDeadEndAndLogsNothing) {
    const auto seen = playAtRandom(*this, false);
    // The main screens of the game's later half, which only the veteran has open, are found by chance.
    std::vector<std::string_view> missed;
    for (const std::string_view screen : kLaterScreens)
        if (!seen.contains(std::string(screen))) missed.push_back(screen);
    EXPECT_GE(std::size(kLaterScreens) - missed.size(), kLaterScreensFound)
        << "missed: " << fmt::format("{}", fmt::join(missed, " "));
    EXPECT_TRUE(seen.contains("HeroInfo") && seen.contains("Lottery"));
}

TEST_F(ChapterEnderJourney, RandomPlayNearTheEndOfTheFirstChapterFindsNoDeadEndAndLogsNothing) {
    playAtRandom(*this, false);
}

// The request to rate the game comes once, after the first chapter's last lesson, to a player whose first purchase's
// award still waits: here one who pays for nothing. Random play gets there by winning the chapter's last two fights,
// following the lesson's finger and closing the panels that it opens.
TEST_F(ChapterEnderJourney, RandomPlayWinsTheFirstChapterAndIsAskedOnceToRateTheGame) {
    logIn();
    LocalStore::instance().outcome = LocalStore::Outcome::Cancels;
    RandomPlayer player(*this, kRatingSeed);
    const auto asked = [&] {
        return player.screensSeen().contains("Evaluate") ? player.screensSeen().at("Evaluate") : 0;
    };
    try {
        for (int played = 0; played < kRatingActions && asked() == 0; played += kRatingSlice)
            player.play(kRatingSlice);
        player.play(kRatingSlice);
    } catch (const DriveError& error) {
        ADD_FAILURE() << error.what();
    }
    LocalStore::instance().outcome = LocalStore::Outcome::Pays;
    EXPECT_EQ(asked(), 1) << player.summary();
}

// A bad line may leave errors in the log, such as a request given up; the summary tells them.
TEST_F(Journey, RandomPlayOfANewPlayerOnABadLineFindsNoDeadEnd) {
    playAtRandom(*this, true);
    forgiveLogged();
}

TEST_F(SeasonedJourney, RandomPlayOfAVeteranOnABadLineFindsNoDeadEnd) {
    playAtRandom(*this, true);
    forgiveLogged();
}

// A slice of the sweep of shape faults: the actions of the login and of the veteran's first actions are each answered
// with the faults in turn, and none leaves a dead end, a loop of requests or holdings that are neither as they were nor
// as the server keeps them. Spoilt replies are passed over and logged.
TEST_F(SeasonedJourney, ASweepOfShapeFaultsFindsNoDeadEndNoLoopAndNoHoldingsChanged) {
    ShapeSweep sweep(*this, kSweepSeed);
    sweep.play(kSweepActions, kSweepLogins);
    std::cout << sweep.summary();
    EXPECT_THAT(sweep.finds(), testing::IsEmpty());
    EXPECT_GE(sweep.faultsTried(), kSweepFaultsTried);
    forgiveLogged();
}

// A login on the game account's forms sets the loading off at once. The save put back meanwhile has no session for that
// account, and what the loading still asks must not leave its box over the login that follows.
TEST_F(VeteranJourney, TheSweepLogsInAgainWhenItPutsTheSaveBackDuringALoginOnTheAccountForms) {
    ShapeSweep sweep(*this, kSweepSeed);
    showLogin();
    server().keepSave();
    for (const std::string_view line :
         {"until btn_direct 30", "tap btn_direct", "wait 1", "tap btn_reg", "tap regPanel/Label_user",
          "type gamesweeper", "tap regPanel/Label_pass", "type sweep1234", "tap regPanel/Label_pass1", "type sweep1234",
          "tap btn_create", "wait 3"})
        runCommand(*this, line);
    ASSERT_FALSE(Login::instance) << "the account's login did not begin the loading";
    EXPECT_NO_THROW(sweep.putSaveBackAndLogIn());
    EXPECT_FALSE(Login::instance);
    EXPECT_FALSE(sees("MessageBox1"));
}

// A new player's start-up that a refused request has left waiting tells the opening's tale once the refusal's box has
// gone. The save put back meanwhile is logged in with from the login screen, which that tale must not cover.
TEST_F(VeteranJourney, TheSweepLogsInAgainWhenItPutsTheSaveBackWhileANewPlayersStartUpWaitsForABox) {
    logIn();
    server().patchSave("user", R"({"tutorialStep": 0})");
    PreLoaderController::instance().reloadGame();
    server().refuse("UserGem.getUserGem", 13, "Not now.");
    logIn();
    ASSERT_TRUE(sees("MessageBox1"));
    server().keepSave();
    ShapeSweep sweep(*this, kSweepSeed);
    // With no fault: a spoilt server list may lead to another server, and another player.
    server().control("sweepShapes", R"({"on": false})");
    EXPECT_NO_THROW(sweep.putSaveBackAndLogIn());
    EXPECT_FALSE(Login::instance);
}

// The save put back may hold less than the client has come to show, as a new player's holds no hero: the client
// starts afresh, as a game started again does, where it refused a roster without the heroes it held.
TEST_F(VeteranJourney, TheSweepsLoginAfterPuttingTheSaveBackTakesTheSavesHoldingsAfresh) {
    logIn();
    server().patchSave("heroes", "[]");
    server().keepSave();
    ShapeSweep sweep(*this, kSweepSeed);
    // With no fault: a spoilt server list may lead to another server, and another player.
    server().control("sweepShapes", R"({"on": false})");
    EXPECT_NO_THROW(sweep.putSaveBackAndLogIn());
    EXPECT_TRUE(RoleMercenaryModel::instance().userHeros.empty())
        << RoleMercenaryModel::instance().userHeros.size() << server().saved("heroes").substr(0, 200);
}

// The campaign's second stage, a new player's first fight once the town has shown, can neither fight itself nor be
// given up, and waits for the player to pick whom to strike: the way back picks, as a player does, so that a fault met
// on the way there is judged on what the client does.
TEST_F(Journey, TheSweepsWayBackFightsANewPlayersFirstFightAfterTheTownOut) {
    logIn();
    Newcomer player(*this);
    const auto isInTheFight = [] {
        const FightController& fights = FightController::instance();
        return fights.isFighting() && fights.fsvl->hasBattle() && fights.fsvl->model().dungeonId == kSecondStage;
    };
    for (int turn = 0; turn < kMostNewcomersTurns && !isInTheFight(); ++turn) {
        player.takeATurn();
        wait(0.7);
    }
    ASSERT_TRUE(isInTheFight());
    ShapeSweep sweep(*this, kSweepSeed);
    server().control("sweepShapes", R"({"on": false})");
    EXPECT_EQ(sweep.goBackToTheTown(), "");
    EXPECT_FALSE(FightController::instance().isFighting());
}

// A forge of ten shows its wares over a screen-wide tap that goes on, and each ware's icon opens a tip whose buttons
// lead further away: the way back taps beside them, as a player does. Before, it tapped the icons and their tips'
// buttons for its thirty steps with one of these seeds, and in sweeps from the chapter's end (seed 1924) and of the
// seasoned veteran (seed 1913).
TEST_F(VeteranJourney, TheSweepsWayBackTapsPastTheWaresOfAForgeOfTen) {
    logIn();
    server().patchSave("user", R"({"rmb": 100000})");
    for (std::uint32_t seed = 1; seed <= kForgesOfTen; ++seed) {
        // The forge's reply tells the client what the player holds.
        tap("btn_zhaohuan");
        tap("tab_featured");
        tap("btn_buyten");
        until("loteryResult");
        wait(3);
        ShapeSweep sweep(*this, seed);
        server().control("sweepShapes", R"({"on": false})");
        EXPECT_EQ(sweep.goBackToTheTown(), "") << "seed " << seed;
    }
}

// Each new hero of a summon shows its card, which turns for some 3 s, closes by itself and is not hurried by a tap,
// and then its box, closed by its OK. Before, the way back spent its thirty steps tapping the cards' shade, as in the
// sweeps of the veteran (seed 1952), the new player (1951) and the chapter's end (1634).
TEST_F(VeteranJourney, TheSweepsWayBackSitsOutTheCardsOfASummonsNewHeroes) {
    logIn();
    tap("btn_zhaohuan");
    wait(2);
    int shown = 0;
    for (const auto& [type, hero] : RoleMercenaryModel::instance().userHeros) {
        GetSomethingView::ShowView(Reward::NewHero, {hero});
        ++shown;
    }
    ASSERT_GE(shown, kNewHeroes);
    wait(0.5);
    ShapeSweep sweep(*this, kSweepSeed);
    server().control("sweepShapes", R"({"on": false})");
    EXPECT_EQ(sweep.goBackToTheTown(), "");
    EXPECT_FALSE(GetSomethingView::isShowing());
}

// The save put back knows no session begun since it was kept, so that a request that the client makes of itself
// meanwhile, as a purchase's check that tries again a moment later, is told that the session has ended, and the box
// that says so stands over the login. The sweep takes its way, as a player does, and logs in.
TEST_F(VeteranJourney, TheSweepLogsInPastTheBoxOfASessionThatPuttingTheSaveBackEnded) {
    logIn();
    server().keepSave();
    PreLoaderController::instance().reloadGame();
    logIn();
    ShapeSweep sweep(*this, kSweepSeed);
    server().control("sweepShapes", R"({"on": false})");
    TimeDelayUtil::instance().delaySeconds(1, [] { UserModel::instance().GetUserTimes(); });
    EXPECT_NO_THROW(sweep.putSaveBackAndLogIn());
    EXPECT_FALSE(Login::instance);
    EXPECT_FALSE(sees("MessageBox1"));
}

/// The sweep's way to a stake's winnings, with the sweep armed: the stake is laid, and the reply tells the profile that
/// it left; the server then credits the winnings, and the next request takes the sweep's fault, whose reply does not
/// tell them. `afterTheFault` runs once that reply is in. True when a fault was met.
bool layAStakeAndMeetAFault(Driver& driver, ShapeSweep& sweep, const std::function<void()>& afterTheFault) {
    nlohmann::json profile = nlohmann::json::parse(driver.server().saved("user"));
    const int diamonds = profile.at("rmb");
    profile["rmb"] = diamonds - kStake;
    return sweep.tryOnTheWay(
        {[&] {
             driver.server().patchSave("user", nlohmann::json{{"rmb", diamonds - kStake}}.dump());
             driver.server().addSys("UserTimes.getUserTimes", nlohmann::json{{"user", profile}}.dump());
             UserModel::instance().GetUserTimes();
             driver.untilIdle();
             EXPECT_EQ(UserModel::instance().userInfo()->rmb, diamonds - kStake);
         },
         [&] {
             driver.server().patchSave("user", nlohmann::json{{"rmb", diamonds - kStake + kWinnings}}.dump());
             UserModel::instance().getUserRoles();
             driver.untilIdle();
             afterTheFault();
         }});
}

/// One step of the sweep's way that holds two requests, with the sweep armed: a purchase's check credits the order and
/// its reply, which the sweep lets by, tells the diamonds; the next request takes the sweep's fault, and the server
/// then credits what that request gave, which its spoilt reply does not tell. `afterTheFault` runs once that reply is
/// in. True when a fault was met.
bool creditAnOrderAndMeetAFaultInOneStep(Driver& driver, ShapeSweep& sweep,
                                         const std::function<void()>& afterTheFault) {
    nlohmann::json profile = nlohmann::json::parse(driver.server().saved("user"));
    const int diamonds = profile.at("rmb");
    profile["rmb"] = diamonds + kWinnings;
    return sweep.tryOnTheWay({[&] {
        driver.server().patchSave("user", nlohmann::json{{"rmb", diamonds + kWinnings}}.dump());
        driver.server().addSys("UserTimes.getUserTimes", nlohmann::json{{"user", profile}}.dump());
        UserModel::instance().GetUserTimes();
        driver.untilIdle();
        EXPECT_EQ(UserModel::instance().userInfo()->rmb, diamonds + kWinnings);
        UserModel::instance().getUserRoles();
        driver.untilIdle();
        driver.server().patchSave("user", nlohmann::json{{"rmb", diamonds + kWinnings + kStake}}.dump());
        afterTheFault();
    }});
}

/// The player's records loaded after a login, behind the veil of their own that follows the game's picture, with the
/// sweep armed: the stacks' reply takes the sweep's emptied list, after the four faults before it in the town, and the
/// client takes the list as it comes. `afterTheFault` runs once that reply is in. True when a fault was met.
bool emptyTheStacksWhileTheRecordsLoad(Driver& driver, ShapeSweep& sweep, const std::function<void()>& afterTheFault) {
    const auto askForTheStacks = [&] {
        UserModel::instance().getUserItems();
        driver.untilIdle();
    };
    for (int fault = 0; fault < 4; ++fault)
        if (!sweep.tryOnTheWay({askForTheStacks})) return false;
    return sweep.tryOnTheWay({[] { UserModel::instance().isStartingUp = true; },
                              [&] {
                                  askForTheStacks();
                                  EXPECT_THAT(UserModel::instance().userItems, testing::IsEmpty());
                                  UserModel::instance().isStartingUp = false;
                                  afterTheFault();
                              }});
}

using Scenario = bool (*)(Driver&, ShapeSweep&, const std::function<void()>&);

/// A sweep armed after the login, through one scenario above: what it finds once `afterTheFault` has run.
class SweepHoldings : public VeteranJourney {
protected:
    std::vector<std::string> findsAfter(Scenario scenario, const std::function<void()>& afterTheFault) {
        logIn();
        untilIdle();
        ShapeSweep sweep(*this, kSweepSeed);
        EXPECT_TRUE(scenario(*this, sweep, afterTheFault));
        forgiveLogged();
        return sweep.finds();
    }
};

void loseDiamonds() {
    UserModel::instance().userInfo()->rmb = 7;
}

// What the player spends on the sweep's way to an action (a stake laid, a box's button) is his own doing: a spoilt
// reply that then leaves the diamonds as the client last heard them is no loss, where it was held against those from
// before the way.
TEST_F(SweepHoldings, AStakeLaidOnTheWayIsThePlayersOwn) {
    EXPECT_THAT(findsAfter(layAStakeAndMeetAFault, [] {}), testing::IsEmpty());
}

// What another request of the same step rightly told (an order credited just before the spoilt request) is no loss,
// where it was held against the holdings from before the step and those that the server keeps after it.
TEST_F(SweepHoldings, AnOrderCreditedInTheStepOfTheFaultIsThePlayersOwn) {
    EXPECT_THAT(findsAfter(creditAnOrderAndMeetAFaultInOneStep, [] {}), testing::IsEmpty());
}

// A client that shows diamonds that the server held at none of those moments, nor told, is still found.
TEST_F(SweepHoldings, DiamondsLostAfterAStakeLaidOnTheWayAreFound) {
    EXPECT_THAT(findsAfter(layAStakeAndMeetAFault, loseDiamonds), testing::ElementsAre(HasSubstr("rmb: shown 7")));
}

TEST_F(SweepHoldings, DiamondsLostInTheStepOfACreditedOrderAreFound) {
    EXPECT_THAT(findsAfter(creditAnOrderAndMeetAFaultInOneStep, loseDiamonds),
                testing::ElementsAre(HasSubstr("rmb: shown 7")));
}

// What the loading after a login takes is the server's word, as at the login: before, the sweep held the stacks that
// it took then against the bag it had noted, since they load behind another veil than the game's picture.
TEST_F(SweepHoldings, TheStacksTakenWhileTheRecordsLoadAreTheServersWord) {
    EXPECT_THAT(findsAfter(emptyTheStacksWhileTheRecordsLoad, [] {}), testing::IsEmpty());
}

// The inheritance opens at level 55 of the main character, and the hero gifts for the week after an evolve.
TEST_F(SeasonedJourney, RandomPlaysVeteranHasTheInheritanceAndAWeekOfHeroGiftsOpen) {
    logIn();
    EXPECT_GE(UserModel::instance().mainRole().level, 55);
    until("RoleMercenaryAwards");
    tap("RoleMercenaryAwards/btn_close");
    untilGone("RoleMercenaryAwards");
    openTownEvents();
    tap("btn_hero_awards");
    until("RoleMercenaryAwards");
}

// Random play's world tells of other players' deeds over the socket, and a seed must play the same game each time.
TEST_F(VeteranJourney, AMessageThatTheServerPushesIsTakenInTheNextFrame) {
    logIn();
    for (int times = 0; times < 10; ++times) {
        server().push(R"({"from": -7, "id": 102002, "c": "Lottery_gotSomeHero$@&$Ilsa$@&$1001"})");
        step();
        ASSERT_TRUE(sees("Panel_guangbo")) << "after " << times << " banners";
        untilGone("Panel_guangbo", 60);
    }
}

TEST_F(VeteranJourney, TheBooksTellWhatTheServerKeepsAndTheClientDoesNotShow) {
    logIn();
    EXPECT_THAT(checkLedger(*this), HasSubstr("The books agree"));
    server().patchSave("user", R"({"coin": 12345})");
    try {
        checkLedger(*this);
        ADD_FAILURE() << "The books agreed on gold that the client never heard of";
    } catch (const DriveError& error) {
        EXPECT_THAT(error.what(), HasSubstr("the server keeps 12345 coin"));
    }
}

/// What `drive` prints of a random game: how many actions of each kind it played and which screens it opened.
std::string playedByDrive(std::string_view printed) {
    std::string lines;
    for (const std::string& line : text::split(printed, '\n'))
        if (line.find("actions with seed") != line.npos || line.find(" seen") != line.npos) lines += line + '\n';
    return lines;
}

// Replies and worker threads that finish within the frame that began them are taken in the next frame on a fast
// machine and a slow one alike; else two runs part as soon as one of them is quicker somewhere.
TEST(RandomPlayOnTheServer, TheSameSeedPlaysTheSameGameInTwoProcessesSideBySide) {
    const TemporaryFolder folder;
    const auto commands = folder.path() / "commands.txt";
    files::write(commands, "login\nrandom 3000 11\n");
    std::string line;
    for (const char* run : {"first", "second"}) {
        std::filesystem::create_directories(folder.path() / run);
        line +=
            fmt::format("'{}' --seasoned --data '{}' < '{}' > '{}' 2>&1 & ", (folders::program() / "drive").string(),
                        (folder.path() / run).string(), commands.string(), (folder.path() / run).string() + ".txt");
    }
    ASSERT_EQ(std::system((line + "wait").c_str()), 0);
    const std::string first = playedByDrive(files::read(folder.path() / "first.txt"));
    EXPECT_THAT(first, HasSubstr("3000 actions with seed 11"));
    EXPECT_EQ(playedByDrive(files::read(folder.path() / "second.txt")), first);
}

class RandomPlayOnAForm : public Journey {
protected:
    std::vector<int> play(std::uint32_t seed, int actions) {
        std::vector<int> clicked;
        for (Button* button : open("Drive/Form").getAllInChildren<Button>())
            button->onClick.add([&clicked, button] { clicked.push_back(button->object().siblingIndex()); });
        RandomPlayer(*this, seed).play(actions);
        find("Form").destroy();
        step();
        return clicked;
    }
};

TEST_F(RandomPlayOnAForm, TheSameSeedPlaysTheSameGame) {
    const std::vector<int> first = play(3, 60);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(play(3, 60), first);
    EXPECT_NE(play(4, 60), first);
}

// A list made 100,000 long by a spoilt reply fills the screen with rows; before, the player searched them for what it
// could touch for hours.
TEST_F(RandomPlayOnAForm, AScreenOfTooManyObjectsIsADeadEnd) {
    SceneObject& form = open("Drive/Form");
    for (int row = 0; row < sceneQuery::kMostObjects; ++row)
        SceneObject::create("row", &form);
    try {
        RandomPlayer(*this, 5).play(10);
        ADD_FAILURE() << "A screen of too many objects was played through";
    } catch (const DriveError& error) {
        EXPECT_THAT(error.what(), HasSubstr("the screens hold"));
    }
}

TEST_F(RandomPlayOnAForm, AScreenWithNothingToTouchIsADeadEndThatTellsHowToReplayIt) {
    skipLogin();
    try {
        RandomPlayer(*this, 5).play(200);
        ADD_FAILURE() << "An empty screen was played through";
    } catch (const DriveError& error) {
        EXPECT_THAT(error.what(), HasSubstr("nothing could be touched for 6"));
        EXPECT_THAT(error.what(), HasSubstr("random 200 5"));
    }
}

}  // namespace
}  // namespace velmora
