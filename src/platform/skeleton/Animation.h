#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace velmora {

/// How a bone departs from its setup placement.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotPose {
    /// Multiplies the slot's own colour, except that the alpha replaces the slot's.
    Color color;
    /// The key of the attachment that is asked for; null asks for the slot's usual one.
    const std::string* attachment = nullptr;
};

/// Everything that animations change, by bone and slot index.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;

    /// Moves the numbers towards those of `other`, all the way at 1.
    void blendTowards(const Pose& other, float amount);
};

/// How a value travels from the key before to this one.
enum class KeyEase { Smooth, Linear, In, Out, Step };

/// The course of one number of a pose: a curve through keys, with waves on top.
struct Channel {
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha };
    struct Key {
        float time, value;
        KeyEase ease = KeyEase::Smooth;
    };
    struct Wave {
        float amplitude, period, phase;
    };

    static bool isOfBone(Property property) { return property < Property::Red; }
    float& in(Pose& pose) const;
    float valueAt(float time) const;

    Property property;
    /// A bone or a slot, as the property has it.
    std::size_t target;
    /// In time order, and never empty.
    std::vector<Key> keys;
    std::vector<Wave> waves;
};

struct Animation {
    struct Switch {
        float time;
        std::size_t slot;
        std::string attachment;
    };
    struct Event {
        float time;
        std::string name;
    };

    /// Overwrites what this animation moves and leaves the rest of the pose alone.
    void apply(Pose& pose, float time) const;

    std::string name;
    /// In seconds; above 0.
    float length = 0;
    std::vector<Channel> channels;
    /// Both in time order.
    std::vector<Switch> switches;
    std::vector<Event> events;
};

}  // namespace velmora
