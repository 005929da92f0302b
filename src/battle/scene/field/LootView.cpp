/*
 * Takes each piece of loot through two phases. While it is in `flyings_`, `tickFlying` moves it;
 * once it lands or is swept up it leaves the list, and a routine of its own carries it to the
 * counter, destroys it and reports it.
 */
#include "battle/scene/field/LootView.h"

#include "platform/engine/DisplayRandom.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/tween/Tweens.h"

namespace velmora {
namespace {

constexpr float kDropScale = 0.6f;
constexpr float kThrowSpeed = 1000, kSidewaysSpeed = -150, kGravity = -2000;
constexpr float kGroundY = -160;
constexpr int kDepthInAir = -2, kDepthCollected = 100;

constexpr Vec3 kCounter{-510, 286, 0};
constexpr float kPauseBeforeSweep = 0.8f, kSecondsApart = 0.1f, kSecondsToCounter = 0.3f;
constexpr float kPulseScale = 1.5f, kPulseSeconds = 0.05f;

float secondsInAir(float startY) {
    const float toPeak = -kThrowSpeed / kGravity;
    return toPeak + std::sqrt(std::max(0.0f, (kGroundY - startY) * 2 / kGravity + toPeak * toPeak));
}

}  // namespace

void LootView::showDropAt(Vec3 place, int num) {
    for (int i = 0; i < num; ++i) {
        SceneObject& drop = addCopyOf("Sprite_diaoluo");
        drop.setLocalScale(Vec3::all(kDropScale));
        drop.setLocalPosition(place);
        drop.require<Widget>().setDepth(kDepthInAir);
        flyings_.push_back({.go = drop,
                            .pos = place,
                            .v = {kSidewaysSpeed * displayRandom::range(0.5f, 1.0f), kThrowSpeed},
                            .a = {0, kGravity},
                            .t = secondsInAir(place.y)});
    }
}

void LootView::tickFlying(float deltime) {
    for (FlyingObj& drop : flyings_)
        if (drop.tick(deltime)) startRoutine(clearOneflying(drop.go, 0));
    // Erased after the loop, since removing pieces within it would upset the iteration.
    std::erase_if(flyings_, [](const FlyingObj& drop) { return drop.finished; });
}

Routine LootView::clearFlying() {
    co_await seconds(kPauseBeforeSweep);
    int turn = 0;
    // Emptying the list stops `tickFlying` from moving pieces that are now on their way to the
    // counter. The first leaves at once, the fourth after 0.3 seconds.
    for (const FlyingObj& drop : std::exchange(flyings_, {}))
        startRoutine(clearOneflying(drop.go, turn++));
}

Routine LootView::clearOneflying(Ref<SceneObject> drop, int turn) {
    drop->setLocalRotation({});
    drop->require<Widget>().setDepth(kDepthCollected);
    // The counter's place is given within "uis", so the parent has to change before the flight
    // begins.
    drop->setParent(&object("uis"));
    if (turn > 0) co_await unscaledSeconds(float(turn) * kSecondsApart);
    TweenPosition::begin(*drop, kSecondsToCounter, kCounter);
    co_await unscaledSeconds(kSecondsToCounter);
    TweenScale::begin(*drop, kPulseSeconds, Vec3::all(kPulseScale));
    co_await unscaledSeconds(kPulseSeconds);
    drop->destroy();
    onCollected();
}

}  // namespace velmora
