/*
 * Gives the kinds of tween their start, their end and the property they write. A `begin` fetches
 * or adds the object's tween of its kind, so beginning again replaces the motion under way. The
 * start is the property's present value, except in `TweenValue`, which is given one. While it
 * runs, `Tween` calls `apply`, which mixes `from` and `to` and hands the result to `show`;
 * `TweenPunch` overrides `apply` itself to swing around a remembered rotation.
 */
#include "platform/widgets/tween/Tweens.h"

#include <numbers>

#include "platform/engine/ComponentType.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/controls/Slider.h"

namespace velmora {
namespace {

// Full swings in the whole duration.
constexpr float kPunchSwings = 10.f / 3;
/// How often a punch's swing halves before it is over.
constexpr float kPunchHalvings = 10;

// Used both to read the starting alpha and to write each step, so both settle on the same element.
// Merely reading can add the widget.
Element& fadedPartOf(SceneObject& object) {
    Element* element = object.get<Element>();
    return element ? *element : object.add<Widget>();
}

}  // namespace

template <class T>
void TweenBetween<T>::describe(Members<TweenBetween>& members) {
    members.template inherit<Tween>();
    VELMORA_SETTINGS(members, from, to);
}

template <class T>
template <class Kind>
Kind& TweenBetween<T>::launchOn(SceneObject& object, float seconds, T start, T end) {
    auto& tween = object.getOrAdd<Kind>();
    tween.launch(seconds, start, end);
    return tween;
}

// `describe` is defined in this file alone, so a tween between values of another type needs its
// own line here.
template class TweenBetween<float>;
template class TweenBetween<Vec3>;
template class TweenBetween<Color>;

VELMORA_COMPONENT(TweenPosition);
VELMORA_COMPONENT(TweenScale);
VELMORA_COMPONENT(TweenRotation);
VELMORA_COMPONENT(TweenAlpha);
VELMORA_COMPONENT(TweenColor);
VELMORA_COMPONENT(TweenWidth);
VELMORA_COMPONENT(TweenValue);
VELMORA_COMPONENT(TweenPunch);
VELMORA_COMPONENT(TweenSlider);

TweenPosition& TweenPosition::begin(SceneObject& object, float duration, Vec3 position) {
    return launchOn<TweenPosition>(object, duration, object.localPosition(), position);
}

void TweenPosition::show(const Vec3& value) {
    object().setLocalPosition(value);
}

TweenScale& TweenScale::begin(SceneObject& object, float duration, Vec3 scale) {
    return launchOn<TweenScale>(object, duration, object.localScale(), scale);
}

void TweenScale::show(const Vec3& value) {
    object().setLocalScale(value);
}

TweenRotation& TweenRotation::begin(SceneObject& object, float duration, Vec3 degrees) {
    return launchOn<TweenRotation>(object, duration, object.localRotation(), degrees);
}

void TweenRotation::show(const Vec3& value) {
    object().setLocalRotation(value);
}

TweenAlpha& TweenAlpha::begin(SceneObject& object, float duration, float alpha) {
    auto& tween = object.getOrAdd<TweenAlpha>();
    // An object with neither panel nor widget starts from the alpha of the widget just added.
    tween.launch(duration, fadedPartOf(object).alpha(), alpha);
    return tween;
}

void TweenAlpha::show(const float& value) {
    fadedPartOf(object()).setAlpha(value);
}

TweenColor& TweenColor::begin(SceneObject& object, float duration, Color color) {
    return launchOn<TweenColor>(object, duration, object.require<Widget>().color(), color);
}

void TweenColor::show(const Color& value) {
    object().require<Widget>().setColor(value);
}

TweenWidth& TweenWidth::begin(SceneObject& object, float duration, float width) {
    return launchOn<TweenWidth>(object, duration, object.require<Widget>().width(), width);
}

void TweenWidth::show(const float& value) {
    object().require<Widget>().setWidth(value);
}

TweenValue& TweenValue::begin(SceneObject& object, float duration, float from, float to, CallbackOf<float> onStep) {
    auto& tween = object.getOrAdd<TweenValue>();
    // Set before the launch, because a duration of 0 calls `show`, and with it the callback, at
    // once.
    tween.onStep_ = std::move(onStep);
    // The tween may be one used before, whose handlers would otherwise run at the end of this
    // count too.
    tween.onFinished.clear();
    tween.ease = Ease::ExponentialOut;
    tween.realTime = false;
    tween.launch(duration, from, to);
    return tween;
}

TweenPunch& TweenPunch::begin(SceneObject& object, float duration, Vec3 degrees) {
    const TweenPunch* earlier = object.get<TweenPunch>();
    // A punch that lands during another keeps the earlier rest. Reading the rotation in mid-swing
    // would take the tilt for the rest, and the object would stay crooked.
    const Vec3 rest = earlier && earlier->isEnabled() ? earlier->rest_ : object.localRotation();
    auto& tween = object.getOrAdd<TweenPunch>();
    // `rest_` and `swing_` come before the launch, which applies them at once when the duration is
    // 0.
    tween.rest_ = rest;
    tween.swing_ = degrees;
    tween.launch(duration);
    return tween;
}

void TweenPunch::apply(float amount) {
    const float phase = amount * kPunchSwings * 2 * std::numbers::pi_v<float>;
    // A sine under a halving envelope. At 0.075 of the way it is a quarter swing in, and the reach
    // is 2^-0.75, about 0.59 of `swing_`. The end falls at a third of a swing, where the sine is
    // not 0, so the reach is set to 0 there to land exactly on `rest_`.
    const float reach = amount >= 1 ? 0 : std::exp2(-kPunchHalvings * amount) * std::sin(phase);
    object().setLocalRotation(rest_ + swing_ * reach);
}

TweenSlider& TweenSlider::Begin(Slider& slider, float duration, float value) {
    auto& tween = slider.object().getOrAdd<TweenSlider>();
    // Set before the launch, so that a duration of 0 already moves this slider.
    tween._slider = slider;
    tween.launch(duration, slider.value(), value);
    return tween;
}

void TweenSlider::show(const float& value) {
    // A tween that was not started through `Begin` holds no slider yet and looks for one on its
    // own object. Without one the step does nothing, which also covers the call from `onDisable`.
    if (!_slider) _slider = object().get<Slider>();
    if (_slider) _slider->setValue(value);
}

}  // namespace velmora
