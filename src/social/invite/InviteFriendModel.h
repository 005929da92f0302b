#pragma once

#include <memory>
#include <string>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"
#include "player/records/PlainRecords.h"

namespace velmora {

/// One less than the pieces that "," makes of `myInvites`, and never below 0.
int invitedCount(const UserInvite& record);

/// The invitation requests. Refusals show nothing.
class InviteFriendModel {
public:
    static InviteFriendModel& instance();

    /// Absent until the first success.
    std::shared_ptr<UserInvite> userInvite;

    /// These two call back after every reply, whatever its code.
    void getUserInvite(Callback cb = {});
    void getUserFirstInviteAward(Callback cb = {});
    /// Calls back on success only.
    void getInviteAward(int id, Callback cb = {});
};

}  // namespace velmora
