#include "game/Feature.h"

namespace velmora::server {
namespace {

/// This server hands out no fights to compute, so a report has no consequences.
Json takeResult(Call& call) {
    require(call.integer("winner") != call.integer("loser") && !call.text("fightlog").empty(), "That is no result.");
    return Json::object();
}

const Registration registration({
    .name = "computedFights",
    .openActions = {{"Arena.commitChallengeResult_outline", takeResult}},
});

}  // namespace
}  // namespace velmora::server
