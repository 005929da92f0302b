#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/engine/graphics/DrawList.h"
#include "platform/skeleton/Animation.h"

namespace velmora {

struct AssetFile;

/// A picture and the rectangle that it covers around its slot's origin.
struct PlacedImage {
    std::shared_ptr<Image> image;
    Rect area;
};

struct BoneData {
    std::string name;
    /// Stands earlier in the list.
    std::optional<std::size_t> parent;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct AttachmentData {
    std::string name;
    /// What animations and code ask the slot for.
    std::string key;
    /// Empty for the skin that is always worn.
    std::string skin;
    /// Has no image when only a part atlas supplies one.
    PlacedImage art;
};

/// A place on a bone that shows one of its attachments.
struct SlotData {
    /// The key that makes a slot show nothing.
    static constexpr std::string_view kNothing = "none";

    std::string name;
    std::size_t bone = 0;
    Vec2 origin;
    Color color;
    Blend blend = Blend::Normal;
    bool takesOutline = true;
    /// The key of its usual attachment.
    std::string shows;
    std::vector<AttachmentData> attachments;
};

/// What all the copies of one figure or effect share. docs/skeletons.md describes its file.
struct SkeletonData {
    static constexpr std::string_view kind = "skeleton";
    static constexpr std::array<std::string_view, 1> extensions{".skeleton"};
    /// As long as a closed screen's pictures are kept rendered: the arena opened again shows the same figures.
    static constexpr int kKeptFrames = 900;
    /// Throws `FormatError`, which names the file.
    static std::shared_ptr<SkeletonData> decode(const AssetFile& file);

    std::optional<std::size_t> findBone(std::string_view boneName) const;
    std::optional<std::size_t> findSlot(std::string_view slotName) const;
    const Animation* findAnimation(std::string_view animationName) const;
    Pose setupPose() const;

    std::string name;
    float scale = 1;
    /// The seconds over which one animation melts into the next.
    float mixTime = 0;
    std::vector<BoneData> bones;
    /// Back to front.
    std::vector<SlotData> slots;
    std::vector<Animation> animations;
};

}  // namespace velmora
