#include <nlohmann/json.hpp>

#include <functional>

#include "activities/TaskModel.h"
#include "crafting/ForgeModel.h"
#include "equipment/StrengthModel.h"
#include "foundation/json/JsonMapper.h"
#include "player/UserModel.h"
#include "player/records/UserRoleVO.h"
#include "social/friends/FriendsModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr int kSuccess = 11;
constexpr double kLongAgo = 600;

/// How many pieces the player had before the forge's reply.
std::size_t piecesBefore = 0;
/// How many records the store held before the loading was asked again.
std::size_t heldBefore = 0;

template <class List>
void reload(const List& held, void (UserModel::*loader)(UserModel::Loaded, UserModel::Failed)) {
    ASSERT_FALSE(held.empty());
    heldBefore = held.size();
    (UserModel::instance().*loader)({}, {});
}

/// A reply that holds what the shape sweep found the client falling over, or keeping where it should not.
struct SpoiltReply {
    const char* what;
    /// The action whose reply is spoilt, and how: the data of a reply in place of its own, or members of its side
    /// channel, made from the veteran's profile as the server keeps it.
    const char* action;
    std::function<json(const json&profile)> data, sys;
    /// Sends the action, and what must hold once it is answered.
    std::function<void()> send;
    std::function<void(const json& profile)> holds;
};

const SpoiltReply kSpoiltReplies[] = {
    {.what = "a null and a number among the side channel's stacks",
     .action = "UserTimes.getUserTimes",
     .sys =
         [](const json&) {
             return json{{"userItems", {nullptr, 7, {{"id", 990001}, {"itemType", 3}, {"num", 4}}}}};
         },
     .send = [] { UserModel::instance().GetUserTimes(); },
     // The entries that read are taken, the others passed over.
     .holds = [](const json&) { EXPECT_EQ(UserModel::instance().GetItemsCountById(990001), 4); }},
    {.what = "a profile without its energy in the side channel",
     .action = "UserTimes.getUserTimes",
     .sys =
         [](json profile) {
             return json{{"user", (profile.erase("energy"), profile)}};
         },
     .send = [] { UserModel::instance().GetUserTimes(); },
     .holds = [](const json& profile) { EXPECT_EQ(UserModel::instance().profile().energy, profile["energy"]); }},
    {.what = "a profile without its uid in the side channel",
     .action = "UserTimes.getUserTimes",
     .sys =
         [](json profile) {
             return json{{"user", (profile.erase("uid"), profile)}};
         },
     .send = [] { UserModel::instance().GetUserTimes(); },
     .holds = [](const json& profile) { EXPECT_EQ(UserModel::instance().profile().uid, profile["uid"]); }},
    {.what = "a null among the tasks",
     .action = "UserTask.getUserTasks",
     .data = [](const json&) { return json::array({nullptr}); },
     .send = [] { TaskModel::Instance().GetUserTasks(); },
     .holds = [](const json&) { EXPECT_TRUE(TaskModel::Instance().myTaskList.empty()); }},
    {.what = "a null and a message that names nobody among a friend's messages",
     .action = "UserFriend.getFriendMessages",
     .data =
         [](const json&) {
             return json{{"msg", {nullptr, {{"type", 1}}}}, {"todayGotEnergy", 0}};
         },
     .send = [] { FriendsModel::instance().GetFriendMessages(); },
     .holds =
         [](const json&) {
             EXPECT_TRUE(std::ranges::all_of(FriendsModel::instance().friendsMessages,
                                             [](const JsonData& message) { return message["user"].IsObject(); }));
         }},
    {.what = "a null among the pieces that the forge hands back, or none",
     .action = "UserForge.forgeOneEquip",
     .data =
         [](const json&) {
             return json{{"userForge", json::object()}, {"equips", {nullptr}}};
         },
     .send = [] { ForgeModel::instance().ForgeOneEquip(1); },
     .holds =
         [](const json&) {
             const EquipList& pieces = UserModel::instance().userEquips;
             EXPECT_FALSE(pieces.empty());
             EXPECT_TRUE(std::ranges::all_of(pieces, [](const auto& piece) { return piece != nullptr; }));
         }},
    {.what = "a null beside the pieces that the forge hands back",
     .action = "UserForge.forgeOneEquip",
     .data =
         [](const json&) {
             return json{{"userForge", json::object()},
                         {"equips", {nullptr, {{"id", 990002}, {"uid", 10001}, {"equipType", 10001}, {"level", 1}}}}};
         },
     .send =
         [] {
             piecesBefore = UserModel::instance().userEquips.size();
             ForgeModel::instance().ForgeOneEquip(1);
         },
     // The list is short of a piece that the player has: he keeps them all, and gets the new one.
     .holds = [](const json&) { EXPECT_EQ(UserModel::instance().userEquips.size(), piecesBefore + 1); }},
    // The loading, asked again during the play, left out an entry that did not read, or took an emptied list as all
    // that the player holds, until the next reload.
    {.what = "a null among the pieces of the loading",
     .action = "UserEquip.getUserEquips",
     .data = [](const json&) { return json::array({nullptr}); },
     .send = [] { reload(UserModel::instance().userEquips, &UserModel::getUserEquips); },
     .holds = [](const json&) { EXPECT_EQ(UserModel::instance().userEquips.size(), heldBefore); }},
    {.what = "the loading's pieces emptied",
     .action = "UserEquip.getUserEquips",
     .data = [](const json&) { return json::array(); },
     .send = [] { reload(UserModel::instance().userEquips, &UserModel::getUserEquips); },
     .holds = [](const json&) { EXPECT_EQ(UserModel::instance().userEquips.size(), heldBefore); }},
    {.what = "a number among the skills of the loading",
     .action = "UserSkill.getUserSkills",
     .data = [](const json&) { return json::array({7}); },
     .send = [] { reload(UserModel::instance().userSkills, &UserModel::getUserSkills); },
     .holds = [](const json&) { EXPECT_EQ(UserModel::instance().userSkills.size(), heldBefore); }},
    {.what = "a piece twice beside the pieces that the forge hands back",
     .action = "UserForge.forgeOneEquip",
     .data =
         [](const json&) {
             const json piece{{"id", 990002}, {"uid", 10001}, {"equipType", 10001}, {"level", 1}};
             return json{{"userForge", json::object()}, {"equips", {piece, piece}}};
         },
     .send =
         [] {
             piecesBefore = UserModel::instance().userEquips.size();
             ForgeModel::instance().ForgeOneEquip(1);
         },
     // The list says nothing of the others: he keeps them all, and gets the new one once.
     .holds = [](const json&) { EXPECT_EQ(UserModel::instance().userEquips.size(), piecesBefore + 1); }},
    {.what = "a piece twice among the pieces of the loading",
     .action = "UserEquip.getUserEquips",
     .data =
         [](const json&) {
             const json piece{{"id", 990002}, {"uid", 10001}, {"equipType", 10001}, {"level", 1}};
             return json::array({piece, piece});
         },
     .send = [] { reload(UserModel::instance().userEquips, &UserModel::getUserEquips); },
     .holds = [](const json&) { EXPECT_EQ(UserModel::instance().userEquips.size(), heldBefore); }},
    {.what = "a null among the player's characters",
     .action = "UserRole.getUserRoles",
     .data = [](const json&) { return json::array({nullptr}); },
     .send = [] { UserModel::instance().getUserRoles(); },
     .holds =
         [](const json&) {
             const RoleList& roles = UserModel::instance().userRoles;
             EXPECT_FALSE(roles.empty());
             EXPECT_TRUE(std::ranges::all_of(roles, [](const auto& role) { return role != nullptr; }));
         }},
};

class ShapeFaultsJourney : public VeteranJourney, public testing::WithParamInterface<SpoiltReply> {};

// Each came from the sweep of shape faults: before, the client crashed on it, or showed a profile that was not the
// player's own.
TEST_P(ShapeFaultsJourney, ASpoiltReplyIsPassedOverAndTheStoreKeepsWhatItHad) {
    const SpoiltReply& spoilt = GetParam();
    logIn();
    const json profile = json::parse(server().saved("user"));
    if (spoilt.data)
        server().replace(spoilt.action,
                         json{{"code", kSuccess}, {"message", ""}, {"data", spoilt.data(profile)}}.dump());
    if (spoilt.sys) server().addSys(spoilt.action, spoilt.sys(profile).dump());
    // What the town asked for at the login is no longer fresh; the town may ask again meanwhile, and meet the reply.
    skip(kLongAgo);
    untilIdle();
    spoilt.send();
    untilIdle();
    spoilt.holds(profile);
    // What was passed over is named in the log.
    forgiveLogged();
}

INSTANTIATE_TEST_SUITE_P(Sweep, ShapeFaultsJourney, testing::ValuesIn(kSpoiltReplies),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The veil of a request that waits in the queue behind it shows as the loading's reply comes: the emptied list is
// still one of the play's, and leaves the bag as it was.
TEST_F(VeteranJourney, AnEmptiedListOfStacksDuringThePlayLeavesTheBagAsItWas) {
    logIn();
    const std::size_t stacks = UserModel::instance().userItems.size();
    ASSERT_GT(stacks, 0u);
    server().replace("UserItem.getUserItems",
                     json{{"code", kSuccess}, {"message", ""}, {"data", json::array()}}.dump());
    UserModel::instance().GetUserTimes();
    UserModel::instance().getUserItems();
    UserModel::instance().GetUserTimes();
    untilIdle();
    EXPECT_EQ(UserModel::instance().userItems.size(), stacks);
    forgiveLogged();
}

// A piece's growth whose advance is no count was taken as it came, and every later check of what the pieces can grow
// to, as the side channel's stacks came in, indexed the piece's stages by it and threw.
TEST_F(VeteranJourney, AGrowthWhoseAdvanceIsNoCountLeavesThePieceAsItWas) {
    logIn();
    const auto piece = UserModel::instance().userEquips.front();
    const int advance = piece->evolveLevel, level = piece->level;
    for (const json& spoilt : {json{{"evolveLevel", -1}}, json{{"level", -1}}}) {
        SCOPED_TRACE(spoilt.dump());
        json grown = json::parse(server().saved("equips")).at(0);
        ASSERT_EQ(grown.at("id"), piece->id);
        grown.merge_patch(spoilt);
        server().replace(
            "Strength.strengthOneEquip",
            json{{"code", kSuccess}, {"message", ""}, {"data", {{"newEquip", grown}, {"useEquip", json::array()}}}}
                .dump());
        StrengthModel::instance().StrengthOneEquip(piece->id, 0, {}, {});
        untilIdle();
        EXPECT_EQ(piece->evolveLevel, advance);
        EXPECT_EQ(piece->level, level);
        closeNotTaken();
    }
    forgiveLogged();
}

// A list of an opponent's skills whose entries are not records leaves them out, as it leaves out unknown kinds.
TEST(ShapeFaults, ARecordListPassesOverNumbersAndTexts) {
    EXPECT_TRUE(skillsOfKnownKinds(JsonMapper::ToObject(R"([7, "a", null])")).empty());
}

}  // namespace
}  // namespace velmora
