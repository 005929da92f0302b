// What the main page asks of the features that have no screen in this build: each is as a new player finds it.

#include "game/Feature.h"

namespace velmora::server {
namespace {

Json getNone(Call&) {
    return Json::array();
}

Json getChallenges(Call&) {
    return {{"challenge_task", "[]"}};
}

Json getGifts(Call& call) {
    return {{"uid", call.player().uid}, {"canGet", ""}};
}

Json getActivities(Call&) {
    return {{"activityData", "{}"}};
}

Json getFirstWeek(Call& call) {
    const Player player = call.player();
    const Json record{{"uid", std::to_string(player.uid)}, {"data", {{"progress", 0}}}};
    return {{"userSevenDayActivity", record},
            {"startTime", player.profile().at("ct")},
            {"evolveActData", Json::object()},
            {"breakShopData", Json::array()}};
}

Json getVip(Call& call) {
    Json vip{{"level", 0}, {"recharge_num", 0}, {"userRechargeAwards", ""}, {"buyList", ""}, {"levelAward", ""}};
    vip.update(call.player().document("vip"));
    return vip;
}

Json getMembership(Call& call) {
    return {{"uid", call.player().uid}, {"guildId", 0}};
}

Json getShop(Call& call) {
    const int interval = toInt(call.realm().constant("mysteryShopCD"));
    const Json shelf{{"nextRefreshTime", (call.realm().now() / interval + 1) * interval}, {"items", Json::array()}};
    return {{"shopItems", jsonText(shelf)}, {"todayRmbRefreshTimes", 0}};
}

Json getLuckyShop(Call&) {
    return {{"closeTime", 0}, {"shopItems", ""}};
}

const Registration registration({
    .name = "overview",
    .actions = {{"UserMail.getUserMails", getNone},
                {"UserTask.getUserTasks", getNone},
                {"UserChallengeTask.getUserChallengeTask", getChallenges},
                {"UserLevelUpAward.getUserLevelUpAward", getGifts},
                {"UserArenaLiBao.getUserArenaLiBao", getGifts},
                {"UserChengZhangJiJin.getUserChengZhangJiJin", getGifts},
                {"UserActivity.getUserActivity", getActivities},
                {"UserSevenDayActivity.getUserSevenDayActivity", getFirstWeek},
                {"UserVip.getUserVip", getVip},
                {"UserGuild.getUserGuild", getMembership},
                {"UserMysteryShop.getUserMysteryShopNew", getShop},
                {"UserEquipShop.getUserEquipShop", getShop},
                {"UserLuckyShop.getUserLuckyShop", getLuckyShop}},
});

}  // namespace
}  // namespace velmora::server
