/*
 * Plays the sky arena from the entry button to the payout against a test server, and checks both
 * what the screens show and what was posted. The plain rules tests build a model or a reply by
 * hand, the journeys log a player in and tap through the screens, and the reply tests feed canned
 * answers to the model. In the journeys time is moved by skips that add up, so the phases of the
 * evening have to be passed in their order. Where results are needed, a fight service works out
 * the bracket before the clock is moved, and the screens then find the winners and replays on the
 * server. The screens and the tests share the one BattleSkyAreaModel instance.
 */
#include <nlohmann/json.hpp>

#include <thread>

#include "battle/core/record/ReplayCheck.h"
#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/ReplayPlayer.h"
#include "driver/LocalFightService.h"
#include "foundation/text/Lan.h"
#include "lineup/FightParterModel.h"
#include "net/UrlConfig.h"
#include "platform/network/WebRequest.h"
#include "platform/widgets/Picture.h"
#include "player/UserModel.h"
#include "player/records/UserVO.h"
#include "pvp/arena/BattleSkyAreaModel.h"
#include "pvp/arena/DialogSkyAreaGuessInfo.h"
#include "screen/SoundManager.h"
#include "support/Journey.h"
#include "support/LineUpPlaces.h"
#include "support/ModelJourney.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

// The limit handed to until while a whole fight is replayed, far above the 60 that the long list
// of players gets.
constexpr double kWholeFight = 900;
/// From Wednesday noon: the first round gets ready at 19:30, takes stakes from 19:40 and fights from 20:00.
constexpr double kToReady = 7.5 * 3600 + 300, kReadyToStakes = 600, kStakesToFights = 1200;

TEST(SkyArenaRules, CountsPricesAndRoundsReadAsTheScreensNeed) {
    // The short form starts just above 100000, which itself is still written out. Above it the
    // count is cut to whole thousands: 100001 / 1000 gives 100, and the yellow K follows.
    EXPECT_EQ(BattleSkyAreaModel::formatcount(100000), "100000");
    EXPECT_EQ(BattleSkyAreaModel::formatcount(100001), "100[FFFF00]K[-]");
    EXPECT_EQ(BattleSkyAreaModel::formatcount(2'500'000), "2500[FFFF00]K[-]");
    BattleSkyAreaModel model;
    // A bracket of 32 halves with each round after the first: round 2 has 16 players, round 5 has
    // 2, and round 6 stands for the one winner left. Round 0, before the start, counts as the full
    // field too.
    for (const auto& [round, field] : {std::pair{0, 32}, {1, 32}, {2, 16}, {5, 2}, {6, 1}}) {
        model.gamedata().round = round;
        EXPECT_EQ(model.GetCurRank(), field) << round;
    }
}

TEST(SkyArenaRules, RepliesWithoutBetsOrTeamsAreReadSafely) {
    // With neither a total nor stakes in the reply, both readings come out as 0.
    const skybattle_guess_info none(JsonData::object());
    EXPECT_EQ(none.total(), 0);
    EXPECT_EQ(none.stakeOf(1), 0);
    // One fight is logged, so index 1 lies past the end of the list and gives an empty name.
    // Nobody staked on player 7, which reads as 0.
    const round_guess_info round(JsonData::object({{"fightlog", JsonData::array({"7_8_1_1"})}}));
    EXPECT_EQ(round.getFightlogName(0), "7_8_1_1");
    EXPECT_EQ(round.getFightlogName(1), "");
    EXPECT_EQ(round.getPlayerGuessNum(7), 0);
    BattleSkyAreaModel model;
    // A winner arrives as text with the id before the underscore: "12_1" gives 12. Text that is no
    // number gives 0 but keeps its place, so later winners still stand at the index of their
    // fight.
    model.RefreshMyBattleInfo(
        JsonData::object({{"winuser", JsonData::array({"x_1", "12_1"})}, {"player", JsonData::array()}}));
    EXPECT_EQ(model.winusers, (std::vector{0, 12}));
    // Asking for a fight beyond the two known winners gives 0 as well.
    EXPECT_EQ(model.GetWinId(5), 0);
}

// Tests that need finished fights call enter first and computeTheBracket next, while it is still
// noon for the game.
class SkyArenaJourney : public VeteranJourney {
protected:
    /// Computes every match of the bracket on a fight service, round after round, as a server would.
    void computeTheBracket() {
        // The service works in its own folder under the test's data, and the WireClient is a line
        // to the server beside the game's own, so the game's screens take no part in this.
        LocalFightService service(server().settingsFile(), dataFolder.path() / "service");
        WireClient operatorLine(server());
        std::size_t reported = 0;
        for (int round = 1; round <= 5; ++round) {
            json jobs = operatorLine.post("SkyArena.getFightJobs")["data"];
            // ASSERT_ leaves by a plain return, which is why this helper has to be void.
            ASSERT_FALSE(jobs.empty()) << round;
            std::vector<std::string> bodies;
            for (json& job : jobs) {
                // The job is changed in place, hence the reference. The service commits each
                // result to this address, so it must be the test server, or the count awaited
                // below would not be reached.
                job["commitResultUrl"] = UrlConfig::SERVER_ROOT;
                bodies.push_back(job.dump());
            }
            for (const auto& answer : service.post(bodies))
                ASSERT_EQ(answer->status(), 200) << answer->bytes();
            reported += bodies.size();
            // An answer of 200 does not yet mean that the result has come in. The next round is
            // asked for once the server has received as many results as jobs were sent so far,
            // since its pairs depend on these winners.
            while (server().received("Arena.commitChallengeResult_outline").size() < reported)
                std::this_thread::yield();
        }
        // Five rounds of 32 players make 16 + 8 + 4 + 2 + 1 = 31 matches.
        EXPECT_EQ(reported, 31u);
    }

    void enter() {
        logIn();
        tap("btn_jjc");
        // The arena choice must be up before the sky arena's button can be tapped.
        until("BattleAreaSelect/cell_0/btn_challage");
        tap("btn_sky");
        until("BattleSkyArea");
        untilIdle();
    }

    // The instance that the screens fill, so a test reads here what the latest reply brought.
    BattleSkyAreaModel& model = BattleSkyAreaModel::instance();
};

TEST_F(SkyArenaJourney, EachArenaPlaysItsOwnMusic) {
    logIn();
    const SoundManager& sound = SoundManager::Instance();
    // Checked first, so that a player with music turned off is reported as such and not as a wrong
    // track.
    ASSERT_TRUE(sound.isMusicOn());
    tap("btn_jjc");
    until("BattleAreaSelect/cell_0/btn_challage");
    EXPECT_EQ(sound.currentMusicName(), "sound/BattleArea/BattleArea");
    tap("btn_sky");
    until("BattleSkyArea");
    EXPECT_EQ(sound.currentMusicName(), "sound/BattleArea/BattleSkyArea");
}

TEST_F(SkyArenaJourney, StakesOnTheFeaturedMatchPayOutAndTheBracketsFightsReplayWithoutAMismatch) {
    enter();
    // Done before the clock moves: the screen below still waits for the first round, yet the
    // results are there once the fights begin.
    computeTheBracket();
    EXPECT_TRUE(sees("panel_mybattle_wait"));
    tap("tog_guess");
    EXPECT_EQ(text("panel_guess/label_guess_none"), lan("UI_skybattle_guess_none")) << "no match to stake on yet";
    EXPECT_FALSE(sees("panel_guess/versus"));
    tap("tog_mybattle");

    // 7.5 hours and 300 seconds after noon is 19:35, five minutes into getting ready. The later
    // skips land at 19:45 and 20:05, so each check stands five minutes clear of a change of phase.
    skip(kToReady);
    // The open screen needs some frames to notice the new phase; untilIdle then lets the requests
    // it makes come back.
    wait(2);
    untilIdle();
    ASSERT_TRUE(sees("btn_formation")) << "the player's teams can be set while the round gets ready";
    tap("btn_formation");
    until("FightParter");
    tap(lineup::kFirstCard);
    // In this line-up the fight button sends the team and starts no fight, so the panel stays open
    // and is left by btn_return.
    tap("FightParter/btn_fight");
    untilIdle();
    EXPECT_EQ(posted("SkyArena.changeSkyArenaTeam"), 1u);
    tap("FightParter/btn_return");
    until("BattleSkyArea");

    skip(kReadyToStakes);
    wait(2);
    untilIdle();
    tap("tog_guess");
    until("panel_guess/card_0/btn_bet");
    EXPECT_FALSE(sees("panel_guess/label_guess_none"));
    // Read before the stake, as both later checks count from it: the stake takes 20, and the
    // payout of 40 leaves 20 more than at the start.
    const int rmbBefore = UserModel::instance().profile().rmb;
    tap("panel_guess/card_0/btn_bet");
    tap("\"OK\"");
    untilIdle();
    // The id sent must be the first key among round 1's stakes. The request carries it as text,
    // hence the conversion.
    EXPECT_EQ(server().received("SkyArena.doGuessing").at(0).at("choseid"),
              std::to_string(model.skybattle_Guess_Info->round(1)->dict_p_guess_info.begin()->first));
    EXPECT_EQ(text("panel_guess/card_0/label_totalnum"), "20");
    EXPECT_EQ(UserModel::instance().profile().rmb, rmbBefore - 20);
    tap("card_0/btn_diamond_detail");
    until("DialogSkyAreaGuessInfo/Con_1v1(Clone)");
    tap("DialogSkyAreaGuessInfo/btn_close");

    // Counted before the skip, with no tap in between, so that a higher count can come from the
    // screen's own reload alone.
    const std::size_t fetched = posted("SkyArena.getGameGuessInfo");
    skip(kStakesToFights);
    wait(2);
    untilIdle();
    EXPECT_GT(posted("SkyArena.getGameGuessInfo"), fetched) << "the tab reloads when the fights begin";

    tap("tog_schedule");
    untilIdle();
    tap("Grid8/match_0/btn_replay");
    until("DialogSkyAreaGuessInfo/SonItemLine(Clone)/btn_replay");
    tap("SonItemLine(Clone)/btn_replay");
    // A reference to the controller's own handle: it is empty or old until the replay builds its
    // scene, and then shows the new one. The condition below therefore tests the handle before it
    // asks for the battle.
    const Ref<FightSceneVL>& scene = FightController::instance().fsvl;
    until([&] { return scene && scene->hasBattle(); });
    EXPECT_FALSE(sees("DialogSkyAreaGuessInfo"));
    until("btn_ok", kWholeFight);
    // The replay computes the fight anew and compares it with the record; 0 means that no point of
    // difference was noted.
    EXPECT_EQ(scene->object().require<ReplayPlayer>().check().logErrorTime(), 0);
    tap("btn_ok");
    // Leaving the replay brings the match's dialog back, which had been closed for the fight.
    until("DialogSkyAreaGuessInfo/SonItemLine(Clone)");
    tap("DialogSkyAreaGuessInfo/btn_close");

    tap("tog_guess");
    untilIdle();
    ASSERT_EQ(model.skybattle_Guess_Info->total(), 40) << "the staked player won, and pays twice the stake";
    tap("btn_receive");
    untilIdle();
    EXPECT_EQ(UserModel::instance().profile().rmb, rmbBefore + 20);
    EXPECT_EQ(text("panel_guess/Label_Num"), "0");
}

// A match's list of players far longer than its two sides drew the right side once for each, a hundred thousand times,
// which held the game for minutes.
TEST_F(SkyArenaJourney, AMatchsDetailWithAFarLongerListOfPlayersShowsItsTwoSides) {
    enter();
    computeTheBracket();
    // The three skips in one go lead straight to 20:05, since nothing in the earlier phases
    // matters here.
    skip(kToReady + kReadyToStakes + kStakesToFights);
    wait(2);
    untilIdle();
    tap("tog_schedule");
    untilIdle();
    // Must be set before the tap, which is what requests the match's detail.
    server().reshape("SkyArena.getGameDetailInfo", "long-list", 7);
    tap("Grid8/match_0/btn_replay");
    until("DialogSkyAreaGuessInfo/SonItemLine(Clone)", 60);
    EXPECT_TRUE(sees("DialogSkyAreaGuessInfo/btn_close"));
    forgiveLogged();
}

TEST_F(SkyArenaJourney, MatchesOfThreeFightsShowThreeTeamsASideAndAPlayerWithOneTeamShowsEmptyCells) {
    enter();
    skip(kToReady + kReadyToStakes);
    wait(2);
    untilIdle();
    // A second account fetches a true reply to serve as the pattern, so the doctored one keeps
    // every field that the screens read.
    WireClient second(server());
    second.logIn("second");
    // The same tournament fought over three scenes; its featured match's right player sent one team.
    json reply = second.post("SkyArena.getGameGuessInfo");
    reply["data"]["gamedata"]["scenenum"] = 3;
    json& round = reply["data"]["guess"]["1"];
    // The entries of users are numbers while showdata is keyed by text, so dump turns an id such
    // as 7 into the key "7".
    const std::string left = round["users"][0].dump();
    json& teams = round["showdata"][left]["team"];
    teams.push_back(teams[0]);
    teams.push_back(teams[0]);
    // The three teams start as copies of one. A power of its own for the last and a leader's icon
    // for the middle one let the checks by index tell them apart.
    teams[2]["zhandouli"] = 777;
    teams[1]["headIcon"] = "1001";
    // States a stake on the left player in round 1 without a bet being made, which the dialog
    // shows further down.
    reply["data"]["userguess"] = {{"total", 0}, {"guess", {{"1", left}}}};
    server().replace("SkyArena.getGameGuessInfo", reply.dump(), 3);

    tap("tog_guess");
    untilIdle();
    EXPECT_EQ(count("panel_guess/my_team_grid/team_render(Clone)"), 3);
    EXPECT_EQ(count("panel_guess/target_team_grid/team_render(Clone)"), 3);
    EXPECT_EQ(text("panel_guess/my_team_grid/team_render(Clone)[2]/label_battlepower_num"), "777");
    // The right player still has the single team of the true reply, yet gets three cells because
    // scenenum is 3.
    EXPECT_EQ(text("panel_guess/target_team_grid/team_render(Clone)[1]/label_battlepower_num"), "")
        << "a team the player did not send is an empty cell";
    tap("tog_mybattle");
    untilIdle();
    tap("tog_guess");
    untilIdle();
    EXPECT_EQ(count("panel_guess/my_team_grid/team_render(Clone)"), 3) << "reopening adds no cells";

    tap("card_0/btn_diamond_detail");
    // Three scenes choose the Con_3v3 form, where the match of one fight in the staking journey
    // got Con_1v1.
    until("DialogSkyAreaGuessInfo/Con_3v3(Clone)");
    EXPECT_EQ(count("Con_3v3(Clone)/gridgroup_l/SonItemGroup(Clone)"), 3);
    EXPECT_EQ(count("Con_3v3(Clone)/gridgroup_r/SonItemGroup(Clone)"), 3);
    EXPECT_EQ(count("Con_3v3(Clone)/SonItemLine(Clone)"), 3);
    EXPECT_EQ(text("Con_3v3(Clone)/gridgroup_l/SonItemGroup(Clone)[2]/label_groupname"), "777")
        << "the power stands in the label named for the group";
    EXPECT_EQ(find("Con_3v3(Clone)/gridgroup_l/SonItemGroup(Clone)[1]/playericon").require<Picture>().pictureName(),
              "Icons/HeroIcon/1001_a")
        << "a team led by a hero shows that hero";
    // This is the stake written into userguess, shown on the side of the player it was placed on.
    EXPECT_EQ(text("Con_3v3(Clone)/gridgroup_l/label_diamondnum"), "20");
    // Called on the controller directly, because the dialog is already open and is to be filled a
    // second time without closing.
    DialogSkyAreaGuessInfoController::Instance().ShowGuessPanel(0);
    EXPECT_EQ(count("Con_3v3(Clone)"), 1) << "a second filling of the open dialog replaces the first";
    tap("DialogSkyAreaGuessInfo/btn_close");
    EXPECT_FALSE(sees("DialogSkyAreaGuessInfo"));

    // The player's own match, against the player who sent one team.
    json game = second.post("SkyArena.getUserGameData");
    game["data"]["gamedata"] = reply["data"]["gamedata"];
    // Builds an entry in the form of the player list, with the teams taken from showdata as
    // userinfo. The other values are fillers that no check reads.
    const auto entrant = [&](int uid, const json& kit) {
        return json{{"uid", uid},      {"jjc", 1}, {"rank", 32},     {"name", "x"},
                    {"headIcon", "1"}, {"sex", 1}, {"userinfo", kit}};
    };
    json& players = game["data"]["player"];
    // A reference into the reply, so emptying it drops the true entrants before the two sides are
    // added.
    players = json::array();
    players.push_back(entrant(UserModel::instance().profile().uid, round["showdata"][left]));
    players.push_back(entrant(round["users"][1], round["showdata"][round["users"][1].dump()]));
    // One winner for three fights: with uid 7 the list is just "7_1". The first fight is marked as
    // won, and the second, having no result, bears no mark.
    game["data"]["winuser"] = json::array({fmt::format("{}_1", UserModel::instance().profile().uid)});
    server().replace("SkyArena.getUserGameData", game.dump(), 2);
    tap("tog_mybattle");
    untilIdle();
    ASSERT_TRUE(sees("panel_mybattle_mystate"));
    EXPECT_EQ(count("panel_mybattle/my_team_grid/team_render(Clone)"), 3);
    EXPECT_EQ(count("panel_mybattle/target_team_grid/team_render(Clone)"), 3);
    EXPECT_TRUE(sees("my_team_grid/team_render(Clone)[0]/win")) << "the player won the first fight";
    EXPECT_FALSE(sees("my_team_grid/team_render(Clone)[1]/win"));
    tap("tog_guess");
    untilIdle();
    tap("tog_mybattle");
    untilIdle();
    // Leaving the tab and coming back filled the grid twice, and the cells must have been used
    // again.
    EXPECT_EQ(count("panel_mybattle/my_team_grid/team_render(Clone)"), 3);
}

// These tests call the model's requests themselves and give the server's answers in advance;
// counted adds to calls whenever a request calls back.
class SkyArenaReplies : public ModelJourney {};

TEST_F(SkyArenaReplies, ARefusedListIsReadOnlyWhenItBringsAnObject) {
    BattleSkyAreaModel& model = BattleSkyAreaModel::instance();
    // The same veteran may have staked in an earlier test of this run.
    model.skybattle_Guess_Info = nullptr;
    answer("SkyArena.getSkyjjcPlayerList",
           R"({"gamedata": {"week": 3, "round": 2, "stage": 2}, "playerlist": [{"uid": 7, "jjc": 4, "rank": 16}]})",
           13);
    // The answer bears code 13, a refusal, but its body is an object: it is read into the model
    // all the same and the callback runs.
    model.GetSkyArenaPlayerList(counted);
    untilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(model.gamedata().round, 2);
    ASSERT_NE(model.GetSkyarena_Player_InfoByjjc(4), nullptr);

    answer("SkyArena.getGameGuessInfo", "\"closed\"", 13);
    // Here the body is a bare string. The server's message is shown, calls stays at 1 and no guess
    // info is made from the text.
    model.GetGameGuessInfo(counted);
    until("\"Said the server.\"");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(model.skybattle_Guess_Info, nullptr);
    tap("\"Close\"");

    // The reply holds a total while the model has no guess info to put it in; the request must end
    // without creating one.
    answer("SkyArena.getGuessAward", R"({"total": 5})");
    model.GetGuessAward();
    untilIdle();
    EXPECT_EQ(model.skybattle_Guess_Info, nullptr) << "a player who never bet has no total to write";
}

}  // namespace
}  // namespace velmora
