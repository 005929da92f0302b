// The line-ups that defend a player in the arena and in the sky arena.

#include "game/Feature.h"

namespace velmora::server {
namespace {

Json setArenaDefence(Call& call) {
    call.player().document("defences")["arena"] = call.text("defenceHeros");
    return Json::object();
}

Json setSkyArenaDefence(Call& call) {
    call.player().document("defences")["skyArena"] = call.text("heros");
    return Json::object();
}

const Registration registration({
    .name = "defences",
    .actions = {{"Arena.setDefence", setArenaDefence}, {"SkyArena.changeSkyArenaTeam", setSkyArenaDefence}},
});

}  // namespace
}  // namespace velmora::server
