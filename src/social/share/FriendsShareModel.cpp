/*
 * Keeps the shard wishes and posts the requests that change them. Each reply is written into the
 * model before the callback runs, so a callback can redraw straight from friendRequests, myNeed
 * and todayPresentTime. The player's own wish comes in through takeMyNeed, whichever request
 * brought it.
 */
#include "social/share/FriendsShareModel.h"

#include "common/rewards/AwardList.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {

void FriendsShareVO::describe(Members<FriendsShareVO>& members) {
    VELMORA_FIELDS(members, it, t, num, got, un, uids, users);
}

FriendsShareModel& FriendsShareModel::instance() {
    return perPlayer<FriendsShareModel>();
}

// A reply without "myNeed" leaves the wish as it was, while one that holds anything but an object
// there clears it.
void FriendsShareModel::takeMyNeed(const JsonData& data) {
    if (!data.Contains("myNeed")) return;
    const JsonData need = data["myNeed"];
    myNeed = need.IsObject() ? need.GetType<FriendsShareVO>() : nullptr;
}

void FriendsShareModel::GetFriendRequests(Callback cb) {
    // The friends' wishes are stored at once, but cb is handed on to the second request and so
    // waits for both replies. Data that is not an array becomes an empty list.
    post(ActionConfig::USERFRIEND_GETFRIENDREQUESTS, {}, [this, cb](const Response& reply) {
        friendRequests = reply.data.IsArray() ? reply.data : JsonData::array();
        GetMyRequestInfo(cb);
    });
}

void FriendsShareModel::GetMyRequestInfo(Callback cb) {
    post(ActionConfig::USERFRIEND_GETMYREQUESTINFO, {}, [this, cb](const Response& reply) {
        takeMyNeed(reply.data);
        todayPresentTime = reply.data["todayPresentTime"].toInt();
        cb();
    });
}

void FriendsShareModel::SendChipRequest(int itemId, Callback cb) {
    post(ActionConfig::USERFRIEND_SENDCHIPREQUEST, {{"itemId", itemId}}, [this, cb](const Response& reply) {
        takeMyNeed(reply.data);
        todayPresentTime = reply.data["todayPresentTime"].toInt();
        cb();
    });
}

// The reply does not touch friendRequests, so the caller has to fetch them again to see the gift
// counted.
void FriendsShareModel::PresentFriendOneChip(int firendUid, int itemId, Callback cb) {
    post(ActionConfig::USERFRIEND_PRESENTFRIENDONECHIP, {{"itemId", itemId}, {"firendUid", firendUid}},
         [this, cb](const Response& reply) {
             const int presentedToday = reply.data["todayPresentTime"].toInt();
             UserModel::instance().doWithAward(reply.data);
             todayPresentTime = presentedToday;
             GetSomethingView::showAwards(awardEntries(reply.data["del"]));
             cb();
         });
}

// Only myNeed is renewed here; todayPresentTime keeps its last value.
void FriendsShareModel::ReceiveFriendChip(Callback cb) {
    post(ActionConfig::USERFRIEND_RECEIVEFRIENDCHIP, {}, [this, cb](const Response& reply) {
        takeMyNeed(reply.data);
        cb();
    });
}

}  // namespace velmora
