#include "activities/LuckBoxModel.h"

#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "platform/base/Members.h"
#include "player/PlayerScope.h"

namespace velmora {

void LuckVO::describe(Members<LuckVO>& members) {
    VELMORA_FIELDS(members, uid, freeTime, chestExp, chestLevel, items, opendBox, gotItems, rmbOpenTime);
}

LuckBoxModel& LuckBoxModel::instance() {
    return perPlayer<LuckBoxModel>();
}

void LuckBoxModel::GetUserLuckyChest(Callback callback) {
    post(ActionConfig::USERLUCKYCHEST_GETUSERLUCKYCHEST, {}, [this, callback](const Response& reply) {
        myLuck = reply.data.GetType<LuckVO>();
        callback();
    });
}

}  // namespace velmora
