/*
 * Posts the purchase of one hero's pack; on the reply it books the award with the user model,
 * shows the entries under "del", and then hands the same data to the caller.
 */
#include "shop/LimitShopViewModel.h"

#include "common/rewards/GetSomethingView.h"
#include "net/Post.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {

LimitShopViewModel& LimitShopViewModel::Instance() {
    return perPlayer<LimitShopViewModel>();
}

void LimitShopViewModel::buyBreakShopItem(int heroid, CallbackOf<const JsonData&> callback) {
    post(ActionConfig::USERHEROBREAKSHOP_BUYBREAKSHOPITEM, {{"heroid", heroid}}, [callback](const Response& reply) {
        UserModel::instance().doWithAward(reply.data);
        GetSomethingView::showAwardEntries(reply.data["del"]);
        callback(reply.data);
    });
}

}  // namespace velmora
