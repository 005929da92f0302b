/*
 * Checks the chest's prices and the grouping of its awards as plain functions, then plays the
 * screen with its sixteen boxes: a free box, all the rest at once, a fresh board, refusals, and
 * the way in from an item's sources. The diamonds, the box sprites and the list of prizes won have
 * to follow the server's replies, and a refusal must leave them as they were. The setup ends with
 * the chest open, so tests that start elsewhere go back to the town first.
 */
#include <nlohmann/json.hpp>

#include "activities/LuckBoxModel.h"
#include "activities/luckbox/LuckBoxController.h"
#include "activities/luckbox/LuckBoxView.h"
#include "common/drops/ItemDropsView.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "player/UserModel.h"
#include "player/records/UserEquipVO.h"
#include "support/InstallTable.h"
#include "support/Journey.h"

namespace velmora {
namespace {

TEST(LuckyChestPrices, TheFreeOpeningsAndTheEndOfThePriceListCount) {
    const JsonData settings = JsonMapper::ToObject(R"({"discount": 0.8, "openBoxPrice": [10, 20, 30, 40, 50, 60, 70,
        80, 90, 100, 110, 120, 130, 140, 150, 160]})");
    struct Case {
        int freeTime, rmbOpenTime;
        std::string opendBox;
        // Empty when the price list has no entry left, which is not the same as 0, the price of a
        // free opening.
        std::optional<int> one;
        int all;
    };
    // one is the price at position rmbOpenTime, without the discount, or 0 while a free opening is
    // left. all leaves out as many closed boxes as there are free openings, adds up the next
    // prices for the others and takes 0.8 of the sum. In the last row three parts leave thirteen
    // closed boxes: 10 to 130 make 910, and 0.8 of that is 728.
    const Case cases[] = {
        // Fourteen closed, two free: the next twelve prices, 10 to 120, of which 0.8 is taken.
        {2, 0, "3,5", 0, 624},
        {0, 3, "", 40, 1040},                        // 40 to 160: thirteen prices, which is as far as the list goes
        {5, 0, "1,2,3,4,5,6,7,8,9,10,11,12", 0, 0},  // more free openings than closed boxes
        {0, 16, "1", std::nullopt, 0},               // the list has run out: no single price, nothing to add up
        {0, 0, "1,,2", 10, 728},                     // an empty part still counts as an opened box
    };
    for (const Case& c : cases) {
        LuckVO luck;
        luck.freeTime = c.freeTime, luck.rmbOpenTime = c.rmbOpenTime, luck.opendBox = c.opendBox;
        EXPECT_EQ(luckBoxPrice::one(luck, settings), c.one) << c.opendBox;
        EXPECT_EQ(luckBoxPrice::all(luck, settings), c.all) << c.opendBox;
    }
}

TEST(LuckyChestAwards, OpeningAllHeapsThePiecesThatOnlyFeedOthers) {
    // A sex of 3 marks the pieces that get heaped; 80001, with a sex of 1, is shown as it is.
    installTable("config_equip", R"([{"id": 90001, "sex": 3}, {"id": 90002, "sex": 3}, {"id": 80001, "sex": 1}])");
    const JsonData data = JsonMapper::ToObject(R"({"awards": [
        {"type": 1, "data": {"id": 1, "equipType": 90001, "level": 1}},
        {"type": 1, "data": {"id": 2, "equipType": 80001, "level": 1}},
        {"type": 1, "data": {"id": 3, "equipType": 90001, "level": 1}}, {"type": 5, "data": {"t": 2, "l": 1, "n": 1}},
        {"type": 1, "data": {"id": 4, "equipType": 90001, "level": 1}},
        {"type": 1, "data": {"id": 5, "equipType": 90002, "level": 1}}, {"type": 0, "data": {"id": 9, "itemType": 4}}],
        "del": [{"type": 0, "id": 4, "count": 500}, {"type": 1, "id": 90001, "count": 1}]})");

    // A heap stands for several pieces, so its uid is minus their number: the three of 90001 give
    // -3 and the single 90002 gives -1. The item comes from del, where the 500 stands. The type 0
    // entry of awards and the type 1 entry of del add nothing to the list.
    const GoodsList shown = LuckBoxModel::openedAwards(data, true);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].as<UserEquipVO>()->id, 2) << "a piece that is worn stays in its place";
    EXPECT_EQ(shown[1].type(), ItemType::gem);
    EXPECT_EQ(shown[2].as<UserEquipVO>()->uid, -3) << "three of a kind, after the rest";
    EXPECT_EQ(shown[3].as<UserEquipVO>()->uid, -1);
    EXPECT_EQ(shown[4].as<ItemVO>()->count, 500) << "and the items last";

    // The seven are five pieces, the gem and the item.
    EXPECT_EQ(LuckBoxModel::openedAwards(data, false).size(), 7u) << "one box at a time shows every piece";
}

class LuckyChest : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        tap("btn_luckbox");
        until("Grid_box/box0");
        untilIdle();
    }

    // myLuck has to be filled by then; the setup waits for the fetch that does so.
    const LuckVO& chest() { return *LuckBoxModel::instance().myLuck; }
    int diamonds() { return UserModel::instance().profile().rmb; }
    // The awards window stands over the board, so this follows each successful opening before the
    // board is tapped again.
    void takeTheAwards() {
        until("GetSomething/btn_ok");
        tap("GetSomething/btn_ok");
        untilIdle();
    }
};

TEST_F(LuckyChest, AFreeBoxThenAllTheRestThenAFreshBoard) {
    EXPECT_EQ(text("label_one_price"), lan("UI_free") + "(3)");
    const int before = diamonds();
    tap("Grid_box/box3");
    untilIdle();
    // The boxes on the screen count from 0 and the server's from 1, so box3 goes out as 4.
    EXPECT_EQ(server().received("UserLuckyChest.openOneBox").at(0).at("index"), "4");
    takeTheAwards();
    EXPECT_EQ(diamonds(), before) << "the first boxes of a day are free";
    // bx02 is the sprite of an open box and bx01 that of a closed one.
    EXPECT_EQ(find("Grid_box/box3").require<Sprite>().spriteName(), "bx02");
    tap("Grid_box/box3");
    untilIdle();
    EXPECT_EQ(posted("UserLuckyChest.openOneBox"), 1u) << "an open box takes no more taps";
    EXPECT_EQ(text("label_one_price"), lan("UI_free") + "(2)");
    EXPECT_EQ(count("Grid_got/label_aa"), 1);

    // Read before the opening changes the label: the same figure must appear in the question and
    // come off the diamonds.
    const std::string allPrice = text("label_all_price");
    // The diamonds among the prizes that are left come back at once.
    int diamondsLeft = 0;
    const JsonData prizes = JsonMapper::ToObject(chest().items);
    // gotItems counts slots from 1, and comparing it whole works because just one box has been
    // opened so far. That box's prize is left out, since it has been paid out already.
    for (int slot = 0; slot < prizes.Count(); ++slot)
        if (prizes[slot]["type"].toInt() == 0 && prizes[slot]["id"].toInt() == 5 &&
            chest().gotItems != std::to_string(slot + 1))
            diamondsLeft += prizes[slot]["count"].toInt();
    tap("btn_all");
    until("MessageBox1");
    EXPECT_EQ(text("MessageBox1/label_message"), lan("UI_lucky_box_price", allPrice));
    tap("MessageBox1/btn_ok");
    untilIdle();
    takeTheAwards();
    // The free box left the balance unchanged, so before is still the right starting point: the
    // price goes off and the diamonds won come on.
    EXPECT_EQ(diamonds(), before - std::stoi(allPrice) + diamondsLeft);
    EXPECT_EQ(luckBoxPrice::closedBoxes(chest()), 0);
    EXPECT_EQ(count("Grid_got/label_aa"), 16);

    // The reset closes the boxes and clears the prizes won, but it brings back no free openings.
    tap("btn_reset");
    until("MessageBox1");
    tap("MessageBox1/btn_ok");
    untilIdle();
    EXPECT_EQ(posted("UserLuckyChest.resetChestUseRmb"), 1u);
    EXPECT_EQ(count("Grid_got/label_aa"), 0);
    EXPECT_EQ(find("Grid_box/box3").require<Sprite>().spriteName(), "bx01");
    tap("Grid_box/box3");
    until("MessageBox1");
    EXPECT_EQ(text("MessageBox1/label_message"), lan("UI_lucky_box_price", text("label_one_price")))
        << "no free opening is left today";
    tap("MessageBox1/btn_ok");
    untilIdle();
    EXPECT_EQ(posted("UserLuckyChest.openOneBox"), 2u) << "a fresh board opens again";
}

TEST_F(LuckyChest, ARefusedOpeningLeavesTheBoardAsItWas) {
    server().refuse("UserLuckyChest.openOneBox", 1, "Not now.");
    tap("Grid_box/box0");
    until("\"Not now.\"");
    tap("MessageBox1/btn_ok");
    untilIdle();
    EXPECT_TRUE(chest().opendBox.empty());
    EXPECT_EQ(find("Grid_box/box0").require<Sprite>().spriteName(), "bx01");
    tap("btn_back");
    untilIdle();
    EXPECT_TRUE(sees("btn_luckbox")) << "the way back leads to the town";
}

TEST_F(LuckyChest, AnItemsSourcesLeadToTheChestAndAFailedFetchLeavesThePlayerWhereTheyWere) {
    tap("btn_back");
    untilIdle();
    // Item 202 has the chest among its sources, and btn_go leads there.
    const ItemVO pouch{.id = 202, .count = 1};
    ItemDropsView::ShowDrops(pouch);
    until("btn_go");
    tap("btn_go");
    until("Grid_box/box0");
    untilIdle();
    // The setup fetched the chest once; coming in through a source has to fetch it again instead
    // of showing the record already held.
    EXPECT_EQ(posted("UserLuckyChest.getUserLuckyChest"), 2u);
    tap("btn_back");
    untilIdle();

    server().refuse("UserLuckyChest.getUserLuckyChest", 1, "Not now.");
    ItemDropsView::ShowDrops(pouch);
    until("btn_go");
    tap("btn_go");
    until("\"Not now.\"");
    tap("MessageBox1/btn_ok");
    untilIdle();
    // The screen must not open on a failed fetch, even though a chest from the earlier visits is
    // still known to the model.
    EXPECT_FALSE(sees("Grid_box"));
    EXPECT_TRUE(sees("btn_luckbox")) << "the town is still there";
}

// The hero screen is put away before the chest is fetched: a chest that is refused or does not read brings it back, and
// the player is told. A chest that does not read throws in the reply's step, which fails like a refusal.
TEST_F(LuckyChest, AChestThatDoesNotComeBringsBackTheHeroScreenThatItsSourceLeft) {
    tap("btn_back");
    untilIdle();
    tap("btn_zhaomu");
    until("RoleMercenary");
    untilIdle();
    const auto refuse = [this] { server().refuse("UserLuckyChest.getUserLuckyChest", 1, "Not now."); };
    // The envelope is that of an accepted reply and only data is wrong, an array where a record is
    // expected. The failure therefore comes while the reply is being taken, not from the check for
    // a refusal.
    const auto spoil = [this] {
        server().replace("UserLuckyChest.getUserLuckyChest",
                         fmt::format(R"({{"code": 11, "currentTime": {}, "data": [1]}})", server().time()));
    };
    struct Case {
        std::function<void()> arrange;
        std::string told;
        bool throws;
    };
    // The second case starts from the hero screen that the first one brought back, so the screen
    // must return in a state from which it can be left again.
    for (const auto& [arrange, told, throws] :
         {Case{refuse, "Not now.", false}, Case{spoil, lan("UI_reply_not_taken"), true}}) {
        arrange();
        ItemDropsView::ShowDrops({.id = 202, .count = 1});
        until("btn_go");
        tap("btn_go");
        until("label_message");
        EXPECT_THAT(text("label_message"), testing::HasSubstr(told));
        tap("MessageBox1/btn_ok");
        untilIdle();
        // A reply that throws is logged as well as told to the player, so that line is expected in
        // this case.
        if (throws) expectLogged("The reply to UserLuckyChest.getUserLuckyChest could not be taken");
        EXPECT_FALSE(sees("Grid_box"));
        EXPECT_TRUE(canTap("RoleMercenary/btn_return")) << "the hero screen is back";
    }
}

}  // namespace
}  // namespace velmora
