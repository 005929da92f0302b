/*
 * Keeps the player's alchemy record and makes the three requests that change or fetch it. Each
 * reply carries the record as JSON text, which replaces goldVO as a whole before the caller's
 * callback runs, so callbacks can read the new counters.
 */
#include "shop/GoldenTouchModel.h"

#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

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
        goldVO = recordIn<GoldVO>(JsonMapper::ToObject(reply.data["data"].toText()));
        callback();
    });
}

void GoldenTouchModel::BuyCoin(int times, CallbackOf<const JsonData&> callback) {
    post(ActionConfig::USERBUYCOIN_BUYCOIN, {{"times", times}}, [this, callback](const Response& reply) {
        // The record lies one level deeper here than in the other two replies. The awards are
        // booked before goldVO is replaced, and the callback comes last, when both are done.
        auto record = recordIn<GoldVO>(JsonMapper::ToObject(reply.data["userBuyCoin"]["data"].toText()));
        UserModel::instance().doWithAward(reply.data, "");
        goldVO = std::move(record);
        callback(reply.data["awards"]);
    });
}

void GoldenTouchModel::BuyTime(Callback callback) {
    post(ActionConfig::USERBUYCOIN_BUYTIME, {}, [this, callback](const Response& reply) {
        goldVO = recordIn<GoldVO>(JsonMapper::ToObject(reply.data["data"].toText()));
        callback();
    });
}

}  // namespace velmora
