/*
 * These tests cover what friends do for each other: collecting, giving and wishing for shards, and
 * taking awards for invited friends. Each one starts from the town as the veteran, opens the
 * friends screen and compares labels with the counts in UserModel and FriendsShareModel. A wish
 * already standing blocks a new one, so tests that need the wish list first blank `shardWish` in
 * the server's save and then open the sharing screen, which fetches it.
 */
#include "crafting/ForgeModel.h"
#include "foundation/text/Lan.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "player/UserModel.h"
#include "player/records/UserRoleVO.h"
#include "screen/list/UIList.h"
#include "social/invite/InviteFriendModel.h"
#include "social/share/FriendsShareModel.h"
#include "social/share/FriendsShareVL.h"
#include "support/Journey.h"

namespace velmora {
namespace {

// These are ids of shards, not of the equipment they make; the wish list's cells give equipment
// ids, and `kShardOffset` has to be added before the two can be compared.
constexpr int kSword = 10010002, kHelm = 10040011, kArmour = 10050011;

class Sharing : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
    }
    static int held(int item) { return UserModel::instance().GetItemsCount(item); }
    static FriendsShareModel& shares() { return FriendsShareModel::instance(); }
};

// Runs through one visit in order: the shards friends gave are collected, one is given away, a
// second wish is turned down, and after the save is cleared a new wish is made.
TEST_F(Sharing, ShardsAreCollectedGivenAndWishedFor) {
    tap("btn_friends");
    until("Friends/btn_chipShare");
    tap("btn_chipShare");
    until("get_chip/btn_ret");
    EXPECT_EQ(text("get_chip/label_process"), "3/10");
    EXPECT_TRUE(sees("group/giver_0"));
    EXPECT_FALSE(sees("group/giver_1"));
    const int armour = held(kArmour);
    // Closing the panel is what collects: the one giver shown adds one armour shard.
    tap("btn_ret");
    untilIdle();
    EXPECT_EQ(held(kArmour), armour + 1);
    EXPECT_FALSE(sees("get_chip"));

    // Either shard may be the one given, so the sum is compared and not each count: 4 swords and 2
    // helms make 6 before and 5 after.
    const int swords = held(kSword), helms = held(kHelm), giftsLeft = shares().todayPresentTime;
    tap("btn_give");
    until("GetSomething");
    tap("btn_ok");
    untilGone("GetSomething");
    EXPECT_EQ(held(kSword) + held(kHelm), swords + helms - 1);
    EXPECT_EQ(shares().todayPresentTime, giftsLeft - 1);
    EXPECT_EQ(text("label_left"), lan("UI_item_send_time", giftsLeft - 1));

    tap("btn_goWant");
    expectFloated(lan("UI_friend_share_send"));
    // Clears the wish on the server only. The client still has the old one, hence the way out to
    // the town and back in before the button is tried again.
    server().patchSave("shardWish", R"({"it":null,"t":null,"num":null,"got":null,"un":null,"uids":null,"users":null})");
    tap("btn_return");
    until("btn_friends");
    tap("btn_friends");
    until("Friends/btn_chipShare");
    tap("btn_chipShare");
    until("btn_goWant/red_notice");
    tap("btn_goWant");
    until("want_chip/btn_sure");
    // Confirming with nothing chosen must only float a hint and leave the panel open for the
    // choice that follows.
    tap("btn_sure");
    expectFloated(lan("UI_plz_slt_equip"));
    tap("page_0");
    // The helm's place in the list is not fixed, so the cell is found by its id and tapped where
    // it stands. If none matched, nothing would be tapped, and the check of `myNeed->it` against
    // the helm at the end would fail.
    for (auto* cell : find("want_chip/Scroll View").require<UIList>().cells<FriendsShareSelectRender>()) {
        if (cell->equipId() + FriendsShareModel::kShardOffset != kHelm) continue;
        const Vec3 place = cell->object().worldPosition();
        tap(Vec2{place.x, place.y});
        EXPECT_TRUE(findNamed(cell->object(), "equiped").isActive());
    }
    tap("btn_sure");
    untilIdle();
    expectFloated(lan("UI_friend_share_sucess"));
    // Stops the test before the pointer is followed when no wish was made.
    ASSERT_TRUE(shares().myNeed);
    EXPECT_EQ(shares().myNeed->it, shares().currSelectedId + FriendsShareModel::kShardOffset);
    EXPECT_TRUE(sees("send_chip"));
    EXPECT_EQ(shares().myNeed->it, kHelm);
}

// The player's own wish shows the class of the eldest character, though a later one may come first.
TEST_F(Sharing, TheOwnWishShowsTheEldestCharactersClass) {
    tap("btn_friends");
    until("Friends/btn_chipShare");
    tap("btn_chipShare");
    until("get_chip/btn_ret");
    ASSERT_TRUE(shares().myNeed);
    RoleList& roles = UserModel::instance().userRoles;
    const std::shared_ptr<UserRoleVO> eldest = roles.front();
    auto hired = std::make_shared<UserRoleVO>(*eldest);
    hired->id = eldest->id + 1000;
    // Apart from its id the copy differs from the eldest only here.
    hired->equipWeapon = 0;
    roles.insert(roles.begin(), hired);
    // The character was put straight into the list, so the refresh has to be asked for by hand.
    FriendsShareController::instance().RefreshFriendsNeedChip();
    untilIdle();
    // Taken out after the cells are drawn but before the checks, as a failing ASSERT returns at
    // once and would leave the copy in the shared model.
    std::erase(roles, hired);

    const auto cells = find("send_chip/Scroll View").require<UIList>().cells<FriendsShareRender>();
    // Cells that are switched off are passed over, because one of them could still carry a
    // matching name.
    const auto own = std::ranges::find_if(cells, [](FriendsShareRender* cell) {
        return cell->object().isActiveSelf() &&
               findNamed(cell->object(), "label_name").require<Label>().text() == UserModel::instance().profile().name;
    });
    ASSERT_NE(own, cells.end());
    EXPECT_EQ(findNamed((*own)->object(), "sprite_class").require<Sprite>().spriteName(),
              fmt::format("youtouxiang00{}", eldest->getRoleClass()));
}

TEST_F(Sharing, TheWishListOffersWhatWasForgedWithTheShardsOfItsNextForge) {
    // A recipe that no level opens, forged once: its next forge takes the second count, 10 plans.
    constexpr int kForgedCloak = 60021, kCloakPlans = 2106;
    // Stands in for the forge's saved state: `i` must stay equal to `kForgedCloak`, and `t` is how
    // often it was forged.
    auto forge = std::make_shared<ForgeVO>();
    forge->forgeListForAtt = R"([{"i":60021,"t":1}])";
    ForgeModel::instance().forgeVO = forge;
    server().patchSave("shardWish", R"({"it":null,"t":null,"num":null,"got":null,"un":null,"uids":null,"users":null})");
    tap("btn_friends");
    until("Friends/btn_chipShare");
    tap("btn_chipShare");
    until("btn_goWant/red_notice");
    tap("btn_goWant");
    until("want_chip/btn_sure");
    tap("page_2");
    const auto cells = find("want_chip/Scroll View").require<UIList>().cells<FriendsShareSelectRender>();
    // The member function serves as the projection, so each cell pointer is compared by its
    // `equipId()`.
    const auto cloak = std::ranges::find(cells, kForgedCloak, &FriendsShareSelectRender::equipId);
    ASSERT_NE(cloak, cells.end());
    // With 4 plans held the label reads "4/10"; the held count comes from the model, and only the
    // 10 is fixed.
    EXPECT_EQ(findNamed((*cloak)->object(), "label_process").require<Label>().text(),
              std::to_string(held(kCloakPlans)) + "/10");
}

// Each claim uses up one of the times an award is due. The second row shows x2 after one claim and
// stays open for more; the first shows x0 and its button goes dead.
TEST_F(Sharing, InvitationAwardsAreTakenAsOftenAsFriendsCame) {
    tap("btn_friends");
    until("Friends/btn_inviteFriends");
    tap("btn_inviteFriends");
    until("PanelInvite/render");
    EXPECT_EQ(text("Label_invited"), lan("UI_invite_more", 3));
    const int diamonds = UserModel::instance().profile().rmb;
    tap("render[1]/btn_gotAward");
    until("GetSomething");
    EXPECT_EQ(UserModel::instance().profile().rmb, diamonds + 300);
    tap("btn_ok");
    untilGone("GetSomething");
    EXPECT_EQ(text("render[1]/Label_have"), "x2");

    tap("render[0]/btn_gotAward");
    until("GetSomething");
    tap("btn_ok");
    untilGone("GetSomething");
    EXPECT_EQ(text("render[0]/Label_have"), "x0");
    EXPECT_FALSE(canTap("render[0]/btn_gotAward"));

    // Refused before the screen is left, so the fetch on coming back fails. The panel must still
    // open and show the 3 friends it knew of.
    server().refuse("UserInvite.getUserInvite", 3, "Busy");
    tap("btn_back");
    until("btn_friends");
    tap("btn_friends");
    until("Friends/btn_inviteFriends");
    tap("btn_inviteFriends");
    until("PanelInvite/render");
    EXPECT_EQ(text("Label_invited"), lan("UI_invite_more", 3));
}

}  // namespace
}  // namespace velmora
