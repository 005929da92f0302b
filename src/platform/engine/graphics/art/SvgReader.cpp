/*
 * Parses an SVG document and turns the children of its root into collage layers in document order.
 * Runs of ordinary elements are printed back into markup and become one layer of shapes. A run
 * ends at each picture, pictogram or caption, so that whatever follows is stacked above it. As
 * every run is rendered as a document of its own, the gradients and the root's inherited style are
 * put in front of each.
 */
#include "platform/engine/graphics/art/SvgReader.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <sstream>
#include <utility>

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/engine/graphics/art/ArtAttributes.h"
#include "platform/engine/graphics/art/Collage.h"

namespace velmora {
namespace {

std::string markupOf(pugi::xml_node node) {
    std::ostringstream markup;
    node.print(markup, "", pugi::format_raw);
    return std::move(markup).str();
}

/// The rasteriser takes "0.5" for half a pixel even where it means half the shape, but it understands "50%".
void spellFractionsAsPercent(pugi::xml_node gradient) {
    // Coordinates in user space are real lengths and stay as they are. The others are fractions of
    // the shape, so "0.5" becomes "50%".
    if (std::string_view(gradient.attribute("gradientUnits").value()) == "userSpaceOnUse") return;
    for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "fx", "fy", "r"})
        if (const auto fraction = tryParseFloat(gradient.attribute(name).value()))
            gradient.attribute(name).set_value(fmt::format("{}%", *fraction * 100).c_str());
}

/// Takes the gradients out of the document, because every run of shapes needs them ahead of itself.
std::string extractGradients(pugi::xml_node root) {
    std::string markup;
    for (const pugi::xpath_node& found : root.select_nodes("//linearGradient | //radialGradient")) {
        spellFractionsAsPercent(found.node());
        markup += markupOf(found.node());
    }
    // Must come after the loop above: the gradients inside are copied by then, and removing their
    // parents earlier would lose them.
    while (root.remove_child("defs")) {
    }
    return "<defs>" + markup + "</defs>";
}

Vec2 centerOf(const ArtAttributes& attributes) {
    return {attributes.number("x", 0), attributes.number("y", 0)};
}

void addPicture(Collage& collage, pugi::xml_node element) {
    const ArtAttributes attributes(element);
    const auto picture = Image::load(attributes.text("name"));
    // The picture's own size stands in for a missing width or height, so nothing can be placed
    // without it.
    if (!picture) return;
    // Each side falls back by itself: a 64 by 64 picture with only `width="32"` is squeezed to 32
    // by 64.
    const Vec2 size{attributes.number("width", picture->size().x), attributes.number("height", picture->size().y)};
    collage.addPicture(picture, Rect::around(centerOf(attributes), size),
                       {attributes.rect("crop"), attributes.color("tint"), attributes.text("flip") == "true"});
}

void addPictogram(Collage& collage, pugi::xml_node element) {
    const ArtAttributes attributes(element);
    collage.addPictogram(attributes.text("glyph"), centerOf(attributes), attributes.number("size", 64),
                         attributes.color("tint"));
}

void addCaption(Collage& collage, pugi::xml_node element) {
    const ArtAttributes attributes(element);
    const Color fill = attributes.color("fill");
    // Without `fill-bottom` the text has one flat colour. Naming `stroke` alone gives an outline 2
    // units wide, and with neither stroke attribute the width is 0, which leaves the outline out.
    collage.addCaption(element.child_value(), centerOf(attributes),
                       {.size = attributes.number("size", 20),
                        .top = fill,
                        .bottom = attributes.color("fill-bottom", fill),
                        .stroke = attributes.color("stroke", Color::black()),
                        .strokeWidth = attributes.number("stroke-width", element.attribute("stroke") ? 2 : 0)});
}

using LayerReader = void (*)(Collage&, pugi::xml_node);

// Null means an ordinary element, whose markup joins the current run of shapes.
LayerReader readerOf(std::string_view element) {
    if (element == "picture") return addPicture;
    if (element == "pictogram") return addPictogram;
    return element == "caption" ? addCaption : nullptr;
}

/// The start tag of a group that passes the root's fill, stroke and the like on to the shapes.
std::string inheritedStyleOf(pugi::xml_node root) {
    std::string tag = "<g";
    for (pugi::xml_attribute attribute : root.attributes()) {
        const std::string_view name = attribute.name();
        // Matching by prefix also takes in attributes such as `fill-opacity` and `stroke-width`.
        if (name.starts_with("fill") || name.starts_with("stroke") || name == "opacity")
            tag += fmt::format(" {}=\"{}\"", name, attribute.value());
    }
    return tag + ">";
}

void addLayers(Collage& collage, pugi::xml_node root) {
    // Done before the children are walked, so that the loop no longer meets the root's `<defs>`.
    const std::string preamble = extractGradients(root) + inheritedStyleOf(root);
    std::string shapes;
    const auto flushShapes = [&] {
        // The exchange empties `shapes` for the next run. An empty run adds no layer, so
        // neighbouring pictures have nothing rendered between them.
        if (!shapes.empty()) collage.addShapes(preamble + std::exchange(shapes, {}) + "</g>");
    };
    // A rect, a circle, a caption and a path give three layers: both shapes together, the caption,
    // then the path.
    for (pugi::xml_node child : root.children()) {
        if (const LayerReader read = readerOf(child.name())) {
            flushShapes();
            read(collage, child);
        } else if (child.type() == pugi::node_element) {
            // Only elements are gathered; comments and loose text directly below the root are
            // passed over.
            shapes += markupOf(child);
        }
    }
    // Shapes after the last special element have nothing else to end their run.
    flushShapes();
}

}  // namespace

std::shared_ptr<Image> readSvg(std::string name, std::string_view bytes) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(bytes.data(), bytes.size()); !result)
        throw FormatError(fmt::format("{} at byte {}", result.description(), result.offset));
    const pugi::xml_node root = document.child("svg");
    if (!root) throw FormatError("it is not SVG");

    const ArtAttributes attributes(root);
    const std::optional<Rect> view = attributes.rect("viewBox");
    // The view box fills in whichever side the root leaves out: `viewBox="0 0 64 32"` with
    // `width="128"` gives 128 by 32, stretched sideways. With neither source the size is zero and
    // the `Collage` constructor throws.
    const Vec2 viewSize = view.value_or(Rect{}).size();
    const Vec2 size{attributes.number("width", viewSize.x), attributes.number("height", viewSize.y)};
    Collage collage(size, view.value_or(Rect{{}, size}));
    addLayers(collage, root);
    return std::move(collage).toImage(std::move(name), attributes.borders("data-border").value_or(Borders{}));
}

}  // namespace velmora
