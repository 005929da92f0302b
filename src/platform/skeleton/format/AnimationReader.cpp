/*
 * Turns pose, key and wave elements into channels, switches and events. Each of them goes through
 * `settingsOf`, which starts from a named pose, if there is one, and lays the element's own
 * attributes over it. An animation is gathered in document order first; then its channels get keys
 * at both ends and its lists are sorted by time. Names are resolved at once, so bones, slots and
 * poses must be known before an element refers to them.
 */
#include "platform/skeleton/format/AnimationReader.h"

#include <fmt/format.h>

#include "platform/base/Text.h"
#include "platform/skeleton/format/Markup.h"

namespace velmora {
namespace {

using Property = Channel::Property;

// The least length of an animation and the least period of a wave, which also keeps out zero and
// negative ones.
constexpr float kShortestAnimation = 0.01f;

/// Every other attribute of a pose, key or wave names a bone or a slot.
constexpr std::string_view kOwnAttributes[]{"name", "pose", "time", "ease", "event", "period", "phase"};

/// A longer prefix comes before the shorter one that it starts with.
constexpr std::pair<std::string_view, Property> kPrefixes[]{{"sx", Property::ScaleX},  {"sy", Property::ScaleY},
                                                            {"x", Property::X},        {"y", Property::Y},
                                                            {"r", Property::Rotation}, {"a", Property::Alpha}};

constexpr std::pair<std::string_view, KeyEase> kEases[]{{"smooth", KeyEase::Smooth},
                                                        {"linear", KeyEase::Linear},
                                                        {"in", KeyEase::In},
                                                        {"out", KeyEase::Out},
                                                        {"step", KeyEase::Step}};

KeyEase easeOf(pugi::xml_node key) {
    const std::string_view wanted = key.attribute("ease").as_string("smooth");
    for (const auto& [name, ease] : kEases)
        if (name == wanted) return ease;
    throw FormatError(fmt::format("\"{}\" is no ease", wanted));
}

// Keys from several elements gather in one channel per target. The reference holds only until
// another channel is added, so callers use it at once.
Channel& channelOf(Animation& animation, std::pair<std::size_t, Property> target) {
    for (Channel& channel : animation.channels)
        if (std::pair(channel.target, channel.property) == target) return channel;
    return animation.channels.emplace_back(Channel{target.second, target.first, {}, {}});
}

}  // namespace

void AnimationReader::readPose(pugi::xml_node element) {
    // The settings are complete before the old entry is replaced, so a pose can build on an
    // earlier one of its own name.
    poses_.insert_or_assign(markup::required(element, "name"), settingsOf(element));
}

void AnimationReader::readAnimation(pugi::xml_node element, std::string_view variant) {
    Animation animation;
    // "run_*" with the variant "left" becomes "run_left".
    animation.name = text::replaceAll(markup::required(element, "name"), "*", variant);
    markup::blaming(animation.name, [&] {
        // Must come before the children: keys are checked against the length, and a wave takes it
        // as its default period.
        animation.length = markup::number(markup::required(element, "length"));
        if (animation.length < kShortestAnimation) throw FormatError("it is too short");
        for (pugi::xml_node child : element.children()) {
            const std::string_view kind = child.name();
            if (kind == "key") {
                readKey(animation, child);
            } else if (kind == "wave") {
                readWave(animation, child);
            } else {
                throw FormatError(fmt::format("<{}> is unknown", kind));
            }
        }
        beginAndEndIn(animation, element.attribute("rest") ? poseNamed(element.attribute("rest").value()) : Settings());
    });
    // Stable, so that switches at the same time keep their order, and those of the rest pose, put
    // in front at 0, come first.
    std::ranges::stable_sort(animation.switches, {}, &Animation::Switch::time);
    std::ranges::stable_sort(animation.events, {}, &Animation::Event::time);
    // Replacing moves the animation to the end of the list, so earlier pointers into it no longer
    // hold.
    std::erase_if(data_.animations, [&](const Animation& earlier) { return earlier.name == animation.name; });
    data_.animations.push_back(std::move(animation));
}

AnimationReader::Settings AnimationReader::settingsOf(pugi::xml_node element) const {
    // Copied, so that the element's own words override the pose without changing it.
    Settings settings = element.attribute("pose") ? poseNamed(element.attribute("pose").value()) : Settings();
    for (pugi::xml_attribute attribute : element.attributes()) {
        if (std::ranges::count(kOwnAttributes, attribute.name()) > 0) continue;
        for (const std::string& word : markup::words(attribute.value()))
            readSetting(settings, attribute.name(), word);
    }
    return settings;
}

void AnimationReader::readSetting(Settings& settings, std::string_view name, std::string_view word) const {
    // The word's property, not the name, decides between bone and slot, so a bone and a slot may
    // share a name.
    const auto indexOf = [&](bool isBone) {
        if (const auto index = isBone ? data_.findBone(name) : data_.findSlot(name)) return *index;
        throw FormatError(fmt::format("there is no {} \"{}\"", isBone ? "bone" : "slot", name));
    };
    const auto set = [&](Property property, float value) {
        settings.numbers[{indexOf(Channel::isOfBone(property)), property}] = value;
    };

    // Tried before the bare "s": "sx2" sets the x scale alone to 2, while "s2" falls through and
    // sets both.
    for (const auto& [prefix, property] : kPrefixes)
        if (word.starts_with(prefix)) return set(property, markup::number(word.substr(prefix.size())));
    if (word.starts_with('s')) {
        for (Property axis : {Property::ScaleX, Property::ScaleY})
            set(axis, markup::number(word.substr(1)));
    } else if (word.starts_with('#')) {
        // An alpha given in the colour is dropped; "a" sets that.
        const Color color = markup::color(word);
        set(Property::Red, color.r);
        set(Property::Green, color.g);
        set(Property::Blue, color.b);
    } else if (word.starts_with('=')) {
        settings.attachments[indexOf(false)] = word.substr(1);
    } else {
        throw FormatError(fmt::format("\"{}\" means nothing for \"{}\"", word, name));
    }
}

const AnimationReader::Settings& AnimationReader::poseNamed(std::string_view name) const {
    const auto found = poses_.find(name);
    if (found == poses_.end()) throw FormatError(fmt::format("there is no pose \"{}\"", name));
    return found->second;
}

void AnimationReader::readKey(Animation& animation, pugi::xml_node element) const {
    const float time = markup::number(markup::required(element, "time"));
    // Both ends count as inside: with a length of 2, keys at 0 and 2 pass and one at 2.1 does not.
    if (time < 0 || time > animation.length) throw FormatError(fmt::format("the key at {} lies outside it", time));
    const KeyEase ease = easeOf(element);
    const Settings settings = settingsOf(element);
    for (const auto& [target, value] : settings.numbers)
        channelOf(animation, target).keys.push_back({time, value, ease});
    for (const auto& [slot, attachment] : settings.attachments)
        animation.switches.push_back({time, slot, attachment});
    if (element.attribute("event")) animation.events.push_back({time, markup::required(element, "event")});
}

void AnimationReader::readWave(Animation& animation, pugi::xml_node element) const {
    const float period = markup::number(element, "period", animation.length);
    if (period < kShortestAnimation) throw FormatError("a wave is too short");
    for (const auto& [target, amplitude] : settingsOf(element).numbers)
        channelOf(animation, target).waves.push_back({amplitude, period, markup::number(element, "phase", 0)});
}

// Runs after the children, when the channels from keys and waves exist, and adds ones for what the
// rest pose alone names. `pose` becomes the setup pose with the rest values over it, and gives the
// value for each missing end.
void AnimationReader::beginAndEndIn(Animation& animation, const Settings& rest) const {
    Pose pose = data_.setupPose();
    for (const auto& [target, value] : rest.numbers)
        channelOf(animation, target).in(pose) = value;
    for (const auto& [slot, attachment] : rest.attachments)
        animation.switches.insert(animation.switches.begin(), {0, slot, attachment});

    for (Channel& channel : animation.channels) {
        std::vector<Channel::Key>& keys = channel.keys;
        std::ranges::stable_sort(keys, {}, &Channel::Key::time);
        // A lone key at 0.5 in an animation of length 2 gets neighbours at 0 and 2 with the
        // resting value. A channel of waves alone gets both, and since it is no longer empty after
        // this line, `back` is valid in the next.
        if (keys.empty() || keys.front().time > 0) keys.insert(keys.begin(), {0, channel.in(pose)});
        if (keys.back().time < animation.length) keys.push_back({animation.length, channel.in(pose)});
    }
}

}  // namespace velmora
