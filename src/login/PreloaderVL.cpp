/*
 * Shows loading progress as a caption, then ends the preloading with a spell animation. init has
 * to run before PlayEffect, which switches off the book that init looks up. The animation drives
 * the rest: its cue runs the caller's callback, and its end destroys the spell and has
 * PreLoaderController close the preloading.
 */
#include "login/PreloaderVL.h"

#include "foundation/util/CT.h"
#include "login/PreLoaderController.h"
#include "platform/base/Format.h"
#include "platform/engine/ComponentType.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Label.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr Vec3 kSpellPosition{50, 15, -100};

}  // namespace

VELMORA_COMPONENT(PreloaderVL);

void PreloaderVL::init() {
    effect_ = object("book4");
}

void PreloaderVL::showProgress(float value, const std::string& desc) {
    // The fraction becomes a percentage with one decimal, so 0.256 is formatted as 25.6 before the
    // percent sign is added.
    label("label_desc").setText(desc + CT::FrTxtReplace(formatNumber(value * 100, "F1")) + "%");
}

void PreloaderVL::PlayEffect(Callback cb) {
    hide("label_desc");
    effect_->setActive(false);

    SceneObject& spell = createEffect("mfzz", object());
    spell.setLocalPosition(kSpellPosition);
    AnimationState& animation = spell.require<SkeletonAnimation>().state();
    animation.addAnimation(0, "mfz000", false);
    animation.onEvent.add([cb](int, const std::string& event) {
        // Animation events with another name are ignored; only this one is the cue.
        if (event == "event") cb();
    });
    animation.onEnd.add(bind(&spell, [&spell](int) {
        spell.destroy();
        PreLoaderController::instance().closePreloading();
    }));
}

void PreloaderVL::PlayEffect1(Callback cb) {
    PlayEffect(bind(this, [this, cb] {
        hide("bg_book");
        hide("Texture");
        cb();
    }));
}

SceneObject& PreloaderVL::createEffect(std::string_view effectName, SceneObject& parent) {
    SceneObject* effect = ResUtil::LoadAndAdd(fmt::format("SpineRes/effects/{0}/{0}", effectName), &parent);
    if (!effect) throw NullError(fmt::format("There is no effect {}", effectName));
    return *effect;
}

void PreloaderVL::onDestroy() {
    // The book is still unset if init never ran.
    if (effect_) effect_->destroy();
}

}  // namespace velmora
