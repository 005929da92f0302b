/*
 * Plays the campaign by taps, from the town through story, line-up, fight and result back to the
 * map, and also covers sweeps, star awards, bought tries and activity days. Tests first write the
 * player's progress into the server's save and make the client fetch it again through enter().
 * Expected results are then looked up on the screen, in the client's models and in what the server
 * received or saved. A result's chest is opened before the buttons that leave it are used.
 */
#include <nlohmann/json.hpp>

#include "battle/scene/FightController.h"
#include "battle/scene/flow/FightPreferences.h"
#include "campaign/DungeonMainModel.h"
#include "campaign/DungeonModel.h"
#include "driver/Ledger.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/CampaignRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "lineup/FightParterModel.h"
#include "login/PreLoaderController.h"
#include "player/UserModel.h"
#include "support/Journey.h"
#include "support/LineUpPlaces.h"
#include "support/RewardsBox.h"

namespace velmora {
namespace {

using testing::HasSubstr;

using lineup::kFirstCard, lineup::kStart, lineup::place;
constexpr Vec2 kCampaignButton{509, -266};
constexpr double kLongFight = 600;
// The result page's buttons by their object names: kReturn leads to the map, and kOnward goes on
// to the next stage or repeats a starred one.
constexpr const char *kPage = "FightResultDungeon/Panel/Sprite", *kReturn = "btn_replay (2)",
                     *kOnward = "btn_replay (3)";

/// A veteran who plays the campaign from the town by taps alone.
class CampaignJourney : public VeteranJourney {
protected:
    // The save is patched after the log-in, when the client already holds its own progress, so
    // that copy is dropped and fetched again. Skills are set to be used by themselves, since the
    // fights run without taps on them.
    void enter(std::string_view progress) {
        logIn();
        server().patchSave("campaign", progress);
        DungeonModel::instance().forgetProgress();
        DungeonModel::instance().GetUserDungeon();
        untilIdle();
        fightPreference::kAutoUseSkill.set(true);
    }

    /// Stage 1014, the next to clear, from the town through its story and line-up into the fight.
    void fightTheNextStage() {
        enter(R"({"dungeon": 1014, "stars": {}})");
        tap(kCampaignButton);
        tap("1014/sprite_bottom");
        until("Story");
        tap("btn_skip");
        startFromLineUp();
    }

    // The question whether to fight anyway does not always come, so it is looked for after a wait
    // and answered if it is there. This waits for the page of a fight that is won; a loss needs
    // untilResult() with its own page.
    void startFromLineUp() {
        until("FightParter");
        wait(1);
        tap(kStart);
        wait(1);
        if (sees("\"Fight anyway\"")) tap("\"Fight anyway\"");
        untilResult("FightResultDungeon/go");
    }

    /// A boss introduces itself and waits for a tap.
    void untilResult(std::string_view page) {
        // Either the page or the introduction may come first. After one introduction is closed,
        // the page is all that is waited for.
        until([&] { return sees(page) || canTap("btn_bossClose"); }, kLongFight);
        if (!sees(page)) {
            tap("btn_bossClose");
            until(page, kLongFight);
        }
    }

    // Needs a result whose way back can be tapped, which is why the callers open the chest first.
    void returnToMap() {
        tap(kReturn);
        until("DungeonMain2");
        untilIdle();
    }

    static FightParterModel& lineUp() { return FightParterModel::instance(); }
    static int nextStage() { return DungeonModel::instance().progress().dungeon; }
};

TEST_F(CampaignJourney, AStageIsToldFoughtAndWonFromTheTownAndItsLineUpIsKept) {
    enter(R"({"dungeon": 1014, "stars": {}})");
    tap(kCampaignButton);
    tap("1014/sprite_bottom");
    until("Story");
    tap("btn_skip");

    until("FightParter");
    tap(kFirstCard);
    // The hero already in the line-up and the card just tapped. With fewer than two, the drag
    // below would have nothing to exchange.
    ASSERT_EQ(lineUp().selectHeros().size(), 2u);
    const std::string joined = lineUp().HeroIds();
    drag(place(1), place(0));
    tap("slot0/sprite_skill");
    // Noted after the drag and the change of skill, as this is what has to return after the
    // restart.
    const std::string moved = lineUp().HeroIds(), skills = lineUp().Mine_HeroIds_Skills();
    EXPECT_NE(moved, joined);
    startFromLineUp();

    EXPECT_TRUE(sees("star_bg/star0"));
    openChest(*this);
    EXPECT_TRUE(sees("huangse"));
    EXPECT_TRUE(sees(kOnward)) << "A starred stage may be fought again.";
    returnToMap();
    EXPECT_EQ(nextStage(), 1015);
    EXPECT_TRUE(sees("1015/sprite_curr"));
    EXPECT_GE(DungeonModel::instance().progress().GetStar(1014)[0], 1);

    // The game is started again inside the same process, so what its singletons hold is cleared by
    // hand. The data folder is kept, as the line-up has to come back from there.
    stop();
    // What a new process would not remember.
    lineUp().ftState = FightType::None;
    DungeonModel::instance().forgetProgress();
    start({.dataFolder = dataFolder.path()}, Progress::Veteran);
    logIn();
    untilIdle();
    tap(kCampaignButton);
    tap("1015/sprite_bottom");
    until("FightParter");
    EXPECT_EQ(lineUp().HeroIds(), moved);
    EXPECT_EQ(lineUp().Mine_HeroIds_Skills(), skills);
}

// Drops that a spoilt reply of the fight's start held (a number, a null, one of no item) are passed over, and the
// result still offers its way back; before, the chest opened on nothing that could be tapped.
TEST_F(CampaignJourney, AResultWhoseDropsDoNotReadStillLeadsBack) {
    fightTheNextStage();
    // The drops are replaced once the result is up and before the chest is tapped, so the chest
    // opens on these.
    DungeonModel::instance().dungeonFightData.set(
        "commonAward", JsonMapper::ToObject(R"([7, null, {"type": 0, "id": 0, "count": 1}])"));
    openChest(*this);
    EXPECT_TRUE(canTap(kReturn));
    returnToMap();
}

// A list of drops far longer than any stage's covered the result's buttons, the only way out of the fight.
TEST_F(CampaignJourney, AResultWithFarMoreDropsThanAStageBringsStillLeadsBack) {
    fightTheNextStage();
    std::string drops = R"({"type": 0, "id": 21, "count": 1})";
    // One drop before the loop and 999 from it make a thousand, of which the page is to show 15.
    for (int drop = 1; drop < 1000; ++drop)
        drops += R"(, {"type": 0, "id": 21, "count": 1})";
    DungeonModel::instance().dungeonFightData.set("commonAward", JsonMapper::ToObject("[" + drops + "]"));
    openChest(*this);
    EXPECT_EQ(count("awards/ItemPrefab"), 15);
    EXPECT_TRUE(canTap(kReturn));
    returnToMap();
}

TEST_F(CampaignJourney, ANextStageIsLostAndAStarredOneFoughtAgain) {
    enter(R"({"dungeon": 1039})");
    const std::string strongest = R"({"monsterId": "45,45,45", "levels": "99,99,99"})";
    // The group that stage 1040 names is replaced by three monsters of level 99, so that stage is
    // lost whatever the line-up.
    server().patchTable("config_monster_group",
                        fmt::format(R"({{"{}": {}}})", tables().dungeonDic.at(1040)->monsterGroups, strongest));
    // The client already holds its tables, so it reloads to take in the patched one and has to log
    // in again.
    PreLoaderController::instance().reloadGame();
    logIn();
    untilIdle();

    tap(kCampaignButton);
    tap("chapter_1");
    wait(1);
    tap("1039/sprite_bottom");
    until("FightParter");
    // The cards lie 120 apart, so the taps fall at 0, 120, 240 and 360 from the first.
    for (int card = 0; card < 4; ++card)
        tap(kFirstCard + Vec2{120 * float(card), 0});
    startFromLineUp();
    EXPECT_FALSE(sees("star_bg")) << "A stage between main stages earns no stars.";
    openChest(*this);
    EXPECT_EQ(text(kOnward), lan("UI_next_dungeon"));
    // Goes straight into stage 1040 with the line-up just used, as the server's latest request
    // confirms.
    tap(kOnward);
    untilResult("FightResultDungeon/lose");
    EXPECT_EQ(server().received("UserDungeon.startFight").back().at("dungeonId"), "1040");
    tap(kPage);
    until("DungeonMain2");
    untilIdle();
    // The loss does not move the progress on: 1039 was won, so 1040 is still the next stage.
    EXPECT_EQ(nextStage(), 1040);
    EXPECT_TRUE(sees("1040/sprite_curr"));

    tap("1038/sprite_bottom");
    tap("DungeonPop/btn_fight");
    startFromLineUp();
    EXPECT_TRUE(sees("star_bg/star0")) << "The loss of a stage between main stages leaves no mark on the next win.";
    openChest(*this);
    EXPECT_EQ(text(kOnward), lan("UI_fight_again"));
    tap(kOnward);
    // The old result shows the same page that is waited for next, so it has to be gone first or
    // the wait would end at once.
    untilGone("FightResultDungeon");
    untilResult("FightResultDungeon/go");
    EXPECT_EQ(server().received("UserDungeon.startFight").back().at("dungeonId"), "1038");
    openChest(*this);
    returnToMap();
    EXPECT_FALSE(FightController::instance().isFighting());
}

TEST_F(CampaignJourney, StagesAreSweptAwardsCollectedTriesBoughtAndActivitiesKeepTheirDays) {
    constexpr int kDay = 24 * 3600;
    enter("{}");
    server().patchSave("user", R"({"energy": 0})");
    UserModel::instance().profile().energy = 0;
    // Energy is emptied both in the save and in the client, and its time is set to now, so that
    // none is credited for the time before.
    UserModel::instance().profile().lastEnergyTime = server().time();

    tap(kCampaignButton);
    tap("chapter_0");
    wait(1);
    tap("1014/sprite_bottom");
    tap("btn_clean");
    // With no energy the first tap on the sweep brings an offer to buy some. The sweep itself is
    // posted by the second tap.
    tap("MessageBox1/btn_ok");
    untilIdle();
    EXPECT_EQ(posted("User.buyEnergy"), 1u);
    tap("btn_clean");
    closeRewards(*this);
    EXPECT_EQ(posted("UserDungeon.saoDang"), 1u);

    tap("btn_award");
    tap("row_0/btn_ok");
    closeRewards(*this);
    EXPECT_TRUE(sees("row_0/label_t3"));
    tap("DungeonPopStarAward/btn_close");
    tap("DungeonPop/btn_close");
    tap("stars_0");
    closeRewards(*this);
    EXPECT_TRUE(DungeonModel::instance().progress().isGotAwards(1001, 0, 5));

    tap("btn_return");
    wait(1);
    tap("tab_1");
    wait(1);
    tap("chapter_0");
    wait(1);
    tap("2014/sprite_bottom");
    // Three sweeps use up the day's three tries. A box may come up in between, and it is accepted
    // so that the sweep goes on.
    for (int sweep = 0; sweep < 3; ++sweep) {
        tap("btn_clean");
        if (sees("MessageBox1")) tap("MessageBox1/btn_ok");
        closeRewards(*this);
    }
    EXPECT_EQ(text("label_time"), "Tries left: 0/3");
    tap("DungeonPop/btn_fight");
    // With no tries left, the fight button offers to buy one, and the count goes from 0 back to 1.
    tap("MessageBox1/btn_ok");
    untilIdle();
    EXPECT_EQ(text("label_time"), "Tries left: 1/3");
    tap("DungeonPop/btn_close");
    tap("btn_return");
    wait(1);
    tap("btn_return");
    untilGone("DungeonMain2");

    // Opens the activities, notes whether the lock's text is among the labels and closes them
    // again, so it can be called anew after each skipped day.
    const auto gemCavesLock = [this] {
        tap("btn_activity");
        until("SpecialDungon");
        untilIdle();
        const std::vector<std::string> locks = texts("Label_lock");
        const bool isLocked = std::ranges::count(locks, "Open on Tue,Thu,Sat,Sun") > 0;
        tap("btn_back");
        untilGone("SpecialDungon");
        return isLocked;
    };
    // Locked, open and locked on three days running fits the listed days if the clock starts on a
    // Monday or a Wednesday.
    EXPECT_TRUE(gemCavesLock());
    skip(kDay);
    EXPECT_FALSE(gemCavesLock());
    skip(kDay);
    EXPECT_TRUE(gemCavesLock());
}

TEST_F(CampaignJourney, TicketsThatASweepBringsBackAreCountedAsTheServerKeepsThem) {
    enter("{}");
    // Half the rounds bring a ticket back, so that in some sweeps of five one comes before the last round.
    server().patchTable("config_drop", fmt::format(R"({{"{}": {{"weightType": 1, "dropType": "0,0", "dropId": "47,4",
        "weight": "50,100", "minCount": "1,100", "maxCount": "1,100", "stars": "0,0"}}}})",
                                                   tables().dungeonDic.at(1014)->dropId));
    // Twenty tickets are enough for the four sweeps of five below, even if none comes back.
    server().grant(R"([{"id": 47, "count": 20}, {"id": 6, "count": 200}])");
    UserModel::instance().getUserInfo();
    UserModel::instance().getUserItems();
    untilIdle();
    // Reads the count from the server's save and not from the client, and takes a missing stack as
    // 0.
    const auto kept = [this] {
        for (const auto& stack : nlohmann::json::parse(server().saved("items")))
            if (stack.at("itemType") == DungeonMainModel::CLEAN_ITEM_ID) return stack.at("num").get<int>();
        return 0;
    };

    tap(kCampaignButton);
    tap("chapter_0");
    wait(1);
    tap("1014/sprite_bottom");
    for (int sweep = 1; sweep <= 4; ++sweep) {
        tap("btn_clean_x");
        closeRewards(*this);
        const int held = kept();
        // Compared after each sweep and not just at the end, so that a wrong count cannot be
        // evened out by a later one.
        EXPECT_EQ(UserModel::instance().GetItemsCount(DungeonMainModel::CLEAN_ITEM_ID), held)
            << "after sweep " << sweep;
        EXPECT_THAT(text("DungeonPop/label_count"), testing::EndsWith(fmt::format(" : {}", held)));
    }
    EXPECT_EQ(posted("UserDungeon.saoDang"), 4u);
    EXPECT_THAT(checkLedger(*this), HasSubstr("The books agree"));
}

}  // namespace
}  // namespace velmora
