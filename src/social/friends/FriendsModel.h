#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

class UserHeroVO;

/// The player's friends and their messages, as the server sent them. Requests call back on success only.
///
/// A friend's record has "user", "roleData" ("firstRole", "equips", "heros", and "runes" as JSON text),
/// "haveSendEnergy" and "lastHelpTime". A message has "id", "fuid", "type" and "user".
class FriendsModel {
public:
    enum class MessageType { Application = 1, HelpEnergy = 2, SentEnergy = 3 };

    /// When each list was fetched, in server seconds. A push replaces that with its own negative code.
    struct Stamps {
        int list = 1;
        int msg = 1;
    };

    /// The unit that the player borrows for the next fight.
    struct Partner {
        /// Absent while there is none.
        JsonData record;
        int uid = 0;
        int heroType = 0;
        std::shared_ptr<UserHeroVO> hero;
    };

    static FriendsModel& instance();

    std::vector<JsonData> friendsList, friendsList_stranger, friendsMessages;
    /// The energy received from friends today.
    int totalCount = 0;
    Stamps point_control;
    Partner selectedFriends;
    /// Of the friends screen.
    int page = 0;

    /// These two call back at once while their list is fresh.
    void GetFriendsList(Callback cb = {});
    void GetFriendMessages(Callback cb = {});
    void GetRandomFriend(const std::string& weaponType, Callback cb = {});
    /// Calls back with another player's whole record, if they have a main character.
    void GetUserInfo(int targetUid, CallbackOf<const JsonData&> cb);

    void SendFriendApply(int targetUid, Callback cb = {});
    /// `jd` is one of `friendsMessages`.
    void DoWithFriendApply(const JsonData& jd, int isAccept, Callback cb = {});
    void ReceiveFriendHelpEnergy(const JsonData& jd, Callback cb = {});
    void SendEnergy(int targetUid, Callback cb = {});
    void SendAllFriendEnergy(Callback cb = {});
    void Deletefriend(int targetId, Callback cb = {});

    bool IsMyFriend(int targetId) const;
    void RemoveFriend(int targetId);
};

}  // namespace velmora
