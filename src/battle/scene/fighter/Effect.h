#pragma once

#include <string_view>

#include "platform/base/Callback.h"
#include "platform/base/Geometry.h"

namespace velmora {

class SceneObject;

/// Playing the effects that `RoleCreate` hands out. Each of these does nothing for null, an effect that is missing.
namespace effect {

inline constexpr const char* kUsualAnimation = "ani";

void place(SceneObject* effect, Vec3 position, Vec3 scale = Vec3::all(1));
/// Hands the effect back when the animation is over, after calling `onEnd`.
void playOnce(SceneObject* effect, std::string_view animation = kUsualAnimation, Callback onEnd = {});
void playLooping(SceneObject* effect, std::string_view animation = kUsualAnimation);
/// With sixteen numbers split by "|".
void tint(SceneObject* effect, std::string_view matrix);

/// A clip under "sound/effects/"; an empty name is silence.
void playSound(std::string_view clip);

}  // namespace effect
}  // namespace velmora
