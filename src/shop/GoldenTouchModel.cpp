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
        goldVO = JsonMapper::ToObject(reply.data["data"].toText()).GetType<GoldVO>();
        callback();
    });
}

void GoldenTouchModel::BuyCoin(int times, CallbackOf<const JsonData&> callback) {
    post(ActionConfig::USERBUYCOIN_BUYCOIN, {{"times", times}}, [this, callback](const Response& reply) {
        UserModel::instance().doWithAward(reply.data, "");
        goldVO = JsonMapper::ToObject(reply.data["userBuyCoin"]["data"].toText()).GetType<GoldVO>();
        callback(reply.data["awards"]);
    });
}

void GoldenTouchModel::BuyTime(Callback callback) {
    post(ActionConfig::USERBUYCOIN_BUYTIME, {}, [this, callback](const Response& reply) {
        goldVO = JsonMapper::ToObject(reply.data["data"].toText()).GetType<GoldVO>();
        callback();
    });
}

}  // namespace velmora
