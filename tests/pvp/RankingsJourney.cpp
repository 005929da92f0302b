/*
 * Drives the rankings screen through taps against the test server and compares what is drawn with
 * what was requested. Replies arrive after a tap, so the tests wait with untilIdle() before they
 * count rows or read labels. Canned replies must be in place before the tap that fetches them. The
 * last test calls the view's rules directly and needs no login.
 */
#include <fmt/format.h>

#include "guild/TeamGroupModel.h"
#include "platform/widgets/Sprite.h"
#include "player/UserModel.h"
#include "player/records/PlainRecords.h"
#include "pvp/rankings/RankMixModel.h"
#include "pvp/rankings/RankMixView.h"
#include "support/Journey.h"

namespace velmora {
namespace {

// Tests call enter() themselves, since it is not part of the fixture's setup; nothing on the
// rankings screen can be tapped before it.
class RankingsJourney : public VeteranJourney {
protected:
    void enter() {
        logIn();
        tap("btn_rank");
        until("RankingList/render(Clone)");
    }
    RankMixModel& model = RankMixModel::instance();
};

TEST_F(RankingsJourney, EveryTabListsItsKindAndRowsOpenThePlayersCards) {
    enter();
    untilIdle();
    EXPECT_EQ(server().received("UserRank.getRank").size(), 1u) << "the first tab's list is asked for once";
    for (const int kind : RankMixModel::kKinds) {
        tap(fmt::format("toggle_{}", kind));
        untilIdle();
        // The latest request must carry the tab's kind, which the server receives as text.
        EXPECT_EQ(server().received("UserRank.getRank").back().at("type"), std::to_string(kind));
        EXPECT_GT(count("render(Clone)"), 0) << kind;
    }
    tap("toggle_2");
    untilIdle();
    EXPECT_EQ(text("render(Clone)[0]/label_name"), "Valdric") << "the highest level";
    // Row 0 has its own medal and no number. Row 3 is the fourth place, so it has the plain medal
    // and the number row + 1.
    for (const auto& [row, medal, place] : {std::tuple{0, "mingci1", ""}, {3, "mingci nomal", "4"}}) {
        const std::string cell = fmt::format("render(Clone)[{}]", row);
        EXPECT_TRUE(sees(cell + "/medal")) << row;
        EXPECT_EQ(find(cell + "/medal").require<Sprite>().spriteName(), medal) << row;
        EXPECT_EQ(text(cell + "/label_ranking"), place) << row;
    }
    tap("render(Clone)[0]");
    until("OtherRoleInfo");
    EXPECT_EQ(text("OtherRoleInfo/label_name"), "Valdric");
}

TEST_F(RankingsJourney, AListFarLongerThanAnyRankingDrawsABoundedNumberOfRows) {
    enter();
    // Opens a tab first to get a real entry, which is then repeated to make a list of 1000.
    tap("toggle_2");
    untilIdle();
    ASSERT_FALSE(model.rankList.empty());
    std::string entries = model.rankList.front().ToJson();
    for (int i = 1; i < 1000; ++i)
        entries += "," + model.rankList.front().ToJson();
    server().replace("UserRank.getRank",
                     fmt::format(R"({{"code": 11, "currentTime": {}, "data": [{}]}})", server().time(), entries));
    // Moving to another tab makes the screen fetch again and so receive the long reply. Only 100
    // of its 1000 entries become rows.
    tap("toggle_1");
    untilIdle();
    EXPECT_EQ(count("render(Clone)"), 100);
}

TEST_F(RankingsJourney, TheOwnGuildFillsItsRowOnTheGuildTab) {
    enter();
    tap("toggle_31");
    untilIdle();
    EXPECT_TRUE(sees("Sprite_mark")) << "without a guild the player is not ranked";
    TeamGroupModel::instance().CreateGuild("Lanterns", 13);
    untilIdle();
    ASSERT_NE(TeamGroupModel::instance().userGuild, nullptr);
    // The guild was founded while its tab was already open. Leaving for another tab and coming
    // back loads a list that includes it.
    tap("toggle_32");
    untilIdle();
    tap("toggle_31");
    untilIdle();
    EXPECT_FALSE(sees("Sprite_mark"));
    EXPECT_EQ(text("myRank/label_name"), "Lanterns") << "the guild the player founded stands among the others";
    EXPECT_TRUE(sees("myRank/Sprite_guild"));
    EXPECT_FALSE(sees("myRank/Texture_icon"));
    EXPECT_GT(count("render(Clone)"), 3);
}

// The award ids skip 2303, so the rows must follow the ids that exist, not a count upwards from
// the first.
TEST_F(RankingsJourney, AnAwardIsClaimedOnceAndListedThoughItsIdsLeaveGaps) {
    enter();
    EXPECT_TRUE(sees("btn_open/badge"));
    tap("btn_open");
    EXPECT_EQ(count("award_row(Clone)"), 3) << "2301, 2302 and 2304";
    const int claimable = count("btn_get");
    ASSERT_GT(claimable, 0);
    // Taken before the claim, so the check below counts only the fetch that the claim causes.
    const std::size_t fetched = posted("UserRank.getRank");
    tap("btn_get");
    untilIdle();
    EXPECT_EQ(server().received("UserRank.getRankAward").at(0).at("id"), "2301");
    EXPECT_EQ(posted("UserRank.getRank"), fetched + 1) << "the ranking is fetched again";
    EXPECT_EQ(UserModel::instance().timesVO->serverRankAward, "2301");
    // A claimed award loses its button but keeps its row, which now shows the label instead.
    EXPECT_EQ(count("btn_get"), claimable - 1);
    EXPECT_TRUE(sees("award_row(Clone)[0]/Label_got"));
}

// The two entries have the same value and differ in uid, rank and name. The player's own is left
// out, while the neighbour's stays listed.
TEST_F(RankingsJourney, TheTowerListsThePlayersOwnEntryOnlyOnAFloorThatExists) {
    enter();
    // Read after enter(), because the uid belongs to the logged-in profile. Adding 1 gives the
    // second entry a uid that is surely not the player's.
    const int own = UserModel::instance().profile().uid;
    // Both have climbed to "floor 0", which has no row.
    server().replace("UserRank.getRank",
                     fmt::format(R"({{"code":11,"message":"","currentTime":{},"data":[)"
                                 R"({{"info":{{"uid":{},"rank":1,"name":"x","level":1}},"v":1}},)"
                                 R"({{"info":{{"uid":{},"rank":2,"name":"y","level":1}},"v":1}}]}})",
                                 server().time(), own, own + 1));
    tap("toggle_21");
    untilIdle();
    EXPECT_EQ(count("render(Clone)"), 1);
    EXPECT_EQ(text("render(Clone)[0]/label_name"), "y");
    EXPECT_TRUE(sees("Sprite_mark")) << "nor does it fill the player's own row";
}

// Kind 1 shows its value unchanged. Kind 11 looks up the stage one below its value, so a value of
// 0 leads to -1 and the entry is not listed.
TEST(RankingRules, StagesAndFloorsNameTheirRows) {
    const JsonData stage = JsonData::object({{"v", 0}});
    EXPECT_EQ(RankMixView::valueText(1, JsonData::object({{"v", 42}}), false), "42");
    EXPECT_FALSE(RankMixView::isListed(11, stage, false)) << "no stage -1";
}

}  // namespace
}  // namespace velmora
