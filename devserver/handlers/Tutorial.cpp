// The tutorial's steps, and the flags that the client keeps on the server.

#include "game/Feature.h"

namespace velmora::server {
namespace {

// The client reports several steps before the first reply, so the step that it names may be behind.
Json finishStep(Call& call) {
    addTo(call.player().profile()["tutorialStep"], 1);
    return Json::object();
}

Json getFlags(Call& call) {
    return call.player().document("tutorial").value("flags", "");
}

Json saveFlags(Call& call) {
    call.player().document("tutorial")["flags"] = call.text("prefs");
    return Json::object();
}

void passEveryLesson(const Player& player) {
    std::string flags = "first_battle,zuzi_lead,dwags_lead,add_friend_dungeon,first_hard_dungeon";
    for (const int stage : {1014, 1022, 1026, 1030, 1031, 1034, 1042, 1050, 1054, 1058, 1082, 2054, 37001})
        flags += ",dungeon_" + std::to_string(stage);
    player.document("tutorial")["flags"] = flags;
}

const Registration registration({
    .name = "tutorial",
    .actions = {{"User.finishTutorialStep", finishStep},
                {"User.getPlayerPrefs", getFlags},
                {"User.savePlayerPrefs", saveFlags}},
    .seedVeteran = passEveryLesson,
});

}  // namespace
}  // namespace velmora::server
