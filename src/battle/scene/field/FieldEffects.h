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

    /// The light in which a fighter comes, and goes. An ally steps out of a light that stands well in front of it; the
    /// outer layer of an enemy's light lies behind the whole field.
    void playAppearAt(Vec3 place, bool isLeft) { playPortal(place, "show_e_all", isLeft ? kAllyComes : kEnemyComes); }
    void playDieAtFixPosition(Vec3 place) { playPortal(place, "dead_e_all", kGoes); }
    /// A flash, and a moment of slow motion.
    void showFinalBlow(Vec3 place);
    /// Null takes the mark away.
    void showSelectAsFirstTarget(RoleStateMachine* rsm);

    void launch(const FlyingEffect& projectile);
    void land(const FlyingEffect& projectile);

    /// Once a frame, after the fight's steps.
    void refresh();

private:
    /// The depths of the light's inner and outer layer, from the fighter's own.
    struct PortalDepths {
        float inner, outer;
    };
    static constexpr PortalDepths kAllyComes{-100, -1}, kEnemyComes{-1, 1000}, kGoes{-1, 1};

    void playPortal(Vec3 place, std::string_view animation, PortalDepths depths);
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
