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

const Registration registration({
    .name = "overview",
    .actions = {{"UserMail.getUserMails", getNone},
                {"UserVip.getUserVip", getVip}},
});

}  // namespace
}  // namespace velmora::server
