/*
 * Requests the page's reward and sorts the reply: without "del" the server's message is shown,
 * with an empty one nothing happens, and with a filled one the panel closes, the rewards appear
 * and the counters are fetched again.
 */
#include "social/page/FacebookModel.h"

#include "net/Post.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageText.h"
#include "social/page/FacebookController.h"

namespace velmora {

FacebookModel& FacebookModel::instance() {
    static FacebookModel model;
    return model;
}

void FacebookModel::GetLikeFBPageAward() {
    post(ActionConfig::USERTIMES_GETLIKEFBPAGEAWARD, {}, [](const Response& reply) {
        if (!reply.data.Contains("del")) return MessageText::AddMessageText(reply.message);
        if (reply.data["del"].Count() == 0) return;
        FacebookController::instance().HideShare();
        showRewards(reply.data["del"]);
        UserModel::instance().GetUserTimes(FacebookController::instance().onClaimed);
    });
}

}  // namespace velmora
