/*
 * Plays through the bag window with taps and drags, then compares the texts on screen, the
 * player's models and the requests that reached the test server. The fixture logs in before a test
 * body runs; openBag then shows a tab, and chooseItem goes from a row id through the listed
 * entries to the cell on screen. Actions that ask the server go through answer, which waits for
 * the reply, and collect closes the reward window before the next tap. Two tests put their own
 * functions into BagHooks to stand in for the tutorial and the hero picker.
 */
#include "bag/BagContents.h"
#include "bag/BagController.h"
#include "bag/BagHooks.h"
#include "bag/BagListRender.h"
#include "foundation/json/JsonMapper.h"
#include "player/GemStock.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "player/records/UserHeroVO.h"
#include "screen/list/UIList.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kPurse = 80, kMapScrap = 82, kGemPouch = 202, kCommission = 400, kMoteChest = 402, kRuneSetChest = 90014;

class BagJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
    }

    void openBag(int tab = BagController::kItems) {
        BagController::instance().ShowView(tab);
        step(2);
    }

    // Looked up anew on each call and dereferenced at once, so the bag must be open.
    UIList& list() { return *find("Bag").getInChildren<UIList>(); }
    const GoodsList& listed() { return list().items<Goods>(); }
    std::vector<int> listedRows() {
        std::vector<int> rows;
        std::ranges::transform(listed(), std::back_inserter(rows), &Goods::rowId);
        return rows;
    }

    // Searches the cells, not the listed entries: an entry scrolled out of view may be listed and
    // still have no cell, which ends in the DriveError.
    SceneObject& cellOf(const Goods& entry) {
        for (BagListRender* cell : list().cells<BagListRender>())
            if (cell->item() == entry) return cell->object();
        throw DriveError("that entry is not in view");
    }
    void tapOn(const SceneObject& object) { tap(Vec2{object.worldPosition().x, object.worldPosition().y}); }
    // The kind must be listed in the open tab, since the search result is used unchecked. Of
    // several entries with one row id, the first is taken.
    void chooseItem(int kind) { tapOn(cellOf(*std::ranges::find(listed(), kind, &Goods::rowId))); }
    void answer(std::string_view button) {
        tap(button);
        untilIdle();
    }
    // The reward window may come some time after the reply, so this waits for it to appear and a
    // little longer before pressing its button.
    void collect() {
        until("GetSomething");
        wait(1);
        tap("GetSomething/btn_ok");
    }

    UserModel& store = UserModel::instance();
};

TEST_F(BagJourney, TabsListWhatIsOwnedWithDetailsAndTooltips) {
    openBag();
    chooseItem(kPurse);
    EXPECT_EQ(text("detail/label_name"), "Purse of Gold");
    EXPECT_EQ(text("label_des"), "Holds 1,000 to 3,000 gold.");
    EXPECT_EQ(text("label_num"), "Owned: 12");
    tap("itemRender");
    EXPECT_THAT(text("Tooltips"), HasSubstr("Purse of Gold\nHolds"));

    tap("toggle3");
    EXPECT_FALSE(sees("Tooltips"));
    EXPECT_TRUE(sees("label_select"));
    EXPECT_THAT(listedRows(), testing::AllOf(Contains(21), Not(Contains(kPurse))));
    chooseItem(21);
    EXPECT_FALSE(sees("btn_get_one"));

    tap("toggle4");
    EXPECT_EQ(listed().size(), store.userEquips.size() - 6) << "the main character wears six";
    EXPECT_EQ(listedRows().front(), 80003);
    chooseItem(40012);
    EXPECT_THAT(text("label_des"), HasSubstr("(0/4)"));

    // Gives the gem tab an entry, so that `back()` below has something to return.
    GemStock::instance().add({.t = 1, .l = 9, .n = 2});
    tap("toggle6");
    tapOn(cellOf(listed().back()));
    EXPECT_THAT(text("label_des"), HasSubstr("Fits: "));

    tap("btn_close1");
    EXPECT_FALSE(sees("Bag"));
}

TEST_F(BagJourney, UsingItemsShowsTheRewardAndLowersTheCount) {
    openBag();
    const int gold = store.profile().coin;
    chooseItem(kPurse);
    answer("btn_get_ten");
    collect();
    // The yield is random, so only the lower bound is checked: ten purses of at least 1,000 gold
    // each. Ten of the twelve are gone, which leaves 2.
    EXPECT_GE(store.profile().coin, gold + 10'000);
    EXPECT_EQ(text("label_num"), "Owned: 2");

    for (int left = 2; left > 0; --left) {
        answer("btn_get_one");
        collect();
    }
    // With the last purse used, its entry leaves the list and the detail panel closes with it.
    EXPECT_THAT(listedRows(), Not(Contains(kPurse)));
    EXPECT_FALSE(sees("detail"));
    EXPECT_FALSE(sees("btn_get_one"));

    chooseItem(kMapScrap);
    EXPECT_FALSE(sees("btn_get_ten"));
    EXPECT_TRUE(sees("sprite_flag"));
    answer("btn_get_one");
    collect();
    tap("btn_get_one");
    EXPECT_EQ(text("label_message"), "You do not have enough of these.");
    tap("MessageBox1/btn_ok");

    // Set in the local model alone, one level below what the pouch asks for.
    store.profile().level = 4;
    chooseItem(kGemPouch);
    tap("btn_get_ten");
    until("\"You can use this from level 5.\"");
    // One request for ten purses, two for single purses and one for the map scrap. The second
    // scrap and the pouch were turned down before anything was sent.
    EXPECT_EQ(server().received("UserItem.useItem").size(), 4u);
}

TEST_F(BagJourney, TheTutorialsItemLiesWhereItsFingerPoints) {
    BagHooks::takeTutorialItem = [] { return 72; };
    openBag();
    // Fixed screen points instead of names, because the position is what is tested: finding the
    // item by its row id would pass wherever it lay.
    tap(Vec2{-402, 169});
    tap(Vec2{283, -221});
    untilIdle();
    EXPECT_EQ(store.GetItemsCount(72), 11);
}

TEST_F(BagJourney, ChestsYieldWhatWasChosen) {
    openBag();
    chooseItem(kMoteChest);
    tap("btn_get_one");
    tap("BagRunesBox/btn_close");
    // Closing the choice box without choosing must not spend the chest.
    EXPECT_TRUE(server().received("UserItem.useItem").empty());

    tap("btn_get_one");
    tap("BagRunesBox/render[2]");
    EXPECT_THAT(text("Tooltips"), HasSubstr("Storm Mote"));
    answer("btn_select");
    collect();
    EXPECT_EQ(store.GetItemsCount(194), 45);

    const std::size_t runes = RuneModel::instance().myRune.size();
    chooseItem(kRuneSetChest);
    tap("btn_get_one");
    answer("btn_select");
    // The request carries the chosen set in its `heroId` field.
    EXPECT_EQ(server().received("UserItem.useItem").back().at("heroId"), "1") << "the first set starts out chosen";
    EXPECT_EQ(count("GetSomething/rune_root"), 6);
    EXPECT_EQ(RuneModel::instance().myRune.size(), runes + 6);
}

TEST_F(BagJourney, AHeroItemAdvancesThePickedHero) {
    // Answers at once with hero 1008, so no picking window has to be driven. The check inside sees
    // to it that heroes already at evolveLv 4 are not offered.
    BagHooks::pickHero = [](CallbackOf<int> picked, auto heroes, std::string, std::string) {
        EXPECT_TRUE(std::ranges::all_of(heroes, [](const auto& hero) { return hero->evolveLv < 4; }));
        picked(1008);
    };
    openBag();
    chooseItem(kCommission);
    answer("btn_get_one");
    EXPECT_EQ(text("label_name1"), "Pip + 1");
    EXPECT_EQ(text("label_name2"), " + 4");
    EXPECT_THAT(text("hero_up/label_after"), HasSubstr("(+"));
    collect();
    EXPECT_EQ(text("label_num"), "Owned: 11");
}

TEST_F(BagJourney, MarksFollowTheirPiecesThroughAScrollAndOnlyThoseAreBrokenDown) {
    // Sixty more pieces make the list long enough to scroll the marked cells out of view.
    server().grant(R"([{"type": 1, "id": 40001, "count": 60}])");
    store.getUserEquips();
    untilIdle();
    openBag(BagController::kEquipment);
    // Taken as copies, because breaking pieces down changes the list. The order 3 before 1 is
    // deliberate: the request below must name the pieces as they were marked, not as they are
    // listed.
    const GoodsList marked{listed()[3], listed()[1]};
    const Goods single = listed()[0];
    // A tap on `sprite_bg` within the cell marks the piece; a tap on the cell itself, as further
    // down, chooses it.
    for (const Goods& piece : {marked[0], single, marked[1]})
        tapOn(*cellOf(piece).find("sprite_bg"));

    drag({-154, -260}, {-154, 200});
    EXPECT_EQ(count("sprite_v"), 0);
    drag({-154, 200}, {-154, -300});
    wait(1);
    EXPECT_EQ(count("sprite_v"), 3);

    // This piece is marked too, so breaking it down by itself must also drop its mark: 3 become 2.
    tapOn(cellOf(single));
    tap("btn_sell");
    answer("MessageBox1/btn_ok");
    collect();
    EXPECT_EQ(text("label_marked"), "2");

    tap("btn_sellMany");
    answer("MessageBox1/btn_ok");
    collect();
    EXPECT_EQ(server().received("UserEquip.decomposeManyEquip").at(0).at("equipIds"),
              fmt::format("{},{}", marked[0].as<UserEquipVO>()->id, marked[1].as<UserEquipVO>()->id));
    EXPECT_THAT(listed(), Not(Contains(marked[0])));
    EXPECT_FALSE(sees("btn_sellMany"));
    // The local lists must be as long as what the server saved, for the pieces lost and for the
    // gems alike.
    EXPECT_EQ(int(store.userEquips.size()), JsonMapper::ToObject(server().saved("equips")).Count());
    EXPECT_EQ(int(GemStock::instance().userGems.size()), JsonMapper::ToObject(server().saved("gems")).Count());
}

TEST_F(BagJourney, RunesOfAStarTurnToTheDustThatWasPromised) {
    openBag(BagController::kRunes);
    const int gold = store.profile().coin;
    tap("btn_batch");
    tap("btn_batch_split");
    EXPECT_EQ(text("label_message"), "Mark some runes first.");
    tap("MessageBox1/btn_ok");

    tap("btn_filter_1");
    tap("btn_batch_split");
    EXPECT_THAT(text("label_message"), HasSubstr("9600")) << "four runes of two stars";
    answer("MessageBox1/btn_ok");
    EXPECT_EQ(store.profile().coin, gold + 9600);
    EXPECT_EQ(bagContents::spareRunes().size(), 24u);

    // A second press leaves batch mode, so the next tap opens a rune's details instead of marking
    // it.
    tap("btn_batch");
    tap("rune_root/render[0]");
    EXPECT_THAT(text("label_rune_name"), HasSubstr("Vigour"));
    tap("btn_split");
    answer("MessageBox1/btn_ok");
    EXPECT_FALSE(sees("rune_select_info"));
    EXPECT_EQ(bagContents::spareRunes().size(), 23u);
}

TEST_F(BagJourney, RefusalsChangeNothing) {
    openBag();
    server().refuse("UserItem.useItem", 1, "Not now.");
    chooseItem(kPurse);
    answer("btn_get_one");
    EXPECT_EQ(text("label_message"), "Not now.");
    tap("MessageBox1/btn_ok");
    EXPECT_EQ(text("label_num"), "Owned: 12");

    // A copy of the list, so a piece removed despite the refusal would show in the comparison.
    const EquipList before = store.userEquips;
    server().refuse("UserEquip.decomposeOneEquip", 0, "Log in again.");
    tap("toggle4");
    chooseItem(80003);
    tap("btn_sell");
    answer("MessageBox1/btn_ok");
    EXPECT_EQ(text("label_message"), "Log in again.");
    EXPECT_EQ(store.userEquips, before);
}

TEST(RuneDust, GrowsWithStarsAndRecasts) {
    // From one star to four the value rises by 2,700, or 900 a star. At that pace two stars give
    // 2,400, which agrees with the 9,600 for four runes above and leaves 800 for the one recast
    // here.
    EXPECT_EQ(bagContents::dustValue({.s = 1, .c = 0}), 1500);
    EXPECT_EQ(bagContents::dustValue({.s = 2, .c = 1}), 3200);
    EXPECT_EQ(bagContents::dustValue({.s = 4, .c = 0}), 4200);
}

}  // namespace
}  // namespace velmora
