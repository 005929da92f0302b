// What the main page asks of the features that have no screen in this build: each is as a new player finds it.

#include "game/Feature.h"
#include "handlers/EvolveActivity.h"
#include "handlers/HeroBreakShop.h"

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

Json getFirstWeek(Call& call) {
    const Player player = call.player();
    const Json record{{"uid", std::to_string(player.uid)}, {"data", {{"progress", 0}}}};
    return {{"userSevenDayActivity", record},
            {"startTime", player.profile().at("ct")},
            {"evolveActData", evolveTracks(player)},
            {"breakShopData", breakShop::currentOffers(player)}};
}

Json getVip(Call& call) {
    Json vip{{"level", 0}, {"recharge_num", 0}, {"userRechargeAwards", ""}, {"buyList", ""}, {"levelAward", ""}};
    vip.update(call.player().document("vip"));
    return vip;
}

Json getMembership(Call& call) {
    return {{"uid", call.player().uid}, {"guildId", 0}};
}

// The record of the alchemy's plays, which the forge's game reads.
Json getAlchemy(Call&) {
    const Json plays{{"buyCoinTime", 0}, {"buyTime", 0}, {"useBuyTime", 0}, {"jobExp", 0}, {"jobLevel", 1}};
    return {{"data", jsonText(plays)}};
}

const Registration registration({
    .name = "overview",
    .actions = {{"UserTask.getUserTasks", getNone},
                {"UserChallengeTask.getUserChallengeTask", getChallenges},
                {"UserLevelUpAward.getUserLevelUpAward", getGifts},
                {"UserArenaLiBao.getUserArenaLiBao", getGifts},
                {"UserChengZhangJiJin.getUserChengZhangJiJin", getGifts},
                {"UserSevenDayActivity.getUserSevenDayActivity", getFirstWeek},
                {"UserVip.getUserVip", getVip},
                {"UserGuild.getUserGuild", getMembership},
                {"UserBuyCoin.getUserBuyCoin", getAlchemy}},
});

}  // namespace
}  // namespace velmora::server
