#include "shop/GoldenTouchModel.h"

#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "player/PlayerScope.h"

namespace velmora {

void GoldVO::describe(Members<GoldVO>& members) {
    VELMORA_FIELDS(members, buyCoinTime, buyTime, useBuyTime, jobExp, jobLevel);
}

GoldenTouchModel& GoldenTouchModel::instance() {
    return perPlayer<GoldenTouchModel>();
}

void GoldenTouchModel::GetUserBuyCoin(Callback callback) {
    post(ActionConfig::USERBUYCOIN_GETUSERBUYCOIN, {}, [this, callback](const Response& reply) {
        // The record comes as JSON text.
        goldVO = JsonMapper::ToObject(reply.data["data"].toText()).GetType<GoldVO>();
        callback();
    });
}

}  // namespace velmora
