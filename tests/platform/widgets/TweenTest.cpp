/*
 * Runs tweens on a hand-driven clock, so that each expected place follows from a number of frames
 * and their length. Every step moves the clock before the scene, and each test works on a card of
 * its own.
 */
#include <gmock/gmock.h>

#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/tween/Tweens.h"

namespace velmora {
namespace {

class Tweens : public testing::Test {
protected:
    Tweens() { Time::useClock(clock); }

    void step(int frames, double seconds = 0.1) {
        while (frames-- > 0) {
            clock->advance(seconds);
            Scene::instance().step();
        }
    }
    float x() const { return object.localPosition().x; }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    SceneObject& object = SceneObject::create("card");
};

TEST_F(Tweens, WaitsMovesAndMayBeTurnedRoundByItsHandler) {
    auto& tween = TweenPosition::begin(object, 1, {100, 0});
    tween.delay = 0.2f;
    int finishes = 0;
    tween.onFinished = [&] {
        if (++finishes == 1) tween.playReverse();
    };
    // Seven frames make 0.7 s; less the delay of 0.2 s, the tween is half way, at 50.
    step(7);
    EXPECT_NEAR(x(), 50, 0.01);
    step(5);
    EXPECT_EQ(x(), 100);
    // Two seconds are more than the way back needs. The handler turns the tween only at its first
    // finish, so the second one ends it.
    step(20);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(&TweenPosition::begin(object, 1, {}), &tween);
}

TEST_F(Tweens, AFixedRateCountsFramesAndNotTime) {
    auto& tween = TweenPosition::begin(object, 1, {30, 0});
    tween.frameRate = 30;
    // One second at 30 frames a second is 30 frames: 29 long ones, 7.25 s in all, do not finish
    // it, and one very short frame does.
    step(29, 0.25);
    EXPECT_TRUE(tween.isEnabled());
    step(1, 0.001);
    EXPECT_EQ(x(), 30);
}

TEST_F(Tweens, LoopsAndPingPongs) {
    for (const auto& [style, expected] : {std::pair{TweenStyle::Loop, 30}, {TweenStyle::PingPong, 70}}) {
        // Both runs start from the origin. After 1.3 s the loop is 0.3 into its second pass, at
        // 30, while the ping-pong is on its way back, at 70.
        object.setLocalPosition({});
        TweenPosition::begin(object, 1, {100, 0}).repeat = style;
        step(13);
        EXPECT_NEAR(x(), expected, 0.01);
    }
}

TEST_F(Tweens, ValuesAndPunchesEndExactly) {
    float value = 0;
    TweenValue::begin(object, 0.7f, 1, 0.3f, [&](float step) { value = step; });
    object.setLocalRotation({0, 0, 5});
    TweenPunch::begin(object, 1, {0, 0, 30});
    step(1);
    EXPECT_GT(object.localRotation().z, 10);
    // The second punch begins while the card is still swung out. It must return to the resting
    // angle of 5, not to the angle it found.
    TweenPunch::begin(object, 1, {0, 0, 30});
    step(11);
    EXPECT_EQ(value, 0.3f);
    EXPECT_EQ(object.localRotation().z, 5);
}

TEST_F(Tweens, ASliderJumpsToTheEndWithoutADurationOrWhenSwitchedOff) {
    auto& slider = object.add<Slider>();
    TweenSlider::Begin(slider, 0, 0.2f);
    EXPECT_EQ(slider.value(), 0.2f);
    auto& tween = TweenSlider::Begin(slider, 1, 0.8f);
    step(5);
    // Half way from 0.2 to 0.8 is 0.5; switching the tween off then sets the end value without
    // another step.
    EXPECT_NEAR(slider.value(), 0.5, 0.001);
    tween.setEnabled(false);
    EXPECT_EQ(slider.value(), 0.8f);
}

}  // namespace
}  // namespace velmora
