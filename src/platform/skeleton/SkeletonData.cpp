/*
 * Answers lookups by name in the shared skeleton data and makes the pose that a new figure starts
 * from.
 */
#include "platform/skeleton/SkeletonData.h"

#include "platform/engine/resources/Resources.h"
#include "platform/skeleton/format/SkeletonDescription.h"

namespace velmora {
namespace {

template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& items, std::string_view name) {
    // A linear search in which the first of several equal names wins.
    const auto found = std::ranges::find(items, name, &Named::name);
    if (found == items.end()) return std::nullopt;
    return std::size_t(found - items.begin());
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::decode(const AssetFile& file) {
    return SkeletonDescription(file.name, file.bytes).build();
}

std::optional<std::size_t> SkeletonData::findBone(std::string_view boneName) const {
    return indexOf(bones, boneName);
}

std::optional<std::size_t> SkeletonData::findSlot(std::string_view slotName) const {
    return indexOf(slots, slotName);
}

const Animation* SkeletonData::findAnimation(std::string_view animationName) const {
    const auto index = indexOf(animations, animationName);
    // Points into `animations`, so it holds only until that vector changes.
    return index ? &animations[*index] : nullptr;
}

Pose SkeletonData::setupPose() const {
    Pose pose{std::vector<BonePose>(bones.size()), {}};
    // Only the alpha enters the pose; the renderer multiplies in the slot's own red, green and
    // blue later. A slot of alpha 0.5 starts as white at 0.5.
    for (const SlotData& slot : slots)
        pose.slots.push_back({Color::white().withAlpha(slot.color.a)});
    return pose;
}

}  // namespace velmora
