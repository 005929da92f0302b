// The award for following the game's social page.

#include "game/Awards.h"
#include "game/Feature.h"

namespace velmora::server {
namespace {

Json getFollowingAward(Call& call) {
    const Player player = call.player();
    require(addTo(player.document("times")["facebookLike"], 1) == 1, "You have taken that award already.");
    return grant(player, Json::parse(player.realm.constant("likeFBPageAward")).get<std::vector<Award>>());
}

const Registration registration({
    .name = "socialPage",
    .actions = {{"UserTimes.getLikeFBPageAward", getFollowingAward}},
});

}  // namespace
}  // namespace velmora::server
