#pragma once

#include <memory>
#include <string>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

/// A wish for the shards of one piece of equipment.
struct FriendsShareVO {
    /// The shard's item: the piece's id and 10000000.
    int it = 0;
    int t = 0;
    int num = 0;
    /// Collected already.
    int got = 0;
    /// Given by friends and waiting.
    int un = 0;
    /// The givers, joined by ",".
    std::string uids;
    /// For each giver, "user" and "weaponType".
    JsonData users;

    bool isComplete() const { return num == got + un; }

    static void describe(Members<FriendsShareVO>& members);
};

/// The friends' wishes and the player's own. Requests call back on success only.
class FriendsShareModel {
public:
    static constexpr int kShardOffset = 10000000;

    static FriendsShareModel& instance();

    /// Each has "it", "num", "got", "un", "user" and "weaponType".
    JsonData friendRequests = JsonData::array();
    std::shared_ptr<FriendsShareVO> myNeed;
    /// Shards the player may still give today.
    int todayPresentTime = 0;
    /// The piece chosen on the wish panel, for the whole run.
    int currSelectedId = 0;

    /// Also fetches the player's own wish, and calls back once both are there.
    void GetFriendRequests(Callback cb = {});
    void GetMyRequestInfo(Callback cb = {});
    void SendChipRequest(int itemId, Callback cb = {});
    void PresentFriendOneChip(int firendUid, int itemId, Callback cb = {});
    void ReceiveFriendChip(Callback cb = {});

private:
    void takeMyNeed(const JsonData& data);
};

}  // namespace velmora
