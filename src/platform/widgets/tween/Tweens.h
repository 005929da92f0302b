#pragma once

#include "platform/base/Geometry.h"
#include "platform/widgets/tween/Tween.h"

// The kinds of tween. Each `begin` runs from the present state to the one given, and returns the tween for further
// settings: `TweenScale::begin(card, 0.3f, Vec3::all(1)).ease = Ease::BounceIn`.
namespace velmora {

class Slider;

template <class T>
class TweenBetween : public Tween {
public:
    T from{}, to{};

    static void describe(Members<TweenBetween>& members);

protected:
    virtual void show(const T& value) = 0;
    void launch(float seconds, T start, T end) {
        from = start;
        to = end;
        Tween::launch(seconds);
    }
    /// Gives the object its tween of this kind, or restarts the one it has, from `start` to `end`.
    template <class Kind>
    static Kind& launchOn(SceneObject& object, float seconds, T start, T end);

private:
    void apply(float amount) final { show(mix(from, to, amount)); }
};

/// Of the local position.
class TweenPosition : public TweenBetween<Vec3> {
public:
    static TweenPosition& begin(SceneObject& object, float duration, Vec3 position);

private:
    void show(const Vec3& value) override;
};

class TweenScale : public TweenBetween<Vec3> {
public:
    static TweenScale& begin(SceneObject& object, float duration, Vec3 scale);

private:
    void show(const Vec3& value) override;
};

/// In degrees, so 360 is a whole turn.
class TweenRotation : public TweenBetween<Vec3> {
public:
    static TweenRotation& begin(SceneObject& object, float duration, Vec3 degrees);

private:
    void show(const Vec3& value) override;
};

/// Of the object's panel or widget; an object with neither gets an empty widget.
class TweenAlpha : public TweenBetween<float> {
public:
    static TweenAlpha& begin(SceneObject& object, float duration, float alpha);

private:
    void show(const float& value) override;
};

class TweenColor : public TweenBetween<Color> {
public:
    static TweenColor& begin(SceneObject& object, float duration, Color color);

private:
    void show(const Color& value) override;
};

class TweenWidth : public TweenBetween<float> {
public:
    static TweenWidth& begin(SceneObject& object, float duration, float width);

private:
    void show(const float& value) override;
};

/// Hands each step of a number to a callback, the last being exactly `to`. Unlike the others it begins with no
/// handlers, slows down exponentially and follows the time scale.
class TweenValue : public TweenBetween<float> {
public:
    static TweenValue& begin(SceneObject& object, float duration, float from, float to, CallbackOf<float> onStep);

private:
    void show(const float& value) override { onStep_(value); }

    CallbackOf<float> onStep_;
};

/// Knocks the object, which swings by up to `degrees` and comes to rest as it stood.
class TweenPunch : public Tween {
public:
    static TweenPunch& begin(SceneObject& object, float duration, Vec3 degrees);

private:
    void apply(float amount) override;

    Vec3 rest_, swing_;
};

/// Of a slider's value. Switching it off jumps to the end.
class TweenSlider : public TweenBetween<float> {
public:
    static TweenSlider& Begin(Slider& slider, float duration, float value);

private:
    void show(const float& value) override;
    void onDisable() override { show(to); }

    Ref<Slider> _slider;
};

}  // namespace velmora
