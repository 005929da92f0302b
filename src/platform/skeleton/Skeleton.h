#pragma once

#include "platform/skeleton/SkeletonData.h"

namespace velmora {

struct MySkeletonDataDic;

/// One copy of a figure or effect: its pose, and the pictures that its slots can show.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data, std::shared_ptr<MySkeletonDataDic> parts = nullptr);

    const SkeletonData& data() const { return *data_; }
    /// What it was dressed in; null when it never was.
    const std::shared_ptr<MySkeletonDataDic>& msdd() const { return parts_; }

    /// The attachments of that skin take the place of the plain ones with the same key.
    void setSkin(std::string_view skin);
    /// Changes the slot's usual attachment; an empty key leaves it bare. Throws `KeyError` for an unknown slot or key.
    void setAttachment(std::string_view slot, std::string_view key);
    /// Null when the slot shows nothing. A slot that lacks what the pose asks for shows its usual attachment.
    const AttachmentData* shownIn(std::size_t slot) const;

    /// Carries the pose and `flipX` over to the bones' transforms.
    void updateWorldTransforms();
    /// From the bone's space to that of the skeleton's object.
    const Affine& boneTransform(std::size_t bone) const { return transforms_[bone]; }
    /// In the space of the skeleton's object; empty when there is no such bone.
    std::optional<Vec2> bonePosition(std::string_view name) const;

    Pose pose;
    Color color;
    bool flipX = false;

private:
    struct Slot {
        std::string usualKey;
        std::vector<AttachmentData> attachments;

        const AttachmentData* find(std::string_view key) const;
    };

    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<MySkeletonDataDic> parts_;
    std::vector<Slot> slots_;
    std::vector<Affine> transforms_;
};

}  // namespace velmora
