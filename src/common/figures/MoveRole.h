#pragma once

#include "platform/base/Callback.h"
#include "platform/engine/SceneObject.h"

namespace velmora {

/// Takes an object in a straight line from where it stands to a place, as its owner ticks it.
class MoveRole {
public:
    MoveRole(SceneObject& role, float time, Vec3 to, Callback reachCallback = {})
        : role_(role), time_(time), from_(role.localPosition()), to_(to), reachCallback_(std::move(reachCallback)) {}

    /// True once it has arrived.
    bool tick(float deltime) {
        total_ += deltime;
        const bool hasArrived = total_ >= time_;
        if (role_) role_->setLocalPosition(hasArrived ? to_ : mix(from_, to_, total_ / time_));
        if (hasArrived) std::exchange(reachCallback_, {})();
        return hasArrived;
    }

private:
    Ref<SceneObject> role_;
    float time_;
    float total_ = 0;
    Vec3 from_, to_;
    Callback reachCallback_;
};

}  // namespace velmora
