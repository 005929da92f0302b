#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "battle/core/Forward.h"
#include "screen/View.h"

namespace velmora {

/// What happens to the field as a whole: shakes, close-ups, zones, projectiles, comings and goings, the first-target
/// mark and the final blow. It sits on the fight scene's object.
class FieldEffects : public View {
public:
    /// For half a real second, by up to half the range each way.
    void shakeScreen(int range);
    void setCloseUp(bool isOn);
    /// Replaces the zone that lies over the field. An empty path changes nothing.
    void setSceneEffect(std::string_view sceneEffect);

    /// The light in which a fighter comes, and goes.
    void playAppearAt(Vec3 place) { playPortal(place, "show_e_all"); }
    void playDieAtFixPosition(Vec3 place) { playPortal(place, "dead_e_all"); }
    /// A flash, and a moment of slow motion.
    void showFinalBlow(Vec3 place);
    /// Null takes the mark away.
    void showSelectAsFirstTarget(RoleStateMachine* rsm);

    void launch(const FlyingEffect& projectile);
    void land(const FlyingEffect& projectile);

    /// Once a frame, after the fight's steps.
    void refresh();

private:
    void playPortal(Vec3 place, std::string_view animation);
    void updateShake();
    void placeFirstTargetMark();

    std::optional<double> shakeStart_;
    float shakeRange_ = 0;
    bool isCloseUp_ = false;
    Ref<RoleStateMachine> firstTarget_;
    Ref<SceneObject> streamer_, firstTargetEffect_, sceneEffectObject_;
    std::map<const FlyingEffect*, Ref<SceneObject>> projectiles_;
};

}  // namespace velmora
