/*
 * Fills the picker of lending friends with made-up records and checks the order of its rows, the
 * reason shown on a blocked one and which rows take a tap. SetUp loads the friends list, offer
 * turns its first record into one record for each Lender and replaces the server's replies, and
 * only then is the picker opened. Obstacles are read from the rows in view, so they are noted
 * before and after a drag, while the order comes from the items of the whole list.
 */
#include <fmt/format.h>

#include <map>

#include "battle/scene/FightController.h"
#include "campaign/DungeonModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "player/UserModel.h"
#include "screen/list/UIList.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsModel.h"
#include "social/friends/SelectFriendFightRender.h"
#include "support/Journey.h"

namespace velmora {
namespace {

/// A friend as the list of lenders shows them.
struct Lender {
    const char* name;
    // Added to the player's own level, so the gap holds whatever level the veteran has.
    int levelsAhead;
    /// Since the last help; 0 stands for never.
    int secondsRested;
    std::vector<int> scores;  ///< The main character's, then the heroes'.
    /// Empty while the friend may help.
    std::string obstacle;
};

class FriendPickerJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        FriendsModel::instance().GetFriendsList();
        untilIdle();
        // The picker is opened without going through the campaign, so the dungeon, its chapter and
        // the kind of fight are set here by hand.
        DungeonModel::instance().currConfigDungeon = tables().dungeonDic.at(1014);
        DungeonModel::instance().currConfigChapter = tables().getChapterForDungeon(1014);
        FightController::instance().currFightType = FightType::Main;
    }

    // Writing the value out as text and reading it back gives a record that shares no nested part
    // with the model, so offer can change one lender without touching the others.
    static JsonData copyOf(const JsonData& value) { return JsonMapper::ToObject(value.ToJson()); }

    /// The next lists of friends and strangers, at the server's present time.
    void offer(const std::vector<Lender>& lenders, int now) {
        const JsonData model = FriendsModel::instance().friendsList.at(0);
        JsonData records = JsonData::array();
        for (int uid = 900001; const Lender& lender : lenders) {
            JsonData record = copyOf(model);
            record["user"].set("uid", uid++);
            record["user"].set("name", lender.name);
            record["user"].set("level", UserModel::instance().profile().level + lender.levelsAhead);
            // With now at 1000, a friend who has rested 100 seconds gets 900. Zero is kept as it
            // is, since now - 0 would mean help given this very moment.
            record.set("lastHelpTime", lender.secondsRested == 0 ? 0 : now - lender.secondsRested);
            record["roleData"]["firstRole"].set("score", lender.scores.front());
            JsonData heroes = JsonData::array();
            // Starts at 1 because score 0 went to firstRole, so Bex's seven scores give six
            // heroes.
            for (std::size_t hero = 1; hero < lender.scores.size(); ++hero) {
                JsonData copy = copyOf(model["roleData"]["heros"][0]);
                copy.set("score", lender.scores[hero]);
                heroes.Add(copy);
            }
            record["roleData"].set("heros", heroes);
            records.Add(record);
        }
        const auto reply = [now](const JsonData& data) {
            return fmt::format(R"({{"code":11,"message":"","currentTime":{},"data":{}}})", now, data.ToJson());
        };
        server().replace("UserFriend.getFriendList", reply(records));
        // No strangers are offered, so the rows are the lenders alone.
        server().replace("UserFriend.getRandomFriend", reply(JsonData::array()));
    }

    /// The main character's face in that lender's row, which must be in view.
    void tapFaceOf(std::string_view name) {
        for (SelectFriendFightRender* row : list().cells<SelectFriendFightRender>()) {
            if (row->item()["user"]["name"].toText() != name) continue;
            const Vec3 face = findNamed(row->object(), "bg").worldPosition();
            return tap(Vec2{face.x, face.y});
        }
        FAIL() << name << " is not in view";
    }

    UIList& list() const { return find("SelectFriendFight/Scroll View").require<UIList>(); }

    /// By name, what stops each row in view from helping, as it was when the row was first seen.
    void noteObstacles(std::map<std::string, std::string>& seen) const {
        for (SelectFriendFightRender* row : list().cells<SelectFriendFightRender>()) {
            const bool isBlocked = findNamed(row->object(), "blocked").isActiveSelf();
            seen.try_emplace(row->item()["user"]["name"].toText(),
                             isBlocked ? findNamed(row->object(), "label_black").require<Label>().text() : "");
        }
    }
};

TEST_F(FriendPickerJourney, LendersWhoRestOrAreFarAheadWaitAtTheEndAndTheOthersGoByTheirFirstFiveUnits) {
    const int rest = tables().intConstant("friendHelpCD"), gap = tables().intConstant("friendLimitInviteLv");
    // Ada stands right at the allowed gap and Dov one level past it, so only Dov is blocked for
    // the level. Cal has rested exactly friendHelpCD seconds: the row shows no obstacle, yet it is
    // expected behind Ada, with 1000 points against 450.
    const std::vector<Lender> lenders{
        {"Ada", gap, 0, {450}, ""},
        {"Cal", 0, rest, {1000}, ""},
        {"Fay", 0, 0, {5500}, ""},
        // The rest of the wait shrinks as the clock runs on.
        {"Eve", 0, rest - 100, {3000}, lan("UI_use_friend_next_time", "")},
        {"Dov", gap + 1, 0, {2000}, lan("UI_friend_level_too_high")},
        // Heroes past the fourth add nothing.
        {"Bex", 0, rest + 1, {100, 100, 100, 100, 100, 5000, 5000}, ""},
    };
    offer(lenders, server().time());
    FriendsController::instance().ShowSelectFriendFightVL();
    untilIdle();
    step(2);

    std::vector<std::string> order;
    for (const JsonData& record : list().items<JsonData>())
        order.push_back(record["user"]["name"].toText());
    // Bex counts 5 x 100 = 500 and so comes between Fay's 5500 and Ada's 450; with both scores of
    // 5000 it would be 10500 and the first place.
    EXPECT_EQ(order, (std::vector<std::string>{"Fay", "Bex", "Ada", "Cal", "Eve", "Dov"}));

    std::map<std::string, std::string> seen;
    noteObstacles(seen);
    // The drag must leave Eve and Cal in view, since tapFaceOf finds only such rows.
    drag("SelectFriendFight/Scroll View", Vec2{0, 700});
    step(10);
    noteObstacles(seen);
    // A blocked row is compared by how its text begins, because Eve's goes on with the time left.
    for (const Lender& lender : lenders) {
        ASSERT_TRUE(seen.contains(lender.name)) << lender.name;
        if (lender.obstacle.empty())
            EXPECT_EQ(seen[lender.name], "") << lender.name;
        else
            EXPECT_TRUE(seen[lender.name].starts_with(lender.obstacle)) << lender.name << ": " << seen[lender.name];
    }

    // A blocked row ignores its faces; leaving by the way back drops a choice made.
    tapFaceOf("Eve");
    EXPECT_TRUE(FriendsModel::instance().selectedFriends.record.isAbsent());
    tapFaceOf("Cal");
    EXPECT_EQ(FriendsModel::instance().selectedFriends.record["user"]["name"].toText(), "Cal");
    tap("SelectFriendFight/btn_return");
    untilGone("SelectFriendFight");
    EXPECT_TRUE(FriendsModel::instance().selectedFriends.record.isAbsent());
}

}  // namespace
}  // namespace velmora
