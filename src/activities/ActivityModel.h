#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

/// The states of the level-up gifts, the arena gifts and the growth fund, kept as JSON text for the activity script.
class ActivityModel {
public:
    static ActivityModel& instance();

    /// Empty until they are fetched. The "canGet" of each lists what can be claimed now.
    std::string luaUserLevelUpAward, luaUserBattleAwards, luaUserJiJinAwards;

    void GetUserLevelUpAward(Callback cb = {});
    void GetUserArenaLiBao(Callback cb = {});
    void GetUserChengZhangJiJin(Callback cb = {});

    static void describe(Members<ActivityModel>& members);
};

}  // namespace velmora
