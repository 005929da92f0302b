// Invitations: a player's id is their code, and a new player who names it counts as invited once they reach the
// level of the award row.

#include "game/Feature.h"

namespace velmora::server {
namespace {

/// "whoInviteMe", "myInvites" (a "," before each uid), "got" (the times each award row was claimed) and "dailyInvite".
Json& invitation(const Player& player) {
    Json& record = player.document("invitation");
    if (record.empty()) record = {{"whoInviteMe", 0}, {"myInvites", ""}, {"got", Json::object()}, {"dailyInvite", 0}};
    return record;
}

int invitedCount(const Player& player) {
    const std::string& invites = invitation(player).at("myInvites").get_ref<const std::string&>();
    return invites.empty() ? 0 : int(std::ranges::count(invites, ','));
}

/// Each friend who came by the code counts once towards a row, up to its target.
int earned(const Player& player, const Json& row) {
    return std::min(invitedCount(player), row.at("maxTimes").get<int>());
}

Json recordOf(const Player& player) {
    const Json& record = invitation(player);
    Json progress = Json::array();
    for (const Json& row : player.realm.table("config_inviteAward").rows()) {
        const int id = row.at("id");
        progress.push_back(
            {{"id", id}, {"have", earned(player, row)}, {"gt", record.at("got").value(std::to_string(id), 0)}});
    }
    return {{"whoInviteMe", record.at("whoInviteMe")},
            {"myInvites", record.at("myInvites")},
            {"got_awards", jsonText(progress)},
            {"dailyInvite", record.at("dailyInvite")}};
}

Json getInvitation(Call& call) {
    return recordOf(call.player());
}

/// The day's award for sharing the code.
Json takeFirstAward(Call& call) {
    const Player player = call.player();
    Json& record = invitation(player);
    require(record.at("dailyInvite") == 0, "You have taken today's award.");
    record["dailyInvite"] = 1;
    grant(player, {{.id = item::kDiamonds, .count = toInt(player.realm.constant("inviteFirstAward"))}});
    return recordOf(player);
}

Json takeAward(Call& call) {
    const Player player = call.player();
    const int id = call.integer("inviteAwardId");
    const Json& row = player.realm.table("config_inviteAward").row(id);
    Json& got = invitation(player)["got"][std::to_string(id)];
    if (got.is_null()) got = 0;
    require(got.get<int>() < earned(player, row), "Invite more friends first.");
    got = got.get<int>() + 1;
    Json reply = grant(player, Json::parse(row.at("awards").get<std::string>()).get<std::vector<Award>>());
    reply["userInvite"] = recordOf(player);
    return reply;
}

void resetDaily(const Player& player) {
    invitation(player)["dailyInvite"] = 0;
}

/// Three players have come by the veteran's code.
void inviteSome(const Player& player) {
    invitation(player)["myInvites"] = ",20001,20002,20003";
}

const Registration registration({
    .name = "invitations",
    .actions = {{"UserInvite.getUserInvite", getInvitation},
                {"UserInvite.getFirstInviteAward", takeFirstAward},
                {"UserInvite.getInviteAward", takeAward}},
    .seedVeteran = inviteSome,
    .beginDay = resetDaily,
});

}  // namespace
}  // namespace velmora::server
