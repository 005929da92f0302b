/*
 * Plays the screens that roll a piece's attributes anew and that pass them on from a donor. A roll
 * goes from the list to the page, is paid for on request, and its result waits in _reset_vo; the
 * piece's own record changes once the save is answered. The pieces are the store's shared records,
 * so a test copies the text or count it wants to compare before it taps. List indexes are worked
 * out from ResetEquipView::candidates, so an index means the same piece only when the panel shows
 * the slot asked for there.
 */
#include <fmt/format.h>

#include <algorithm>

#include "crafting/ReadyInheritView.h"
#include "crafting/ReadyResetView.h"
#include "crafting/ResetEquipController.h"
#include "crafting/ResetEquipModel.h"
#include "crafting/ResetEquipView.h"
#include "equipment/EquipStrengthenController.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/UserModel.h"
#include "screen/list/UIList.h"
#include "support/Journey.h"

namespace velmora {
namespace {

// Stones pay for a roll and a seal for an inheritance.
constexpr int kSeal = 58, kStone = 48;

/// An attribute entry, whose value may come back as a whole number.
auto sameLine(const JsonData& line) {
    // The entry is captured by value, since the predicate outlives the argument. Values are
    // compared as doubles, so 12 and 12.0 are the same line.
    return [line](const JsonData& entry) {
        return entry["id"].toInt() == line["id"].toInt() && entry["v"].toDouble() == line["v"].toDouble();
    };
}

class Reroll : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
    }

    void openList() {
        tap("btn_xilian");
        until("ResetEquip/btn_equipTop");
    }

    /// The listed piece with the most random lines.
    int richestCell() {
        // The index counts through every slot's pieces, so it fits the panel while that lists all
        // slots. Among equals the first wins.
        const EquipList pieces = ResetEquipView::candidates(ResetEquipView::kAllSlots);
        const auto best = std::ranges::max_element(pieces, {}, [](const auto& p) { return p->getRandomAtts().size(); });
        return int(best - pieces.begin());
    }

    void tapListed(std::string_view list, int index) {
        auto& view = find(list).require<UIList>();
        // Bring the item into view first: the list is short enough to scroll straight to it.
        const std::vector<ResetListRender*> cells = view.cells<ResetListRender>();
        // A cell is chosen by the datum it shows and not by its place among the cells. Without
        // such a cell the test is marked as failed and nothing is tapped.
        for (ResetListRender* cell : cells)
            if (cell->data() == view.data()->at(index)) return tap(cell->object().worldPosition().xy());
        FAIL() << "item " << index << " is not in view";
    }

    ReadyResetView& page() { return *find("ReadyReset").getInChildren<ReadyResetView>(); }
    int held(int item) const { return UserModel::instance().GetItemsCount(item); }
    UserModel& store = UserModel::instance();
};

TEST_F(Reroll, ALockedLineSurvivesTheRollWhichIsShownBesideAndKeptOnlyWhenSaved) {
    openList();
    // Every slot, so that the richest piece is in the list.
    ResetEquipController::instance().RefreshView(ResetEquipView::kAllSlots);
    const int index = richestCell();
    const auto piece = ResetEquipView::candidates(ResetEquipView::kAllSlots).at(std::size_t(index));
    // One line gets locked below, so a second is needed for the roll to change.
    ASSERT_GE(piece->getRandomAtts().size(), 2u);
    EXPECT_EQ(text("ResetEquip/label_pick"), lan("UI_reset_pick"));
    tapListed("EquipPanel", index);
    EXPECT_FALSE(sees("ResetEquip/label_pick"));
    tap("btn_reset2");
    until("ReadyReset/Grid_a");
    EXPECT_FALSE(sees("ReadyReset/Grid_b"));

    tap("Grid_a/row0/Label_currentInfoDes");
    EXPECT_EQ(page().lockCount(), 1);
    // A roll costs 2 stones with no lock and 4 with one.
    EXPECT_EQ(page().cost(), 2 * 2) << "two steps of two stones";
    // Kept as a copy of the text, because piece is the store's own record and the save rewrites it
    // in place.
    const std::string before = piece->randomAtt;

    // The refused roll comes first, so the later checks also show that the lock and the cost
    // outlive it.
    server().refuse("UserEquip.resetEquipAtt", 112, "Not now.");
    tap("ReadyReset/btn_reset2");
    untilIdle();
    tap("MessageBox1/btn_ok");
    EXPECT_FALSE(sees("ReadyReset/Grid_b")) << "a refusal shows nothing rolled";

    const int stones = held(kStone);
    tap("ReadyReset/btn_reset2");
    untilIdle();
    const auto sent = server().received("UserEquip.resetEquipAtt").back();
    EXPECT_EQ(sent.at("equipId"), std::to_string(piece->id));
    EXPECT_EQ(sent.at("itemOrRmb"), "1");
    const JsonData locks = JsonMapper::ToObject(sent.at("lockAtts"));
    ASSERT_EQ(locks.Count(), 1);
    const JsonData locked = locks[0];
    const JsonData heldBefore = JsonMapper::ToObject(before);
    EXPECT_TRUE(std::ranges::any_of(heldBefore.elements(), sameLine(locked)))
        << "the lock is sent as the piece holds it";
    EXPECT_EQ(held(kStone), stones - 4);
    EXPECT_TRUE(sees("ReadyReset/Grid_b"));
    EXPECT_EQ(piece->randomAtt, before) << "nothing is kept until it is saved";
    // The result sits in _reset_vo until it is saved, and the locked line must be in it with its
    // value unchanged.
    const JsonData rolled = JsonMapper::ToObject(page()._reset_vo->randomAtt);
    EXPECT_TRUE(std::ranges::any_of(rolled.elements(), sameLine(locked)));

    tap("btn_saveReset");
    untilIdle();
    EXPECT_EQ(server().received("UserEquip.saveEquipAtt").back().at("baseOrRandom"), "2");
    EXPECT_EQ(piece->randomAtt, page()._reset_vo->randomAtt) << "the store's own record changes";
    // A save ends the round: the locks go together with the second column.
    EXPECT_EQ(page().lockCount(), 0);
    EXPECT_FALSE(sees("ReadyReset/Grid_b"));

    // The list's way back leads to the town.
    tap("ReadyReset/btn_close");
    tap("ResetEquip/btn_return");
    until("btn_xilian");
}

TEST_F(Reroll, TheListsWayBackTakesTheOpenPageWithIt) {
    openList();
    tapListed("EquipPanel", richestCell());
    tap("btn_reset2");
    until("ReadyReset/btn_close");
    tap("ResetEquip/btn_return");
    until("btn_xilian");
    EXPECT_FALSE(sees("ReadyReset")) << "a page left behind the town comes out when the town next goes";
}

TEST_F(Reroll, TheBaseListIsRolledAndKeptAsItself) {
    openList();
    ResetEquipController::instance().RefreshView(ResetEquipView::kAllSlots);
    const EquipList pieces = ResetEquipView::candidates(ResetEquipView::kAllSlots);
    // Weapons re-roll only their random lines.
    const auto found = std::ranges::find_if(
        pieces, [](const auto& piece) { return piece->config()->type != 7 && !piece->getBaseAtts().empty(); });
    ASSERT_NE(found, pieces.end());
    const auto piece = *found;
    // Both lists are copied, the base one to compare the roll with and the random one to show that
    // it is left alone.
    const std::string random = piece->randomAtt, base = piece->baseAtt;
    tapListed("EquipPanel", int(found - pieces.begin()));
    tap("btn_reset1");
    until("ReadyReset/Grid_a");
    // The choice of list: either toggle picks its list, and either button closes the choice.
    tap("ReadyReset/btn_select");
    until("ReadyReset/Select/btn_ok");
    // The toggles act at once, and the last one touched, the base list, is what the next request
    // names as baseOrRandom 1.
    tap("ReadyReset/tog_random");
    EXPECT_EQ(page().baseOrRandom, ResetEquipModel::kRandom);
    tap("ReadyReset/tog_base");
    EXPECT_EQ(page().baseOrRandom, ResetEquipModel::kBase);
    EXPECT_NE(text("ReadyReset/Select/Label_count"), "");
    tap("ReadyReset/Select/btn_ok");
    untilGone("ReadyReset/Select");
    tap("ReadyReset/btn_reset2");
    untilIdle();
    EXPECT_EQ(server().received("UserEquip.resetEquipAtt").back().at("baseOrRandom"), "1");
    const JsonData rolled = JsonMapper::ToObject(page()._reset_vo->baseAtt);
    const JsonData before = JsonMapper::ToObject(base);
    ASSERT_EQ(rolled.Count(), before.Count()) << "a base roll keeps its lines' kinds";
    for (int line = 0; line < rolled.Count(); ++line)
        EXPECT_EQ(rolled[line]["id"].toInt(), before[line]["id"].toInt());

    tap("btn_saveReset");
    untilIdle();
    EXPECT_EQ(server().received("UserEquip.saveEquipAtt").back().at("baseOrRandom"), "1");
    EXPECT_EQ(piece->baseAtt, page()._reset_vo->baseAtt);
    EXPECT_EQ(piece->randomAtt, random) << "the random list stays as it was";
    int kept = 0;
    // The saved piece holds baseAtt as text inside JSON, so it is parsed a second time; comparing
    // both sides written out again makes spacing irrelevant.
    const JsonData onServer = JsonMapper::ToObject(server().saved("equips"));
    for (const JsonData& stored : onServer.elements())
        if (stored["id"].toInt() == piece->id) {
            ++kept;
            EXPECT_EQ(JsonMapper::ToObject(stored["baseAtt"].toText()).ToJson(), rolled.ToJson())
                << "the server keeps it";
        }
    // Without this count the loop would pass even if the server had no such piece.
    EXPECT_EQ(kept, 1);
}

TEST_F(Reroll, APiecesLocksThatTheNextPieceLacksAreDropped) {
    const UserRoleVO& leader = store.mainRole();
    const auto pieceOf = [&](int id) { return *std::ranges::find(store.userEquips, id, &UserEquipVO::id); };
    const auto weapon = pieceOf(leader.equipWeapon);
    EquipStrengthenController::instance().ShowView(weapon, EquipStrengthenController::kAvatarPanel,
                                                   PieceOwner::theMainCharacter());
    step(2);
    tap("toggle_reset");
    until("ReadyReset/Grid_a");
    EXPECT_FALSE(sees("ReadyReset/btn_close")) << "the tab is the page's way out";
    // Two locks that must go for different reasons: the first name fits no piece, and the second
    // belongs to the weapon but not to the helm that btn_next brings.
    page().lock_dict["noSuchAttribute"] = 1;
    page().lock_dict[weapon->getRandomAtts().front().fileName] = 1;
    tap("btn_next");
    step(2);
    EXPECT_EQ(page()._source_vo->id, leader.equipHair);
    EXPECT_EQ(page().lockCount(), 0) << "neither lock fits the helm";
    EXPECT_EQ(page().cost(), 2);
    tap("toggle_strengthen");
    step(2);
    EXPECT_FALSE(sees("ReadyReset"));
}

TEST_F(Reroll, TheMaterialCountsFlashWhereTheyChanged) {
    openList();
    ResetEquipController::instance().ShowResetItemView();
    step(1);
    // The render's own count and sparkle, not those of the icon inside it.
    const auto part = [&](int item, std::string_view name) -> SceneObject& {
        return *find(fmt::format("Render_{}", item)).find(name);
    };
    const std::string seals = part(kSeal, "Label").require<Label>().text();
    // Emptied in the store itself with no reply behind it, so UpdateResetItem is what brings the
    // change to the screen.
    for (const auto& stack : store.userItems)
        if (stack->itemType == kStone) stack->num = 0;
    ResetEquipController::instance().UpdateResetItem();
    EXPECT_EQ(part(kStone, "Label").require<Label>().text(), "0");
    EXPECT_TRUE(find("Render_48").require<TweenAlpha>().isEnabled());
    EXPECT_FALSE(part(kStone, "Sprite").isActive()) << "none left";
    EXPECT_EQ(part(kSeal, "Label").require<Label>().text(), seals);
    EXPECT_FALSE(find("Render_58").require<TweenAlpha>().isEnabled()) << "an unchanged count stays still";
}

TEST_F(Reroll, TheDonorGivesItsAttributesAndVanishes) {
    store.mainRole().level = 60;
    openList();
    tap("btn_equipTop");
    tapListed("EquipPanel", 0);
    // Slot 5 is what btn_equipTop lists, so its first candidate is the piece tapped at index 0.
    const auto receiving = ResetEquipView::candidates(5).front();
    tap("btn_inherit");
    until("ReadyInherit/btn_saveInherit");
    // With no donor chosen yet, saving answers with a message and the page stays open for the
    // choice.
    tap("btn_saveInherit");
    expectFloated("Choose a donor");

    tap("btn_addNeed");
    until("ResetSelectedMaterial/btn_onSelected");
    tapListed("ResetSelectedMaterial/EquipPanel", 0);
    tap("btn_onSelected");
    untilGone("ResetSelectedMaterial");
    const auto& chosen = find("ReadyInherit").getInChildren<ReadyInheritView>()->_reset_vo;
    ASSERT_TRUE(chosen);
    // The id and the text are copied because the donor leaves the store once the reply comes.
    const int from = chosen->id;
    const std::string given = chosen->randomAtt;
    const int seals = held(kSeal);
    tap("btn_saveInherit");
    untilIdle();
    const auto sent = server().received("UserEquip.inheritAtta").back();
    EXPECT_EQ(sent.at("equipId"), std::to_string(receiving->id));
    EXPECT_EQ(sent.at("fromId"), std::to_string(from));
    EXPECT_EQ(std::ranges::count(store.userEquips, from, &UserEquipVO::id), 0) << "the donor is used up";
    EXPECT_EQ(receiving->randomAtt, given);
    EXPECT_EQ(held(kSeal), seals - 1);
    // The label is the wording up to its numbers, then the 1 seal needed over the seals left.
    EXPECT_EQ(text("Label_consume"),
              ReadyInheritView::prefixOf(lan("UI_equip_reset_1")) + "1/" + std::to_string(seals - 1));
}

TEST_F(Reroll, AnInheritanceReplyWithoutTheAttributesLeavesBothPieces) {
    // The receiving piece's attributes were blanked, and the donor was gone.
    store.mainRole().level = 60;
    openList();
    tap("btn_equipTop");
    tapListed("EquipPanel", 0);
    const auto receiving = ResetEquipView::candidates(5).front();
    const std::string before = receiving->randomAtt;
    tap("btn_inherit");
    until("ReadyInherit/btn_saveInherit");
    tap("btn_addNeed");
    until("ResetSelectedMaterial/btn_onSelected");
    tapListed("ResetSelectedMaterial/EquipPanel", 0);
    tap("btn_onSelected");
    untilGone("ResetSelectedMaterial");
    const int from = find("ReadyInherit").getInChildren<ReadyInheritView>()->_reset_vo->id;
    // This reply carries an empty base list and no random one. The client has to check it before
    // it writes to the receiving piece or removes the donor. The doubled braces are fmt's way to
    // write single ones.
    server().replace(
        "UserEquip.inheritAtta",
        fmt::format(R"({{"code":11,"message":"","currentTime":{},"data":{{"baseAtt":"[]"}}}})", server().time()));
    tap("btn_saveInherit");
    untilIdle();
    expectLogged("The reply holds no attributes that passed on");
    EXPECT_EQ(receiving->randomAtt, before);
    EXPECT_EQ(std::ranges::count(store.userEquips, from, &UserEquipVO::id), 1);
}

TEST(InheritancePrefix, FifteenTextUnitsOrTheWholeOfAShorterText) {
    // The wording up to the colon is 14 characters and the space after it the fifteenth, so the
    // cut falls just before {0}.
    EXPECT_EQ(ReadyInheritView::prefixOf("Material cost: {0}/{1}"), "Material cost: ");
    // These 15 characters take 45 bytes in UTF-8; a cut counted in bytes would stop after the
    // fifth.
    EXPECT_EQ(ReadyInheritView::prefixOf("所需材料的数量与当前拥有数量：{0}/{1}"), "所需材料的数量与当前拥有数量：");
    EXPECT_EQ(ReadyInheritView::prefixOf("短"), "短");
    EXPECT_EQ(ReadyInheritView::prefixOf(""), "");
}

}  // namespace
}  // namespace velmora
