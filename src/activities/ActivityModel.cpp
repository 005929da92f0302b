#include "activities/ActivityModel.h"

#include "net/Post.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/script/ScriptClass.h"
#include "player/PlayerScope.h"

namespace velmora {
namespace {

void fetch(ActionConfig::Action action, std::string ActivityModel::*state, Callback cb) {
    post(action, {}, [state, cb](const Response& reply) {
        if (reply.data.isPresent()) ActivityModel::instance().*state = reply.data.ToJson();
        cb();
    });
}

}  // namespace

ActivityModel& ActivityModel::instance() {
    return perPlayer<ActivityModel>();
}

void ActivityModel::GetUserLevelUpAward(Callback cb) {
    fetch(ActionConfig::USERLEVELUPAWARD_GETUSERLEVELUPAWARD, &ActivityModel::luaUserLevelUpAward, cb);
}

void ActivityModel::GetUserArenaLiBao(Callback cb) {
    fetch(ActionConfig::USERARENALIBAO_GETUSERARENALIBAO, &ActivityModel::luaUserBattleAwards, cb);
}

void ActivityModel::GetUserChengZhangJiJin(Callback cb) {
    fetch(ActionConfig::USERCHENGZHANGJIJIN_GETUSERCHENGZHANGJIJIN, &ActivityModel::luaUserJiJinAwards, cb);
}

void ActivityModel::describe(Members<ActivityModel>& members) {
    VELMORA_GETTERS(members, instance);
    VELMORA_FIELDS(members, luaUserLevelUpAward, luaUserBattleAwards, luaUserJiJinAwards);
    VELMORA_METHODS(members, GetUserLevelUpAward, GetUserArenaLiBao, GetUserChengZhangJiJin);
    members.method(
        "trackUserDefineEvent_Ex_lua", [](ActivityModel&, std::string_view name, std::string_view type, int diamonds,
                                          float amount, int vipLevel, std::string_view product) {
            PlatformInterface::instance().trackUserDefineEvent_Ex(name, type, diamonds, amount, vipLevel, product);
        });
}

VELMORA_SCRIPT_CLASS(ActivityModel);

}  // namespace velmora
