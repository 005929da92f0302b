#pragma once

namespace velmora {

enum class RedPointFunction {
    none = 0,
    /// A free summon is ready.
    lotter = 1,
    /// Any slot of the forge.
    forge = 2,
    forge_weapon = 3,
    forge_top = 4,
    forge_hair = 5,
    forge_low = 6,
    role_breakthrough = 7,
};

/// Knows whether a feature has something for the player to do. Each feature brings its own.
class RedPointState {
public:
    virtual ~RedPointState() = default;

    /// Called once, before the state is registered.
    virtual void Init() {}
    /// Recomputes the state from the player's data.
    virtual void Update() {}
    bool GetState() const { return state_; }
    /// A state that serves several badges, as the forge's does for its slots, tells them apart here.
    virtual bool isLit(RedPointFunction /*what*/) const { return state_; }

protected:
    bool state_ = false;
};

}  // namespace velmora
