#include "pvp/arena/BattleSkyAreaModel.h"

#include "net/Post.h"
#include "player/PlayerScope.h"

namespace velmora {

BattleSkyAreaModel& BattleSkyAreaModel::instance() {
    return perPlayer<BattleSkyAreaModel>();
}

void BattleSkyAreaModel::ChangeSkyArenaFormation(const std::string& heros) {
    post(ActionConfig::SKYARENA_CHANGESKYARENAFORMATION, {{"heros", heros}}, {.neverReloads = true},
         [](const Response&) {});
}

}  // namespace velmora
