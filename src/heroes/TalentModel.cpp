#include "heroes/TalentModel.h"

#include "foundation/json/JsonParse.h"
#include "net/Post.h"
#include "player/PlayerScope.h"

namespace velmora {
namespace {

RequestCallBack storeState(Callback cb) {
    return [cb](const Response& reply) {
        TalentModel& model = TalentModel::instance();
        model.starData = JsonParse::decode(reply.data["star"].toText());
        model.totalStar = reply.data["totalStar"].toInt();
        cb();
    };
}

}  // namespace

TalentModel& TalentModel::instance() {
    return perPlayer<TalentModel>();
}

int TalentModel::levelOf(int starId) const {
    return hasLearned(starId) ? starData[std::to_string(starId)].toInt() : 0;
}

bool TalentModel::hasLearned(int starId) const {
    return starData.Contains(std::to_string(starId));
}

void TalentModel::GetUserStar(Callback cb) {
    post(ActionConfig::USERSTAR_GETUSERSTAR, {}, storeState(std::move(cb)));
}

void TalentModel::LevelUpOneStar(int starId, int totop, Callback cb) {
    post(ActionConfig::USERSTAR_LEVELUPONESTAR, {{"starId", starId}, {"totop", totop}}, storeState(std::move(cb)));
}

void TalentModel::ResetAllStar(Callback cb) {
    post(ActionConfig::USERSTAR_RESETALLSTAR, {}, storeState(std::move(cb)));
}

}  // namespace velmora
