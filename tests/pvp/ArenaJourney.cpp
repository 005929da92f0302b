/*
 * Tests the arena in two ways: rule tests call its static functions with made-up values, while
 * journeys log in against a local server, tap through the screens and compare what is shown, what
 * was posted and what the model holds. A journey starts once the list of rivals stands, and a
 * fight then goes from a cell through the line-up to the result and back to that list. The
 * screens, the BattleAreaModel singleton and the server's save share state, so a test that writes
 * to one of them has to keep the others in step. Refusals and altered replies are set on the
 * server before the tap that sends the request.
 */
#include "battle/core/record/ReplayCheck.h"
#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/ReplayPlayer.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "heroes/RoleMercenaryController.h"
#include "lineup/FightParterModel.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "player/records/PlainRecords.h"
#include "player/records/RankVO.h"
#include "pvp/arena/BattleAreaAward.h"
#include "pvp/arena/BattleAreaControl.h"
#include "pvp/arena/BattleAreaModel.h"
#include "pvp/arena/BattleAreaRecords.h"
#include "pvp/arena/BattleAreaSelect.h"
#include "pvp/arena/BattleAreaView.h"
#include "screen/dialogs/MessageText.h"
#include "shop/VIPController.h"
#include "support/Journey.h"
#include "support/LineUpPlaces.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

// Limit handed to until() for waits that span a whole fight or its replay; waits for a screen to
// open pass no limit.
constexpr double kWholeFight = 900;

// The key names a week by its Monday: the year, then that Monday's day of the year counted from 0.
// Wednesday 3 January 2024 goes back to Monday 1 January, day 0, hence "2024-0". Sunday 31
// December 2023 goes back to Monday 25 December, day 358, hence "2023-358".
TEST(ArenaRules, TheWeekKeyHoldsFromMondayToSundayAndBreaksAtNewYear) {
    // Wednesday 3 January 2024, noon; the Monday before and the Sunday after.
    constexpr int kWednesday = 1'704'283'200, kDay = 86400;
    // Two days back is Monday the 1st and four days on is Sunday the 7th, the two ends of one
    // week. Five days on is Monday the 8th and has to give a new key.
    EXPECT_EQ(BattleAreaView::weekKey(kWednesday - 2 * kDay), BattleAreaView::weekKey(kWednesday + 4 * kDay));
    EXPECT_NE(BattleAreaView::weekKey(kWednesday + 5 * kDay), BattleAreaView::weekKey(kWednesday + 4 * kDay));
    EXPECT_EQ(BattleAreaView::weekKey(kWednesday), "2024-0");
    EXPECT_EQ(BattleAreaView::weekKey(kWednesday - 3 * kDay), "2023-358");
}

// The hours sit on both sides of each change, so a bound that is off by one fails: 7 and 17 still
// take bg_008, while 6 and 18 take bg_009.
TEST(ArenaRules, TheBackgroundFollowsTheServersHour) {
    for (const auto& [hour, picture] : {std::pair{6, "Textures/bg_009/tuceng02"},
                                        {7, "Textures/bg_008/tuceng02"},
                                        {17, "Textures/bg_008/tuceng02"},
                                        {18, "Textures/bg_009/tuceng02"}})
        EXPECT_EQ(arenaBackground(hour), picture) << hour;
}

TEST(ArenaRules, ARecordsRowTellsWhoWonFromThePlayersSide) {
    // Builds a record in which only the fight's name varies. The doubled braces come out of
    // fmt::format as single ones, and the lone pair takes the name.
    const auto record = [](std::string_view log) {
        return JsonMapper::ToObject(
            fmt::format(R"({{"name": "Ann", "msg": "m", "fightlog": "{}", "targetName": "Bo", "score": 20}})", log));
    };
    // The name holds both players' ids, 7 and 9, and their heads, 3 and 105. A row shows the head
    // of the other side, so player 7 sees 105 and player 9 sees 3, and the result picture depends
    // on the side as well.
    const BattleAreaRecords::Row won = BattleAreaRecords::rowOf(record("arena_1_7_9_0_1_3_105"), 7);
    EXPECT_EQ(won.result, "huifang_10");
    EXPECT_EQ(won.head, "105");
    EXPECT_EQ(won.text, "[ffffff]Ann[-]\n" + lan("UI_me_challenge__win", "Bo", "20"));
    const BattleAreaRecords::Row defended = BattleAreaRecords::rowOf(record("arena_1_7_9_0_1_3_105"), 9);
    EXPECT_EQ(defended.result, "huifang_14");
    EXPECT_EQ(defended.head, "3");
    EXPECT_EQ(BattleAreaRecords::otherPartyOf(record("arena_1_7_9_0_1_3_105"), 9), 7);

    // A name that ends after the first id yields neither result nor head, and the text falls back
    // to the record's own msg.
    const BattleAreaRecords::Row shortName = BattleAreaRecords::rowOf(record("arena_1_7"), 7);
    EXPECT_EQ(shortName.result, "");
    EXPECT_EQ(shortName.head, "");
    EXPECT_EQ(shortName.text, "[ffffff]Ann[-]\nm");
    // A stage's clear whose name lacks fields, or names no stage, shows what it can.
    const BattleAreaRecords::Row clear = BattleAreaRecords::rowOf(JsonData("x_999999"), 7);
    // The record is a bare string here and not an object, so there are no members to read. The
    // result stays empty, and 0 stands for no other party.
    EXPECT_EQ(clear.result, "");
    EXPECT_EQ(BattleAreaRecords::otherPartyOf(JsonData("x_1"), 7), 0);
}

// Adds the way into the arena and through its line-up to the veteran's journey. enter() comes
// first; then either challengeFirstCell(), or a tap that opens the line-up followed by pickTwo().
class ArenaJourney : public VeteranJourney {
protected:
    // The second wait matters: the first cell can be up while the others are still being built,
    // and tests read the other cells right after this.
    void enter() {
        logIn();
        tap("btn_jjc");
        until("BattleAreaSelect/cell_0/btn_challage");
        untilIdle();
    }

    // Picks by position, the first card and the one 120 units to its right, so a change in the
    // cards' spacing would make the second tap miss.
    void pickTwo() {
        until("FightParter");
        tap(lineup::kFirstCard);
        tap(lineup::kFirstCard + Vec2{120, 0});
    }

    /// Fights the rival of the first cell to the end.
    void challengeFirstCell() {
        tap("cell_0/btn_challage");
        pickTwo();
        tap("FightParter/btn_fight");
        until("FightResult/btn_ok", kWholeFight);
    }

    // The newest commit, returned by value. One has to have reached the server already, since
    // back() needs a list that is not empty.
    LocalServer::Fields lastCommit() { return server().received("Arena.commitChallengeResult").back(); }
    // The client's own singleton and not a copy, so a write through it changes what the next
    // redraw shows.
    BattleAreaModel& model = BattleAreaModel::instance();
};

// The first cell shows the last rival of the list, hence back(). Icons are numbered from 1 while
// positions count from 0: the role at position 0 is looked up as icon_1.
TEST_F(ArenaJourney, ACellShowsEachCharactersWeaponAndAFoughtRivalOnlyItsCaption) {
    enter();
    const auto rival = model.challengeList.back();
    for (const auto& role : rival->GetUserRoles()) {
        const std::string icon = fmt::format("cell_0/icon_{}", role->position + 1);
        EXPECT_TRUE(sees(icon));
        EXPECT_EQ(find(icon).require<Sprite>().spriteName(), fmt::format("wuqi{}", role->getRoleClass()));
    }
    const SceneObject& figure = findNamed(find("cell_0"), "roles").childAt(0);
    EXPECT_EQ(figure.localScale(), (Vec3{-0.7f, 0.7f, 0.7f}));

    // Marks the rival as beaten in the model and redraws, without a fight or a request. The mark
    // has to stay within its own cell, so cell_1 is checked to keep its enabled button.
    rival->wined = 1;
    BattleAreaSelect& select = find("BattleAreaSelect").require<BattleAreaSelect>();
    select.Init();
    untilIdle();
    EXPECT_EQ(text("cell_0/btn_challage"), lan("UI_battle_challenge_wined"));
    EXPECT_FALSE(find("cell_0/btn_challage").require<Sprite>().isEnabled());
    EXPECT_FALSE(canTap("cell_0/btn_challage"));
    EXPECT_TRUE(find("cell_1/btn_challage").require<Sprite>().isEnabled());
    // The rival is the model's own object, so the flag is put back for whatever reads the list
    // next.
    rival->wined = 0;
}

// Follows one challenge from its start through the commit and the list fetched anew to the record
// and its replay. The fight may be won or lost: the expected gain of score is taken from the
// result that was committed.
TEST_F(ArenaJourney, AChallengeIsFoughtReportedRecordedAndReplayedWithoutAMismatch) {
    enter();
    EXPECT_EQ(posted("Arena.getFirstThreeMaster"), 1u);
    ASSERT_EQ(model.challengeList.size(), 5u);
    tap("tog_record");
    until("BattleAreaRecords");
    // Without a record there is no row to act on, so both buttons have to be out of reach. The
    // same two are tapped further down, once the fight has left a record.
    EXPECT_FALSE(canTap("btn_fight_review")) << "no record yet";
    EXPECT_FALSE(canTap("btn_role_info"));
    tap("BattleAreaRecords/btn_return");
    until("BattleAreaSelect/cell_0/btn_challage");
    // Kept before the fight, because the list is fetched again afterwards and its last entry may
    // then be another rival.
    const auto rival = model.challengeList.back();

    challengeFirstCell();
    EXPECT_EQ(server().received("Arena.startChallenge").at(0).at("targetId"), std::to_string(rival->id));
    const auto commit = lastCommit();
    // The commit names the target by the uid of the rival's first role, where the start used the
    // rival's id.
    EXPECT_EQ(commit.at("targetId"), std::to_string(rival->GetUserRoles().front()->uid));
    EXPECT_EQ(commit.at("kord"), model.fightMD5);
    EXPECT_EQ(commit.at("hardType"), "5") << "the last of the list fills the first cell";
    EXPECT_FALSE(commit.at("fightlog").empty());
    ASSERT_TRUE(model.myrank);
    EXPECT_EQ(model.increaseScore, commit.at("result") == "1" ? 20 : 0) << "from a score of 0";
    EXPECT_TRUE(UserModel::instance().mainRole().myRune.empty()) << "the runes lent for the fight are taken back";

    tap("FightResult/btn_ok");
    until("BattleAreaSelect/cell_0/btn_challage");
    EXPECT_EQ(posted("Arena.getChallengeList"), 2u);
    tap("tog_record");
    until("BattleAreaRecords");
    tap("btn_fight_review");
    // A reference to the controller's own slot, so the wait below sees the scene as soon as the
    // replay puts one there. The null test comes first because the slot can still be empty.
    const Ref<FightSceneVL>& scene = FightController::instance().fsvl;
    until([&] { return scene && scene->hasBattle(); });
    EXPECT_FALSE(sees("BattleAreaRecords"));
    until("btn_ok", kWholeFight);
    // Read once the closing button is up and the fight has been replayed to its end; 0 means that
    // no step strayed from the record.
    EXPECT_EQ(scene->object().require<ReplayPlayer>().check().logErrorTime(), 0);
    tap("btn_ok");
    until("BattleAreaSelect/cell_0/btn_challage");

    tap("tog_record");
    until("BattleAreaRecords");
    tap("btn_role_info");
    until("OtherRoleInfo");
    EXPECT_TRUE(canTap("OtherRoleInfo/btn_add")) << "the card lies over the records";
    EXPECT_EQ(server().received("UserDungeon.getOneUserDetailInfo").back().at("targetId"), std::to_string(rival->id));
}

TEST_F(ArenaJourney, APanelOpenedAgainShowsOnlyTheOpponentsOfItsSecondOpening) {
    enter();
    ASSERT_EQ(model.challengeList.size(), 5u);
    // Opened again while it built its cells, the panel went on building the first list beside the second.
    BattleAreaControl::instance().ShowSelect();
    // The list shrinks from five to one between two openings with no wait in between, so a cell_1
    // could come only from the first opening.
    model.challengeList.resize(1);
    BattleAreaControl::instance().ShowSelect();
    untilIdle();
    EXPECT_TRUE(sees("BattleAreaSelect/cell_0/btn_challage"));
    EXPECT_FALSE(sees("BattleAreaSelect/cell_1"));
}

// Two clients meet on one server: the player saves a defence through the screens, and a second one
// challenges over the wire with no screen at all. The player is the target, so the record is told
// from the defender's side.
TEST_F(ArenaJourney, TheDefenceSetHereIsWhatASecondPlayerFightsAndItsRecordShowsHere) {
    enter();
    tap("btn_defend");
    pickTwo();
    tap("FightParter/btn_fight");
    // A name in quotes is looked up by the text on show and not by the object's name.
    until("\"" + lan("UI_jjc_save_defend_suc") + "\"");
    const std::string defence = server().received("Arena.setDefence").back().at("defenceHeros");
    tap("FightParter/btn_return");
    until("BattleAreaSelect/cell_0/btn_challage");
    const int own = UserModel::instance().profile().uid;

    WireClient second(server());
    second.logIn("second");
    const nlohmann::json offered = second.post("Arena.getChallengeList")["data"]["challengeList"];
    // Looks for the first player among the rivals offered to the second. The assertion after it
    // has to stop the test when there is none, since the iterator is dereferenced next.
    const auto me = std::ranges::find_if(offered, [own](const auto& entry) { return entry["id"] == own; });
    ASSERT_NE(me, offered.end());
    EXPECT_EQ((*me)["defence"], defence);
    const std::string token = second.post("Arena.startChallenge", {{"targetId", own}})["data"];
    // The token from the start goes back as kord. Result 0 is the attacker's loss, which the first
    // player reads as a challenge the other lost. The server takes the fight record as it comes,
    // so it proves unreadable only when it is played.
    const nlohmann::json reply = second.post("Arena.commitChallengeResult", {{"targetId", own},
                                                                             {"kord", token},
                                                                             {"result", 0},
                                                                             {"typeAtt", 1},
                                                                             {"typeDef", 1},
                                                                             {"hardType", 1},
                                                                             {"targetRank", 1},
                                                                             {"fightlog", "CHpqAAAAAABqdW5r"}});
    ASSERT_EQ(reply["code"], 11) << reply;

    tap("tog_record");
    until("BattleAreaRecords");
    EXPECT_THAT(text("row(Clone)/label_name"), testing::HasSubstr(lan("UI_other_challenge__lost")));
    EXPECT_TRUE(sees("row(Clone)/sprite_result"));
    tap("btn_fight_review");
    until("\"" + lan("UI_fight_record_damaged") + "\"");
    expectLogged("cannot be read");
    EXPECT_FALSE(FightController::instance().isFighting()) << "a record that cannot be read starts nothing";
    tap("\"Close\"");
    EXPECT_TRUE(sees("BattleAreaRecords"));
    tap("BattleAreaRecords/btn_return");
    EXPECT_TRUE(sees("BattleAreaSelect/cell_0/btn_challage"));
}

TEST_F(ArenaJourney, RefusedStartsAndResultsLeaveThePlayerOnAWorkingScreen) {
    enter();
    // A refusal holds for the next request of that action: the second tap on the same button
    // further down starts the fight with nothing set up anew.
    server().refuse("Arena.startChallenge", 1, "Too late.");
    tap("cell_0/btn_challage");
    pickTwo();
    tap("FightParter/btn_fight");
    until("\"Too late.\"");
    tap("\"Close\"");
    EXPECT_FALSE(FightController::instance().isFighting());
    EXPECT_TRUE(sees("FightParter/btn_fight")) << "the line-up stays open";

    // Set before the fight starts, because the commit goes out by itself at its end; the wait
    // therefore covers the whole fight.
    server().refuse("Arena.commitChallengeResult", 1, "The season is over.");
    tap("FightParter/btn_fight");
    until("\"The season is over.\"", kWholeFight);
    EXPECT_FALSE(sees("MessageBox1/btn_close"));
    tap("\"Close\"");
    until("BattleAreaSelect/cell_0/btn_challage");
    EXPECT_FALSE(FightController::instance().isFighting());
}

TEST_F(ArenaJourney, AChallengeThatCannotBeginLeavesAWayOn) {
    enter();
    // A start whose fight key is no text is refused while the line-up is still open.
    server().replace("Arena.startChallenge", R"({"code": 11, "data": {"text": "3f2a"}})");
    // The reply is valid JSON, but its data is an object where a text is expected. The two picks
    // have to survive this, as the next attempt taps the fight button without choosing again.
    tap("cell_0/btn_challage");
    pickTwo();
    tap("FightParter/btn_fight");
    untilIdle();
    expectLogged("The reply holds no fight key");
    closeNotTaken();
    EXPECT_TRUE(sees("FightParter/btn_fight"));

    // A fight that cannot be built once the line-up and the arena have closed, here from heroes whose skills a
    // damaged reply spoilt, leads back to the arena: before, nothing could be touched.
    lineup::spoilTheChosenHeroesSkills();
    // The start is answered normally this time, so the failure comes later, while the teams are
    // built from the spoilt heroes.
    tap("FightParter/btn_fight");
    until("BattleAreaSelect/cell_0/btn_challage");
    expectLogged(lineup::kUnknownSkill);
    EXPECT_FALSE(FightController::instance().isFighting());
}

TEST_F(ArenaJourney, TheArenasOwnChallengeButtonWithNobodyChosenOnlyShowsTheRivals) {
    enter();
    // Clears any target left in the model, so that the button has nobody to challenge and falls
    // back to the list.
    model.challageTarget = nullptr;
    tap("AreaBattle/btn_challage");
    untilIdle();
    EXPECT_FALSE(sees("FightParter"));
    EXPECT_TRUE(sees("BattleAreaSelect/cell_0/btn_challage"));
}

TEST_F(ArenaJourney, ATopPlayerCheersAtTheFirstTapAndShowsTheirCardAboveTheRivalsAtTheSecond) {
    enter();
    // The figure is the stand's last child, after the stand's own parts. Names are compared by
    // their beginning, which leaves room for variants of an animation.
    const auto animationOf = [this](int place) {
        const SceneObject& stand = find(fmt::format("roles/stand_{}", place));
        return stand.childAt(stand.childCount() - 1).require<SkeletonAnimation>().AnimationName();
    };
    tap("roles/stand_2/btn_top");
    EXPECT_TRUE(animationOf(2).starts_with("win")) << animationOf(2);
    EXPECT_TRUE(animationOf(0).starts_with("Idle")) << animationOf(0);
    tap("roles/stand_0/btn_top");
    EXPECT_TRUE(animationOf(0).starts_with("win"));
    EXPECT_TRUE(animationOf(2).starts_with("Idle")) << "only the chosen one cheers";

    // Stand 0 is the chosen one by now, so this tap is its second and opens the card. The step
    // from stand 2 to stand 0 above was a first tap and moved only the cheer.
    tap("roles/stand_0/btn_top");
    untilIdle();
    EXPECT_TRUE(canTap("OtherRoleInfo/btn_add")) << "the card lies over the rivals";
    tap("OtherRoleInfo/btn_ret");
    EXPECT_TRUE(sees("BattleAreaSelect/cell_0/btn_challage"));
}

TEST_F(ArenaJourney, TheVipScreenThatTheShopLeadsToStandsOverTheShop) {
    enter();
    tap("btn_shop");
    until("BattleAreaShop/render(Clone)");
    // As the box of a refresh that wants a higher VIP level opens it.
    VIPController::instance().ShowView();
    untilIdle();
    // canTap and not sees, because the order of the layers is the point: a screen opened beneath
    // the shop would exist and yet be out of reach.
    EXPECT_TRUE(canTap("VIP/btn_return"));
    tap("VIP/btn_return");
    untilIdle();
    EXPECT_FALSE(sees("VIP"));
    EXPECT_TRUE(canTap("BattleAreaShop/btn_return"));
}

TEST_F(ArenaJourney, TheShopSellsForTokensRenewsForDiamondsAndMoreChallengesCanBeBought) {
    enter();
    tap("btn_shop");
    until("BattleAreaShop/render(Clone)");
    EXPECT_EQ(text("label_coin"), "600");
    const auto& roles = UserModel::instance().userRoles;
    // The picture follows the role with the lowest id, wherever it stands in the list. The player
    // needs at least one role, since the result is dereferenced.
    const auto first = std::ranges::min_element(roles, {}, [](const auto& role) { return role->id; });
    EXPECT_EQ(find("BattleAreaShop/role_icon").require<Sprite>().spriteName(),
              fmt::format("2wuqi{}", (*first)->getRoleClass()));
    tap("render(Clone)[1]");
    // The detail slides up, runs past its place and settles there.
    float highest = find("want").localPosition().y;
    // Samples the height over 12 frames. A peak above 0 proves the overshoot, and a height of
    // exactly 0 after the last frame proves that it has settled.
    for (int frame = 0; frame < 12; ++frame, step())
        highest = std::max(highest, find("want").localPosition().y);
    EXPECT_GT(highest, 0);
    EXPECT_EQ(find("want").localPosition().y, 0);
    tap("want/btn_buy");
    expectFloated(lan("UI_buy_sucess"));
    // Goods are counted from 0, so the second one is index 1. Its price of 60 takes the coins from
    // 600 to 540.
    EXPECT_EQ(server().received("Arena.buyItem").at(0).at("index"), "1");
    EXPECT_EQ(text("label_coin"), "540");
    EXPECT_EQ(text("render(Clone)[1]/Label_have"), lan("UI_buyTimes", 1));
    EXPECT_FALSE(sees("want"));

    tap("btn_refresh");
    tap("\"OK\"");
    untilIdle();
    EXPECT_EQ(posted("Arena.refreshShop"), 1u);
    EXPECT_EQ(model.rmb_refresh_times, 1);
    EXPECT_EQ(text("render(Clone)[0]/label_itemName"), "Skill Book") << "the shelf turns by one";
    tap("BattleAreaShop/btn_return");
    until("BattleAreaSelect/cell_0/btn_challage");

    // The count lives in the server's save and in the client's profile. Both are set to 0 so that
    // they agree; the button then offers a purchase instead of a fight, and one purchase shows 1.
    server().patchSave("user", R"({"arenaCT": 0})");
    UserModel::instance().profile().arenaCT = 0;
    tap("AreaBattle/btn_challage");
    tap("\"OK\"");
    untilIdle();
    EXPECT_EQ(posted("User.buyAreanTime"), 1u);
    EXPECT_EQ(text("AreaBattle/label_count"), "1");
}

// Leaves the shop in two ways with a hidden hero screen beneath it: the return button shows that
// screen again, while HideShop() removes it too. SetViewVisible() tells whether there is a screen
// to set, which separates a removed one from one that is merely hidden.
TEST_F(ArenaJourney, TheShopGivesBackTheHeroScreenThatWaitedBeneathOrTakesItAlong) {
    enter();
    RoleMercenaryController& heroes = RoleMercenaryController::instance();
    for (const bool goesBack : {true, false}) {
        tap("btn_shop");
        until("BattleAreaShop/render(Clone)");
        heroes.ShowView();
        until("RoleMercenary");
        heroes.SetViewVisible(false);
        if (goesBack)
            tap("BattleAreaShop/btn_return");
        else
            BattleAreaControl::instance().HideShop();
        step();
        EXPECT_FALSE(sees("BattleAreaShop"));
        EXPECT_EQ(sees("RoleMercenary"), goesBack) << goesBack;
        EXPECT_EQ(heroes.SetViewVisible(false), goesBack) << "the screen is still there";
        // Ends the round without a hero screen, so that the second round starts as the first did.
        heroes.HideView();
        step();
    }
}

TEST_F(ArenaJourney, TheRankingListsTheTopWithTheOwnRowAndTheRewardsShowEveryTier) {
    enter();
    tap("tog_rank");
    until("BattleAreaRank/row(Clone)");
    EXPECT_EQ(count("row(Clone)"), 9) << "the eight rivals and the player";
    EXPECT_EQ(text("row(Clone)[0]/label_name"), "Valdric");
    EXPECT_EQ(text("row(Clone)[0]/label_ranking"), "") << "a medal in its place";
    EXPECT_EQ(text("BattleAreaRank/render/label_name"), UserModel::instance().profile().name);
    tap("BattleAreaRank/btn_return");
    until("BattleAreaSelect/cell_0/btn_challage");

    tap("tog_desc");
    until("BattleAreaAward/award_render(Clone)");
    EXPECT_EQ(count("award_render(Clone)"), 7);
    EXPECT_EQ(text("award_render(Clone)[0]/label_award0"), "x420");
    EXPECT_FALSE(find("award_render(Clone)[0]/item0").require<Button>().responds()) << "diamonds tell nothing on a tap";
    // The second tab keeps the rows and changes their amounts, here from 420 to three times as
    // much, 1260. The third puts text in place of the rows.
    tap("btn_award_1");
    EXPECT_EQ(text("award_render(Clone)[0]/label_award0"), "x1260");
    tap("btn_award_2");
    EXPECT_FALSE(sees("award_render(Clone)"));
    EXPECT_THAT(text("label_dispatch"), testing::HasSubstr("rivals"));
    tap("BattleAreaAward/btn_return");
    until("BattleAreaSelect/cell_0/btn_challage");
}

TEST(ArenaRules, TournamentAndGuildRowsReadByTheirKey) {
    const auto guild = BattleAreaAward::otherRow(JsonMapper::ToObject(R"({"i": 2, "i_key": "k", "award": [1]})"));
    EXPECT_EQ(guild.badge, "huanjin");
    EXPECT_EQ(guild.icon, 0) << "no tier icon";
    EXPECT_EQ(guild.award.Count(), 1);
    // Badge and icon do not change together: ranks 1 and 2 share dashi with icons 4 and 5, and
    // ranks 9 and 16 share qingtong with icons 9 and 10.
    for (const auto& [rank, badge, icon] : {std::tuple{1, "dashi", 4},
                                            {2, "dashi", 5},
                                            {3, "huanjin", 7},
                                            {5, "baiyin", 8},
                                            {9, "qingtong", 9},
                                            {16, "qingtong", 10}}) {
        const auto look = BattleAreaAward::skyRow(rank, JsonData::array());
        EXPECT_EQ(look.badge, badge) << rank;
        EXPECT_EQ(look.icon, icon) << rank;
    }
}

// Three visits in one week: nothing earned, a tier to show, and a tier already shown. The first
// must not use up the week's showing, or the second would stay silent.
TEST_F(ArenaJourney, LastWeeksTierIsShownOnceAWeek) {
    logIn();
    tap("btn_jjc");
    until("BattleAreaSelect/cell_0/btn_challage");
    EXPECT_FALSE(sees("BattleArea/Panel")) << "nothing was earned last week";
    // Changes the save behind the client's back; leaving the arena and entering again is what
    // brings the new value to the screen.
    server().patchSave("arena", R"({"lastWeekId": 4})");
    tap("btn_return");
    tap("btn_jjc");
    until("BattleArea/Panel");
    EXPECT_THAT(text("Panel/label_2"), testing::HasSubstr("Master"));
    tap("Panel/btn_close");
    EXPECT_FALSE(sees("BattleArea/Panel"));
    tap("btn_return");
    tap("btn_jjc");
    until("BattleAreaSelect/cell_0/btn_challage");
    EXPECT_FALSE(sees("BattleArea/Panel")) << "not twice in a week";

    for (const char* words : {"one", "two", "three"})
        MessageText::AddMessageText(words);
    // Three texts are queued so that some are still waiting when the arena closes, and step()
    // gives the closing a frame before the queue is read.
    BattleAreaControl::instance().HideBattle();
    step();
    EXPECT_TRUE(MessageText::msgQueue.empty()) << "what the arena had yet to say goes with it";
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A null, a number or a record without one of its members among the rivals or the goods fell the client.
// The rankings, the records and the shop take the opponents' place only once they have come: a refused fetch leaves the
// list of opponents, where before it was put away first and nothing came in its place.
TEST_F(ArenaJourney, ARefusedRankingRecordsOrShopLeaveTheOpponents) {
    enter();
    // The rounds share one visit, so each later one starts from the list of opponents that the
    // round before had to leave standing.
    for (const auto& [action, button, screen] :
         {std::tuple{"Arena.getRankList", "AreaBattle/tog_rank", "BattleAreaRank"},
          std::tuple{"Arena.getFightRecords", "AreaBattle/tog_record", "BattleAreaRecords"},
          std::tuple{"Arena.getArenaShop", "AreaBattle/btn_shop", "BattleAreaShop"}}) {
        SCOPED_TRACE(action);
        server().refuse(action, 1, "Not now.");
        tap(button);
        until("\"Not now.\"");
        tap("MessageBox1/btn_ok");
        untilIdle();
        EXPECT_FALSE(sees(screen));
        EXPECT_TRUE(canTap("BattleAreaSelect/cell_0/btn_challage"));
    }
}

// A purchase whose shop after it does not read takes nothing, and the player is told: before, the ware was added and
// the shop that followed threw, half taken.
TEST_F(ArenaJourney, APurchaseWhoseShopDoesNotReadTakesNothing) {
    enter();
    tap("btn_shop");
    until("BattleAreaShop/render(Clone)");
    untilIdle();
    // The list is held by reference, to show what the client has after the reply. The stack and
    // the shelf are copies, to remember what it had before.
    const auto& stacks = UserModel::instance().userItems;
    ASSERT_FALSE(stacks.empty());
    const UserItemVO stack = *stacks.front();
    // Looks the stack up by its id at every call, as taking a reply may replace the objects; -1
    // stands for a stack that is gone.
    const auto held = [&stacks, id = stack.id] {
        const auto found = std::ranges::find_if(stacks, [id](const auto& each) { return each->id == id; });
        return found == stacks.end() ? -1 : (*found)->num;
    };
    const ShopList shelf = model.shopItems;
    // The award reads well and would raise the stack by 5, but the coin, 9007199254740992, is past
    // what a 32-bit integer holds. An award applied before the coin is read would show as num + 5
    // below.
    server().replace("Arena.buyItem",
                     fmt::format(R"({{"code": 11, "currentTime": {}, "data": {{"awards": [{{"type": 0, "data":
                                 {{"id": {}, "uid": {}, "itemType": {}, "num": {}}}}}], "items": [], "coin": 9007199254740992}}}})",
                                 server().time(), stack.id, stack.uid, stack.itemType, stack.num + 5));
    tap("render(Clone)[1]");
    until("want/btn_buy");
    // Lets the detail finish its slide, so that the tap meets the button at its resting place.
    step(12);
    tap("want/btn_buy");
    closeNotTaken();
    expectLogged("The reply to Arena.buyItem could not be taken");
    EXPECT_EQ(held(), stack.num);
    EXPECT_EQ(model.shopItems, shelf);
    EXPECT_EQ(text("label_coin"), "600");
}

// Nine kinds of damage with six seeds each make 54 rounds against one running client. A round may
// show little or nothing, and what it logs is forgiven; what counts is that the next one can go
// on.
TEST_F(ArenaJourney, EveryShapeOfASpoiltListOfRivalsOrGoodsLeavesTheArenaWorking) {
    enter();
    for (const char* fault : {"null-element", "number-element", "missing-member", "number-as-text", "text-as-object",
                              "emptied-list", "negative-count", "huge-count", "repeated-id"}) {
        for (unsigned seed = 0; seed < 6; ++seed) {
            SCOPED_TRACE(fmt::format("{} {}", fault, seed));
            server().reshape("Arena.getChallengeList", fault, seed);
            model.GetChallengeList([] { BattleAreaControl::instance().ShowSelect(); });
            untilIdle();
            server().reshape("Arena.getArenaShop", fault, seed);
            BattleAreaControl::instance().ShowShop();
            untilIdle();
            if (sees("BattleAreaShop/render(Clone)")) tap("render(Clone)[0]");
            untilIdle();
            BattleAreaControl::instance().HideShop();
            untilIdle();
            forgiveLogged();
        }
    }
    // No fresh list is fetched here: a rival has to be open to challenge from whatever the last
    // round left in the model.
    BattleAreaControl::instance().ShowSelect();
    untilIdle();
    tap("cell_0/btn_challage");
    pickTwo();
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The server keeps twenty records; a list of them far longer built as many rows, and each row's highlight went through
// all of them one look-up at a time, which took minutes.
TEST_F(ArenaJourney, AListOfRecordsFarLongerThanTheServerKeepsDrawsABoundedNumberOfRows) {
    enter();
    std::string records = R"({"name": "Ann", "msg": "m", "fightlog": "arena_1_7_9_0_1_3_105", "targetName": "Bo"})";
    // One record before the loop and 19,999 from it make 20,000. The comma leads each further
    // record, so the array ends without a stray one.
    for (int record = 1; record < 20'000; ++record)
        records += R"(, {"name": "Ann", "msg": "m", "fightlog": "arena_1_7_9_0_1_3_105", "targetName": "Bo"})";
    server().replace("Arena.getFightRecords",
                     fmt::format(R"({{"code": 11, "currentTime": {}, "data": [{}]}})", server().time(), records));
    tap("tog_record");
    until("BattleAreaRecords/btn_return");
    // Of the 20,000 records 100 get a row, and the shortened list still has to offer its review
    // button.
    EXPECT_EQ(count("BattleAreaRecords/Grid/row"), 100);
    EXPECT_TRUE(canTap("btn_fight_review"));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The server ranks twenty; a ranking far longer built as many rows.
TEST_F(ArenaJourney, ARankingFarLongerThanTheServerListsDrawsABoundedNumberOfRows) {
    enter();
    std::string ranks =
        R"({"rank": 1, "score": 1000, "win": 3, "roleTypes": [], "userInfo": {"name": "Ann", "level": 9}})";
    // 1 + 999 = 1000 entries, of which 100 get a row.
    for (int rank = 1; rank < 1000; ++rank)
        ranks += R"(, {"rank": 1, "score": 1000, "win": 3, "roleTypes": [], "userInfo": {"name": "Ann", "level": 9}})";
    server().replace("Arena.getRankList",
                     fmt::format(R"({{"code": 11, "currentTime": {}, "data": [{}]}})", server().time(), ranks));
    tap("tog_rank");
    until("BattleAreaRank/row(Clone)");
    EXPECT_EQ(count("BattleAreaRank/Grid/row(Clone)"), 100);
    EXPECT_TRUE(canTap("BattleAreaRank/btn_return"));
}

TEST_F(ArenaJourney, AShelfFarLongerThanTheServerOffersShowsABoundedNumberOfGoods) {
    enter();
    std::string goods = R"({"changeID": 62, "consume": 30, "count": 1, "have": 3, "id": 1, "index": 0, "type": 0})";
    for (int offer = 1; offer < 1000; ++offer)
        goods += R"(, {"changeID": 62, "consume": 30, "count": 1, "have": 3, "id": 1, "index": 0, "type": 0})";
    // The goods sit in an object beside the coins and the refresh data, unlike the bare arrays of
    // records and ranks. The next refresh is put an hour, 3600 seconds, ahead of the server's
    // clock.
    server().replace("Arena.getArenaShop", fmt::format(R"({{"code": 11, "currentTime": {}, "data": {{"items": [{}],
        "coin": 600, "nextRefreshTime": {}, "rmb_refresh_times": 0}}}})",
                                                       server().time(), goods, server().time() + 3600));
    tap("btn_shop");
    until("BattleAreaShop/render(Clone)");
    EXPECT_EQ(count("BattleAreaShop/Grid/render(Clone)"), 100);
    EXPECT_TRUE(canTap("BattleAreaShop/btn_return"));
}

}  // namespace
}  // namespace velmora
