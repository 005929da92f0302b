#pragma once

#include <map>

#include "platform/skeleton/SkeletonData.h"

namespace velmora {

/// The pictures of one thing that a figure can wear, by the names of the attachments that they stand in for.
struct PartAtlas {
    static constexpr std::string_view kind = "part atlas";
    static constexpr std::array<std::string_view, 1> extensions{".atlas"};
    /// Throws `FormatError`, which names the file.
    static std::shared_ptr<PartAtlas> decode(const AssetFile& file);
    /// While the pictures of its regions are still rendered, so that a figure shown again soon after finds them so.
    static bool lingers(const PartAtlas& atlas);

    std::map<std::string, PlacedImage, std::less<>> regions;
};

/// How far the regions of a part are shifted, by attachment name.
using PartOffsets = std::map<std::string, Vec2, std::less<>>;

/// What a figure wears, by part key. An attachment belongs to the key made of the first three "_"-separated pieces of
/// its name, as "w_equip_top_sleeve" does to "w_equip_top". A null entry counts as none.
struct MySkeletonDataDic {
    /// The part's picture for the attachment, or else the attachment's own; without an image when nothing is drawn.
    PlacedImage artFor(const AttachmentData& attachment) const;

    std::map<std::string, std::shared_ptr<PartAtlas>, std::less<>> atlasAssetDic;
    std::map<std::string, std::shared_ptr<PartOffsets>, std::less<>> positionDic;
    std::vector<std::string> hideParts;
};

}  // namespace velmora
