/*
 * Turns shared skeleton data into one figure that can be dressed and posed. Each slot gets its own
 * list of the attachments that have a picture, and which of them shows is looked up afresh from
 * the pose on each call. Bone transforms are cached instead: a change to `pose` or `flipX` reaches
 * them only through `updateWorldTransforms`.
 */
#include "platform/skeleton/Skeleton.h"

#include <fmt/format.h>

#include <numbers>

#include "platform/base/Errors.h"
#include "platform/skeleton/PartAtlas.h"

namespace velmora {
namespace {

// Angles are in degrees and add up, as positions do, while scales multiply: a bone at 30 posed by
// 60 stands at 90, so its unscaled x axis is (0, 1).
Affine localTransform(const BoneData& bone, const BonePose& pose) {
    const float angle = (bone.rotation + pose.rotation) * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(angle), sine = std::sin(angle);
    return {.xAxis = Vec3(cosine, sine) * (bone.scale.x * pose.scaleX),
            .yAxis = Vec3(-sine, cosine) * (bone.scale.y * pose.scaleY),
            .origin = bone.position + Vec2{pose.x, pose.y}};
}

}  // namespace

// `pose` is declared before `data_`, so it reads `data` before the move empties it; `transforms_`
// comes later and must use `data_`.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, std::shared_ptr<MySkeletonDataDic> parts)
    : pose(data->setupPose()), data_(std::move(data)), parts_(std::move(parts)), transforms_(data_->bones.size()) {
    for (const SlotData& slot : data_->slots)
        slots_.push_back({slot.shows, {}});
    setSkin({});
    updateWorldTransforms();
}

void Skeleton::setSkin(std::string_view skin) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        std::vector<AttachmentData>& worn = slots_[i].attachments;
        worn.clear();
        // A copy, so that a part's picture never lands in the data that other figures share.
        for (AttachmentData attachment : data_->slots[i].attachments) {
            if (!attachment.skin.empty() && attachment.skin != skin) continue;
            if (parts_) attachment.art = parts_->artFor(attachment);
            if (!attachment.art.image) continue;
            // `find` takes the first match, so a skin's attachment at the front wins over a plain
            // one with the same key.
            const auto place = attachment.skin.empty() ? worn.end() : worn.begin();
            worn.insert(place, std::move(attachment));
        }
    }
}

void Skeleton::setAttachment(std::string_view slot, std::string_view key) {
    const auto index = data_->findSlot(slot);
    if (!index || !(key.empty() || slots_[*index].find(key)))
        throw KeyError(fmt::format("\"{}\" has no slot \"{}\" that can show \"{}\"", data_->name, slot, key));
    slots_[*index].usualKey = key;
}

const AttachmentData* Skeleton::shownIn(std::size_t slot) const {
    if (const std::string* asked = pose.slots[slot].attachment) {
        if (*asked == SlotData::kNothing) return nullptr;
        if (const AttachmentData* found = slots_[slot].find(*asked)) return found;
    }
    return slots_[slot].find(slots_[slot].usualKey);
}

void Skeleton::updateWorldTransforms() {
    const Affine root{.xAxis{flipX ? -data_->scale : data_->scale, 0}, .yAxis{0, data_->scale}};
    // Parents stand earlier in the list, so their transforms are already those of this pass.
    for (std::size_t i = 0; i < transforms_.size(); ++i) {
        const BoneData& bone = data_->bones[i];
        transforms_[i] = (bone.parent ? transforms_[*bone.parent] : root) * localTransform(bone, pose.bones[i]);
    }
}

std::optional<Vec2> Skeleton::bonePosition(std::string_view name) const {
    const auto bone = data_->findBone(name);
    if (!bone) return std::nullopt;
    return transforms_[*bone].origin.xy();
}

const AttachmentData* Skeleton::Slot::find(std::string_view key) const {
    const auto found = std::ranges::find(attachments, key, &AttachmentData::key);
    return found == attachments.end() ? nullptr : &*found;
}

}  // namespace velmora
