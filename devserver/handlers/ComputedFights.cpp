#include "game/Feature.h"

namespace velmora::server {
namespace {

/// Keeps the record of a computed fight under "winner_loser", where the sky arena's bracket looks for it.
Json takeResult(Call& call) {
    require(call.integer("winner") != call.integer("loser") && !call.text("fightlog").empty(), "That is no result.");
    const std::string pair = std::to_string(call.integer("winner")) + "_" + std::to_string(call.integer("loser"));
    call.realm().document("computedFights")[pair] = call.text("fightlog");
    return Json::object();
}

const Registration registration({
    .name = "computedFights",
    .openActions = {{"Arena.commitChallengeResult_outline", takeResult}},
});

}  // namespace
}  // namespace velmora::server
