/*
 * Plays the summoning screen from the town against a test server: the chest, the hero summons, the
 * forge, the exchange and the preview. A test sets what the player holds in the server's save and
 * logs in again, or replaces a reply, then taps a summon and waits for the reveal to end. The
 * outcome is read from the request sent, the client's counts and the icons on the screen. Several
 * tests feed broken or oversized replies, after which the reveal must still come to an end. The
 * last one lets a simulated newcomer play the first lesson.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "common/items/ItemRender.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "login/PreLoaderController.h"
#include "mainpage/MainPageController.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "shop/LotteryController.h"
#include "shop/LotteryModel.h"
#include "shop/LotteryReview.h"
#include "support/Journey.h"
#include "support/LogCapture.h"
#include "support/Newcomer.h"

namespace velmora {
namespace {

// These ids are used both for the stacks in the server's save and for the client's own counts.
constexpr int kChestKey = 171, kForgeScroll = 172, kSummonScroll = 14, kStarToken = 173;

class Summons : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
    }

    // Also waits out whatever the login still has running, since SetUp does not.
    void openSummons() {
        tap("btn_zhaohuan");
        until("LotteryNew");
        untilIdle();
    }

    /// What the server says the player holds, which the client learns at the next login.
    void hold(int item, int count) {
        nlohmann::json stacks = nlohmann::json::parse(server().saved("items"));
        // Only stacks that are already in the save change; an item without one is not added.
        for (auto& stack : stacks)
            if (stack.at("itemType") == item) stack["num"] = count;
        server().patchSave("items", stacks.dump());
    }

    void logInAgain() {
        // The reload comes first, so that the new login reads the patched save instead of going on
        // with the old counts.
        PreLoaderController::instance().reloadGame();
        logIn();
    }

    // This is the client's count, so after hold() it is out of date until the player logs in
    // again.
    int held(int item) const { return UserModel::instance().GetItemsCount(item); }
    int diamonds() const { return UserModel::instance().profile().rmb; }

    std::string lastSent(std::string_view field) {
        // At least one summon must have been sent before this is called, as back() on an empty
        // list is undefined. The fields are compared as text.
        return server().received("UserLottery.doLottery").back().at(std::string(field));
    }

    std::string iconOf(int row) { return find(fmt::format("gobj{}/sprite_icon", row)).require<Sprite>().spriteName(); }
    // Counts every child of the panel, including the light behind the icons: a summon of ten gives
    // 11. shownIcons() takes only active children that draw an item, which gives 10.
    int drawnIcons() { return find("Panel_items/items").childCount(); }
    int shownIcons() {
        return int(std::ranges::count_if(find("Panel_items/items").children(), [](const SceneObject* child) {
            return child->isActive() && child->get<ItemRender>();
        }));
    }

    /// Until the result shows, closing the hero pop-ups on the way. Answers how many there were.
    /// Dismisses each new hero's pop-up and the break-through shop's offers that follow them, counting the heroes.
    int untilTheResult() {
        int heroes = 0;
        // Each poll closes at most one pop-up, a hero's before an offer's, and then asks whether
        // the result can be dismissed. Pop-ups that come one after another are thus all cleared
        // within the same wait.
        until([&] {
            if (canTap("GetSomething/btn_ok")) {
                tap("GetSomething/btn_ok");
                ++heroes;
            } else if (canTap("LimitShop/PopUp/btn_close")) {
                tap("LimitShop/PopUp/btn_close");
                ++offers;
            }
            return canTap("LotteryNew/btn_ok");
        });
        return heroes;
    }

    // Adds up over all calls within a test, unlike the heroes, which each call counts from zero.
    int offers = 0;

    /// The first lesson shows the summons while the campaign stands here.
    void standAtTheFirstLesson() {
        // The save alone changes nothing on the running client, so the new login is part of
        // standing there.
        server().patchSave("campaign", R"({"dungeon": 1012})");
        logInAgain();
    }

    /// The next summon from the heroes calls Kaida, who is new.
    void letKaidaBeNew() {
        nlohmann::json kept = nlohmann::json::array();
        // Hero 3013 is taken out of the roster, because a summon brings a new hero's pop-up only
        // for one the player lacks.
        for (const auto& hero : nlohmann::json::parse(server().saved("heroes")))
            if (hero.at("heroType") != 3013) kept.push_back(hero);
        server().patchSave("heroes", kept.dump());
        server().patchSave("firstSummons", "[3014]");
        logInAgain();
    }
};

TEST_F(Summons, TheFreeChestOpensAndItsClockStarts) {
    // No new login is needed here: opening the screen fetches the counters again, and with both at
    // zero the chest is free.
    server().patchSave("lottery", R"({"lastFreeLotteryTime": 0, "todayFreeTime": 0})");
    const std::size_t fetched = posted("UserLottery.getUserLottery");
    const int keys = held(kChestKey);
    openSummons();
    EXPECT_EQ(posted("UserLottery.getUserLottery"), fetched + 1) << "the counters are fetched before the screen opens";
    EXPECT_EQ(text("gobj1/label_buy_num"), lan("UI_free"));
    // All three of the day's free chests are left.
    EXPECT_EQ(text("label_time"), lan("UI_free_lottery", 3, 3));

    tap("gobj1/btn_lottery");
    untilIdle();
    EXPECT_EQ(lastSent("lotteryId"), "1");
    EXPECT_EQ(lastSent("type"), "1");
    until("xiangzi");
    // Checked while the chest is on the screen, before the pop-ups and the result are waited for.
    EXPECT_FALSE(canTap("LotteryNew/btn_ok")) << "nothing is dismissed while the chest opens";
    untilTheResult();
    EXPECT_EQ(drawnIcons(), 2) << "one drawn thing, and the light behind it";

    tap("LotteryNew/btn_ok");
    EXPECT_EQ(drawnIcons(), 0);
    // A free chest costs no key; from here on the row names its price of one.
    EXPECT_EQ(held(kChestKey), keys);
    EXPECT_EQ(text("gobj1/label_buy_num"), lan("UI_lottery_cost", 1));
    // The label is compared with the time left at that very moment, so it is polled: a single look
    // could fall between a change of the second and the label's next update. An empty answer means
    // that no countdown runs, and counts as not yet.
    const auto countdown = [this] {
        const auto left = LotteryModel::instance().secondsToFreeSummon();
        return left && *left > 0 &&
               text("label_time") == lan("UI_lottery_free_time", TimeFormatUtil::FormatTimeToHMS(*left));
    };
    until(countdown, 3);
    EXPECT_EQ(LotteryModel::instance().todayFreeTime, 1);
}

// Counters that do not read leave those the player had, and the summons still open, from the town or a drop's source.
TEST_F(Summons, CountersThatDoNotReadLeaveThoseHeldAndTheScreenOpens) {
    // Noted so that the counter which cannot be read can be compared afterwards.
    const int times = LotteryModel::instance().advancedLotteryTimes;
    server().replace("UserLottery.getUserLottery",
                     fmt::format(R"({{"code": 11, "currentTime": {}, "data": {{"lastFreeLotteryTime": 5,
                                 "advancedLotteryTimes": 9007199254740992, "superLotteryTimes": 0, "todayFreeTime": 0}}}})",
                                 server().time()));
    // Set to 0 so that the 5 in the reply would show if it were taken. That field is fine by
    // itself, but one counter too large for an int spoils the whole record.
    LotteryModel::instance().lastFreeLotteryTime = 0;
    openSummons();
    EXPECT_EQ(LotteryModel::instance().lastFreeLotteryTime, 0);
    EXPECT_EQ(LotteryModel::instance().advancedLotteryTimes, times);
    expectLogged("does not fit");
}

TEST_F(Summons, AHeroTenSummonYieldsTenAndShowsEachNewHero) {
    const std::size_t roster = RoleMercenaryModel::instance().userHeros.size();
    const int scrolls = held(kSummonScroll), tokens = held(kStarToken);
    openSummons();
    tap("gobj5/btn_lottery");
    untilIdle();
    EXPECT_EQ(lastSent("type"), "2");
    until("zhaohuandonghua");
    // The icons show one at a time, a fifth of a second apart, though each but the first is made a while ahead.
    std::vector<int> shownAt;
    // Goes frame by frame to note when each icon appears. The limit of 600 frames keeps a reveal
    // that stalls from running forever.
    for (int frame = 0; frame < 600 && shownAt.size() < 10; ++frame) {
        step();
        const int icons = shownIcons();
        // Never more than one new icon in a frame. Those made ahead of time are not counted, as
        // they are not active yet.
        ASSERT_LE(icons, int(shownAt.size()) + 1) << "in frame " << frame;
        if (icons > int(shownAt.size())) shownAt.push_back(frame);
    }
    ASSERT_EQ(shownAt.size(), 10u);
    // Six frames for a fifth of a second, which is 30 frames to the second.
    for (std::size_t icon = 1; icon < shownAt.size(); ++icon)
        EXPECT_EQ(shownAt[icon] - shownAt[icon - 1], 6) << "icon " << icon;
    const int shown = untilTheResult();

    const std::size_t joined = RoleMercenaryModel::instance().userHeros.size() - roster;
    EXPECT_GT(joined, 0u);
    // Each hero that joined had exactly one pop-up; those drawn but already owned had none.
    EXPECT_EQ(std::size_t(shown), joined);
    EXPECT_EQ(offers, 1) << "the break-through shop offers the last new hero's pack";
    EXPECT_EQ(drawnIcons(), 11) << "ten drawn things, and the light behind them";
    EXPECT_EQ(held(kSummonScroll), scrolls - 10);
    EXPECT_EQ(held(kStarToken), tokens + 10);
    EXPECT_EQ(text("LotteryNew/ui/label_buy_more_2"), lan("UI_lottery_more_2", 7));
}

TEST_F(Summons, ARefusalLeavesCountsCurrencyAndScreenAsTheyWere) {
    openSummons();
    // Taken before the refusal, to show that the client does not count a summon or charge for it
    // ahead of the server's answer.
    const int summoned = LotteryModel::instance().superLotteryTimes;
    const int scrolls = held(kSummonScroll), rich = diamonds();
    server().refuse("UserLottery.doLottery", 1, "The circle is cold.");
    tap("gobj4/btn_lottery");
    // The inner quotes look for the text itself on the screen, not for an object of that name.
    until("\"The circle is cold.\"");
    tap("MessageBox1/btn_ok");
    untilGone("MessageBox1");
    EXPECT_EQ(LotteryModel::instance().superLotteryTimes, summoned);
    EXPECT_EQ(held(kSummonScroll), scrolls);
    EXPECT_EQ(diamonds(), rich);
    // Neither the result nor the summoning animation may have begun.
    EXPECT_FALSE(sees("LotteryNew/btn_ok"));
    EXPECT_FALSE(sees("zhaohuandonghua"));
    EXPECT_TRUE(canTap("gobj4/btn_lottery"));

    tap("btn_exchange");
    until("exchange/render(Clone)");
    // The label as it stood before the refused trade, for the same check at the exchange.
    const std::string counted = text("exchange/render(Clone)/label_num");
    server().refuse("UserLottery.exchangeItem", 1, "Not today.");
    tap("exchange/render(Clone)/btn_get_one");
    until("\"Not today.\"");
    tap("MessageBox1/btn_ok");
    EXPECT_EQ(text("exchange/render(Clone)/label_num"), counted);
}

TEST_F(Summons, AHeroOfNoKnownKindIsLeftOutAndTheSummonEnds) {
    openSummons();
    // A changed digit gives the drawn hero the kind 0.
    server().replace("UserLottery.doLottery",
                     fmt::format(R"({{"code": 11, "currentTime": {}, "data": {{"del": [{{"id": 21, "type": 0,
                                 "count": 3}}], "heros": [{{"id": 9001, "heroType": 0, "lv": 1, "star": 1}}]}}}})",
                                 server().time()));
    // Starts listening before the tap, because the warning comes while the reply is read.
    LogCapture warnings{log::Level::Warning};
    tap("gobj4/btn_lottery");
    untilTheResult();
    EXPECT_THAT(warnings.messages(), testing::Contains(testing::HasSubstr("A hero of no known kind")));
    // The unknown hero must not enter the roster under the kind 0 either.
    EXPECT_FALSE(RoleMercenaryModel::instance().hero(0));
    tap("LotteryNew/btn_ok");
    untilGone("LotteryNew/btn_ok");
}

TEST_F(Summons, AChestsDrawOfNoKnownKindIsLeftOutAndTheRevealEnds) {
    openSummons();
    // The drawn thing has lost its id.
    server().replace("UserLottery.doLottery",
                     fmt::format(R"({{"code": 11, "currentTime": {}, "data": {{"awards": [], "del": [{{"type": 0,
                                 "count": 1}}, {{"id": 21, "type": 0, "count": 2}}], "heros": []}}}})",
                                 server().time()));
    LogCapture warnings{log::Level::Warning};
    tap("gobj1/btn_lottery");
    untilTheResult();
    EXPECT_THAT(warnings.messages(), testing::Contains(testing::HasSubstr("A drawn thing of no known kind")));
    // The entry without an id gives no icon, and the other still gets its own.
    EXPECT_EQ(drawnIcons(), 2) << "the drawn thing that reads, and the light behind it";
    tap("LotteryNew/btn_ok");
    untilGone("LotteryNew/btn_ok");
    EXPECT_TRUE(canTap("gobj1/btn_lottery"));
}

TEST_F(Summons, ADrawFarLongerThanAnySummonsShowsABoundedRevealThatEnds) {
    openSummons();
    std::string drawn = R"({"id": 21, "type": 0, "count": 3})";
    // The first entry is already there, so 999 more make 1000, each with its comma in front.
    for (int entry = 1; entry < 1000; ++entry)
        drawn += R"(, {"id": 21, "type": 0, "count": 3})";
    // Used once for the heroes and once for the forge, with the server's time read anew for each
    // reply.
    const auto drawsTooMany = [&] {
        server().replace("UserLottery.doLottery",
                         fmt::format(R"({{"code": 11, "currentTime": {}, "data": {{"del": [{}], "heros": []}}}})",
                                     server().time(), drawn));
    };
    drawsTooMany();
    tap("gobj4/btn_lottery");
    untilTheResult();
    // The reveal stops at 20 however long the reply is.
    EXPECT_EQ(shownIcons(), 20);
    tap("LotteryNew/btn_ok");
    untilGone("LotteryNew/btn_ok");

    // The featured forge's reveal too, which laid out one more every fifth of a second for as long as the list went.
    tap("tab_featured");
    drawsTooMany();
    tap("btn_buyten");
    untilIdle();
    tap("RightPart/effectMask");
    until([this] { return count("RightPart/items/light") == 20; });
    // Two seconds would have added about ten more at one every fifth of a second, so a count that
    // is still 20 shows that the reveal has really stopped.
    wait(2);
    EXPECT_EQ(count("RightPart/items/light"), 20);
}

TEST_F(Summons, AnEntryThatIsNoAwardIsLeftOutAndTheRevealEnds) {
    openSummons();
    server().replace("UserLottery.doLottery", fmt::format(R"({{"code": 11, "currentTime": {}, "data": {{"del": [null, 7,
                                 {{"id": 21, "type": 0, "count": 3}}], "heros": []}}}})",
                                                          server().time()));
    LogCapture warnings{log::Level::Warning};
    tap("gobj4/btn_lottery");
    untilTheResult();
    // One warning for the null and one for the 7; the only real award gives the only icon.
    EXPECT_EQ(warnings.countSaying("left out"), 2);
    EXPECT_EQ(shownIcons(), 1);
    tap("LotteryNew/btn_ok");
    untilGone("LotteryNew/btn_ok");
}

TEST_F(Summons, WhatIsLackingIsOfferedForDiamondsAndTheServerCharges) {
    // Three scrolls for a summon of ten leave seven to be paid in diamonds.
    hold(kSummonScroll, 3);
    logInAgain();
    openSummons();
    const int rich = diamonds();
    tap("gobj5/btn_lottery");
    until("need_more");
    EXPECT_EQ(text("need_more/label_more"), lan("UI_lottery_need_more", 7));
    // A tenth of the diamond price for each, in whole diamonds.
    EXPECT_EQ(text("need_more/label_more_price"), std::to_string(7 * (2520 / 10)));
    // The offer is only a question, so nothing may be sent until the player agrees.
    EXPECT_EQ(posted("UserLottery.doLottery"), 0u);

    tap("need_more/btn_more");
    untilIdle();
    EXPECT_EQ(lastSent("lotteryId"), "5");
    // The same type that a summon paid wholly in scrolls sends.
    EXPECT_EQ(lastSent("type"), "2");
    // The three scrolls are spent along with the diamonds for the other seven.
    EXPECT_EQ(held(kSummonScroll), 0);
    EXPECT_EQ(diamonds(), rich - 7 * 252);
}

TEST_F(Summons, ARowPaidInDiamondsShowsItsItemAgainOnceItHasSome) {
    hold(kSummonScroll, 0);
    logInAgain();
    openSummons();
    // Without a single scroll the row shows the diamond's icon in place of the item's.
    EXPECT_EQ(iconOf(4), "zuanshi");
    tap("gobj4/btn_lottery");
    untilIdle();
    // Paying a whole summon in diamonds has a type of its own, unlike the mixed payment, which
    // sends 2.
    EXPECT_EQ(lastSent("type"), "3");
    untilTheResult();
    tap("LotteryNew/btn_ok");

    // A scroll from the exchange, and the next summon lays the rows out again.
    tap("btn_exchange");
    until("exchange/render(Clone)");
    // The seventh offer is the scroll.
    tap("exchange/render(Clone)[6]/btn_get_one");
    untilIdle();
    tap("exchange/btn_close1");
    // Any summon will do here; what matters is that the rows are laid out once more after the
    // scroll has come in.
    tap("gobj1/btn_lottery");
    untilTheResult();
    EXPECT_EQ(iconOf(4), "summon_scroll");
}

TEST_F(Summons, AtTheFirstLessonASummonWithoutAHeroEndsInItsResult) {
    standAtTheFirstLesson();
    openSummons();
    tap("gobj1/btn_lottery");
    // No hero was drawn, so no pop-up ends the result, and the player must be able to dismiss it
    // by its own button.
    EXPECT_EQ(untilTheResult(), 0);
    tap("LotteryNew/btn_ok");
    EXPECT_EQ(drawnIcons(), 0);
    EXPECT_TRUE(canTap("gobj1/btn_lottery"));
}

TEST_F(Summons, AtTheFirstLessonAHeroesPopUpEndsTheResultAndTheOfferStillComes) {
    // Both helpers patch the save and log in again, and the changes of the first stay in the save
    // for the second.
    letKaidaBeNew();
    standAtTheFirstLesson();
    openSummons();
    // The local server offers nothing during the first lesson; a server may.
    server().addSys("UserLottery.doLottery",
                    R"({"breakShopData": {"heroid": 3013, "price": 300, "closetime": 1999999999,
                                                 "awards": [{"type": 0, "id": 4, "count": 1000}], "attrType": 4}})");
    tap("gobj4/btn_lottery");
    // untilTheResult() would not do here: it waits for the result's button, which this path never
    // shows.
    until("GetSomething/btn_ok");
    EXPECT_FALSE(sees("LotteryNew/btn_ok")) << "the hero's pop-up takes the result away";
    tap("GetSomething/btn_ok");
    // Both the result's way back and the offer of the break-through shop run.
    until("LimitShop");
    // The drawn icons must be cleared on this way out as well, although the result was not
    // dismissed by its own button.
    EXPECT_EQ(drawnIcons(), 0);
}

TEST_F(Summons, ThePreviewListsTheForgeByGradeWithItsChances) {
    openSummons();
    tap("tab_forge");
    tap("btn_review");
    until("review/render(Clone)");
    // Gives the list a moment to be laid out before its contents are counted.
    wait(0.2);
    // The groups come in falling order of grade, so index 0 in the counts below is grade 3.
    EXPECT_THAT(texts("review/label_grade"),
                testing::ElementsAre(lan("UI_lottery_grade_3"), lan("UI_lottery_grade_2"), lan("UI_lottery_grade_1")));
    EXPECT_EQ(count("review/render(Clone)[0]/items_grid/Sprite"), 10) << "the finest tops are not forged";
    EXPECT_EQ(count("review/render(Clone)[1]/items_grid/Sprite"), 13);
    EXPECT_EQ(count("review/render(Clone)[2]/items_grid/Sprite"), 13);

    LogCapture warnings(log::Level::Warning);
    // One id that does not exist and one that does: the first is only warned about, and the second
    // still gets its group, which replaces the three shown before.
    find("review").require<LotteryReview>().Init({"99999", "10003"});
    wait(0.2);
    EXPECT_THAT(warnings.messages(), testing::Contains(testing::HasSubstr("99999")));
    EXPECT_EQ(count("review/render(Clone)"), 1);
}

TEST_F(Summons, StarTokensAreTradedAtTheExchange) {
    openSummons();
    const int tokens = held(kStarToken), scrolls = held(kSummonScroll);
    tap("btn_exchange");
    until("exchange/render(Clone)");
    EXPECT_EQ(count("exchange/render(Clone)"), 10);
    // What the player holds over what the offer costs: with 30 tokens "30/12", and "18/12" after
    // the trade.
    EXPECT_EQ(text("exchange/render(Clone)[6]/label_num"), fmt::format("{}/12", tokens));
    tap("exchange/render(Clone)[6]/btn_get_one");
    untilIdle();
    const auto sent = server().received("UserLottery.exchangeItem").back();
    EXPECT_EQ(sent.at("lotteryId"), "4");
    // The offer is sent by the id of the item wanted, not by its place in the list.
    EXPECT_EQ(sent.at("exchangeId"), std::to_string(kSummonScroll));
    EXPECT_EQ(held(kStarToken), tokens - 12);
    EXPECT_EQ(held(kSummonScroll), scrolls + 1);
    // The label must follow the trade without the exchange being opened again.
    EXPECT_EQ(text("exchange/render(Clone)[6]/label_num"), fmt::format("{}/12", tokens - 12));
    expectFloated(lan("UI_buy_sucess"));
}

TEST_F(Summons, TheFeaturedForgeDrawsTenAndIsDismissedOnceAllAreShown) {
    openSummons();
    const int rich = diamonds();
    tap("tab_featured");
    tap("btn_buyten");
    untilIdle();
    EXPECT_EQ(lastSent("lotteryId"), "7");
    EXPECT_EQ(lastSent("type"), "2");
    // Ten draws here cost 1350 diamonds, and the label on the screen must agree with the player's
    // count.
    EXPECT_EQ(diamonds(), rich - 1350);
    EXPECT_EQ(text("label_rmb"), std::to_string(rich - 1350));
    tap("RightPart/effectMask");
    // The result can be dismissed only when all ten are laid out, so the tap must wait for the
    // last.
    until([this] { return count("RightPart/items/light") == 10; });
    // Taps a point on the screen instead of a named object.
    tap(Vec2{0, -220});
    EXPECT_FALSE(sees("RightPart/loteryResult"));
}

TEST_F(Summons, ClosingGoesBackToTheTown) {
    openSummons();
    tap("btn_return");
    until("MainPage");
    EXPECT_FALSE(sees("LotteryNew"));
}

TEST_F(Summons, AScriptsSummonShowsOnlyWhatItDrewAndARefusedOneOpensNothing) {
    // Code 11 is a success and 1 a refusal. The data is the same for both, so a refused summon
    // that opened the screen anyway would have something to show.
    const auto answer = [this](int code) {
        server().replace("UserActivity.doXianShiLottery",
                         fmt::format(R"({{"code": {}, "message": "Over.", "currentTime": {}, "data": {{"del": [
                             {{"id": 21, "type": 0, "count": 3}}, {{"id": 30, "type": 0, "count": 1}}]}}}})",
                                     code, server().time()));
    };
    // The town is put away first, so that finding it at the end could only mean that the summons
    // had opened it.
    MainPageController::instance().hideMainPage();
    answer(1);
    LotteryController::instance().ShowLotteryNewLua(1, 62);
    until("\"Over.\"");
    tap("MessageBox1/btn_ok");
    EXPECT_FALSE(sees("LotteryNew"));

    answer(11);
    LotteryController::instance().ShowLotteryNewLua(1, 62);
    until("LotteryNew");
    // Two drawn things and the light behind them.
    until([this] { return drawnIcons() == 3; });
    EXPECT_FALSE(sees("gobj1/btn_lottery")) << "none of the summons shows";
    const std::size_t fetched = posted("UserLottery.getUserLottery");
    tap("LotteryNew/btn_ok");
    untilGone("LotteryNew");
    EXPECT_FALSE(sees("MainPage")) << "a script's summon goes back where the script says";
    // Leaving a script's summon fetches no counters.
    EXPECT_EQ(posted("UserLottery.getUserLottery"), fetched);
}

/// A new player meets the summons in the first lesson, which summons both companions.
class FirstLesson : public Journey {};

TEST_F(FirstLesson, TheChestAndTheHeroSummonCallBothCompanions) {
    // At 0.7 seconds a turn this allows 420 seconds of play before the lesson counts as stuck.
    constexpr int kMostTurns = 600;
    logIn();
    Newcomer player(*this);
    // Both summons have been sent and their screen is gone again, so the player is past the second
    // result.
    const auto summoned = [this] {
        return server().received("UserLottery.doLottery").size() == 2 && !sees("LotteryNew");
    };
    for (int turn = 0; turn < kMostTurns && !summoned(); ++turn) {
        player.takeATurn();
        wait(0.7);
    }
    // Stops here if the lesson did not get that far, since both requests are read by index below.
    ASSERT_TRUE(summoned());
    const auto sent = server().received("UserLottery.doLottery");
    EXPECT_EQ(std::pair(sent[0].at("lotteryId"), sent[0].at("type")), std::pair(std::string("1"), std::string("1")));
    // The second is a single hero summon paid with the item, not with diamonds.
    EXPECT_EQ(std::pair(sent[1].at("lotteryId"), sent[1].at("type")), std::pair(std::string("4"), std::string("2")));
    for (const int companion : {3014, 3013})
        EXPECT_TRUE(RoleMercenaryModel::instance().hero(companion)) << companion;
    EXPECT_TRUE(TutorialGuideController::Instance().IsTutoring()) << "the lesson goes on in the town";
}

}  // namespace
}  // namespace velmora
