#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/graphics/Drawable.h"
#include "platform/skeleton/Skeleton.h"

namespace velmora {

class SkeletonDescription;

/// Shows a skeleton at its object, among the panels by `zIndex`.
class SkeletonRenderer : public Component, public Drawable {
public:
    static constexpr int kDefaultZIndex = 3130;

    /// Throws `StateError` when the skeleton's file is missing or malformed.
    Skeleton& skeleton() const;
    bool hasSkeleton() const { return skeleton_.has_value(); }

    /// Each builds the skeleton afresh: from the file named by `source`, from a description that was parsed ahead of
    /// time, or from the present data dressed in `parts`.
    void Reset();
    void Reset(const SkeletonDescription& description);
    void Reset(std::shared_ptr<MySkeletonDataDic> parts);

    const ColorMatrix& colorValue() const { return colorValue_; }
    void setColorMatrix(const ColorMatrix& rows) { colorValue_ = rows; }
    /// Hides whatever is lower than this in the world.
    void setHideHeight(std::optional<float> height) { hideHeight_ = height; }

    DrawOrder drawOrder() const override;
    void draw(DrawList& list) override;
    static void describe(Members<SkeletonRenderer>& members);

    /// The resource name of the skeleton.
    std::string source;
    int zIndex = kDefaultZIndex;
    Color customColor;
    /// Attachments are hidden when `hideStr` contains the first nine characters of their name, and drawn red when
    /// `redStr` contains the first seven (a name shorter than ten counts whole).
    std::string hideStr, redStr;
    bool showOutLine = false;
    /// While false it is neither drawn nor stepped.
    bool valid = true;

protected:
    void onCreate() override;
    void onEnable() override { setShown(true); }
    void onDisable() override { setShown(false); }
    virtual void onRebuilt(const std::shared_ptr<const SkeletonData>&) {}

private:
    void rebuild(std::shared_ptr<const SkeletonData> data, std::shared_ptr<MySkeletonDataDic> parts);
    void drawSlots(DrawList& list, std::size_t first, std::size_t end) const;
    Color colorOf(std::size_t slot, const AttachmentData& attachment) const;

    std::shared_ptr<const SkeletonData> data_;
    mutable std::optional<Skeleton> skeleton_;
    ColorMatrix colorValue_;
    std::optional<float> hideHeight_;
};

}  // namespace velmora
