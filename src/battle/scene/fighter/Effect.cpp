/*
 * Wraps the handling of skeleton effects so that callers can pass on the result of a load
 * unchecked. An effect played once is given back to `RoleCreate` at its end, so callers mustn't
 * use it after that.
 */
#include "battle/scene/fighter/Effect.h"

#include "battle/scene/fighter/ColorMatrixConfigs.h"
#include "common/figures/RoleCreate.h"
#include "platform/engine/SceneObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "screen/SoundManager.h"

namespace velmora::effect {

void place(SceneObject* effect, Vec3 position, Vec3 scale) {
    if (!effect) return;
    effect->setLocalPosition(position);
    effect->setLocalScale(scale);
}

void playOnce(SceneObject* effect, std::string_view animation, Callback onEnd) {
    if (!effect) return;
    const auto finish = [effect, onEnd = std::move(onEnd)](int /*track*/) {
        // The callback comes first, while the effect still exists.
        onEnd();
        RoleCreate::fightDestoryEffect(*effect);
    };
    auto& skeleton = effect->require<SkeletonAnimation>();
    skeleton.play(std::string(animation), false);
    if (skeleton.hasAnimation(animation))
        skeleton.state().onEnd.add(finish);
    else
        finish(0);
}

void playLooping(SceneObject* effect, std::string_view animation) {
    if (effect) effect->require<SkeletonAnimation>().play(std::string(animation), true);
}

void tint(SceneObject* effect, std::string_view matrix) {
    // Throws `FormatError` when the text has fewer than sixteen numbers.
    if (effect) effect->require<SkeletonAnimation>().setColorMatrix(ColorMatrixConfigs::parse(matrix));
}

void playSound(std::string_view clip) {
    if (!clip.empty()) SoundManager::Instance().playEffect(fmt::format("sound/effects/{}", clip));
}

}  // namespace velmora::effect
