#pragma once

#include <optional>
#include <string>

#include "battle/core/Forward.h"
#include "battle/core/machine/RoleStateNames.h"
#include "platform/base/Geometry.h"
#include "platform/engine/Component.h"

namespace velmora {

class SkeletonAnimation;

/// How a fighter's figure moves: the animation that goes with each state, and the flinches, leaps and entrances that
/// take it away from where the rules have it.
class FighterMoves : public Component {
public:
    void init(RoleStateMachine& fighter);
    SkeletonAnimation& skeleton() const { return *skeleton_; }

    void enter(RoleStateNames state);
    void attack(const std::string& animation);
    void idle();
    /// Plays it once, and then idles.
    void interject(const std::string& animation);
    void backOnce();
    /// Leaps in front of a teammate for a moment, if it is at home.
    void guard(const RoleStateMachine& ward);
    /// Comes running from behind its place. False for a figure that cannot run.
    bool runIn(float duration);

    /// Out of sight, before its entrance.
    void setOffstage(bool isOffstage);
    bool isOffstage() const { return isOffstage_; }
    void setEnlarged(bool isEnlarged) { isEnlarged_ = isEnlarged; }
    float enlargement() const;

    /// Places the figure, and advances its animation by the fight time that has passed.
    void refresh(float seconds);

    /// The fall is over, and the figure has left the field.
    Callback onVanished;

private:
    /// A displacement that dies away in real time.
    struct Swing {
        float distance = 0;
        float duration = 0;
        double start = 0;
        bool bounces = false;

        float offset() const;
    };

    std::string animation(std::string_view kind) const;
    std::string runningAnimation() const;
    void cheer();
    void fall();

    Ref<RoleStateMachine> fighter_;
    Ref<SkeletonAnimation> skeleton_;
    Swing swing_;
    std::optional<Vec3> guardPost_;
    bool isOffstage_ = false;
    bool isEnlarged_ = false;
};

}  // namespace velmora
