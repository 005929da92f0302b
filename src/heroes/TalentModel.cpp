/*
 * Keeps the player's talent levels and total, and sends the three requests about them. All three
 * share one reply handler, which replaces both values and only then calls back, so a callback can
 * redraw straight from the model.
 */
#include "heroes/TalentModel.h"

#include "foundation/json/JsonParse.h"
#include "net/Post.h"
#include "player/PlayerScope.h"

namespace velmora {
namespace {

// `star` arrives as JSON in a text field, hence its own decoding step before the levels can be
// looked up.
RequestCallBack storeState(Callback cb) {
    return [cb](const Response& reply) {
        // Both are read before either is kept.
        JsonData stars = JsonParse::decode(reply.data["star"].toText());
        const int total = reply.data["totalStar"].toInt();
        TalentModel& model = TalentModel::instance();
        model.starData = std::move(stars);
        model.totalStar = total;
        cb();
    };
}

}  // namespace

TalentModel& TalentModel::instance() {
    return perPlayer<TalentModel>();
}

int TalentModel::levelOf(int starId) const {
    // Asking first keeps a missing id from being read: talent 7 is looked up under "7", and gives
    // 0 when that key is absent.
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
