#pragma once

#include <string>

#include "common/figures/RoleCreate.h"
#include "foundation/time/GameTimer.h"
#include "screen/View.h"

namespace velmora {

class SkeletonAnimation;

/// Makes a player's figure stroll along a strip, rest, and now and then say its signature.
///
/// The figure needs a child panel "widgetName", its name plate, with the labels "label_name" and "label_sign" and the
/// speech bubble "Sprite".
class GameRoleAction : public View {
public:
    /// With `controlled` it walks only where it is sent. `equips` may be null for a figure that is no main character.
    void Init(bool controlled, const RoleCreate::Equips* equips, std::string roleName, std::string_view sign);

    /// The zero vector stands for a random spot on the strip.
    void SetDestination(Vec3 pos);
    void SetControl(bool controlled);
    void SetRankIcon(int rank);

    Vec3 destination() const { return destination_; }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    SkeletonAnimation& skeleton() const;
    void ChangeScale();
    void DoAction(const std::string& action);
    std::string GetAnAction();
    void TalkSign(bool say);
    void DoSomeing();
    void OnCompleteAction();

    ActTime pause_, action_;
    bool isPausing_ = false;
    bool isControlled_ = false;
    bool facesLeft_ = false;
    int framesSinceChoice_ = 0;
    std::string idle_ = "Idle7";
    std::string sign_;
    Vec3 destination_;
    Ref<SceneObject> rankIcon_;
};

}  // namespace velmora
