#pragma once

#include "foundation/json/JsonData.h"
#include "player/records/UserEquipVO.h"
#include "screen/View.h"

namespace velmora {

class UserHeroVO;
class UserRoleVO;

/// Lists the players who may lend a unit for the next fight. The choice is `FriendsModel::selectedFriends`.
class SelectFriendFightVL : public View {
public:
    void Init();
    /// Shows the chosen unit's figure: the hero's, or else the main character's.
    void FriendAvator(const UserRoleVO& ur, const UserHeroVO* uhvo, const EquipList& equips);
    void UpdateSelectedAll();

    /// Negative when `a` has the stronger units.
    static int SortScore(const JsonData& a, const JsonData& b);

private:
    void InitList();
    void showLenders();
    void backToLineUp();
};

}  // namespace velmora
