/*
 * Works out what an animation makes of a pose at a given time. Animation::apply writes each
 * channel's number into the pose, taking it from the curve through the keys plus the waves, and
 * then sets the attachments whose time has come. Pose::blendTowards mixes two finished poses.
 */
#include "platform/skeleton/Animation.h"

#include <numbers>

namespace velmora {
namespace {

float eased(KeyEase ease, float t) {
    switch (ease) {
        case KeyEase::Smooth: return t * t * (3 - 2 * t);
        case KeyEase::Linear: return t;
        case KeyEase::In: return t * t;
        case KeyEase::Out: return t * (2 - t);
        // Stays at the earlier key's value until the later key's time is reached.
        case KeyEase::Step: break;
    }
    return 0;
}

float curveAt(const std::vector<Channel::Key>& keys, float time) {
    // Finds the first key later than `time`, so a time that falls on a key gives that key's value.
    // Since next->time > time >= last.time, the division below never meets a zero span, even with
    // two keys at one time. With keys at 1 and 3 and a time of 1.5, t is 0.25, which Smooth eases
    // to 0.15625.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Channel::Key::time);
    if (next == keys.begin()) return next->value;
    const Channel::Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return mix(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace

// `other` needs at least as many bones and slots as this pose. Attachments stay as they are, since
// they cannot be mixed.
void Pose::blendTowards(const Pose& other, float amount) {
    for (std::size_t i = 0; i < bones.size(); ++i)
        for (auto number : {&BonePose::x, &BonePose::y, &BonePose::rotation, &BonePose::scaleX, &BonePose::scaleY})
            bones[i].*number = mix(bones[i].*number, other.bones[i].*number, amount);
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i].color = mix(slots[i].color, other.slots[i].color, amount);
}

float& Channel::in(Pose& pose) const {
    switch (property) {
        case Property::X: return pose.bones[target].x;
        case Property::Y: return pose.bones[target].y;
        case Property::Rotation: return pose.bones[target].rotation;
        case Property::ScaleX: return pose.bones[target].scaleX;
        case Property::ScaleY: return pose.bones[target].scaleY;
        case Property::Red: return pose.slots[target].color.r;
        case Property::Green: return pose.slots[target].color.g;
        case Property::Blue: return pose.slots[target].color.b;
        case Property::Alpha: break;
    }
    return pose.slots[target].color.a;
}

float Channel::valueAt(float time) const {
    float value = curveAt(keys, time);
    // The phase is a fraction of a period: with a phase of 0.25, a wave stands at its full
    // amplitude at time 0.
    for (const Wave& wave : waves)
        value += wave.amplitude * std::sin(2 * std::numbers::pi_v<float> * (time / wave.period + wave.phase));
    return value;
}

void Animation::apply(Pose& pose, float time) const {
    for (const Channel& channel : channels)
        channel.in(pose) = channel.valueAt(time);
    // The switches are in time order, so the last one due wins. The pose keeps a pointer into this
    // animation, which must outlive that use.
    for (const Switch& change : switches)
        if (change.time <= time) pose.slots[change.slot].attachment = &change.attachment;
}

}  // namespace velmora
