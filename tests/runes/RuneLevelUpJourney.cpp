/*
 * Raises, recasts and enchants runes in the level-up dialog, and compares the dialog's text with
 * the model and with the requests posted. A test picks a free rune, sets it as the current one and
 * opens the dialog on it. The rune is then looked up by id for each check, because a reply may
 * change or replace the model's entry. Recasting goes in two steps, a paid roll that is only
 * proposed and a separate save. Refusals are set just before a tap, so the same tap can be tried
 * again afterwards.
 */
#include "foundation/text/Lan.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Widget.h"
#include "player/FreeRunes.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "runes/DialogRuneLvUp.h"
#include "runes/RuneController.h"
#include "support/Journey.h"

namespace velmora {
namespace {

/// What the recast column shows where nothing has been rolled.
constexpr const char* kNoProposal = "?";

// Takes spaces off the front alone: "  ?" becomes "?", and text of nothing but spaces becomes
// empty.
std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

class RuneLevelUpJourney : public VeteranJourney {
protected:
    /// A rune that nobody wears, of that level.
    std::shared_ptr<RuneVO> freeRune(int level) {
        for (const auto& rune : model().myRune)
            if (rune->l == level && !IsSomeBodyEquiped(rune.get())) return rune;
        // Records the failure but lets the test run on, so callers stop on the null result with
        // their own ASSERT_TRUE.
        ADD_FAILURE() << "the veteran has no free rune at +" << level;
        return nullptr;
    }

    void openOn(int id) {
        // The dialog takes its rune from the model, so the id has to be set before it is shown.
        model()._cur_Rune_Id = id;
        RuneController::instance().ShowRuneLvUp();
        untilIdle();
    }

    RuneModel& model() { return RuneModel::instance(); }
    int coins() { return UserModel::instance().profile().coin; }
};

TEST_F(RuneLevelUpJourney, AnAutoRunGoesOnThroughAFailedRollAndEndsWithTheComparison) {
    logIn();
    const auto rune = freeRune(0);
    ASSERT_TRUE(rune);
    const int id = rune->i;
    // Compared by order alone at the end, so the test does not depend on the price of an attempt.
    const int before = coins();
    openOn(id);
    EXPECT_EQ(text("Con_Strength/label_rune_name"), rune->fullName());

    tap("Con_Strength/btn_b");
    EXPECT_TRUE(RuneController::instance().strengthDialog());
    EXPECT_EQ(text("Con_ChooseLv/Grid/target_0/Label"), "+3");
    EXPECT_TRUE(sees("target_0/selected")) << "the first target above +0";
    tap("Con_ChooseLv/btn_a");
    // Appears by itself once the run has reached +3, several attempts later, hence the longer
    // limit.
    until("Con_StrengthRes", 30);

    // +0 and +1 take one attempt each; +2 misses once first.
    EXPECT_EQ(posted("UserRunes.strengthRunes"), 4u);
    // One attempt from +0, one from +1 and two from +2 make four requests for three levels.
    EXPECT_EQ(model().rune(id)->l, 3);
    EXPECT_LT(coins(), before);
    EXPECT_NE(text("Rune_Before/Grid/line_1"), text("Rune_After/Grid/line_1")) << "the main trait grew";
    EXPECT_TRUE(sees("Con_Strength/btn_a")) << "the run is over";

    tap("Con_StrengthRes/btn_a");
    EXPECT_FALSE(RuneController::instance().strengthDialog());
    tap("btn_close");
    EXPECT_FALSE(DialogRuneLvUp::instance());
}

TEST_F(RuneLevelUpJourney, TheTraitThatTheDialogAnnouncesComesWithTheThirdLevel) {
    logIn();
    // A fresh rune at +2 without extra traits.
    model().AddRunes(1, 2, 1, 1, 3, 0, 0);
    untilIdle();
    // The list is fetched again so that the new rune can be taken from its end; the checks of
    // level and traits confirm that it is the right one.
    model().GetUserRunes();
    untilIdle();
    const auto made = model().myRune.back();
    ASSERT_EQ(made->l, 2);
    ASSERT_EQ(made->e.Count(), 0);
    const int id = made->i;
    openOn(id);
    EXPECT_NE(text("Con_Strength/Grid/row_3/label_att").find(lan("UI_runes_38")), std::string::npos);

    // +2 misses once before it succeeds.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("Con_Strength/btn_a");
        // An attempt is over when IsLvUp drops. Tapping again before that would not count as a
        // second attempt of its own.
        until([&] { return !DialogRuneLvUp::instance()->IsLvUp; }, 5);
    }
    ASSERT_EQ(model().rune(id)->l, 3);
    EXPECT_EQ(model().rune(id)->e.Count(), 1) << "+3 brings the first extra trait";
    EXPECT_EQ(text("Con_Strength/Grid/row_3/label_att").find(lan("UI_runes_38")), std::string::npos)
        << "the row shows the trait instead of announcing it";
}

TEST_F(RuneLevelUpJourney, ASingleAttemptAfterTheRecastTabOpensNoComparison) {
    logIn();
    const auto rune = freeRune(0);
    ASSERT_TRUE(rune);
    openOn(rune->i);
    // Visiting the other tab and returning must not leave anything behind that makes a single
    // attempt look like a finished run.
    tap("tog_bath");
    tap("tog_strength");
    tap("Con_Strength/btn_a");
    until([&] { return !DialogRuneLvUp::instance()->IsLvUp; }, 5);
    EXPECT_EQ(model().rune(rune->i)->l, 1);
    EXPECT_FALSE(RuneController::instance().strengthDialog());
}

TEST_F(RuneLevelUpJourney, StrengtheningWithoutTheDialogCallsBackAtOnce) {
    logIn();
    const auto rune = freeRune(0);
    ASSERT_TRUE(rune);
    // Empty until the callback runs, so the comparison with true fails both when it is not called
    // and when it reports a failure.
    std::optional<bool> outcome;
    model().StrengthRunes(rune->i, [&](bool success) { outcome = success; });
    untilIdle();
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(model().rune(rune->i)->l, 1);
}

TEST_F(RuneLevelUpJourney, ARecastIsKeptOnlyOnceTheServerHasSavedIt) {
    logIn();
    const auto rune = freeRune(DialogRuneLvUp::kCraftLevel);
    ASSERT_TRUE(rune);
    const int id = rune->i;
    // The traits as text: one comparison then covers every value in them.
    const std::string extras = rune->e.ToJson();
    openOn(id);
    tap("tog_bath");
    EXPECT_EQ(trimmed(text("Con_RuneAfter/Grid/line_3")), kNoProposal);
    // Nothing has been rolled, so the dialog answers this itself and no save is posted.
    tap("Con_RuneAfter/btn_a");
    expectFloated("There is nothing to keep.");
    EXPECT_EQ(posted("UserRunes.saverecastRune"), 0u);

    const int before = coins();
    // A refused roll must cost nothing and leave the question mark in place.
    server().refuse("UserRunes.recastRune", 1, "Not now.");
    tap("Con_RuneBefore/btn_a");
    tap("\"Close\"");
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(trimmed(text("Con_RuneAfter/Grid/line_3")), kNoProposal);

    tap("Con_RuneBefore/btn_a");
    untilIdle();
    // The refused roll is counted as well, but the 1000 coins are paid for the successful one
    // alone.
    EXPECT_EQ(posted("UserRunes.recastRune"), 2u);
    EXPECT_EQ(coins(), before - 1000);
    const std::string proposed = text("Con_RuneAfter/Grid/line_3");
    EXPECT_NE(trimmed(proposed), kNoProposal);
    EXPECT_EQ(model().rune(id)->e.ToJson(), extras) << "a roll is only a proposal";

    // The save fails once here. The proposal has to outlive that, since the player has already
    // paid for it.
    server().refuse("UserRunes.saverecastRune", 1, "Not now.");
    tap("Con_RuneAfter/btn_a");
    tap("\"Close\"");
    EXPECT_EQ(model().rune(id)->e.ToJson(), extras);
    EXPECT_EQ(text("Con_RuneAfter/Grid/line_3"), proposed) << "the paid roll is still there";

    tap("Con_RuneAfter/btn_a");
    untilIdle();
    EXPECT_EQ(posted("UserRunes.saverecastRune"), 2u);
    EXPECT_NE(model().rune(id)->e.ToJson(), extras);
    // After the save the proposed line stands in the column of current traits, and the other
    // column is empty again.
    EXPECT_EQ(text("Con_RuneBefore/Grid/line_3"), proposed);
    EXPECT_EQ(trimmed(text("Con_RuneAfter/Grid/line_3")), kNoProposal);
    // The proposal is used up, so the count stays at the refused save and the successful one.
    tap("Con_RuneAfter/btn_a");
    EXPECT_EQ(posted("UserRunes.saverecastRune"), 2u);
}

TEST_F(RuneLevelUpJourney, AnExtraTraitGrowsAndIsChangedWithStones) {
    logIn();
    const auto rune = freeRune(DialogRuneLvUp::kCraftLevel);
    ASSERT_TRUE(rune);
    const int id = rune->i;
    // The trait as it was, kept for comparing its id "a" and its value "v" after each step.
    const JsonData first = rune->e[0];
    openOn(id);
    tap("tog_enchant");
    // Tapped before any choice on purpose; row 3, the first extra trait, is chosen afterwards.
    tap("Con_Rune/btn_a");
    expectFloated("Choose a trait to grow.");
    EXPECT_FALSE(sees("row_1/btn")) << "the main trait cannot be enchanted";
    tap("row_3/btn");
    const int stones = std::stoi(text("stone_77/Label_Num"));
    tap("stone_77/bg");
    EXPECT_TRUE(sees("Con_tip"));
    // The tip gives the growth as a range, from one value to another.
    EXPECT_THAT(text("Con_tip/Label_attrib"), testing::HasSubstr("~"));

    server().refuse("UserRunes.enchantingRune", 1, "Not now.");
    tap("Con_Rune/btn_a");
    tap("\"Close\"");
    EXPECT_EQ(model().rune(id)->e[0].ToJson(), first.ToJson());
    EXPECT_TRUE(sees("row_3/select")) << "the choices stay";

    tap("Con_Rune/btn_a");
    untilIdle();
    const auto sent = server().received("UserRunes.enchantingRune");
    ASSERT_EQ(sent.size(), 2u);
    // The trait is named by its id from "a", not by its row.
    EXPECT_EQ(sent.back().at("attrid"), std::to_string(first["a"].toInt()));
    const JsonData grown = model().rune(id)->e[0];
    // The former value moves to "b" while "v" takes the grown one, so the growth is the difference
    // between the two.
    EXPECT_EQ(grown["b"].toDouble(), first["v"].toDouble()) << "the base is kept";
    EXPECT_GT(grown["v"].toDouble(), first["v"].toDouble());
    // Two requests were sent but one stone is gone, as the refused one used none.
    EXPECT_EQ(text("stone_77/Label_Num"), std::to_string(stones - 1));

    // No row is tapped on this tab: the trait chosen for growing stays chosen for the change.
    tap("tog_change");
    const SceneObject& line = find("row_3/label_att");
    // A line at x = 20 that is 100 wide would put the mark at 20 + 100 + 15 = 135, so it moves
    // with the length of the text.
    EXPECT_EQ(find("row_3/then").localPosition().x, line.localPosition().x + line.require<Widget>().width() + 15)
        << "the mark of the trait to be changed stands after its line";
    tap("stone_78/bg");
    tap("Con_Stone/btn_a");
    untilIdle();
    EXPECT_EQ(posted("UserRunes.changeSecondAttrRune"), 1u);
    // Growing kept the id, so a different one can come only from this change.
    EXPECT_NE(model().rune(id)->e[0]["a"].toInt(), first["a"].toInt());
}

}  // namespace
}  // namespace velmora
