#pragma once

#include "foundation/json/JsonData.h"
#include "platform/base/Ref.h"
#include "screen/View.h"

namespace velmora {

struct UserInvite;
struct config_inviteAward;

/// The invitation code, the count of players invited and the awards for them.
class InviteFriendsVL : public View {
public:
    void init();
    void installData(const UserInvite& userinvite);
    /// Would claim the day's award for sharing the code; nothing starts a share yet.
    void feedSuccessCB();

private:
    void clearGrid();
    void installOneRender(const config_inviteAward& row, SceneObject& go, const JsonData& gotAwards);
    void back();
    void share() {}
};

class InviteFriendsController {
public:
    static InviteFriendsController& instance();

    /// Fetches the record and then opens the screen, with the last record if the fetch was refused.
    void showInvite();
    void hideInvite();

private:
    Ref<InviteFriendsVL> ivl;
};

}  // namespace velmora
