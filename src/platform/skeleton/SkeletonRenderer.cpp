/*
 * Builds a skeleton from its data and draws it slot by slot, back to front. Each reset ends in
 * `rebuild`, which swaps the data and the skeleton and then tells the subclass. Drawing groups
 * neighbouring slots by whether they take an outline, asks the skeleton what each slot shows, and
 * settles its colour from the hide list, the red list and then the tints.
 */
#include "platform/skeleton/SkeletonRenderer.h"

#include "platform/base/Errors.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/graphics/Display.h"
#include "platform/engine/graphics/Image.h"
#include "platform/engine/resources/Resources.h"
#include "platform/skeleton/format/SkeletonDescription.h"

namespace velmora {
namespace {

constexpr float kOutlineWidth = 0.8f;
constexpr Color kWoundColor = Color::fromRgb(0xff3246);
constexpr std::size_t kHiddenPrefix = 9, kRedPrefix = 7, kShortestCutName = 10;

// The cut name may stand anywhere in the list. At nine characters "w_equip_top_sleeve" becomes
// "w_equip_t", so a list with "w_equip_top" in it matches, and so would one with "w_equip_tail".
bool isListed(std::string_view list, std::string_view name, std::size_t prefix) {
    return !list.empty() && text::contains(list, name.size() < kShortestCutName ? name : name.substr(0, prefix));
}

}  // namespace

VELMORA_COMPONENT(SkeletonRenderer);

void SkeletonRenderer::describe(Members<SkeletonRenderer>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, source, zIndex, customColor, hideStr, redStr, showOutLine, valid);
}

Skeleton& SkeletonRenderer::skeleton() const {
    if (!skeleton_) throw StateError(fmt::format("the skeleton \"{}\" is not loaded", source));
    return *skeleton_;
}

void SkeletonRenderer::Reset() {
    rebuild(Resources::instance().load<SkeletonData>(source), nullptr);
}

void SkeletonRenderer::Reset(const SkeletonDescription& description) {
    rebuild(description.build(), nullptr);
}

void SkeletonRenderer::Reset(std::shared_ptr<MySkeletonDataDic> parts) {
    // Before any data is loaded this does nothing, and `parts` are not kept.
    rebuild(data_, std::move(parts));
}

DrawOrder SkeletonRenderer::drawOrder() const {
    return {zIndex, object().worldPosition().z};
}

void SkeletonRenderer::draw(DrawList& list) {
    if (!valid || !skeleton_) return;
    if (colorValue_ != ColorMatrix()) list.setColorMatrix(colorValue_);
    if (hideHeight_) list.setClip(Clip{{{Display::kView.min.x, *hideHeight_}, Display::kView.max}, {}});

    const std::vector<SlotData>& slots = data_->slots;
    for (std::size_t first = 0, end = 0; first < slots.size(); first = end) {
        // Slots that agree on the outline form one run, and their order stays: yes, yes, no, yes
        // gives the runs 0 to 2, 2 to 3 and 3 to 4, each without its end.
        while (end < slots.size() && slots[end].takesOutline == slots[first].takesOutline)
            ++end;
        const auto drawRun = [&] { drawSlots(list, first, end); };
        if (showOutLine && slots[first].takesOutline) {
            list.addOutlined(kOutlineWidth, drawRun);
        } else {
            drawRun();
        }
    }
}

void SkeletonRenderer::onCreate() {
    if (!source.empty()) Reset();
}

void SkeletonRenderer::rebuild(std::shared_ptr<const SkeletonData> data, std::shared_ptr<MySkeletonDataDic> parts) {
    // Null data leaves the former skeleton in place.
    if (!data) return;
    data_ = std::move(data);
    // Destroys the former skeleton, so references from `skeleton()` do not outlive this line.
    // `onRebuilt` comes after it because an override may use the new one.
    skeleton_.emplace(data_, std::move(parts));
    onRebuilt(data_);
}

void SkeletonRenderer::drawSlots(DrawList& list, std::size_t first, std::size_t end) const {
    const Affine& toWorld = object().toWorld();
    // The bones' scales are left out, or every squash and stretch would render the pictures again.
    const float figureScale = magnification(toWorld) * data_->scale;
    for (std::size_t i = first; i < end; ++i) {
        const AttachmentData* attachment = skeleton_->shownIn(i);
        if (!attachment) continue;
        const auto& [image, area] = attachment->art;
        // The width alone sets the scale: at a figure scale of 2, an area 50 wide filled from an
        // image 100 wide needs 2 * 50 / 100 = 1.
        const float scale = figureScale * area.width() / image->size().x;
        const Color color = colorOf(i, *attachment);
        if (color.a <= 0) {
            // One that is about to fade in is painted meanwhile on a worker thread, so that the frame that first
            // shows it need not.
            if (image->paintsAnywhere() && !isListed(hideStr, attachment->name, kHiddenPrefix))
                image->paintAhead(scale);
            continue;
        }

        const SlotData& slot = data_->slots[i];
        list.setBlend(slot.blend);
        list.addQuad(image->region(scale), {area.min + slot.origin, area.max + slot.origin},
                     toWorld * skeleton_->boneTransform(slot.bone), color);
    }
}

Color SkeletonRenderer::colorOf(std::size_t slot, const AttachmentData& attachment) const {
    // Hiding wins over red, and both ignore the pose's colour, so a faded attachment still turns
    // red.
    if (isListed(hideStr, attachment.name, kHiddenPrefix)) return {0, 0, 0, 0};
    if (isListed(redStr, attachment.name, kRedPrefix)) return kWoundColor;
    // The slot's alpha is already in the setup pose; without `withAlpha(1)` an alpha of 0.5 would
    // count twice and give 0.25.
    return skeleton_->color * data_->slots[slot].color.withAlpha(1) * skeleton_->pose.slots[slot].color * customColor;
}

}  // namespace velmora
