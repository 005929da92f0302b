#pragma once

#include <memory>

#include "foundation/json/JsonData.h"
#include "player/records/RuneVO.h"
#include "screen/View.h"

namespace velmora {

class OtherRoleVO;
class UserRoleVO;
enum class UserChangeType;

/// A player's card. Another player's shows their equipment and defence, with the buttons to befriend or drop them,
/// to write to them and to see their character; the player's own lets them change the signature, name and portrait.
class FriendsInfoVL : public View {
public:
    void Init();
    /// `userinfo` is the record of `UserDungeon.getOneUserDetailInfo`; `aa` is not 0 when the arena opened it.
    void ShowMore(const JsonData& userinfo, int aa);
    void ShowMe();

protected:
    void onDestroy() override;

private:
    void CheckOtherInfo();
    void showChallenge();
    void Update4Equips();
    void DefenceFormation(const JsonData& userinfo, const std::string& headIcon);
    void OnSign();
    void userChange(UserChangeType kind);
    void showOwnHead();

    std::shared_ptr<OtherRoleVO> other_;
    std::shared_ptr<UserRoleVO> _current;
    /// The shown player's runes, which their characters and defenders carry.
    RuneList runes_;
    std::string str_twelve;
    bool isOwn_ = false;
};

}  // namespace velmora
