/*
 * Keeps the player's friends, their messages and the strangers offered as friends, and sends the
 * requests that change them. State is updated when a reply arrives and the caller's callback runs
 * after that, so the callback can read the new state. The friend list and the messages also carry
 * the time of their last fetch, which lets them be used again for a while without a request.
 */
#include "social/friends/FriendsModel.h"

#include "campaign/DungeonModel.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeFormatUtil.h"
#include "net/Post.h"
#include "platform/base/Log.h"
#include "platform/host/Device.h"
#include "player/PlayerScope.h"
#include "player/records/UserVO.h"

namespace velmora {
namespace {

constexpr int kListLifetime = 60, kMessagesLifetime = 300;

// A stamp of 0 counts as not fetched yet. With a stamp of 1000 and a lifetime of 60, the data is
// fresh at 1059 and stale at 1060.
bool isFresh(int stamp, int lifetime) {
    return stamp > 0 && TimeFormatUtil::serverTime() - stamp < lifetime;
}

int uidOf(const JsonData& record) {
    return record["user"]["uid"].toInt();
}

/// The entries of a reply's list of players or messages that name a player whose profile reads; the others are named in
/// the log and left out, since the rows that show them would fail on them.
std::vector<JsonData> entriesNamingAPlayer(const JsonData& entries, std::string_view what) {
    std::vector<JsonData> kept;
    forEachEntry(entries, RecordsIn::list, [&](const JsonData& entry) {
        if (entry["user"].IsObject() && entry["user"].GetType<UserVO>()) {
            kept.push_back(entry);
        } else {
            log::warning("{} that names nobody was left out: {}", what, entry.ToJson());
        }
    });
    return kept;
}

}  // namespace

FriendsModel& FriendsModel::instance() {
    return perPlayer<FriendsModel>();
}

void FriendsModel::GetFriendsList(Callback cb) {
    // On a local network the list is fetched on each call; on other kinds the stored one serves
    // within its lifetime. In that case cb runs before this method returns, not later as with a
    // reply.
    const bool isMetered = Device::instance().networkKind != NetworkKind::LocalNetwork;
    if (isMetered && isFresh(point_control.list, kListLifetime)) return cb();
    post(ActionConfig::USERFRIEND_GETFRIENDLIST, {}, [this, cb](const Response& reply) {
        friendsList = entriesNamingAPlayer(reply.data, "A friend");
        point_control.list = TimeFormatUtil::serverTime();
        cb();
    });
}

void FriendsModel::GetFriendMessages(Callback cb) {
    if (isFresh(point_control.msg, kMessagesLifetime)) return cb();
    post(ActionConfig::USERFRIEND_GETFRIENDMESSAGES, {}, [this, cb](const Response& reply) {
        // Both are read before either is kept, and a reply that does not read is asked again next time.
        auto messages = entriesNamingAPlayer(reply.data["msg"], "A friend's message");
        const int gotToday = reply.data["todayGotEnergy"].toInt();
        friendsMessages = std::move(messages);
        totalCount = gotToday;
        point_control.msg = TimeFormatUtil::serverTime();
        cb();
    });
}

void FriendsModel::GetRandomFriend(const std::string& weaponType, Callback cb) {
    post(ActionConfig::USERFRIEND_GETRANDOMFRIEND, {{"weaponType", weaponType}}, [this, cb](const Response& reply) {
        friendsList_stranger = entriesNamingAPlayer(reply.data, "A player to befriend");
        cb();
    });
}

// The callback is not called when the record is empty or has no roles, so callers must not count
// on it to end a wait.
void FriendsModel::GetUserInfo(int targetUid, CallbackOf<const JsonData&> cb) {
    DungeonModel::instance().GetOtherUserInfo(targetUid, [cb](const JsonData& details) {
        if (details.Count() > 0 && details["roles"].Count() > 0) cb(details);
    });
}

void FriendsModel::SendFriendApply(int targetUid, Callback cb) {
    post(ActionConfig::USERFRIEND_SENDFRIENDAPPLY, {{"targetUid", targetUid}}, [cb](const Response&) { cb(); });
}

void FriendsModel::DoWithFriendApply(const JsonData& jd, int isAccept, Callback cb) {
    post(ActionConfig::USERFRIEND_DOWITHFRIENDAPPLY, {{"targetUid", jd["fuid"].toInt()}, {"isAccept", isAccept}},
         [this, jd, cb](const Response& reply) {
             // The new list is read before the message is dropped, so a reply that fails to read
             // changes neither. A reply without "friends" leaves the list as it was.
             auto friends =
                 reply.data.Contains("friends") ? entriesNamingAPlayer(reply.data["friends"], "A friend") : friendsList;
             // jd is captured by value, as the caller's record may be gone when the reply comes.
             // Each stored message equal to it is removed.
             std::erase(friendsMessages, jd);
             friendsList = std::move(friends);
             cb();
         });
}

void FriendsModel::ReceiveFriendHelpEnergy(const JsonData& jd, Callback cb) {
    post(ActionConfig::USERFRIEND_RECEIVEFRIENDHELPENERGY, {{"id", jd["id"].toInt()}},
         [this, jd, cb](const Response& reply) {
             // Read before the message is dropped, so that a failure here leaves both the messages
             // and the count alone.
             const int gotToday = reply.data["todayGotEnergy"].toInt();
             std::erase(friendsMessages, jd);
             totalCount = gotToday;
             cb();
         });
}

void FriendsModel::SendEnergy(int targetUid, Callback cb) {
    post(ActionConfig::USERFRIEND_SENDENERGY, {{"targetUid", targetUid}}, [cb](const Response&) { cb(); });
}

void FriendsModel::SendAllFriendEnergy(Callback cb) {
    post(ActionConfig::USERFRIEND_SENDALLFRIENDENERGY, {}, [this, cb](const Response&) {
        // Nothing is read from the reply; the stored records are marked here, so they are up to
        // date without another fetch.
        for (JsonData& record : friendsList)
            record.set("haveSendEnergy", true);
        cb();
    });
}

void FriendsModel::Deletefriend(int targetId, Callback cb) {
    post(ActionConfig::USERFRIEND_DELETEFRIEND, {{"targetUid", targetId}}, [this, targetId, cb](const Response&) {
        RemoveFriend(targetId);
        cb();
    });
}

// Answers from the stored list alone, so it knows the friends as of the last update of that list.
bool FriendsModel::IsMyFriend(int targetId) const {
    return std::ranges::find(friendsList, targetId, uidOf) != friendsList.end();
}

// Brings the stored list up to date without a fetch; a uid that is not in it changes nothing.
void FriendsModel::RemoveFriend(int targetId) {
    if (const auto found = std::ranges::find(friendsList, targetId, uidOf); found != friendsList.end())
        friendsList.erase(found);
}

}  // namespace velmora
