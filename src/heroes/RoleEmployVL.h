#pragma once

#include "screen/View.h"

namespace velmora {

class UserRoleVO;

/// The hiring screen: one candidate, who joins the player as a further main character.
class RoleEmployVL : public View {
public:
    /// The candidate that the server puts forward when none is named.
    static constexpr int kOfferedCandidate = 0;

    void Init();
    void OnRefresh() {}
    void OnEmploy();
    void OnClose();

    /// Sent with the hire; nothing draws another candidate yet.
    int _randomId = kOfferedCandidate;

private:
    void showCandidate();
    void employ(bool tellAttribution);
};

/// How the candidate whom the server offers looks, as a record with `config_equip` ids for pieces.
UserRoleVO offeredCandidate();

}  // namespace velmora
