/*
 * Plays through the strengthening screens with taps, and through their model with direct calls,
 * against a test server that can be told to refuse or to give a set answer. Replies arrive later,
 * so a test calls untilIdle() before it reads what a request changed. The store, the chosen tab,
 * the list filter, the chosen materials and the hero roster are shared state that outlives a
 * screen, so tests put back or clear some of what they change.
 */
#include "equipment/EquipExpBar.h"
#include "equipment/StrengthAdvanceVL.h"
#include "equipment/StrengthCheckUtil.h"
#include "equipment/StrengthController.h"
#include "equipment/StrengthDiffVL.h"
#include "equipment/StrengthModel.h"
#include "equipment/StrengthVL.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/json/JsonMapper.h"
#include "heroes/AvatarPanelController.h"
#include "lineup/pickers/SelectStrength.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "screen/View.h"
#include "screen/list/UIList.h"
#include "support/ModelJourney.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// The veteran's worn weapon and hair, its plain materials for them, and the charm that its weapon part advances with.
constexpr int kHairMaterial = 95401, kWeaponMaterial = 95701, kWeaponCharm = 104;
// The number the advance request must carry in its "part" field when the weapon is strengthened.
constexpr int kWeaponPart = 7;
/// Of the lowest grade, whose levels need what the table says.
constexpr int kPlainHair = 40001;

class StrengthJourney : public ModelJourney {
protected:
    // The tab is kept in a singleton, so without the reset the tab chosen by one test would be the
    // one that the next test opens with.
    void SetUp() override {
        ModelJourney::SetUp();
        StrengthModel::instance().playerIndex = 0;
    }

    UserModel& store() { return UserModel::instance(); }

    // Reads the slot's id from the main role and looks that id up among the owned pieces. The
    // result is null when no owned piece has the id, so tests that use it directly need the slot
    // to be filled.
    std::shared_ptr<UserEquipVO> worn(int pos) {
        const int id = store().mainRole().GetBodySlot(pos);
        for (const auto& piece : store().userEquips)
            if (piece->id == id) return piece;
        return nullptr;
    }

    // Matches the exact type, so the neighbouring type kWeaponMaterial + 1 has to be asked for
    // separately. The list is the caller's own: its size and its pieces stay as they were when the
    // store later drops some of them.
    EquipList piecesOf(int equipType) {
        EquipList found;
        for (const auto& piece : store().userEquips)
            if (piece->equipType == equipType) found.push_back(piece);
        return found;
    }

    void openList() {
        StrengthController::instance().ShowView();
        untilIdle();
    }

    // The second argument tells the controller where the view was opened from, which decides the
    // screen that closing it leads back to.
    void openPiece(const std::shared_ptr<UserEquipVO>& piece) {
        StrengthController::instance().ShowDiffView(piece, StrengthController::FromMainPage);
        untilIdle();
    }

    StrengthAdvanceVL& panel() { return find("advance").require<StrengthAdvanceVL>(); }
};

TEST_F(StrengthJourney, TheListShowsARolesPiecesOrTheUnwornOnesAndSellsOnlyTheseAtTheServersWord) {
    openList();
    EXPECT_THAT(texts("items_list/label_name"), testing::Contains("Knight's Sword"));
    EXPECT_FALSE(sees("items_list/btn_sell")) << "worn pieces are not for sale";

    tap("btn_player5");
    untilIdle();
    EXPECT_THAT(texts("items_list/label_name"), testing::Not(testing::Contains("Knight's Sword")));
    EXPECT_TRUE(sees("items_list/btn_sell"));
    EXPECT_EQ(StrengthModel::instance().playerIndex, StrengthVL::kUnwornTab);

    // A refusal keeps the piece; a break-down takes it away and says what it gave.
    const std::size_t count = store().userEquips.size();
    // The refusal is used up by the first request. The second attempt goes through, so two
    // requests are counted below while only one piece is gone.
    server().refuse("UserEquip.decomposeOneEquip", 212, "Not now.");
    tap("\"Salvage\"");
    tap("\"OK\"");
    untilIdle();
    // The refusal's dialog has to be closed before the list can be used again.
    tap("\"Close\"");
    EXPECT_EQ(store().userEquips.size(), count);

    tap("\"Salvage\"");
    tap("\"OK\"");
    untilIdle();
    EXPECT_EQ(posted("UserEquip.decomposeOneEquip"), 2u);
    EXPECT_EQ(store().userEquips.size(), count - 1);
    expectFloated("Salvaged!");

    // A piece that a hero holds is not for sale either.
    std::string held = "[";
    // Builds a JSON array of the pieces nobody wears: ids 7 and 9 give "[7,9,", and the last comma
    // then becomes the closing bracket. At least one such piece must be left, because the last
    // character is overwritten.
    for (const auto& piece : store().userEquips)
        if (!StrengthCheckUtil::isEquiped(*piece)) held += std::to_string(piece->id) + ",";
    held.back() = ']';
    // The roster comes from the server, so it is requested and awaited before its first hero is
    // taken.
    RoleMercenaryModel::instance().GetUserHeros();
    untilIdle();
    ASSERT_FALSE(RoleMercenaryModel::instance().userHeros.empty());
    // The roster outlasts this test, as it outlasts a reload.
    const auto hero = RoleMercenaryModel::instance().userHeros.begin()->second;
    // Kept so that the hero's own equipment can be put back once the check is done.
    const JsonData wearing = hero->equips;
    hero->equips = JsonMapper::ToObject(held);
    // The hero's equipment was changed behind the screen's back, so the check is run by hand to
    // have the list drawn anew.
    StrengthCheckUtil::instance().CheckAllStrength();
    untilIdle();
    EXPECT_FALSE(sees("items_list/btn_sell"));
    hero->equips = wearing;

    // The tab and the filter outlive the screen.
    tap("filter_8");
    StrengthController::instance().HideView();
    openList();
    EXPECT_EQ(StrengthModel::instance().playerIndex, StrengthVL::kUnwornTab);
    // The mark is still off on the reopened screen, so the tap made before HideView() was
    // remembered.
    EXPECT_FALSE(sees("filter_8/mark"));
    // The filter is a static of the view class, so what the tap left in it would otherwise carry
    // over into later tests.
    StrengthVL::filter.clear();
}

TEST_F(StrengthJourney, AChecksRedrawKeepsTheListWhereItWasAndTheChosenTabIsTheBrightOne) {
    openList();
    tap("btn_player5");
    untilIdle();
    UIList& list = find("items_list").require<UIList>();
    // A list that fits its window has no scroll position to lose, and the comparison below would
    // prove nothing.
    ASSERT_GT(list.count(), 6) << "a list long enough to scroll";
    list.setDragAmount({0, 0.5f});
    // Read back from the list, so that the later check compares with where it really landed and
    // not with the 0.5 asked for.
    const Vec2 scrolled = list.getDragAmount();
    StrengthCheckUtil::instance().CheckAllStrength();
    untilIdle();
    EXPECT_EQ(list.getDragAmount(), scrolled);

    // Looks the sprite up at each call, so it reads the tab as it is drawn now. White means
    // chosen: the first tab is tinted while the fifth is open and turns white once tapped.
    const auto tint = [&] { return findNamed(find("btn_player1"), "bg_type").require<Sprite>().color(); };
    EXPECT_NE(tint(), Color::white());
    tap("btn_player1");
    untilIdle();
    EXPECT_EQ(tint(), Color::white());
    EXPECT_EQ(list.getDragAmount(), Vec2{}) << "another tab starts at the top";
}

TEST_F(StrengthJourney, ThePiecesViewReturnsWhereItWasOpenedFromAndTheSourcesBringThePanelBack) {
    const auto weapon = worn(bodySlot::kWeapon);
    struct Case {
        int openType;
        const char* screen;
    };
    // Opened from the tasks, the view must lead back to the task screen. For open type 5 there is
    // no screen to expect, so only the closing is checked.
    for (const auto& [openType, screen] : {Case{StrengthController::FromTasks, "Task"}, Case{5, nullptr}}) {
        StrengthController::instance().ShowDiffView(weapon, openType);
        untilIdle();
        StrengthController::instance().HideDiffView(false);
        untilIdle();
        EXPECT_FALSE(sees("StrengthDiff")) << openType;
        if (screen) {
            EXPECT_TRUE(sees(screen)) << openType;
        }
    }

    // The result tells whether there is a panel to act on, not whether it is now visible: hiding
    // the open panel below returns true as well.
    EXPECT_FALSE(StrengthController::instance().SetDiffViewVisible(true)) << "no panel to bring back";
    AvatarPanelController::instance().showAvatarPanel();
    untilIdle();
    EXPECT_TRUE(StrengthController::instance().SetDiffViewVisible(false));
    EXPECT_FALSE(sees("AvatarChange"));
    EXPECT_TRUE(StrengthController::instance().SetDiffViewVisible(true));
    EXPECT_TRUE(sees("AvatarChange"));
}

TEST_F(StrengthJourney, APieceIsFedByTheQuickChoiceAndTheBarShowsWhatItGains) {
    const auto weapon = worn(bodySlot::kWeapon);
    openPiece(weapon);
    EXPECT_FALSE(sees("p_blue")) << "nothing is chosen yet";
    EXPECT_TRUE(sees("need_materials/not_enough(Clone)")) << "the slots are empty";

    // Nothing chosen: refused before anything is sent.
    tap("btn_jinjie");
    expectFloated("Choose some materials first.");
    EXPECT_EQ(posted("UserEquip.levelUpOneEquip"), 0u);

    tap("btn_quick_eat");
    untilIdle();
    // The quick choice takes as many pieces as the store holds of types 95701 and 95702 together.
    ASSERT_EQ(SelectStrength::selectDict.size(),
              piecesOf(kWeaponMaterial).size() + piecesOf(kWeaponMaterial + 1).size());
    for (const auto& [id, piece] : SelectStrength::selectDict)
        EXPECT_EQ(piece->config()->sex, 3) << "only materials are picked";
    EXPECT_TRUE(sees("p_blue"));

    // The reply names the level, so the 25 checked below is the server's figure and not one worked
    // out from the materials fed.
    answer("UserEquip.levelUpOneEquip", R"({"exp":100000,"level":25})");
    tap("btn_jinjie");
    untilIdle();
    const auto sent = server().received("UserEquip.levelUpOneEquip");
    // One request in all: the earlier tap, with nothing chosen, was turned down before it reached
    // the server.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.at(0).at("equipId"), std::to_string(weapon->id));
    EXPECT_TRUE(piecesOf(kWeaponMaterial).empty()) << "the pieces fed are gone";
    EXPECT_EQ(weapon->level, 25);
    // The chosen pieces no longer exist after the level-up, so none may stay selected for the next
    // one.
    EXPECT_TRUE(SelectStrength::selectDict.empty());
}

TEST_F(StrengthJourney, ABodyPartAdvancesOnceAndSwitchingPartsSkipsAnEmptyOne) {
    const auto weapon = worn(bodySlot::kWeapon);
    openPiece(weapon);
    // Both amounts are noted before the first attempt, so the later differences cover the refused
    // request and the accepted one together.
    const int charms = store().GetItemsCount(kWeaponCharm);
    const int coins = store().profile().coin;

    // The server's refusal changes nothing.
    server().refuse("Strength.evoloveOneRolePart", 212, "Not now.");
    tap("btn_advance");
    untilIdle();
    tap("\"Close\"");
    EXPECT_EQ(store().GetItemsCount(kWeaponCharm), charms);
    EXPECT_EQ(weapon->evolveLevel, 0);

    tap("btn_advance");
    untilIdle();
    const auto sent = server().received("Strength.evoloveOneRolePart");
    // The refused request is counted too, which makes the accepted one the second, at index 1.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.at(1).at("part"), std::to_string(kWeaponPart));
    EXPECT_EQ(store().GetItemsCount(kWeaponCharm), charms - 3) << "the charms are taken once, not twice";
    EXPECT_EQ(store().profile().coin, coins - 3000);
    EXPECT_EQ(weapon->evolveLevel, 1);
    EXPECT_THAT(store().mainRole().strength, HasSubstr("\"evolve\":1"));
    expectFloated("Advanced!");
    // The light behind the piece flared up, stays a moment and dies down again.
    const auto light = [&] { return findNamed(find("StrengthDiff"), "sprite_effect").require<Picture>().alpha(); };
    EXPECT_GT(light(), 0);
    wait(2);
    EXPECT_FLOAT_EQ(light(), 0);

    tap("part_1");
    EXPECT_EQ(panel().piece(), worn(bodySlot::kHair));
    // Id 0 empties the slot, so tapping its part must leave the panel on the hair it already
    // shows.
    store().mainRole().equipTop = 0;
    tap("part_2");
    EXPECT_EQ(panel().piece(), worn(bodySlot::kHair)) << "an empty part hands the panel nothing";
}

TEST_F(StrengthJourney, TheBadgesLightWhileAWornPieceCanAdvanceAndClearWhenNothingIsLeft) {
    openList();
    EXPECT_TRUE(sees("btn_player1/notice_icon"));
    EXPECT_TRUE(StrengthCheckUtil::instance().mainpage_state);

    // The materials are gathered first and removed afterwards, because removing them changes the
    // list that this loop walks.
    EquipList materials;
    for (const auto& piece : store().userEquips)
        if (piece->config()->sex == 3) materials.push_back(piece);
    store().delEquips(materials);
    // Runs the check over what is left, so that the badge on the tab, the role's state and the
    // main page's state can all go out.
    StrengthCheckUtil::instance().CheckAllStrength();
    untilIdle();
    EXPECT_FALSE(sees("btn_player1/notice_icon"));
    EXPECT_FALSE(store().mainRole().state);
    EXPECT_FALSE(StrengthCheckUtil::instance().mainpage_state);
}

TEST_F(StrengthJourney, ALevelUpUsesUpThePiecesSentNotThoseChosenSince) {
    const auto hair = worn(bodySlot::kHair);
    const EquipList materials = piecesOf(kHairMaterial);
    // Two are needed: the first is sent and the second is chosen while the request is under way.
    ASSERT_GE(materials.size(), 2u);
    const int experience = hair->exp;
    // The callback writes to this local through a reference, so the reply has to arrive before the
    // test returns.
    StrengthModel::Piece levelled;
    StrengthModel::instance().EquipLevelUp(hair->id, std::to_string(materials[0]->id),
                                           [&](const StrengthModel::Piece& piece) { levelled = piece; });
    // This happens between the sending and the reply. The reply must remove materials[0], whose id
    // was sent, and not whatever is selected by then. The selection is emptied all the same, while
    // materials[1] stays in the store.
    SelectStrength::selectDict.set(materials[1]->id, materials[1]);
    untilIdle();
    EXPECT_EQ(levelled, hair);
    EXPECT_EQ(hair->exp, experience + materials[0]->config()->exp);
    EXPECT_EQ(piecesOf(kHairMaterial).size(), materials.size() - 1);
    EXPECT_NE(std::ranges::find(store().userEquips, materials[1]), store().userEquips.end()) << "chosen after sending";
    EXPECT_TRUE(SelectStrength::selectDict.empty());
}

TEST_F(StrengthJourney, AnAdvanceOfAPieceTakesItsCharmsOnceAndTheMaterialItUsed) {
    constexpr int kHairCharm = 105, kCharms = 2;
    const auto hair = worn(bodySlot::kHair);
    const int charms = store().GetItemsCount(kHairCharm);
    const std::size_t materials = piecesOf(kHairMaterial).size();
    // The call names the charms but no material piece, and still one piece of kHairMaterial is
    // used up. Taking the charms twice would leave 4 fewer instead of 2.
    StrengthModel::instance().StrengthOneEquip(hair->id, 1, {{.id = kHairCharm, .count = kCharms}}, {});
    untilIdle();
    EXPECT_EQ(hair->evolveLevel, 1);
    EXPECT_EQ(store().GetItemsCount(kHairCharm), charms - kCharms);
    EXPECT_EQ(piecesOf(kHairMaterial).size(), materials - 1);
}

TEST_F(StrengthJourney, TheRulesThatPrepareAStrengthening) {
    // A copy, so that the type, level and experience set here do not touch the piece in the store.
    // It keeps the worn piece's id.
    auto piece = std::make_shared<UserEquipVO>(*worn(bodySlot::kHair));
    piece->equipType = kPlainHair;
    piece->level = 1;
    piece->exp = 0;
    // With the piece at experience 0, the amount fed is also its total, so it can be compared
    // directly with the threshold of level 2.
    const int second = tables().levelDic.at(2)->equipExp;
    EXPECT_EQ(StrengthModel::LevelReached(*piece, second), 1) << "exactly the threshold does not reach it";
    EXPECT_EQ(StrengthModel::LevelReached(*piece, second + 1), 2);

    // Coins first, then the player's level, then an empty choice.
    store().profile().coin = 10;
    // An amount of 11 against 10 coins is refused for the coins.
    EXPECT_EQ(StrengthModel::StrengthRefusal(*piece, 11), StrengthCheckUtil::STRENGTH_3());
    store().profile().coin = 100'000'000;
    // The coins now cover the 90,000,000, so this refusal comes from the next rule, the player's
    // level.
    EXPECT_EQ(StrengthModel::StrengthRefusal(*piece, 90'000'000), StrengthCheckUtil::STRENGTH_1());
    EXPECT_EQ(StrengthModel::StrengthRefusal(*piece, 0), StrengthCheckUtil::STRENGTH_2());
    EXPECT_EQ(StrengthModel::StrengthRefusal(*piece, 10), "");

    // An unworn material is never offered to itself, nor a worn piece.
    const auto material = piecesOf(kHairMaterial).at(0);
    for (const auto& spare : StrengthModel::SparePieces(*material)) {
        EXPECT_NE(spare->id, material->id);
        EXPECT_EQ(StrengthCheckUtil::isEquiped(*spare), nullptr);
    }
    // The worn hair can be fed from the store, so this list must not be empty, or front() would
    // have nothing to return.
    const EquipList spare = StrengthModel::SparePieces(*piece);
    ASSERT_FALSE(spare.empty());
    EXPECT_EQ(spare.front()->config()->sex, 3) << "materials first";

    // The icon's name joins a letter for the slot with the level, and level 0 has a name too.
    EXPECT_EQ(StrengthModel::GetBodyLevelIcon(bodySlot::kTop, 2), "bodyLv/k2");
    EXPECT_EQ(StrengthModel::GetBodyLevelIcon(bodySlot::kLow, 0), "bodyLv/x0");

    // The bar: nothing fed, and a feed that lifts it two levels.
    piece->exp = int(tables().levelDic.at(1)->equipExp);
    EquipExpBar bar = EquipExpBar::of(*piece, 0);
    EXPECT_FALSE(bar.blue);
    EXPECT_EQ(bar.progressText(), fmt::format("0/{}", second));
    // One point above the threshold of level 3 is enough to pass it, since a threshold must be
    // exceeded. The blue part then fills the whole bar and the green part is empty.
    bar = EquipExpBar::of(*piece, tables().levelDic.at(3)->equipExp + 1);
    EXPECT_EQ(bar.blue, 1.f);
    EXPECT_EQ(bar.green, 0.f);
}

}  // namespace
}  // namespace velmora
