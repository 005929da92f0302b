/*
 * Reads atlases of named regions from markup and picks the image that an attachment shows. The
 * first three pieces of an attachment's name form the key of its part, under which artFor looks up
 * whether the part is hidden, which atlas dresses it and how far its regions are shifted.
 */
#include "platform/skeleton/PartAtlas.h"

#include <algorithm>

#include "platform/base/Text.h"
#include "platform/engine/graphics/Image.h"
#include "platform/engine/resources/Resources.h"
#include "platform/skeleton/format/Markup.h"

namespace velmora {
namespace {

constexpr std::size_t kPiecesOfKey = 3;

/// Clothes that were never put on are absent, whereas the body and the weapon fall back on the figure's own.
bool isClothing(std::string_view key) {
    return key.ends_with("_equip_top") || key.ends_with("_equip_low") || key.ends_with("_equip_hair");
}

template <class Map>
typename Map::mapped_type valueOrDefault(const Map& map, std::string_view key) {
    // A missing key gives an empty value, such as a null pointer or a zero offset, and adds
    // nothing to the map.
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

}  // namespace

std::shared_ptr<PartAtlas> PartAtlas::decode(const AssetFile& file) {
    return markup::blaming(file.name, [&] {
        const auto document = markup::parse(file.bytes, "atlas");
        auto atlas = std::make_shared<PartAtlas>();
        for (pugi::xml_node region : document->document_element().children("region"))
            atlas->regions[markup::required(region, "name")] = markup::art(region, file.name);
        return atlas;
    });
}

bool PartAtlas::lingers(const PartAtlas& atlas) {
    return std::ranges::any_of(
        atlas.regions, [](const auto& region) { return region.second.image && Image::lingers(*region.second.image); });
}

PlacedImage MySkeletonDataDic::artFor(const AttachmentData& attachment) const {
    const std::vector<std::string> pieces = text::split(attachment.name, '_');
    if (pieces.size() < kPiecesOfKey) return attachment.art;
    // For example, "hero_equip_top_sleeve" gives the key "hero_equip_top", which counts as
    // clothing. Names of fewer than three pieces belong to no part and keep their own art.
    const std::string key = text::join(std::span(pieces).first(kPiecesOfKey), "_");
    if (std::ranges::find(hideParts, key) != hideParts.end()) return {};

    const auto atlas = valueOrDefault(atlasAssetDic, key);
    if (!atlas) return isClothing(key) ? PlacedImage() : attachment.art;
    // Once a part has an atlas, a region that it lacks shows nothing; the attachment's own art is
    // not used instead.
    const PlacedImage region = valueOrDefault(atlas->regions, attachment.name);
    const auto offsets = valueOrDefault(positionDic, key);
    const Vec2 offset = offsets ? valueOrDefault(*offsets, attachment.name) : Vec2();
    // Both corners move by the offset, so the size stays: an area from (0, 0) to (10, 20) shifted
    // by (3, -2) runs from (3, -2) to (13, 18).
    return {region.image, {region.area.min + offset, region.area.max + offset}};
}

}  // namespace velmora
