/*
 * Draws and combines runes on the two pages of one screen, and compares the requests sent with the
 * rune list and the labels afterwards. ShowCombine opens the screen at either page, with or
 * without a rune already chosen. The draws depend on each other, because a draw at one rank is
 * what lights the next, and the window of awards is closed before the next draw. Refusals are set
 * on the server before the tap they are meant for, and the state noted beforehand must then be
 * found unchanged.
 */
#include "common/rewards/GetSomethingView.h"
#include "foundation/util/CT.h"
#include "platform/widgets/SpriteAnimation.h"
#include "player/FreeRunes.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "runes/RuneCombineDivination.h"
#include "support/Journey.h"

namespace velmora {
namespace {

/// By rank, those from 2 on.
const char* const kRankNames[] = {"", "", "The Moon", "The Star", "The Sun", "The Crown"};

// The veteran's save supplies the runes and the coins, so tests measure against counts taken at
// their start and not against fixed totals.
class RuneDivinationJourney : public VeteranJourney {
protected:
    RuneModel& model() { return RuneModel::instance(); }
    // Looked up at each call, so no reference to a closed screen is kept.
    RuneCombineDivination& screen() { return find("RunePanel2").require<RuneCombineDivination>(); }

    void dismissAwards() {
        until("GetSomething");
        tap("GetSomething/btn_ok");
        untilGone("GetSomething");
    }

    /// A free rune with two free partners of its kind and level.
    std::shared_ptr<RuneVO> combinable() {
        for (const auto& rune : model().myRune) {
            if (IsSomeBodyEquiped(rune.get())) continue;
            int partners = 0;
            // Runes are compared by pointer to leave out the candidate itself, and each match adds
            // 1. Two partners and the rune make the three that one combination takes.
            for (const auto& other : model().myRune)
                partners +=
                    other != rune && other->t == rune->t && other->l == rune->l && !IsSomeBodyEquiped(other.get());
            if (partners >= 2) return rune;
        }
        // Callers must check for this: no rune has two free partners.
        return nullptr;
    }
};

TEST_F(RuneDivinationJourney, EachDrawLightsTheNextRankUpToTheFifth) {
    logIn();
    RuneCombineDivination::ShowCombine(RuneCombineDivination::Divination);
    untilIdle();
    EXPECT_TRUE(sees("rank_1/light"));
    EXPECT_FALSE(sees("rank_2/light"));
    const int coins = UserModel::instance().profile().coin;
    ASSERT_GT(coins, 0);
    EXPECT_EQ(text("label_3"), CT::FormatMoney(coins)) << "the draws are paid in coins, held with the profile";
    // The awards of all five draws are counted from here.
    const std::size_t held = model().myRune.size();

    // Rank 2 is still dark, so the tap must not reach the server; the later counts of requests
    // rely on this.
    tap("rank_2");
    EXPECT_EQ(posted("UserRunes.divine"), 0u) << "an unlit rank does nothing";
    // Climbs from rank 1 to the last one. The list of requests grows by one with each draw, so
    // after the draw at rank 3 it holds three, with the newest at the back.
    for (int rank = 1; rank <= RuneCombineDivination::kRanks; ++rank) {
        tap("rank_" + std::to_string(rank));
        untilIdle();
        const auto sent = server().received("UserRunes.divine");
        ASSERT_EQ(sent.size(), std::size_t(rank));
        EXPECT_EQ(sent.back().at("divineRank"), std::to_string(rank));
        EXPECT_EQ(sent.back().at("divineType"), "1");
        // The last rank has none above it to light. This also keeps rank + 1 within kRankNames: a
        // draw at rank 4 reads index 5, the final name.
        if (rank < RuneCombineDivination::kRanks) {
            EXPECT_TRUE(sees("rank_" + std::to_string(rank + 1) + "/light"));
            expectFloated(kRankNames[rank + 1] + std::string(" is lit!"));
        }
        // Rank 1 is left out, as it was lit when the page opened without any draw before it.
        if (rank > 1) {
            EXPECT_FALSE(sees("rank_" + std::to_string(rank) + "/light")) << "a draw puts its rank out";
        }
        dismissAwards();
    }
    EXPECT_EQ(model().myRune.size(), held + 5);
    EXPECT_EQ(model().myRune.back()->s, 5) << "the fifth rank draws five stars";
    EXPECT_EQ(text("label_5"), "10/40") << "30 experience: level 2 spans 20 to 60";
    EXPECT_EQ(text("label_1"), "Lv.2");
}

TEST_F(RuneDivinationJourney, ABatchDrawsTenAtTheHighestLitRank) {
    logIn();
    RuneCombineDivination::ShowCombine(RuneCombineDivination::Divination);
    untilIdle();
    // Rank 1 is the fallback when no higher one is lit. The save may have lit others, so the
    // expected rank is read from the screen before the tap.
    int highest = 1;
    for (int rank = 2; rank <= RuneCombineDivination::kRanks; ++rank)
        if (screen().isLit(rank)) highest = rank;
    tap("btn_divinate");
    untilIdle();
    const auto sent = server().received("UserRunes.divine");
    ASSERT_EQ(sent.size(), 1u);
    // Type 2 marks the batch, where a single draw sends 1.
    EXPECT_EQ(sent.at(0).at("divineType"), "2");
    EXPECT_EQ(sent.at(0).at("divineRank"), std::to_string(highest));
    // Ten results are expected in divineData, and the animation below depends on how many of them
    // have type 0.
    EXPECT_EQ(int(model().divineData.Count()), 10);
    // A single crumbled draw plays the swirl of dust, any other outcome the shower; either hides itself at its end.
    const auto crumbled = std::ranges::count_if(model().divineData.elements(),
                                                [](const JsonData& entry) { return entry["type"].toInt() == 0; });
    EXPECT_EQ(find("sprite_eff").require<SpriteAnimation>().namePrefix(), crumbled == 1 ? "sbtx_" : "zbtx_");
    EXPECT_TRUE(sees("sprite_eff"));
    dismissAwards();
    // Gives the animation time to reach its end, since dismissing the awards is not what hides it.
    wait(1);
    EXPECT_FALSE(sees("sprite_eff"));
}

TEST_F(RuneDivinationJourney, ARefusedDrawChangesNothing) {
    logIn();
    RuneCombineDivination::ShowCombine(RuneCombineDivination::Divination);
    untilIdle();
    // Runes, lit ranks and experience are noted before the refusal, so that a change to any of the
    // three would show.
    const std::size_t held = model().myRune.size();
    const int status = model().divineStatus;
    const std::string experience = text("label_5");
    server().refuse("UserRunes.divine", 1, "Not now.");
    tap("rank_1");
    tap("\"Close\"");
    EXPECT_EQ(model().myRune.size(), held);
    EXPECT_EQ(model().divineStatus, status);
    EXPECT_EQ(text("label_5"), experience);
    EXPECT_FALSE(GetSomethingView::isShowing());
}

TEST_F(RuneDivinationJourney, ThreeRunesBecomeOneALevelHigher) {
    logIn();
    const auto rune = combinable();
    ASSERT_TRUE(rune);
    // Copied out beforehand, because the combination raises this very rune and its level could
    // then no longer serve as the starting point.
    const int id = rune->i, level = rune->l;
    const std::size_t held = model().myRune.size();
    RuneCombineDivination::ShowCombine(RuneCombineDivination::Combine, rune);
    untilIdle();
    // Handing over one rune is enough: the page adds its two partners itself.
    EXPECT_EQ(screen().ready_combine.size(), 3u);
    EXPECT_EQ(count("grid3/ItemPrefab"), 0);
    EXPECT_TRUE(sees("grid3/slot_2"));

    // The first tap is refused and the second goes through with the same choice, which shows that
    // a failed attempt can simply be repeated.
    server().refuse("UserRunes.strengthRunes", 1, "Not now.");
    tap("btn_levelUp");
    EXPECT_THAT(text("MessageBox1/label_message"), testing::HasSubstr("Not now."));
    tap("\"Close\"");
    EXPECT_FALSE(GetSomethingView::isShowing()) << "no success for a refusal";
    EXPECT_EQ(screen().ready_combine.size(), 3u) << "the choice stays";
    EXPECT_EQ(model().rune(id)->l, level);

    tap("btn_levelUp");
    untilIdle();
    // The refused request is in the list too, so the successful one is the last.
    const auto sent = server().received("UserRunes.strengthRunes").back();
    EXPECT_EQ(sent.at("targetRunes"), std::to_string(id));
    EXPECT_FALSE(sent.contains("combine")) << "the same request as a strengthening";
    EXPECT_EQ(model().rune(id)->l, level + 1);
    // Three go in and the target stays, one level higher, so the list is two shorter.
    EXPECT_EQ(model().myRune.size(), held - 2);
    EXPECT_TRUE(screen().ready_combine.empty());
    dismissAwards();
}

TEST_F(RuneDivinationJourney, TheCombinePageOpensWithNothingChosen) {
    logIn();
    RuneCombineDivination::ShowCombine(RuneCombineDivination::Combine);
    untilIdle();
    EXPECT_TRUE(screen().ready_combine.empty());
    EXPECT_FALSE(sees("grid3/slot_0"));
    EXPECT_TRUE(sees("sockets/socket_0")) << "the empty places show where the runes go";
    EXPECT_FALSE(sees("go_combine/coin")) << "no coin without a price";
    // Without a choice the button must send nothing.
    tap("btn_levelUp");
    EXPECT_EQ(posted("UserRunes.strengthRunes"), 0u);
    tap("cell_0");
    EXPECT_FALSE(screen().ready_combine.empty());
    EXPECT_THAT(text("Tooltips"), testing::HasSubstr(screen().ready_combine.front()->fullName())) << "what was chosen";
    tap("grid3/slot_0");
    step();
    EXPECT_TRUE(sees("TooltipsRune")) << "and a chosen one tells it again";
    // The coin and the price go together, whether or not the chosen runes have a price yet.
    EXPECT_EQ(sees("go_combine/coin"), !text("go_combine/label_need").empty());

    tap("btn_filter");
    tap("filter_6");
    EXPECT_FALSE(sees("Panel_filter"));
    // Checked first, as the loop below would pass on an empty page without proving anything.
    ASSERT_FALSE(screen().page_data.empty());
    for (const auto& rune : screen().page_data)
        EXPECT_EQ(rune->t, 6);
    EXPECT_FALSE(screen().ready_combine.empty()) << "the choice survives a filter";
    tap("btn_filter");
    tap("Panel_filter/btn_close1");
    EXPECT_EQ(screen().page_data.size(), model().myRune.size()) << "closing shows every set";
    tap("go_combine/btn_change");
    EXPECT_FALSE(sees("go_divination/btn_change")) << "no way back while the pages slide";
    // Lets the slide finish; the arriving page must then rest exactly at the origin, with its own
    // change button shown and the other page's hidden.
    wait(1);
    EXPECT_EQ(find("go_divination").localPosition(), Vec3(0, 0, 0));
    EXPECT_TRUE(sees("go_divination/btn_change"));
    EXPECT_FALSE(sees("go_combine/btn_change"));
    EXPECT_TRUE(canTap("btn_divinate"));
    tap("btn_close1");
    EXPECT_FALSE(RuneCombineDivination::isShown());
}

}  // namespace
}  // namespace velmora
