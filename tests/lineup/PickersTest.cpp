/*
 * Tests the small windows in which the player picks one thing: a piece of equipment, a skill book,
 * an element, a hero or materials for strengthening. Each test opens a window with its candidates,
 * taps a cell and confirms. It then checks where the answer went, which is a server request, a
 * field of a controller, or a callback. Some windows also keep or drop their choice depending on
 * how they are closed.
 */
#include "common/figures/ChangeSkin.h"
#include "common/figures/RoleCreate.h"
#include "equipment/EquipStrengthenController.h"
#include "equipment/EquipsFilter.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/EconomyRows.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/config/rows/ItemRows.h"
#include "lineup/pickers/SelectEquip.h"
#include "lineup/pickers/SelectOne.h"
#include "lineup/pickers/SelectOneHeroVL.h"
#include "lineup/pickers/SelectStrength.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

class PickerJourney : public VeteranJourney {
protected:
    // The heroes are fetched before a test starts, because tests take them from the roster by
    // number.
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        RoleMercenaryModel::instance().GetUserHeros();
        untilIdle();
    }

    static UserModel& player() { return UserModel::instance(); }
    static EquipList piecesFor(int slot) { return EquipsFilter::FilterEquipsByType(player().userEquips, slot); }
    // For answers that go to the server: it waits until the reply has been applied. Windows that
    // hand their choice back locally are answered with a plain tap.
    void answer(std::string_view button) {
        tap(button);
        untilIdle();
    }

    int calls = 0;
    const Callback counted = [this] { ++calls; };
};

TEST_F(PickerJourney, WearingAPieceChangesThePowerAndTheFigureAndTakingItOffEmptiesTheSlot) {
    // The role is a reference and follows what the server's replies change, while the pieces and
    // the power below are copies from before.
    const UserRoleVO& role = player().mainRole();
    const EquipList tops = piecesFor(bodySlot::kTop);
    const int power = role.score;
    // Builds a new figure on each call, so it shows what is worn at that moment.
    const auto topOnTheFigure = [&] {
        return RoleCreate::createRole(role, player().userEquips, nullptr).require<ChangeSkin>().w_equip_top.resource;
    };
    SelectEquip::ShowView(role.getEquip(role.equipTop), tops, SelectEquip::Mode::MainCharacter);
    answer("btn_select");
    EXPECT_TRUE(server().received("UserRole.changeEquip").empty()) << "it is worn already";

    tap("SelectEquips/render[0]");
    answer("btn_select");
    EXPECT_EQ(role.equipTop, tops[0]->id);
    EXPECT_NE(role.score, power);
    EXPECT_TRUE(sees("render[0]/sprite_equiped"));
    const auto worn = topOnTheFigure();
    ASSERT_TRUE(worn);

    answer("btn_discharge");
    // An empty slot is stored as piece number 0.
    EXPECT_EQ(role.equipTop, 0);
    EXPECT_NE(topOnTheFigure(), worn);
    EXPECT_FALSE(sees("sprite_equiped"));
}

TEST_F(PickerJourney, AResonanceMaterialIsHandedBack) {
    const EquipList weapons = piecesFor(bodySlot::kWeapon);
    SelectEquip::ShowView(nullptr, weapons, SelectEquip::Mode::ResonanceMaterial);
    EXPECT_FALSE(sees("btn_discharge"));
    tap("SelectEquips/render[1]");
    tap("btn_select");
    // No request is involved: the picked piece's id is left in the strengthening controller.
    EXPECT_EQ(EquipStrengthenController::instance().selectEquipId, weapons[1]->id);
    untilGone("SelectEquips");
}

TEST_F(PickerJourney, AHeroStudiesFromThePickedBook) {
    RoleMercenaryModel::instance().currSelected = tables().heroDic.at(1002);
    const int tomes = player().GetItemsCount(162);
    SelectOne::ShowView(SelectOne::Purpose::HeroSkill, counted);
    tap("cell2/item");
    tap(Vec2{-500, -300});  // Puts the tooltip away.
    answer("btn_select");
    // Cells are counted from zero, so cell2 is the third book, sent as item type 3. One book is
    // used up and the callback runs once.
    EXPECT_EQ(server().received("UserHero.levelupOneSkill").back().at("useItemType"), "3");
    EXPECT_EQ(player().GetItemsCount(162), tomes - 1);
    EXPECT_EQ(calls, 1);
    untilGone("SelectOne");
}

TEST_F(PickerJourney, TheElementChangesForDiamonds) {
    SelectOne::ShowView(SelectOne::Purpose::Element, counted);
    tap("cell3/item");
    answer("btn_select");
    EXPECT_EQ(player().mainRole().atkType, 6);
    EXPECT_EQ(text("SelectOne/label_rmb"), "4900/100");
    EXPECT_EQ(calls, 1);
}

TEST_F(PickerJourney, TheHeroPickerAnswersOnce) {
    const RoleMercenaryModel& roster = RoleMercenaryModel::instance();
    std::vector<int> answers;
    // Two pickers lie on top of each other. The upper one is confirmed without a choice and
    // answers 0. In the lower one the second tap replaces the first, so it answers 1002.
    for (int opened = 0; opened < 2; ++opened)
        SelectOneHeroVL::showSelectOneHero([&](int type) { answers.push_back(type); },
                                           {roster.hero(1001), roster.hero(1002)}, "Who?", "Pick one.");
    tap("btn_select");
    tap("Grid/render[0]/image");
    tap("Grid/render[1]/image");
    EXPECT_EQ(count("sprite_s"), 1);
    tap("btn_select");
    EXPECT_EQ(answers, (std::vector{0, 1002}));
}

TEST_F(PickerJourney, MaterialsPreviewTheirExperienceAndAreKeptOnlyWhenConfirmed) {
    // Works on a copy, so that resetting level and experience does not touch the weapon the player
    // wears.
    const auto weapon = player().mainRole().getEquip(player().mainRole().equipWeapon)->copy();
    weapon->level = 1;
    weapon->exp = 0;
    const auto material =
        *std::ranges::find_if(player().userEquips, [](const auto& piece) { return piece->config()->isForHeroes(); });
    // The weapon itself is among the offered pieces, yet the grid shows nine cells, so it is not
    // offered as its own material. The copies get ids 1 to 9 because they would otherwise share
    // one.
    EquipList offered{weapon};
    for (int id = 1; id <= 9; ++id)
        offered.emplace_back(material->copy())->id = id;

    SelectStrength::ShowView(weapon, offered, counted);
    step(2);
    EXPECT_EQ(count("Grid/ItemPrefab_render"), 9);
    EXPECT_FALSE(sees("p_blue"));
    for (int cell = 0; cell < 9; ++cell)
        tap(fmt::format("Grid/ItemPrefab_render[{}]", cell));
    // Nine cells are tapped, but the experience stops at kMaxMaterials pieces.
    const int experience = SelectStrength::kMaxMaterials * material->config()->exp;
    EXPECT_TRUE(text("label_p").starts_with(fmt::format("{}/", experience))) << text("label_p");
    EXPECT_NE(text("label_b"), text("label_a"));
    tap("btn_select");

    SelectStrength::ShowView(weapon, offered, counted);
    tap("Grid/ItemPrefab_render[0]");
    // The reopened window still has the confirmed materials selected, and tapping the first takes
    // it out, leaving seven. Closing without confirming discards that, so the total stays the full
    // one and the callback has run once.
    EXPECT_EQ(count("Grid/sprite_selected"), 7);
    tap("SelectStrength/btn_close");
    EXPECT_EQ(SelectStrength::GetAddExp(), experience);
    EXPECT_EQ(calls, 1);
}

}  // namespace

}  // namespace velmora
