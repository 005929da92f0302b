/*
 * Plays the workshop and the temple as a logged-in veteran would, by tapping through the screens
 * against a test server. A test usually notes what the player holds, taps, waits until the traffic
 * has settled, and then compares three things: the request the server received, the player's store
 * and the labels on the screen. Refusals are arranged on the server beforehand, to show that a
 * failed request costs nothing and can be tried again.
 */
#include <algorithm>
#include <set>

#include "common/drops/ItemDropsView.h"
#include "crafting/ComposeHeroView.h"
#include "crafting/ComposeModel.h"
#include "crafting/ComposeView.h"
#include "equipment/StrengthCheckUtil.h"
#include "platform/engine/SceneObject.h"
#include "player/UserModel.h"
#include "screen/list/UIList.h"
#include "support/Journey.h"

namespace velmora {
namespace {

class Workshop : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
    }

    ComposeView& view() { return *find("Compose").getInChildren<ComposeView>(); }
    /// Taps a part of the cell that shows the list's item at `index`; cells lie in the tree in no particular order.
    template <class Cell>
    void tapCell(std::string_view list, int index, std::string_view part = "") {
        // The list gives its cells by index, whatever their place in the tree. A failed assertion
        // leaves this helper without a tap, but the calling test runs on.
        const std::vector<Cell*> cells = find(list).require<UIList>().cells<Cell>();
        ASSERT_LT(index, int(cells.size()));
        const SceneObject& target =
            part.empty() ? cells[std::size_t(index)]->object() : cells[std::size_t(index)]->object(part);
        tap(target.worldPosition().xy());
    }
    int held(int item) const { return UserModel::instance().GetItemsCount(item); }
    UserModel& store = UserModel::instance();
};

TEST_F(Workshop, ShardsAreBrokenDownIntoEssenceAndMadeOfIt) {
    tap("btn_compose");
    until("Compose");
    tap("Toggle_decompose");
    const int essence = held(ComposeModel::kShardEssence);
    tapCell<ComposeListRender>("MaterialRoot/Scroll View", 0, "sprite_bg");
    ASSERT_EQ(ComposeModel::instance().items().size(), 1u);
    const auto stack = ComposeModel::instance().items().front();
    // Copied before the breakdown uses the stack up, so that the request can be compared with the
    // full count.
    const int kept = stack->num;
    const int worth = view().decomposeTotal({stack});
    ASSERT_GT(worth, 0);
    EXPECT_NE(text("Label_GetCount").find(std::to_string(worth)), std::string::npos) << "the yield is told before";

    // A refusal keeps the choice and the essence.
    server().refuse("UserItem.decomposePatchAndBook", 112, "Not now.");
    // The first OK confirms the breakdown; the second, after the reply, closes the message of the
    // refusal.
    tap("MaterialRoot/btn_decompose");
    tap("MessageBox1/btn_ok");
    untilIdle();
    tap("MessageBox1/btn_ok");
    EXPECT_EQ(held(ComposeModel::kShardEssence), essence);
    EXPECT_EQ(ComposeModel::instance().items().size(), 1u);

    // The refusal held for one request: the same taps now go through, with the stack still chosen
    // from before.
    tap("MaterialRoot/btn_decompose");
    tap("MessageBox1/btn_ok");
    untilIdle();
    const auto sent = server().received("UserItem.decomposePatchAndBook").back();
    EXPECT_EQ(sent.at("type"), "1");
    // A stack is written as id_count, here with its full count, so nothing of it stays behind.
    EXPECT_EQ(sent.at("consume"), std::to_string(stack->id) + "_" + std::to_string(kept));
    EXPECT_EQ(held(ComposeModel::kShardEssence), essence + worth);
    EXPECT_TRUE(ComposeModel::instance().items().empty());
    // The window with the yield has to be closed before the toggles can be used again.
    until("GetSomething/btn_ok");
    tap("GetSomething/btn_ok");

    // Back to composing: the first kind, at its own price, is what is sent.
    tap("Toggle_compose");
    EXPECT_EQ(view().rank, 4);
    EXPECT_EQ(view().attType, 2);
    tap("btn_plus");
    EXPECT_EQ(text("Label_num"), "1");
    tap("KindRoot/btn_compose");
    untilIdle();
    const auto composed = server().received("UserItem.composePatchAndBook").back();
    EXPECT_EQ(composed.at("rank"), "4");
    // The request spells this key arrtType, while the view's field is attType.
    EXPECT_EQ(composed.at("arrtType"), "2");
    EXPECT_EQ(composed.at("num"), "1");
    EXPECT_EQ(composed.at("price"), "0");
    EXPECT_EQ(text("Label_num"), "0");
}

TEST_F(Workshop, AStackSharedByManyHeroesIsListedOnce) {
    tap("btn_compose");
    until("Compose");
    tap("Toggle_wnjns");
    tap("Toggle_decompose");
    const ItemList books = view().stacksOf(ComposeView::kBookPage);
    ASSERT_FALSE(books.empty());
    // A set drops duplicates, so equal sizes mean that no stack came up twice.
    EXPECT_EQ(std::set(books.begin(), books.end()).size(), books.size()) << "every hero reads the same skill book";
}

TEST_F(Workshop, MaxBuysWhatTheEssenceCoversAndNoMore) {
    tap("btn_compose");
    until("Compose");
    ComposeView& workshop = view();
    tap("btn_max");
    // Whole division drops the rest: 250 essence at a cost of 100 would give 2. The cost must not
    // be zero.
    const int expected = held(ComposeModel::kShardEssence) / workshop.selectCost;
    EXPECT_EQ(workshop.number, expected);
    EXPECT_FALSE(canTap("btn_plus"));
    EXPECT_EQ(text("Label_price"), std::to_string(expected * workshop.selectCost));
    // One round more than there are pieces to take away; the check skips the tap once the button
    // is off.
    for (int k = 0; k <= expected; ++k)
        if (canTap("btn_minus")) tap("btn_minus");
    EXPECT_EQ(workshop.number, 0);
    EXPECT_FALSE(canTap("btn_minus"));
}

TEST_F(Workshop, ThreeUnwornPiecesOfARankMakeOneAndAFourthCannotBeChosen) {
    tap("btn_compose");
    until("Compose");
    tap("Toggle_szhc");
    tap("Toggle_2");
    for (int cell = 0; cell < 4; ++cell)
        tapCell<ComposeEquipListRender>("EquipMaterialRoot/Scroll View", cell);
    // A copy, because composing empties the model's own list and these pieces are looked up in the
    // store afterwards.
    const EquipList chosen = ComposeModel::instance().equips;
    ASSERT_EQ(chosen.size(), 3u) << "a fourth piece is not taken";
    EXPECT_TRUE(sees("EquipRoot/slot2/ItemPrefab"));
    for (const auto& piece : chosen)
        EXPECT_EQ(StrengthCheckUtil::isEquiped(*piece), nullptr);

    const std::size_t pieces = store.userEquips.size();
    tap("EquipRoot/btn_compose");
    tap("MessageBox1/btn_ok");
    untilIdle();
    const auto sent = server().received("UserItem.composeEvolutionItem").back();
    EXPECT_EQ(sent.at("type"), "3");
    EXPECT_EQ(sent.at("rank"), "2");
    // Two commas separate three ids.
    EXPECT_EQ(std::ranges::count(sent.at("consume"), ','), 2);
    // Three pieces go and the one made of them arrives.
    EXPECT_EQ(store.userEquips.size(), pieces - 3 + 1);
    for (const auto& piece : chosen)
        EXPECT_EQ(std::ranges::count(store.userEquips, piece), 0);
    EXPECT_TRUE(ComposeModel::instance().equips.empty());
}

TEST_F(Workshop, ASourceOfTheTemplesMaterialTakesTheTempleAway) {
    tap("btn_zhanbu");
    until("ComposeHero");
    untilIdle();
    // The lucky chest gives the pouch.
    ItemDropsView::ShowDrops(ItemVO{.id = 202, .count = 1});
    until("btn_go");
    tap("btn_go");
    until("Grid_box/box0");
    // Checked at the chest and again back in town, so that a temple reappearing on the way back is
    // caught too.
    EXPECT_FALSE(sees("ComposeHero"));
    tap("btn_back");
    until("btn_zhanbu");
    EXPECT_FALSE(sees("ComposeHero")) << "nothing is left behind the town";
}

TEST_F(Workshop, TheTempleMakesAHerosShardsFromItsRecipeAndRedrawsTheCounts) {
    // The hero's id is also the item id under which its shards are held.
    constexpr int kRowan = 1001, kCrest = 2201;
    tap("btn_zhanbu");
    until("ComposeHero");
    untilIdle();
    EXPECT_EQ(posted("UserItem.openComposeHeroPatch"), 1u);
    // The later checks are relative to these counts, so they do not depend on how many the veteran
    // starts with.
    const int crests = held(kCrest), shards = held(kRowan);
    // The label reads held/needed; the recipe takes one crest.
    EXPECT_EQ(text("Material1/ItemPrefab/Label"), std::to_string(crests) + "/1");

    tap("btn_make");
    EXPECT_TRUE(sees("Panel_Popup")) << "the make button opens what a tap on the product opens";
    tap("Panel_Popup/btn_close");
    tap("ItemPrefab_target");
    EXPECT_TRUE(sees("Panel_Popup"));
    server().refuse("UserItem.composeHeroPatch", 112, "Not now.");
    tap("Panel_Popup/btn_compose");
    untilIdle();
    // Closes the message of the refusal; the pop-up beneath it then serves for the second try.
    tap("MessageBox1/btn_ok");
    EXPECT_TRUE(sees("Panel_Popup")) << "a refusal leaves the pop-up open";
    EXPECT_EQ(held(kCrest), crests);

    tap("Panel_Popup/btn_compose");
    untilIdle();
    EXPECT_EQ(server().received("UserItem.composeHeroPatch").back().at("heroType"), std::to_string(kRowan));
    EXPECT_FALSE(sees("Panel_Popup"));
    EXPECT_EQ(held(kCrest), crests - 1);
    EXPECT_EQ(held(kRowan), shards + 1);
    // The label follows the store while the view stays open, without the temple being entered
    // again.
    EXPECT_EQ(text("Material1/ItemPrefab/Label"), std::to_string(crests - 1) + "/1");
}

TEST_F(Workshop, AMaterialWithoutARecipeShowsNoLesserOnes) {
    tap("btn_zhanbu");
    until("ComposeHero");
    EXPECT_EQ(find("Material2").childCount(), 6) << "its icon, four lesser ones and the lines to them";
    EXPECT_EQ(count("Material2/ItemPrefab"), 5) << "the sigil is made of four relics";
    EXPECT_TRUE(sees("Material2/links"));
    // The last final item's second material is only found.
    tapCell<ComposeHeroListRender>("ComposeHero/Scroll View", 3);
    EXPECT_EQ(count("Material2/ItemPrefab"), 1);
    EXPECT_FALSE(sees("Material2/links"));
    // Going back to the first item shows that the lesser icons return after they were taken away.
    tapCell<ComposeHeroListRender>("ComposeHero/Scroll View", 0);
    EXPECT_EQ(count("Material2/ItemPrefab"), 5);
}

}  // namespace
}  // namespace velmora
