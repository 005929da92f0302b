#pragma once

#include <memory>
#include <string>

#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

class Label;
class OtherRoleVO;
class Sprite;

/// Another player's card: their main character, level and signature, the classes of their roles, their arena tier,
/// VIP rank and forge progress. It changes nothing of theirs; it can only ask to be friends.
class OtherRoleInfoVL : public View {
public:
    static constexpr std::string_view kTemplate = "OtherRoleInfo/OtherRoleInfo";

    /// `obj` is the player's record as `UserDungeon.getOneUserDetailInfo` answers it.
    void Init(const JsonData& obj);
    void InitInfo();
    void AddFriend();
    /// Puts the codes that the player uses in the textures "tex_0", "tex_1" and so on. Nothing calls it: the card's
    /// own "tex_0" and "tex_2" show the arena tier and the VIP rank.
    void WeaponCodeInfo();
    void releaseAll();

protected:
    void onDestroy() override;

private:
    void RoleAvatar();
    void BattleInfo();
    void VIPInfo();
    void ForgeInfo();

    std::shared_ptr<OtherRoleVO> _vo;
    SceneObject* _info = nullptr;
    std::string _level;
    Label* _name = nullptr;
    Label* _lv = nullptr;
    Label* _desc = nullptr;
    Label* _power = nullptr;
    Sprite* _cla = nullptr;
    SceneObject* _roles = nullptr;
    bool inited_info = false;
};

}  // namespace velmora
