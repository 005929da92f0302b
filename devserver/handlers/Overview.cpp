// What the main page asks of the features that have no screen in this build: each is as a new player finds it.

#include "game/Feature.h"

namespace velmora::server {
namespace {

Json getNone(Call&) {
    return Json::array();
}

Json getVip(Call& call) {
    Json vip{{"level", 0}, {"recharge_num", 0}, {"userRechargeAwards", ""}, {"buyList", ""}, {"levelAward", ""}};
    vip.update(call.player().document("vip"));
    return vip;
}

// The record of the alchemy's plays, which the forge's game reads.
Json getAlchemy(Call&) {
    const Json plays{{"buyCoinTime", 0}, {"buyTime", 0}, {"useBuyTime", 0}, {"jobExp", 0}, {"jobLevel", 1}};
    return {{"data", jsonText(plays)}};
}

const Registration registration({
    .name = "overview",
    .actions = {{"UserMail.getUserMails", getNone},
                {"UserVip.getUserVip", getVip},
                {"UserBuyCoin.getUserBuyCoin", getAlchemy}},
});

}  // namespace
}  // namespace velmora::server
