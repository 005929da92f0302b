/*
 * Reads picture descriptions from XML and composes each into an image when it is first looked up,
 * then keeps that image. Composing loads the plate and the picture by name through Image, which
 * may lead back here for another entry. A circle among entries ends in the FormatError that the
 * image lookup throws, and the innermost find catches it. The layers go on in order: plate,
 * picture, glyph with its shadow, badge.
 */
#include "platform/engine/graphics/art/Catalogue.h"

#include <pugixml.hpp>

#include "platform/base/Errors.h"
#include "platform/base/Text.h"
#include "platform/engine/graphics/Font.h"
#include "platform/engine/graphics/art/Collage.h"
#include "platform/engine/resources/Resources.h"

namespace velmora {
namespace {

constexpr std::array<std::string_view, 1> kExtensions{".xml"};
constexpr Vec2 kDefaultSize{80, 80};
// As fractions of the icon.
constexpr float kPictogramOnPlate = 0.66f, kBadgeSide = 0.36f, kBadgeTextSize = 0.26f;
constexpr Vec2 kBadgeCenter{0.22f, 0.2f}, kShadowOffset{0.015f, 0.03f};
constexpr Color kShadow{0, 0, 0, 0.35f};

std::shared_ptr<Image> pictureNamed(const std::string& name) {
    return name.empty() ? nullptr : Image::load(name);
}

void addBadge(Collage& collage, const std::string& badge, Vec2 size) {
    const std::u32string codes = text::codePoints(badge);
    if (codes.empty()) return;
    // The first code point decides for the whole badge. On an 80 by 80 icon its centre is (17.6,
    // 16), with a pictogram side of 28.8 or a text size of 20.8.
    if (Font::instance().glyph(codes[0], {}).isPictogram)
        collage.addPictogram(badge, size * kBadgeCenter, size.y * kBadgeSide, Color::white());
    else
        collage.addCaption(badge, size * kBadgeCenter, {.size = size.y * kBadgeTextSize, .strokeWidth = size.y / 40});
}

std::shared_ptr<Image> compose(std::string name, const ArtAttributes& entry) {
    const auto plate = pictureNamed(entry.text("plate"));
    const auto picture = pictureNamed(entry.text("picture"));
    const std::optional<Rect> crop = entry.rect("crop");
    // The crop's size comes before the picture's, and 80 by 80 serves when there is neither; a
    // given "size", or else the plate's, overrides them all.
    const Vec2 contentSize = crop ? crop->size() : picture ? picture->size() : kDefaultSize;
    const Vec2 size = entry.pair("size").value_or(plate ? plate->size() : contentSize);
    const Color tint = entry.color("tint");

    Collage collage(size, {{}, size});
    collage.addPicture(plate, {{}, size}, {});
    collage.addPicture(picture, Rect::around(size / 2, size * entry.number("scale", 1)),
                       {crop, tint, entry.text("flip") == "true"});
    if (const std::string glyph = entry.text("glyph"); !glyph.empty()) {
        // "scale" applies to the picture too, but only here does its default depend on the plate:
        // on one of 80 by 80 the side is 52.8.
        const float side = std::min(size.x, size.y) * entry.number("scale", plate ? kPictogramOnPlate : 1);
        if (plate) collage.addPictogram(glyph, size / 2 + size * kShadowOffset, side, kShadow);
        collage.addPictogram(glyph, size / 2, side, tint);
    }
    addBadge(collage, entry.text("badge"), size);

    // Borders carry over only at the picture's natural size: a 64 by 64 picture shown at 128 by 64
    // gets none unless "border" gives them.
    const bool keepsShape = picture && size == picture->size();
    const Borders borders = entry.borders("border").value_or(keepsShape ? picture->borders() : Borders{});
    return std::move(collage).toImage(std::move(name), borders);
}

}  // namespace

Catalogue& Catalogue::instance() {
    static Catalogue catalogue;
    return catalogue;
}

Catalogue::Catalogue() {
    const Resources& resources = Resources::instance();
    // Entries are only listed here. Composing one could call instance() again while the catalogue
    // is still being constructed.
    for (const std::string& name : resources.list("Catalogue", kExtensions[0]))
        log::guarded([&] { add(resources.read(name, kExtensions).value()); });
}

void Catalogue::add(const AssetFile& file) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(file.bytes.data(), file.bytes.size()); !result)
        throw FormatError(fmt::format("{}: {} at byte {}", file.name, result.description(), result.offset));

    // The root's attributes are defaults for its entries, so a prefix of "icon/" there turns
    // "sword" into "icon/sword".
    const ArtAttributes defaults(document.document_element());
    for (pugi::xml_node element : document.document_element().children()) {
        ArtAttributes attributes(element);
        attributes.inherit(defaults);
        const std::string name = attributes.text("prefix") + attributes.text("name");
        // On a duplicate name the entry added first stays.
        if (!entries_.try_emplace(name, Entry{std::move(attributes)}).second)
            log::error("{}: \"{}\" is already in the catalogue", file.name, name);
    }
}

std::shared_ptr<Image> Catalogue::find(std::string_view name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return nullptr;
    Entry& entry = found->second;
    try {
        // An entry that fails keeps its null image, so a later lookup tries to compose it again.
        if (!entry.image) entry.image = compose(found->first, entry.attributes);
    } catch (const FormatError& error) {
        log::error("malformed catalogue entry \"{}\": {}", name, error.what());
    }
    return entry.image;
}

std::vector<std::string> Catalogue::names() const {
    std::vector<std::string> all;
    for (const auto& entry : entries_)
        all.push_back(entry.first);
    return all;
}

}  // namespace velmora
