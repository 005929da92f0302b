/*
 * Fetches the player's gift and fund states and carries the activity script's own requests to the
 * server. The three getters share one helper that stores the reply as JSON text in a field the
 * script can read, and then calls back. Requests named by the script go through `claim` and
 * `read`, which check the action's name before it becomes part of the query; `claim` also takes
 * the awards and shows them.
 */
#include "activities/ActivityModel.h"

#include "common/rewards/AwardList.h"
#include "common/rewards/GetSomethingView.h"
#include "net/Post.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Log.h"
#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptTable.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

/// "Class.method", and nothing that could reach another address or add to the query.
bool isActionName(std::string_view action) {
    // The first dot needs text on both sides: ".get" fails with its dot at 0, and "User." fails
    // because 4 + 1 is not below its size of 5.
    const auto dot = action.find('.');
    return dot != std::string_view::npos && dot > 0 && dot + 1 < action.size() &&
           std::ranges::all_of(action, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.'; });
}

WebForm formOf(const std::shared_ptr<ScriptTable>& fields) {
    WebForm form;
    // Without a table the form stays empty, so an action that takes no fields can be posted too.
    if (fields) {
        for (const Value& key : fields->keys())
            form.AddField(key.toText(), fields->get(key));
    }
    return form;
}

void fetch(ActionConfig::Action action, std::string ActivityModel::*state, Callback cb) {
    post(action, {}, [state, cb](const Response& reply) {
        // A reply without data leaves the earlier text as it was, and `cb` still runs.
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

void ActivityModel::claim(std::string_view action, const std::shared_ptr<ScriptTable>& fields,
                          CallbackOf<const JsonData&> cb) {
    // A rejected name is only logged: nothing is posted and `cb` does not run.
    if (!isActionName(action)) return log::error("The activity script asked for the action \"{}\"", action);
    post("?act=" + std::string(action), formOf(fields), [cb](const Response& reply) {
        // The awards are taken before they are shown and before the script hears of them, so its
        // callback already finds the player's new state.
        UserModel::instance().doWithAward(reply.data);
        GetSomethingView::showAwards(mergeAwards(reply.data["del"], reply.data["awards"]));
        cb(reply.data);
    });
}

void ActivityModel::read(std::string_view action, const std::shared_ptr<ScriptTable>& fields,
                         CallbackOf<const JsonData&> cb) {
    if (!isActionName(action)) return log::error("The activity script asked for the action \"{}\"", action);
    postOnce("?act=" + std::string(action), formOf(fields), [cb](const Response& reply) { cb(reply.data); });
}

void ActivityModel::describe(Members<ActivityModel>& members) {
    VELMORA_GETTERS(members, instance);
    VELMORA_FIELDS(members, luaUserLevelUpAward, luaUserBattleAwards, luaUserJiJinAwards);
    VELMORA_METHODS(members, GetUserLevelUpAward, GetUserArenaLiBao, GetUserChengZhangJiJin, claim, read);
    members.method(
        "trackUserDefineEvent_Ex_lua", [](ActivityModel&, std::string_view name, std::string_view type, int diamonds,
                                          float amount, int vipLevel, std::string_view product) {
            PlatformInterface::instance().trackUserDefineEvent_Ex(name, type, diamonds, amount, vipLevel, product);
        });
}

VELMORA_SCRIPT_CLASS(ActivityModel);

}  // namespace velmora
