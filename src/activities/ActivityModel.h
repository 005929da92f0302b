#pragma once

#include <memory>
#include <string>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

class ScriptTable;

/// The states of the level-up gifts, the arena gifts and the growth fund, kept as JSON text for the activity script.
class ActivityModel {
public:
    static ActivityModel& instance();

    /// Empty until they are fetched. The "canGet" of each lists what can be claimed now.
    std::string luaUserLevelUpAward, luaUserBattleAwards, luaUserJiJinAwards;

    void GetUserLevelUpAward(Callback cb = {});
    void GetUserArenaLiBao(Callback cb = {});
    void GetUserChengZhangJiJin(Callback cb = {});

    /// For the activity script's claims and purchases: posts the action, such as "UserLevelUpAward.getLevelUpAward",
    /// with the script table's members as its fields, takes the awards, shows what came and calls back with the reply's
    /// data. A refusal is shown as any other, and calls nothing.
    void claim(std::string_view action, const std::shared_ptr<ScriptTable>& fields, CallbackOf<const JsonData&> cb);
    /// For the activity script's questions, such as "UserActivity.getUserActivity": like `claim`, but there is nothing
    /// to take, and a question that the town asks elsewhere at the same moment goes once (`postOnce`).
    void read(std::string_view action, const std::shared_ptr<ScriptTable>& fields, CallbackOf<const JsonData&> cb);

    static void describe(Members<ActivityModel>& members);
};

}  // namespace velmora
