/*
 * Drives the effects that concern the field as a whole, mostly through the "fightObjects" object:
 * a shake sets its position and a close-up its scale, so the two can overlap. Calls from the fight
 * start an effect or store its state, and `refresh` then re-places whatever has to follow
 * something that moves. Projectiles are kept by address from `launch` to `land` and read again in
 * each refresh, so a projectile must stay alive at the same address until it has landed.
 */
#include "battle/scene/field/FieldEffects.h"

#include "battle/core/FlyingEffect.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/fighter/Effect.h"
#include "common/figures/RoleCreate.h"
#include "platform/engine/DisplayRandom.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/tween/Tweens.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float tweenTime = 0.3f, kCloseUpZoom = 1.3f;
constexpr Vec3 kStreamerPlace{0, 0, -215}, kOutOfSight{0, -10000, 0};
constexpr float kPortalScale = 0.8f;
/// Zones are drawn in units of half the field's height, over the fighters and under their bars.
constexpr float kZoneScale = 320;
constexpr int kZoneQueue = 3179;
constexpr float kSlowMotion = 0.2f, kSlowMotionSeconds = 0.4f, kFlashSeconds = 1, kFlashLift = 100;
constexpr Vec3 kFlashScale{4, 6, 1};

SceneObject* loadLooping(std::string_view path, SceneObject& parent, std::string_view animation) {
    SceneObject* loaded = ResUtil::LoadAndAdd(path, &parent);
    effect::playLooping(loaded, animation);
    return loaded;
}

void follow(SceneObject& shown, const FlyingEffect& projectile) {
    effect::place(&shown, projectile.position(), projectile.scale());
    shown.setLocalRotation({0, 0, projectile.tilt()});
}

}  // namespace

void FieldEffects::refresh() {
    updateShake();
    placeFirstTargetMark();
    for (const auto& [projectile, shown] : projectiles_)
        if (shown) follow(*shown, *projectile);
}

void FieldEffects::shakeScreen(int range) {
    // A new shake during an old one starts the half second afresh and replaces the range. Slow
    // motion doesn't stretch it, since the start is taken in real time.
    shakeStart_ = Time::realtime();
    shakeRange_ = float(range);
}

void FieldEffects::updateShake() {
    if (!shakeStart_) return;
    Vec3 offset;
    // A range of 10 moves each axis by -5 to 5, drawn anew on each call. The first call after the
    // time is up writes a zero offset, which puts the field back, and clears the start so that
    // later calls leave the position alone.
    if (Time::realtime() - *shakeStart_ < kShakeSeconds)
        offset = Vec3{displayRandom::value() - 0.5f, displayRandom::value() - 0.5f} * shakeRange_;
    else
        shakeStart_.reset();
    object("fightObjects").setLocalPosition(offset);
}

void FieldEffects::setCloseUp(bool isOn) {
    // Stores the new state and compares the old one, so a repeated call doesn't restart the tween.
    if (std::exchange(isCloseUp_, isOn) == isOn) return;
    SceneObject& field = object("fightObjects");
    object("changeUIs").setLocalPosition(isOn ? kOutOfSight : Vec3{});
    TweenScale::begin(field, tweenTime, Vec3::all(isOn ? kCloseUpZoom : 1));
    // The streamer is loaded at the first close-up and afterwards only switched on and off.
    if (isOn && !streamer_) {
        streamer_ = loadLooping("SpineRes/effects/liuxian/liuxian", field, "play");
        effect::place(streamer_.get(), kStreamerPlace, {2, 2, 1});
    }
    if (streamer_) streamer_->setActive(isOn);
}

void FieldEffects::setSceneEffect(std::string_view sceneEffect) {
    if (sceneEffect.empty()) return;
    // The old zone goes before the new one is loaded, so a path that can't be loaded leaves the
    // field without a zone.
    if (sceneEffectObject_) sceneEffectObject_->destroy();
    sceneEffectObject_ = ResUtil::LoadAndAdd(sceneEffect, &object("fightObjects"));
    if (!sceneEffectObject_) return;
    sceneEffectObject_->setLocalScale(Vec3::all(kZoneScale));
    for (auto* renderer : sceneEffectObject_->getAllInChildren<SkeletonRenderer>())
        renderer->zIndex = kZoneQueue;
}

void FieldEffects::playPortal(Vec3 place, std::string_view animation, PortalDepths depths) {
    // Depths are added to that of `place`: for an enemy who comes at depth 20, the inner layer
    // stands at 19 and the outer at 1020.
    for (const auto& [name, depth] : {std::pair{"ty_e_all", depths.inner}, std::pair{"ty_e_all_1", depths.outer}}) {
        SceneObject* shown = RoleCreate::fightCreateEffect(name, &object("roles"));
        effect::place(shown, place + Vec3{0, 0, depth}, Vec3::all(kPortalScale));
        effect::playOnce(shown, animation);
    }
}

void FieldEffects::showFinalBlow(Vec3 place) {
    Widget& flash = widget("Sprite_white");
    flash.object().setActive(true);
    // An earlier flash has faded towards zero, so the alpha must be set again before the new fade
    // starts.
    flash.setAlpha(1);
    effect::place(&flash.object(), {place.x, place.y + kFlashLift}, kFlashScale);
    TweenAlpha::begin(flash.object(), kFlashSeconds, 0);

    Time::setScale(kSlowMotion);
    after(kSlowMotionSeconds, [this] {
        // The speed returns to the normal one, whatever scale was in force before the blow.
        Time::setScale(FightSceneVL::kNormalSpeed);
        hide("Sprite_white");
    });
}

void FieldEffects::showSelectAsFirstTarget(RoleStateMachine* rsm) {
    firstTarget_ = rsm;
    // One mark serves every target: it is loaded for the first and then moved. Null keeps the
    // object, and `placeFirstTargetMark` hides it.
    if (rsm && !firstTargetEffect_)
        firstTargetEffect_ = loadLooping("SpineRes/buffs/miaozhun/miaozhun", object("fightObjects"), "animation");
    placeFirstTargetMark();
}

void FieldEffects::placeFirstTargetMark() {
    if (!firstTargetEffect_) return;
    const bool isShown = firstTarget_ && !firstTarget_->isDie() && !isCloseUp_;
    firstTargetEffect_->setActive(isShown);
    if (!isShown) return;
    // A figure 200 high has the mark 100 above its own position.
    const Vec3 chest{0, float(firstTarget_->frm->roleHeight() / 2), -10};
    firstTargetEffect_->setLocalPosition(firstTarget_->position() + chest);
}

void FieldEffects::launch(const FlyingEffect& projectile) {
    effect::playSound(projectile.hit().csd->flyEffectSoundEffect);
    SceneObject* shown = RoleCreate::fightCreateFlyEffect(projectile.effectName(), &object("roles"));
    // A projectile without a figure is never entered in the map, yet its sound has played; `land`
    // then finds nothing to remove.
    if (!shown) return;
    follow(*shown, projectile);
    effect::playLooping(shown);
    projectiles_[&projectile] = shown;
}

void FieldEffects::land(const FlyingEffect& projectile) {
    if (const auto entry = projectiles_.extract(&projectile); entry && entry.mapped())
        RoleCreate::fightDestoryEffect(*entry.mapped());
}

}  // namespace velmora
