// What other players may see of someone: the card with their character, and the signature they write on it.

#include "game/Feature.h"
#include "handlers/Friends.h"
#include "player/Equipment.h"
#include "player/Heroes.h"
#include "player/Runes.h"

namespace velmora::server {
namespace {

/// In UTF-16 units, as the client counts.
constexpr int kLongestSign = 60;

/// The arena keeps no standing in this server, so a player without one counts as unranked with no score.
Json standing(const Player& player) {
    Json standing{{"rank", 0}, {"score", 0}};
    standing.update(player.document("arena"));
    return {{"rank", standing.at("rank")}, {"score", standing.at("score")}};
}

Json getDetails(Call& call) {
    const Player other = call.realm().player(call.integer("targetId"));
    const Json profile = profileSeenBy(call, other);
    return {{"user", profile},
            {"userinfo",
             {{"name", profile.at("name")}, {"level", profile.at("level")}, {"sign", profile.value("sign", "")}}},
            {"roles", Json::array({roleRecord(other, mainRole(other))})},
            {"equips", pieces(other)},
            {"skills", roleSkills(other)},
            {"hero", {{"heros", jsonText(heroRecords(other))}}},
            {"runes", jsonText(runes(other))},
            {"defence", other.document("defences").value("arena", "")},
            {"vip", {{"level", other.document("vip").value("level", 0)}}},
            {"rank", standing(other)},
            {"userForge", {{"forgeListForAtt", jsonText(other.document("forge").value("done", Json::array()))}}},
            {"code_map", {{"code_map_list", "[]"}}},
            {"star", Json::object()}};
}

Json changeSign(Call& call) {
    const std::string& sign = call.text("sign");
    const bool hasControls = std::ranges::any_of(sign, [](unsigned char byte) { return byte < ' '; });
    require(!hasControls && utf16Length(sign) <= kLongestSign, "That signature cannot be used.");
    call.player().profile()["sign"] = sign;
    return Json::object();
}

const Registration registration({
    .name = "playerCards",
    .actions = {{"UserDungeon.getOneUserDetailInfo", getDetails}, {"User.changeSign", changeSign}},
});

}  // namespace
}  // namespace velmora::server
