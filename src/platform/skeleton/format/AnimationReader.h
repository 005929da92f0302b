#pragma once

#include <map>

#include "platform/skeleton/SkeletonData.h"

namespace pugi {
class xml_node;
}

namespace velmora {

/// Reads the poses and animations of a skeleton whose bones and slots are known. Throws `FormatError`.
class AnimationReader {
public:
    explicit AnimationReader(SkeletonData& data) : data_(data) {}

    /// A later pose or animation replaces an earlier one of the same name.
    void readPose(pugi::xml_node element);
    /// `variant` stands for "*" in the animation's name.
    void readAnimation(pugi::xml_node element, std::string_view variant);

private:
    using Target = std::pair<std::size_t, Channel::Property>;
    /// What one pose, key or wave says about bones and slots.
    struct Settings {
        std::map<Target, float> numbers;
        std::map<std::size_t, std::string> attachments;
    };

    Settings settingsOf(pugi::xml_node element) const;
    void readSetting(Settings& settings, std::string_view name, std::string_view word) const;
    const Settings& poseNamed(std::string_view name) const;

    void readKey(Animation& animation, pugi::xml_node element) const;
    void readWave(Animation& animation, pugi::xml_node element) const;
    void beginAndEndIn(Animation& animation, const Settings& rest) const;

    SkeletonData& data_;
    std::map<std::string, Settings, std::less<>> poses_;
};

}  // namespace velmora
