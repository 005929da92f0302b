/*
 * Plays the screen of a single piece as a player would, by taps on a logged-in veteran's game, and
 * compares what is shown, what the server received and what the store holds. Most tests open the
 * screen through openOn, tap, wait until the requests are answered, and then look at the records.
 * The store is a singleton whose lists a reply may change, so pieces are mostly looked up by id at
 * the moment they are needed. The last test needs no screen: it works out the experience bar from
 * small installed tables.
 */
#include "bag/BagController.h"
#include "common/drops/ItemDropsView.h"
#include "common/rewards/GetSomethingView.h"
#include "equipment/ComposeGemView.h"
#include "equipment/EquipExpBar.h"
#include "equipment/EquipStrengthenController.h"
#include "equipment/EquipStrengthenModel.h"
#include "equipment/EquipStrengthenView.h"
#include "equipment/StrengthAdvanceVL.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "lineup/pickers/SelectStrength.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/GemStock.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "support/InstallTable.h"
#include "support/Journey.h"
#include "support/ModelJourney.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::Not;

// Logs in before each test, so that the store already holds the veteran's pieces, gems and heroes
// when the test body starts.
class PieceScreen : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
    }

    // Looked up anew at each call, since opening the screen again replaces it. The screen must be
    // open.
    EquipStrengthenView& view() { return *find("EquipStrengthen").getInChildren<EquipStrengthenView>(); }
    // Goes from the slot to the id on the role and from there to the store's present record, so it
    // stays right after the list is loaded again. The slot must be filled, as the search result is
    // dereferenced at once; a slot other than the first three is read as the lower garment.
    std::shared_ptr<UserEquipVO> worn(int slot) const {
        const UserRoleVO& role = store.mainRole();
        const int id = slot == bodySlot::kWeapon ? role.equipWeapon
                       : slot == bodySlot::kHair ? role.equipHair
                       : slot == bodySlot::kTop  ? role.equipTop
                                                 : role.equipLow;
        return *std::ranges::find(store.userEquips, id, &UserEquipVO::id);
    }
    // The two steps let the screen appear before a test taps or reads it.
    void openOn(int slot) {
        EquipStrengthenController::instance().ShowView(worn(slot), EquipStrengthenController::kAvatarPanel,
                                                       PieceOwner::theMainCharacter());
        step(2);
    }

    UserModel& store = UserModel::instance();
};

TEST_F(PieceScreen, FromTheBagTheQuickChoiceFeedsThePieceAndTheMaterialsAreGone) {
    BagController::instance().ShowView(BagController::kEquipment);
    step(2);
    tap(Vec2{-300, 170});
    tap("itemRender");
    until("TooltipsEquip");
    tap("btn_strengthen");
    until("EquipStrengthen");
    const auto piece = EquipStrengthenController::instance().equipVO;
    const int levelBefore = piece->level;
    EXPECT_FALSE(sees("btn_last"));
    EXPECT_FALSE(sees("btn_next"));

    tap("btn_quick_eat");
    // Copied before the level-up, which empties selectDict. Holding the pointers also keeps the
    // fed records alive, so the later comparison by pointer can't match a new record at a reused
    // address.
    const EquipList fed = [] {
        EquipList pieces;
        for (const auto& [id, material] : SelectStrength::selectDict)
            pieces.push_back(material);
        return pieces;
    }();
    ASSERT_FALSE(fed.empty());
    EXPECT_THAT(fed, Not(Contains(piece)));
    for (const auto& material : fed) {
        EXPECT_EQ(material->config()->sex, 3) << "only materials are fed";
        EXPECT_EQ(material->config()->type, piece->config()->type) << "of the piece's own kind";
    }
    EXPECT_EQ(count("need_materials/ItemPrefab"), StrengthAdvanceVL::kSlots);
    tap("btn_jinjie");
    untilIdle();

    ASSERT_EQ(server().received("UserEquip.levelUpOneEquip").size(), 1u);
    for (const auto& material : fed)
        EXPECT_THAT(store.userEquips, Not(Contains(material)));
    // Read through the pointer taken before the request, so the growth must have been written to
    // that same record.
    EXPECT_GT(piece->level, levelBefore);
    EXPECT_EQ(text("label_equipLevel"), lan("UI_role_level", piece->level));
    EXPECT_TRUE(SelectStrength::selectDict.empty());

    tap("btn_return");
    until("Bag");
}

TEST_F(PieceScreen, ARefusedLevelUpLeavesTheStoreAndTheChoiceAsTheyWere) {
    openOn(bodySlot::kTop);
    tap("btn_quick_eat");
    const std::size_t chosen = SelectStrength::selectDict.size(), owned = store.userEquips.size();
    const int level = worn(bodySlot::kTop)->level;

    // What the device knows is refused before anything is sent.
    const int coins = store.profile().coin;
    // One coin fewer than the experience that the chosen pieces would add is already too few. The
    // coins are put back afterwards, so that the next attempt gets past this check and is refused
    // by the server instead.
    store.profile().coin = SelectStrength::GetAddExp() - 1;
    tap("btn_jinjie");
    expectFloated(lan("UI_strength_3"));
    EXPECT_EQ(posted("UserEquip.levelUpOneEquip"), 0u);
    store.profile().coin = coins;

    server().refuse("UserEquip.levelUpOneEquip", 212, "Not now");
    tap("btn_jinjie");
    until("MessageBox1");
    tap("MessageBox1/btn_ok");
    EXPECT_EQ(store.userEquips.size(), owned);
    EXPECT_EQ(SelectStrength::selectDict.size(), chosen);
    EXPECT_EQ(worn(bodySlot::kTop)->level, level);
    // The panel must still hold the store's own record, or a second attempt would work on another
    // piece.
    EXPECT_EQ(find("EquipStrengthen").getInChildren<StrengthAdvanceVL>()->piece(), worn(bodySlot::kTop));
}

TEST_F(PieceScreen, TheTurnButtonsStepThroughTheWornPiecesFromTheWeapon) {
    openOn(bodySlot::kWeapon);
    const std::vector<int> order{bodySlot::kWeapon, bodySlot::kHair, bodySlot::kTop, bodySlot::kLow};
    // Asserted, not expected, because the loop below indexes the list up to this size.
    ASSERT_EQ(view().turnList().size(), order.size());
    for (std::size_t index = 0; index < order.size(); ++index)
        EXPECT_EQ(view().turnList()[index], worn(order[index]));

    // The weapon is first in the list, so a step back wraps round to the last piece, and a step
    // forward from there returns to the weapon.
    tap("btn_last");
    EXPECT_EQ(EquipStrengthenController::instance().equipVO, worn(bodySlot::kLow));
    tap("btn_next");
    EXPECT_EQ(EquipStrengthenController::instance().equipVO, worn(bodySlot::kWeapon));
    EXPECT_EQ(text("label_equipName"), "Knight's Sword+0");
}

TEST_F(PieceScreen, AHerosPiecesAreSteppedThroughByBodyPositionAndTheScreenReturnsToTheHeroes) {
    const auto hero = RoleMercenaryModel::instance().userHeros.begin()->second;
    const JsonData wearing = hero->equips;
    const auto top = worn(bodySlot::kTop), hair = worn(bodySlot::kHair), weapon = worn(bodySlot::kWeapon);
    // The order is deliberately not the one expected on the screen, and the 0 is an empty place.
    // The turn list must sort the three pieces, top first, and give the 0 no entry.
    hero->equips = JsonMapper::ToObject(fmt::format("[{}, 0, {}, {}]", weapon->id, top->id, hair->id));
    EquipStrengthenController::instance().ShowView(top, EquipStrengthenController::kHeroScreen, PieceOwner::of(hero));
    step(2);
    EXPECT_EQ(view().turnList(), (EquipList{top, weapon, hair}));
    EXPECT_TRUE(sees("btn_next"));

    tap("btn_return");
    until("RoleMercenary");
    hero->equips = wearing;
}

TEST_F(PieceScreen, OpeningAgainClosesTheOpenScreenFirst) {
    openOn(bodySlot::kWeapon);
    openOn(bodySlot::kHair);
    // One screen after two openings, and none after a single return: the first was closed, not
    // covered by the second.
    EXPECT_EQ(count("EquipStrengthen"), 1);
    tap("btn_return");
    step(2);
    EXPECT_EQ(count("EquipStrengthen"), 0);
}

TEST_F(PieceScreen, ResonanceUsesUpTheChosenPieceAndARefusalLeavesTheButtonWorking) {
    openOn(bodySlot::kTop);
    const auto piece = worn(bodySlot::kTop);
    tap("toggle_resonate");
    EXPECT_TRUE(find("sprite_jiahao").require<TweenAlpha>().isEnabled()) << "the plus beckons while there is a choice";
    tap("btn_add");
    until("SelectEquips");
    tap("btn_select");
    // Fetched while the store still has it, since the successful resonance below removes it from
    // the list.
    const auto material =
        *std::ranges::find(store.userEquips, EquipStrengthenController::instance().selectEquipId, &UserEquipVO::id);
    EXPECT_NE(material, piece);

    // The refusal is spent on the first request. The second tap, with the same choice still in
    // place, goes through, which is why two requests are counted further down.
    server().refuse("UserEquip.resonateOneEquip", 212, "Not now");
    tap("btn_resonate");
    until("MessageBox1");
    tap("MessageBox1/btn_ok");
    EXPECT_THAT(store.userEquips, Contains(material));
    EXPECT_EQ(piece->resonateLevel, 0);

    tap("btn_resonate");
    untilIdle();
    EXPECT_EQ(posted("UserEquip.resonateOneEquip"), 2u);
    EXPECT_EQ(server().received("UserEquip.resonateOneEquip").back().at("useEquipId"), std::to_string(material->id));
    EXPECT_THAT(store.userEquips, Not(Contains(material)));
    // The new level comes from the material: one above its own. The name ends in +1, so the
    // material stood at 0.
    EXPECT_EQ(piece->resonateLevel, material->resonateLevel + 1);
    EXPECT_EQ(text("label_equipName"), "Knight's Armour+1");
    EXPECT_TRUE(sees("effect")) << "the piece glows before the success is told";
    expectFloated(lan("UI_resonate_success"));
    EXPECT_FALSE(sees("effect"));
}

TEST_F(PieceScreen, TheGemsOfAUsedPieceComeBackOneByOneAndAHugeCountFillsNoMemory) {
    openOn(bodySlot::kTop);
    tap("toggle_resonate");
    tap("btn_add");
    until("SelectEquips");
    tap("btn_select");
    // A copy, because the gems are asked for again after the resonance and the stock's records may
    // change. The reply below uses its type and level, so that it names a gem the game knows.
    const UserGemVO gem = *GemStock::instance().userGems.front();
    server().replace("UserEquip.resonateOneEquip",
                     fmt::format(R"({{"code": 211, "data": {{"gems": [{{"t": {0}, "l": {1}, "n": 2}},)"
                                 R"( {{"t": {0}, "l": {1}, "n": 1200}}]}}}})",
                                 gem.t, gem.l));
    // Gems may have been asked for before this point, so the test counts from here and not from
    // zero.
    const std::size_t asked = posted("UserGem.getUserGem");
    tap("btn_resonate");
    untilIdle();
    until(&GetSomethingView::isShowing);
    // One by one, 2 + GemStock::kMostListedAlike of them, of which the pop-up shows its first hundred.
    EXPECT_EQ(count("items_drop/ItemPrefab"), 100);
    EXPECT_EQ(posted("UserGem.getUserGem"), asked + 1) << "the gems held are asked for again";
}

TEST_F(PieceScreen, AWornRingIsNoResonanceMaterial) {
    const auto ring = [&](int id) { return *std::ranges::find(store.userEquips, id, &UserEquipVO::id); };
    const int wornRing = store.mainRole().equipRing2;
    // Grants a second ring of the worn one's kind. Without it, the worn ring could be missing from
    // the candidates merely for being of another kind.
    server().grant(fmt::format(R"([{{"type": 1, "id": {}, "count": 1}}])", ring(wornRing)->equipType));
    store.getUserEquips();
    untilIdle();
    const auto spare = store.userEquips.back();
    EquipStrengthenController::instance().ShowView(spare, EquipStrengthenController::kBag, PieceOwner::none());
    step(2);
    tap("toggle_resonate");
    // The ring is looked up by id again, because the reload may have put new records into the list
    // and an old pointer would then be absent in any case.
    EXPECT_THAT(view().resonanceCandidates(), Not(Contains(ring(wornRing))));
}

TEST_F(PieceScreen, GemsGoIntoTheFirstFreeSocketAndComeOut) {
    openOn(bodySlot::kWeapon);
    const auto weapon = worn(bodySlot::kWeapon);
    tap("toggle_gem");
    tap("gem_cell[0]");
    tap("btn_equip");
    untilIdle();
    ASSERT_EQ(posted("UserEquip.insertOneGem"), 1u);
    // Sockets count from 1 in the request and in the piece's record, and from 0 on the screen:
    // index "1", "p1" and socket0 are the same socket. A type of 0 in the record means that it is
    // empty.
    EXPECT_EQ(server().received("UserEquip.insertOneGem").at(0).at("index"), "1");
    EXPECT_NE(weapon->gems_Json()["p1"]["t"].toInt(), 0);
    EXPECT_TRUE(sees("socket0/ItemPrefab"));

    tap("socket0");
    tap("btn_equipLeft");
    untilIdle();
    EXPECT_EQ(server().received("UserEquip.unInsertOneGem").at(0).at("index"), "1");
    EXPECT_EQ(weapon->gems_Json()["p1"]["t"].toInt(), 0);
    EXPECT_FALSE(sees("socket0/ItemPrefab"));
}

TEST_F(PieceScreen, ASocketReplyShowsOnTheStoresRecordWhenTheStoreReplacedThePieceMeanwhile) {
    openOn(bodySlot::kWeapon);
    tap("toggle_gem");
    // As a fresh list of the player's pieces would.
    auto& held = *std::ranges::find(store.userEquips, worn(bodySlot::kWeapon));
    // An equal copy takes the old record's place, while the open screen was given the old one. The
    // reply has to reach the copy: written to the old record, the gem would show nowhere in the
    // store.
    held = std::make_shared<UserEquipVO>(*held);
    tap("gem_cell[0]");
    tap("btn_equip");
    untilIdle();
    EXPECT_EQ(EquipStrengthenController::instance().equipVO, held);
    EXPECT_NE(held->gems_Json()["p1"]["t"].toInt(), 0);
    EXPECT_TRUE(sees("socket0/ItemPrefab"));
}

TEST_F(PieceScreen, TheGemViewComposesThreeGemsAndTellsTheOutcome) {
    openOn(bodySlot::kLow);
    tap("toggle_gem");
    tap("gem_cell[1]");
    tap("GemBtnPanel/btn_levelUp");
    until("ComposeGem");
    const auto& offered = find("ComposeGem").getInChildren<ComposeGemView>()->selectCount();
    EXPECT_EQ(offered, ComposeGemView::kMaterials);
    tap("btn_compose");
    untilIdle();
    ASSERT_EQ(posted("UserGem.composeGem"), 1u);
    // Composing may fail, and both outcomes are accepted here. The pop-up comes with a success
    // alone, so waiting for it after a failure would never end well.
    if (EquipStrengthenModel::Instance().success != 0) {
        until("GetSomething");
        wait(1);
        tap("GetSomething/btn_ok");
    }
    tap("ComposeGem/btn_close");
    step(2);
    EXPECT_TRUE(sees("GemGrid"));
}

TEST_F(PieceScreen, ASourceOfAMaterialTakesTheEquipmentListAway) {
    constexpr int kCharm = 104;
    tap("btn_role");
    until("page_m/btn_strength");
    tap("page_m/btn_strength");
    until("Strength/btn_rtn");
    untilIdle();
    // The drop list of a lacking material, as its icon on a piece of the list opens it.
    ItemDropsView::ShowDrops(ItemVO{.id = kCharm, .count = 99, .total = 0});
    until("btn_go");
    tap("btn_go");
    until("DungeonMain2/btn_return");
    EXPECT_FALSE(sees("Strength"));
    // The way to the dungeon may have opened more than one page, so the test goes back until none
    // is left and only then looks at the town.
    while (sees("DungeonMain2")) {
        tap("DungeonMain2/btn_return");
        wait(1);
    }
    until("btn_role");
    EXPECT_FALSE(sees("Strength")) << "nothing is left behind the town";
}

TEST_F(PieceScreen, ALockedPageOnlyTellsWhatOpensIt) {
    // Set before opening. Level 15 lies between the two locks: gems are already open and resonance
    // is not, so one screen shows both cases.
    store.profile().level = 15;
    openOn(bodySlot::kTop);
    EXPECT_TRUE(sees("strengthenRoot"));
    EXPECT_TRUE(sees("toggle_resonate/Label_lock"));
    EXPECT_FALSE(sees("toggle_gem/Label_lock"));
    tap("toggle_resonate");
    EXPECT_TRUE(sees("strengthenRoot"));
    EXPECT_FALSE(sees("ResonateRoot"));
    tap("toggle_gem");
    EXPECT_TRUE(sees("GemRoot"));
}

TEST_F(PieceScreen, ResonanceEndsAtTheEntriesOfItsMultipliers) {
    installTable("config_base", R"([{"id":"resonateMultiple","value":"0.1,0.2,0.3"}])");
    // Three multipliers in the list allow three levels of resonance.
    EXPECT_EQ(EquipStrengthenView::highestResonance(), 3);
}

}  // namespace

namespace {

/// Grade 2 pieces gain at one and a half times the table's pace.
using ExperienceBar = ModelJourney;

// The table's experience is a running total, multiplied by 1.5 for this grade: 100, 140 and 200
// become 150, 210 and 300. With 160 the piece is 160 - 150 = 10 into a level that spans 210 - 150
// = 60, hence "10/60" and a green part of one sixth.
TEST_F(ExperienceBar, ShowsTheGainWithinTheLevelAndWhereTheFoodTakesThePiece) {
    installTable("config_base", R"([{"id":"equipExpMultile","value":"1,1.5"}])");
    installTable("config_equip", R"([{"id":5,"type":7,"lv":2}])");
    // The last three levels of the table.
    const int top = UserModel::instance().GetMaxLevel();
    installTable("config_level", fmt::format(R"([{{"id":{},"equipExp":100}},{{"id":{},"equipExp":140}},)"
                                             R"({{"id":{},"equipExp":200}}])",
                                             top - 2, top - 1, top));
    UserEquipVO piece;
    piece.equipType = 5;
    piece.level = top - 2;
    piece.exp = 160;

    struct Case {
        int added;
        std::string text;
        int reached;
        std::optional<float> blue;
    };
    // Adding 50 gives exactly 210, which fills the bar but does not yet reach the next level; 60
    // gives 220 and does. The text may run past the span, as in "70/60", while the blue part stops
    // at 1. Without food there is no blue part at all, and 500 goes beyond 300, so the text tells
    // of the limit.
    for (const auto& [added, text, reached, blue] : std::vector<Case>{{0, "10/60", top - 2, std::nullopt},
                                                                      {50, "60/60", top - 2, 1.f},
                                                                      {20, "30/60", top - 2, 0.5f},
                                                                      {60, "70/60", top - 1, 1.f},
                                                                      {500, lan("UI_limit_max"), top, 1.f}}) {
        const EquipExpBar bar = EquipExpBar::of(piece, added);
        EXPECT_EQ(bar.progressText(), text) << added;
        EXPECT_EQ(bar.reached, reached) << added;
        EXPECT_FLOAT_EQ(bar.green, 1.f / 6) << added;
        EXPECT_EQ(bar.blue, blue) << added;
    }

    // At the highest level there is no next threshold to measure against, so the bar is full and
    // the food changes nothing.
    piece.level = top;
    const EquipExpBar atTop = EquipExpBar::of(piece, 100);
    EXPECT_TRUE(atTop.atTop);
    EXPECT_EQ(atTop.progressText(), lan("UI_limit_max"));
    EXPECT_FLOAT_EQ(atTop.green, 1);
}

}  // namespace
}  // namespace velmora
