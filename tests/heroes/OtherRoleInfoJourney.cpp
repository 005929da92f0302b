/*
 * These tests open the card that shows another player's details and compare its labels, sprites
 * and buttons with the record behind it. A card comes up in two ways: through the controller,
 * which asks the fake server for the record, or straight from a JSON text made up in the test. The
 * first way covers requests, refusals, friend requests and the signature's trip through the
 * profile. The second covers how odd or partial records are read. The last test needs no card on
 * screen and reads skills and pieces through three record types that must agree.
 */
#include "campaign/DungeonController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "heroes/OtherRoleInfoVL.h"
#include "heroes/OtherRoleVO.h"
#include "heroes/RoleSignModel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "player/UserModel.h"
#include "player/records/RankVO.h"
#include "pvp/mine/MineRecords.h"
#include "screen/Screens.h"
#include "support/Journey.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

class OtherRoleInfoJourney : public VeteranJourney {
protected:
    // The waiting comes after the login, so that a test starts with no login traffic still under
    // way.
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        untilIdle();
    }

    /// The first of the veteran's friends, who is Maren.
    int friendUid() {
        // The list is read from the server's save at each call, so the result follows any patch a
        // test makes to that save.
        const JsonData friends = JsonMapper::ToObject(server().saved("friends"));
        return friends[0]["uid"].toInt();
    }

    // Returns in the same way whether the server answered or refused; after a refusal a message
    // box is up instead of a card, and the test must close it.
    void openCard(int uid) {
        DungeonController::instance().ShowOtherRoleInfoVL(uid, 0);
        untilIdle();
        step(2);
    }

    /// A card of a record made up for the test, with no server behind it.
    OtherRoleInfoVL& cardOf(std::string_view record) {
        // A record may hold just the parts a test cares about. Init has to cope with the rest
        // being absent, as the calls with a lone userForge or rank show.
        auto& card = openScreen<OtherRoleInfoVL>(OtherRoleInfoVL::kTemplate);
        card.Init(JsonMapper::ToObject(record));
        step(2);
        return card;
    }

    std::string spriteOf(std::string_view target) { return find(target).require<Sprite>().spriteName(); }
};

TEST_F(OtherRoleInfoJourney, ShowsAnotherPlayerWithoutChangingAnythingAndClosesCleanly) {
    // Taken before the card opens, so that the end of the test can tell whether the town page is
    // back in the same place.
    const Vec3 town = find("MainPage").localPosition();
    openCard(friendUid());
    EXPECT_EQ(server().received("UserDungeon.getOneUserDetailInfo").at(0).at("targetId"), std::to_string(friendUid()));
    EXPECT_EQ(text("info/label_name"), "Maren");
    EXPECT_EQ(text("info/label_lv"), "Lv:42");
    EXPECT_EQ(text("Label_sign"), "Signature");
    EXPECT_EQ(text("Label_0"), "Arena");
    EXPECT_EQ(text("label_jjc"), "Bronze") << "unranked, with no score";
    EXPECT_EQ(text("label_vip"), "VIP0");
    EXPECT_EQ(text("label_forge"), "0%") << "the sample has no recipes to count";
    EXPECT_EQ(find("info/roles").childCount(), 1) << "Maren's figure";
    EXPECT_EQ(spriteOf("wuqi_0"), "wuqi2");
    EXPECT_EQ(spriteOf("cla"), "youtouxiang002");

    // Nothing on it edits anything: it has no field, and its only buttons are the way back and the friend request.
    EXPECT_EQ(find("OtherRoleInfo").getAllInChildren<InputField>().size(), 0u);
    // The two are btn_ret and btn_add, both tapped below.
    EXPECT_EQ(find("OtherRoleInfo").getAllInChildren<Button>().size(), 2u);

    tap("btn_add");
    untilIdle();
    EXPECT_EQ(text("label_message"), "You are friends already.");
    tap("MessageBox1/btn_ok");
    EXPECT_TRUE(sees("OtherRoleInfo"));

    tap("btn_ret");
    step(2);
    EXPECT_FALSE(sees("OtherRoleInfo"));
    EXPECT_TRUE(sees("MainPage"));
    EXPECT_EQ(find("MainPage").localPosition(), town);
    tap("btn_bag");
    EXPECT_TRUE(sees("Bag")) << "the town works as before";
}

TEST_F(OtherRoleInfoJourney, AStrangerCanBeAskedToBeAFriend) {
    // The uid must be fetched before the list is emptied, because friendUid reads the first entry
    // of that same list.
    const int maren = friendUid();
    // The save changes after the login, so the request goes out only if nothing relies on a copy
    // of the friends kept from the login.
    server().patchSave("friends", "[]");
    openCard(maren);
    tap("btn_add");
    expectFloated("Your request has been sent.");
    EXPECT_EQ(posted("UserFriend.sendFriendApply"), 1u);
}

TEST_F(OtherRoleInfoJourney, ARefusalOpensNoCardAndAnOpenCardIsReplaced) {
    server().refuse("UserDungeon.getOneUserDetailInfo", 1, "Nobody of that name.");
    openCard(friendUid());
    EXPECT_EQ(text("label_message"), "Nobody of that name.");
    tap("MessageBox1/btn_ok");
    EXPECT_FALSE(sees("OtherRoleInfo"));

    // The refusal above is used up by one request, so both of these succeed. The second opens over
    // the first without closing it, and a single tap on btn_ret must then leave no card.
    openCard(friendUid());
    openCard(friendUid());
    EXPECT_EQ(count("OtherRoleInfo"), 1);
    tap("btn_ret");
    step(2);
    EXPECT_FALSE(sees("OtherRoleInfo"));
}

TEST_F(OtherRoleInfoJourney, ASignatureReachesTheCardThroughTheProfile) {
    int answered = 0;
    RoleSignModel::instance().SendSign("Ask me about the tower.", [&] { ++answered; });
    untilIdle();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(UserModel::instance().profile().sign, "Ask me about the tower.");

    // At 61 characters the text is turned down. The callback runs on success alone, so the count
    // stays at 1 and the earlier signature is still the one the card shows below.
    RoleSignModel::instance().SendSign(std::string(61, 'a'), [&] { ++answered; });
    untilIdle();
    EXPECT_EQ(text("label_message"), "That signature cannot be used.");
    tap("MessageBox1/btn_ok");
    EXPECT_EQ(answered, 1);

    // The player's own uid takes the same route as anyone else's, so the text shown has been to
    // the server and back.
    openCard(UserModel::instance().profile().uid);
    EXPECT_EQ(text("label_desc"), "Ask me about the tower.");

    // What a player writes is shown as written, brackets and all, as the friends screen shows it.
    RoleSignModel::instance().SendSign("[size=60]Tower[-] [ff0000]tips[-]", {});
    untilIdle();
    openCard(UserModel::instance().profile().uid);
    EXPECT_EQ(text("label_desc"), "[size=60]Tower[-] [ff0000]tips[-]");
}

TEST_F(OtherRoleInfoJourney, ReadsTheRecordAsTheServerWritesIt) {
    // The three orders differ on purpose: as listed the ids run 9, 4, 6, by id 4, 6, 9, and by
    // position 6, 4, 9. A wrong sort key, or no sort at all, therefore shows.
    const JsonData roles = JsonMapper::ToObject(
        R"([{"id": 9, "uid": 77, "position": 2, "level": 1, "star": 1, "breakThrough": 0},
            {"id": 4, "uid": 77, "position": 1, "level": 1, "star": 1, "breakThrough": 0},
            {"id": 6, "uid": 77, "position": 0, "level": 1, "star": 1, "breakThrough": 0}])");
    OtherRoleVO record;
    record.roles = roles;
    ASSERT_TRUE(record.firstRole());
    EXPECT_EQ(record.firstRole()->id, 4) << "the smallest id, wherever it stands";
    std::vector<int> order;
    for (const auto& role : record.GetUserRoles())
        order.push_back(role->id);
    EXPECT_EQ(order, (std::vector{6, 4, 9}));

    // Three of the sample's sixteen recipes forged.
    ASSERT_EQ(ConfigManager::instance().forge.size(), 16);
    // The forged list is a string that itself holds a JSON array. Three of 16 is 18.75 percent,
    // and the label reads 19%, so the fraction is not simply cut off. The size is asserted first
    // because the percentage depends on it.
    cardOf(R"({"userForge": {"forgeListForAtt": "[1,2,3]"}})");
    EXPECT_EQ(text("label_forge"), "19%");

    // A player ranked 5th with too small a score for the ranked tiers falls among the tiers by score.
    cardOf(R"({"userinfo": {"name": "Ivo", "level": 7}, "rank": {"rank": 5, "score": 1500}, "vip": {"level": 3},
               "userForge": {"forgeListForAtt": ""}})");
    // cardOf closes nothing itself, so the index -1 asks for the newest card.
    EXPECT_EQ(text("OtherRoleInfo[-1]/label_jjc"), "Silver");
    EXPECT_EQ(text("OtherRoleInfo[-1]/label_vip"), "VIP3");
    EXPECT_EQ(text("OtherRoleInfo[-1]/label_lv"), "Lv:7");
    EXPECT_EQ(spriteOf("OtherRoleInfo[-1]/wuqi_0"), "") << "no roles, no classes";

    // The rank is 5 again and only the score differs, 3200 against 1500, which shows that the rank
    // alone does not settle the tier.
    cardOf(R"({"rank": {"rank": 5, "score": 3200}})");
    EXPECT_EQ(text("OtherRoleInfo[-1]/label_jjc"), "Grand Master");

    cardOf("[1, 2]");
    EXPECT_EQ(text("OtherRoleInfo[-1]/label_name"), "") << "a record that is no object shows nothing";
}

TEST_F(OtherRoleInfoJourney, ASkillOrPieceOfNoKnownKindIsLeftOutOfAnotherPlayersRecords) {
    // A changed digit gave another player's skill the kind 0, and his card's defence, or the pit he held, then failed
    // to show.
    const UserModel& me = UserModel::instance();
    // The good entry borrows its kind from a skill the player already holds, so it is known to the
    // configuration whatever the sample contains. Doubled braces are fmt's way of writing a single
    // one.
    const JsonData skills = JsonMapper::ToObject(fmt::format(
        R"([{{"id": 1, "uid": 77, "skillType": {}, "level": 1}}, {{"id": 2, "uid": 77, "skillType": 0, "level": 1}}])",
        me.userSkills.at(0)->skillType));
    const JsonData pieces = JsonMapper::ToObject(fmt::format(
        R"([{{"id": 5, "uid": 77, "equipType": {}, "level": 1}},
            {{"id": 6, "uid": 77, "equipType": 999999, "level": 1}}])",
        me.userEquips.at(0)->equipType));
    // The capture must exist before the getters run, since they log as they read.
    LogCapture warnings{log::Level::Warning};
    OtherRoleVO card;
    card.skills = skills;
    card.equips = pieces;
    RankVO ranked;
    ranked.skills = skills;
    ranked.equips = pieces;
    // A pit holder's come keyed by their ids.
    player_pit_info holder;
    holder.skills = JsonData::object({{"1", skills[0]}, {"2", skills[1]}});
    holder.equips = JsonData::object({{"5", pieces[0]}, {"6", pieces[1]}});
    // The getters run while this list is built, once each. Every one meets a good entry and a bad
    // one, keeps the first and warns about the second, so three records with two getters give the
    // six warnings counted below.
    for (const auto& [skills, pieces] : {std::pair{card.GetUserSkills(), card.GetUserEquips()},
                                         std::pair{ranked.GetUserSkills(), ranked.GetUserEquips()},
                                         std::pair{holder.GetUserSkills(), holder.GetUserEquips()}}) {
        ASSERT_EQ(skills.size(), 1u);
        EXPECT_EQ(skills[0]->id, 1);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0]->id, 5);
    }
    EXPECT_EQ(warnings.countSaying("of no known kind"), 6);
}

}  // namespace
}  // namespace velmora
