#include "pvp/arena/BattleAreaModel.h"

#include "net/Post.h"
#include "player/PlayerScope.h"
#include "screen/Screens.h"

namespace velmora {

BattleAreaModel& BattleAreaModel::instance() {
    return perPlayer<BattleAreaModel>();
}

void BattleAreaModel::StartChallenge(Callback /*cb*/) {
    featureUnavailable("Arena");
}

void BattleAreaModel::setDefence(const std::string& defenceHeros, Callback cb) {
    post(ActionConfig::ARENA_SETDEFENCE, {{"defenceHeros", defenceHeros}}, {.neverReloads = true},
         [cb](const Response&) { cb(); });
}

}  // namespace velmora
