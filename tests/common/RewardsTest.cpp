/*
 * Plays through the pop-ups and banners that tell a player what was won, starting from a logged-in
 * veteran. Rewards queue up in GetSomethingView and banners in AchievementController; each shows
 * one entry at a time, and rewards go ahead of banners. The tests therefore depend on the order of
 * requests, on dismissing the front pop-up before looking for the next, and on waits long enough
 * for the animations. The last ones cover broadcasts, the energy header and the request to rate
 * the game.
 */
#include "common/CommonHooks.h"
#include "common/EvaluateView.h"
#include "common/banners/AchievementController.h"
#include "common/banners/BroadCastController.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/time/TimeFormatUtil.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "support/HostRecorder.h"
#include "support/InstallTable.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RewardJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        RewardHooks::showTutorialOverlay = [this](bool shown) { overlayShown = shown; };
    }

    void dismiss() {
        wait(1);
        tap("GetSomething/btn_ok");
    }

    UserModel& store = UserModel::instance();
    AchievementController& banners = AchievementController::instance();
    // Starts true, so that the false sent while a pop-up is up can be told from no call at all.
    bool overlayShown = true;
};

TEST_F(RewardJourney, PopUpsWaitTheirTurnAndTheHookRunsAfterTheLast) {
    int hookRuns = 0;
    GetSomethingView::ShowView(Reward::AwardsAndText, {ItemVO{.id = 4, .count = 70}, "From the guild"});
    // Kind 99 stands between two valid pop-ups and is passed over: the first dismissal leads
    // straight to the hero.
    GetSomethingView::ShowView(Reward(99));
    GetSomethingView::ShowView(Reward::NewHero, {RoleMercenaryModel::instance().hero(1001)});
    GetSomethingView::onHideView = [&] { ++hookRuns; };
    wait(1);
    EXPECT_THAT(texts("items_drop"), testing::IsSupersetOf({"70", "From the guild"}));

    dismiss();
    wait(1.6);
    EXPECT_TRUE(sees("GetHeroEffect") && !sees("GetSomething")) << "the card spins first";
    until("got_hero");
    EXPECT_EQ(text("got_hero/label_name"), "Rowan");
    EXPECT_EQ(hookRuns, 0);
    EXPECT_FALSE(overlayShown);

    dismiss();
    GetSomethingView::HideView();
    EXPECT_EQ(hookRuns, 1);
    EXPECT_TRUE(overlayShown);
}

TEST_F(RewardJourney, BannersAndPopUpsTakeTurnsSoThatNoneCoversAnothersTitle) {
    const auto achievements = tables().achievementDict.rows();
    GetSomethingView::ShowView(Reward::Awards, {ItemVO{.id = 4, .count = 70}});
    banners.ShowStr("Power +30");
    banners.ShowAchievement(*achievements[0]);
    GetSomethingView::ShowView(Reward::PlayerLevel);
    wait(2);
    EXPECT_FALSE(sees("Panel_Achievement")) << "the banners wait for the rewards";
    dismiss();
    EXPECT_TRUE(sees("level_up")) << "the level behind the rewards comes first";
    dismiss();
    wait(0.5);
    EXPECT_THAT(texts("Panel_Achievement/label_name"), ElementsAre("Power +30")) << "one banner at a time";

    // The first banner is cut off while it shows, so it has to go back to the front of its queue;
    // losing it would bring the second achievement after this reward.
    GetSomethingView::ShowView(Reward::Awards, {ItemVO{.id = 5, .count = 9}});
    step();
    EXPECT_THAT(texts("items_drop"), testing::Contains("9"));
    EXPECT_FALSE(sees("Panel_Achievement")) << "the banner in the air makes way for a reward";
    dismiss();
    wait(0.5);
    EXPECT_THAT(texts("Panel_Achievement/label_name"), ElementsAre("Power +30")) << "and comes again after it";
    untilGone("Panel_Achievement");
    wait(0.5);
    EXPECT_THAT(texts("Panel_Achievement/label_name"), ElementsAre(achievements[0]->name()));
}

// A list of awards far longer than any action's built as many icons under the pop-up's button.
TEST_F(RewardJourney, APopUpShowsABoundedNumberOfAwardsAndStillCloses) {
    GetSomethingView::showAwards(GoodsList(1000, ItemVO{.id = 4, .count = 1}));
    wait(1);
    EXPECT_EQ(count("items_drop/ItemPrefab"), 100);
    dismiss();
    EXPECT_FALSE(GetSomethingView::isShowing());
}

// A summon's list of new heroes made a hundred thousand long queued as many pop-ups, each waiting for two touches, and
// every screen after it met them.
TEST_F(RewardJourney, ANewHeroIsToldOnceHoweverOftenAReplyNamesHim) {
    const auto rowan = RoleMercenaryModel::instance().hero(1001);
    for (int i = 0; i < 1000; ++i)
        GetSomethingView::ShowView(Reward::NewHero, {rowan});
    // Queued behind the thousand requests, these awards can follow a single dismissal only if the
    // repeats were not kept.
    GetSomethingView::showAwards({ItemVO{.id = 4, .count = 70}});
    until("got_hero");
    dismiss();
    wait(1);
    EXPECT_THAT(texts("items_drop"), testing::Contains("70"));
    dismiss();
    EXPECT_FALSE(GetSomethingView::isBusy());

    // Once he has been told, a later reply may tell of him again, and those left waiting by a game that starts again
    // are not told in the next.
    GetSomethingView::holdWhileOpen(find("MainPage"));
    // The hold keeps this pop-up waiting while MainPage is open, so there is an entry for
    // forgetWaiting to drop.
    GetSomethingView::ShowView(Reward::NewHero, {rowan});
    EXPECT_TRUE(GetSomethingView::isBusy());
    GetSomethingView::forgetWaiting();
    EXPECT_FALSE(GetSomethingView::isBusy());
}

// An award of a kind that the tables lack threw as its icon was drawn, and the pop-up closed with none of the others.
TEST_F(RewardJourney, AnAwardThatCannotBeDrawnLeavesTheOthers) {
    // The stack of 8 comes after both undrawable awards, so its label proves that drawing goes on
    // past a failure.
    GetSomethingView::showAwards({ItemVO{.id = 4, .count = 70}, ItemVO{.id = 999999, .count = 1},
                                  ItemVO{.type = ItemType::equip, .id = 999999, .count = 1},
                                  ItemVO{.id = 4, .count = 8}});
    wait(1);
    EXPECT_THAT(texts("items_drop"), testing::IsSupersetOf({"70", "8"}));
    expectLogged("999999");
    dismiss();
    EXPECT_FALSE(GetSomethingView::isShowing());
}

TEST_F(RewardJourney, APopUpWithTheWrongRecordsDoesNotHoldUpTheNext) {
    GetSomethingView::ShowView(Reward::HeroAdvance, {ItemVO{.id = 4}});
    expectLogged("was not given the records");
    EXPECT_FALSE(GetSomethingView::isShowing());
}

TEST_F(RewardJourney, ALevelUpReplyUpdatesTheStoreAndShowsItsBanners) {
    server().patchSave("user", R"({"level": 4, "exp": 0, "energy": 2})");
    store.getUserInfo();
    untilIdle();
    // With minCount equal to maxCount the amounts are fixed at 900, 900000 and 2, so the stock of
    // item 30 can be checked to the unit.
    server().patchTable("config_drop", R"({"81": {"dropType": "0,0,0", "dropId": "3,62,30", "weight": "100,100,100",
        "minCount": "900,900000,2", "maxCount": "900,900000,2", "stars": "0,0,0"}})");
    server().patchSave("party", "[1008, 3013]");
    DropListHooks::useItem((*std::ranges::find(store.userItems, 81, &UserItemVO::itemType))->id, {});
    untilIdle();

    EXPECT_EQ(store.GetItemsCount(30), 42);
    EXPECT_GT(store.profile().level, 4);
    EXPECT_FALSE(server().received("User.saveFightScore").empty());
    dismiss();
    // The banners follow the rewards, one after another.
    until([this] {
        return testing::Value(texts("Panel_Achievement/label_name"), testing::Contains(HasSubstr("Power +")));
    });
    untilGone("Panel_Achievement");

    // Set before the pop-up is asked for, since its text is read straight after with no step
    // between. The label joins the names with a comma.
    RewardHooks::newlyOpenedFeatures = [] { return std::vector<std::string>{"Arena", "Runes"}; };
    GetSomethingView::ShowView(Reward::PlayerLevel);
    EXPECT_THAT(text("label_before"), testing::StartsWith("4\n2"));
    EXPECT_EQ(text("label_module"), "Now open: Arena,Runes");
    // Nobody touches this one: a level pop-up closes by itself within 5.1 seconds.
    wait(5.1);
    EXPECT_FALSE(sees("GetSomething"));
    EXPECT_TRUE(overlayShown) << "a level gained in a lesson gives its guide back";
}

TEST_F(RewardJourney, ComparisonsShowWhatRoseAndLeaveTheRecordsAlone) {
    // Level 4 holds 160, and the pop-up works out 180 for level 5. It must do so on figures of its
    // own, since l on the shared record has to stay 4.
    const auto rune = std::make_shared<RuneVO>(RuneVO{.t = 1, .l = 4, .s = 2});
    rune->m = JsonData::object({{"n", "hpMaxV"}, {"v", 160}});
    GetSomethingView::ShowView(Reward::RuneLevel, {rune});
    EXPECT_EQ(text("label_after"), "180");
    EXPECT_THAT(text("label_module"), testing::ContainsRegex("Lv.4 +Lv.5"));
    EXPECT_EQ(rune->l, 4);
    dismiss();

    const auto sword = store.mainRole().getEquip(store.mainRole().equipWeapon), sharper = sword->copy();
    sharper->level += 5;
    GetSomethingView::ShowView(Reward::EquipAdvance, {sword, sharper});
    EXPECT_EQ(text("label_att_desc"), "Attack");
    EXPECT_EQ(count("dajiantou"), 1);
    dismiss();

    const auto hero = RoleMercenaryModel::instance().hero(1001)->copy();
    hero->superStar = JsonData::object({{"lv", 2}});
    // One hero stands for both before and after, so 10 and +5 come from lv 2 and not from a
    // difference between two records.
    GetSomethingView::ShowView(Reward::HeroSublime, {hero, hero});
    EXPECT_THAT(texts("hero_up/lines"), ElementsAre("Sublimation points", "10", "+5"));
}

TEST_F(RewardJourney, OnlyOneAchievementShowsAndASkillWaitsForATap) {
    const auto achievements = tables().achievementDict.rows();
    banners.ShowAchievement(*achievements[0]);
    banners.ShowAchievement(*achievements[1]);
    wait(0.5);
    EXPECT_THAT(texts("Panel_Achievement/label_name"), ElementsAre(achievements[0]->name()));
    untilGone("Panel_Achievement");

    // The descriptions start at levels 1, 3 and 5. A skill at 4 takes the highest that it has
    // reached, so level 3's text shows.
    installTable("config_skill", R"([{"id": 7, "icon": "item/gold", "str": {"skill_level":
        [{"level": 1, "desc": "a"}, {"level": 3, "desc": "b"}, {"level": 5, "desc": "c"}]}}])");
    banners.ShowSkill(UserSkillVO{.skillType = 7, .level = 4});
    // A touch this early leaves the banner up, and so do ten more seconds; the next touch closes
    // it.
    wait(0.4);
    tap(Vec2{0, 0});
    wait(10);
    EXPECT_EQ(text("label_name1"), "Lv.3 : b");
    tap(Vec2{0, 0});
    EXPECT_FALSE(sees("Panel_Achievement"));
}

TEST_F(RewardJourney, BroadcastsAreWordedHereAndPassOneByOne) {
    // A message is a key followed by arguments, split by $@& and each led by a $. In the role
    // level's line the first argument is empty and the second is 7, hence Lv.7. A key without a
    // wording comes back unchanged.
    const auto worded = &BroadCastController::getBroadCast;
    EXPECT_EQ(worded("plain"), "plain");
    EXPECT_EQ(worded("k$@&$1$@&$2$@&$3$@&$4$@&$5$@&$6"), "k$@&$1$@&$2$@&$3$@&$4$@&$5$@&$6");
    EXPECT_EQ(worded("UI_role_level$@&$$@&$7"), "Lv.7");
    EXPECT_THAT(worded("Lottery_gotSomeHero$@&$Ann$@&$1001"), HasSubstr("hero__1001"));
    EXPECT_THAT(worded(R"(Strength_Rune_MaxLv$@&$Ann$@&${"t":2})"), HasSubstr("runes__eyJ0IjoyfQ=="));
    // An unknown rune kind still gives a result, whereas a missing argument, an id that is no
    // number or an unknown hero throws.
    EXPECT_EQ(worded(R"(Strength_Rune_MaxLv$@&$Ann$@&${"t":99})"), "");
    for (const char* malformed :
         {"Lottery_gotSomeHero$@&$Ann", "Lottery_gotSomeEquip$@&$Ann$@&$x", "Lottery_gotSomeHero$@&$Ann$@&$9"})
        EXPECT_ANY_THROW(worded(malformed)) << malformed;

    for (int line = 0; line < 10; ++line)
        BroadCastController::instance().showOneBroadCast(std::to_string(line));
    wait(2);
    EXPECT_EQ(text("Label_content"), "0");
    wait(12);
    EXPECT_EQ(text("Label_content"), "1") << "only the first is rushed";
    // Ten lines pass one after another, which takes the longer limit. The line sent afterwards
    // checks that an emptied queue starts again.
    untilGone("Panel_guangbo", 120);
    BroadCastController::instance().showOneBroadCast("again");
    until("\"again\"");
}

TEST_F(RewardJourney, EnergyComesBackAndCanBeBought) {
    const int most = tables().levelDic.at(store.profile().level)->energyMax;
    store.profile().energy = most - 1;
    // From one below the maximum, 750 seconds bring back two points and end one above it: the
    // refill is not cut at the maximum.
    store.profile().lastEnergyTime = TimeFormatUtil::serverTime() - 750;
    open("Common/Header");
    step(2);
    EXPECT_EQ(text("label_energy"), fmt::format("{}/{}", most + 1, most));

    // One purchase a day: the first tap offers it, and the second, with none left, gets a notice
    // without a cancel button.
    EnergyHooks::offer = [](int) { return EnergyHooks::Offer{.price = 50, .timesPerDay = 1}; };
    tap("btn_addEnergy");
    EXPECT_THAT(text("label_message"), HasSubstr("Spend 50 diamonds"));
    tap("MessageBox1/btn_ok");
    untilIdle();
    tap("btn_addEnergy");
    EXPECT_THAT(text("label_message"), HasSubstr("A higher VIP level"));
    EXPECT_FALSE(sees("btn_cancel"));
}

TEST_F(RewardJourney, OnlyAPlayerWhoHasNotRatedIsAskedTo) {
    store.timesVO = std::make_shared<UserTimesVO>();
    EvaluateView::showIfUnrated();
    const HostRecorder host;
    tap("Evaluate/btn_evaluate");
    tap("Evaluate/btn_evaluate");
    EXPECT_EQ(host.callsOf("openUrl").size(), 2u);
    EXPECT_TRUE(sees("Evaluate"));
    tap("Evaluate/btn_close");
    EXPECT_FALSE(sees("Evaluate"));
    store.timesVO->starTime = 1;
    EvaluateView::showIfUnrated();
    EXPECT_FALSE(sees("Evaluate"));
}

}  // namespace
}  // namespace velmora
