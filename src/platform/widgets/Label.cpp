/*
 * Lays out and draws text that is set directly or looked up by key. `text` refreshes a key's text
 * when the language counter has moved on, `printed` lays the text out again only when it or the
 * format has changed, and drawing, link lookup and picture places all walk the cached cells
 * through `forEachCell`. The translator and the counter are shared by all labels. A language
 * change is not pushed to the labels; each notices it at its next use.
 */
#include "platform/widgets/Label.h"

#include "platform/base/Files.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/graphics/Font.h"
#include "platform/engine/graphics/Image.h"
#include "platform/widgets/Sprite.h"

namespace velmora {
namespace {

// `Shrink` tries no size below this, and leaves a text already set at 9 or less as it is.
constexpr int kSmallestFontSize = 9;
constexpr float kUnderlineTop = -2, kUnderlineBottom = -3.5f;

Label::Translator translator;
// Starts above the 0 of a label's `translation_`, so that the first use of a key looks it up.
int currentTranslation = 1;

bool fits(const TextLayout& layout, float height, int maxLines) {
    return !layout.splitsWord && layout.size().y <= height && (maxLines <= 0 || int(layout.lines.size()) <= maxLines);
}

/// As wide as its cell, and centred on the line.
Rect pictureRect(const Image& picture, const TextLayout::Cell& cell, Vec2 pen, const TextLayout::Line& line) {
    // Taking the cell's offset off the pen gives the line's origin: with that at 100, a top of 18
    // and a bottom of -4, the middle is 107.
    const float middle = pen.y - cell.pen.y + (line.top + line.bottom) / 2;
    return Rect::around({pen.x + cell.advance / 2, middle}, picture.size() * (cell.advance / picture.size().x));
}

}  // namespace

VELMORA_COMPONENT(Label);

void Label::setTranslator(Translator newTranslator) {
    translator = std::move(newTranslator);
    languageChanged();
}

void Label::languageChanged() {
    ++currentTranslation;
}

const std::string& Label::text() const {
    // The exchange also stores the current count, so a key is looked up once for each change.
    if (!key_.empty() && std::exchange(translation_, currentTranslation) != currentTranslation) {
        text_ = translator ? translator(key_) : key_;
        // `printed` compares only the format, so a new text has to drop the layout itself.
        printed_.reset();
    }
    return text_;
}

void Label::setText(std::string text) {
    // Cleared even when the text stays the same, or the next language change would replace it.
    key_.clear();
    if (text == text_) return;
    text_ = std::move(text);
    printed_.reset();
    if (isCreated()) loadContent();
}

void Label::setKey(std::string key) {
    key_ = std::move(key);
    translation_ = 0;
    if (isCreated()) loadContent();
}

/// Layout otherwise waits until it is needed, but a missing key or picture must be reported even if nothing is drawn.
void Label::loadContent() const {
    if (text().find("[pic=") != std::string::npos) printed();
}

Overflow Label::overflow() const {
    if (overflow_) return *overflow_;
    if (!givenWidth()) return Overflow::GrowFreely;
    return givenHeight() ? Overflow::Shrink : Overflow::GrowHeight;
}

Vec2 Label::size() const {
    switch (overflow()) {
        case Overflow::GrowFreely:
        case Overflow::Wrap: return printedSize();
        case Overflow::GrowHeight: return {sizeOr(printedSize()).x, printedSize().y};
        default: return sizeOr(printedSize());
    }
}

Label::Format Label::format() const {
    const Overflow mode = overflow();
    Format format{{.fontSize = std::max(1, fontSize), .bold = bold, .spacing = spacing},
                  mode,
                  TextLayout::kUnbounded,
                  maxLines,
                  markup};
    // Asks for the given sides and not for `size()`, which may itself need the printed layout.
    if (mode != Overflow::GrowFreely) format.options.width = givenWidth().value_or(TextLayout::kUnbounded);
    if (mode == Overflow::Shrink || mode == Overflow::Clamp) format.height = givenHeight().value_or(format.height);
    return format;
}

const Label::Printed& Label::printed() const {
    // Comes first because it may drop the layout that the next line tests. Settings are public
    // fields that change without notice, hence the comparison at each use.
    const std::string& current = text();
    if (const Format wanted = format(); !printed_ || printed_->format != wanted) {
        printed_ = print(current, wanted);
        fill = true;
    }
    return *printed_;
}

Label::Printed Label::print(std::string_view text, const Format& format) {
    Printed result{format, format.markup ? MarkedText::parse(text) : MarkedText::literal(text)};
    TextLayout::Options options = format.options;
    result.layout = TextLayout::of(result.text, options);
    if (format.overflow == Overflow::Shrink) {
        // Wrapping changes with the size, so each step lays the text out again. From 22 the scale
        // goes 21/22, 20/22 and so on down to 9/22, stopping at the first that fits.
        for (int size = options.fontSize - 1;
             size >= kSmallestFontSize && !fits(result.layout, format.height, format.maxLines); --size) {
            options.scale = float(size) / float(options.fontSize);
            result.layout = TextLayout::of(result.text, options);
        }
    }
    // Handles what is still too tall at the smallest size, and runs in the other modes too, where
    // `maxLines` may still apply.
    result.layout.keepLines(format.height, format.maxLines);

    // A refused name still gets a null entry, because characters find their picture by index.
    for (const MarkedText::InlinePicture& picture : result.text.pictures)
        result.pictures.push_back(files::isSafeName(picture.name) ? Image::load(Sprite::resourceName(picture.name))
                                                                  : nullptr);
    return result;
}

/// Where the layout's origin lies for this line. Vertically the text always keeps to the pivot's side of the box.
Vec2 Label::originOf(const TextLayout::Line& line, const Rect& box, float printedHeight) const {
    const Vec2 side = pivotFraction();
    // Relies on the order of `Alignment`: Left gives 0, Center 0.5 and Right 1. A line of 120 in a
    // box of 200, centred, starts 40 from the left edge.
    const float across = alignment == Alignment::ByPivot ? side.x : float(int(alignment) - int(Alignment::Left)) / 2;
    return {std::round(box.min.x + (box.width() - line.width) * across),
            std::round(box.max.y - (box.height() - printedHeight) * (1 - side.y))};
}

template <class Visitor>
void Label::forEachCell(Visitor visit) const {
    // Brings `printed_` up to date, so the visitors may read it directly. They must not change the
    // text or settings while the walk holds this reference.
    const Printed& current = printed();
    const Rect box = localRect();
    const float printedHeight = current.layout.size().y;
    for (const TextLayout::Line& line : current.layout.lines) {
        const Vec2 origin = originOf(line, box, printedHeight);
        for (const TextLayout::Cell& cell : line.cells)
            visit(cell, origin + cell.pen, current.text.characters[cell.character], line);
    }
}

Vec2 Label::caretPosition() const {
    const TextLayout::Line& last = printed().layout.lines.back();
    return originOf(last, localRect(), printedSize().y) + Vec2{last.width, (last.top + last.bottom) / 2};
}

std::string Label::linkAt(Vec2 worldPoint) const {
    const Vec2 point = object().worldToLocal(worldPoint).xy();
    std::string link;
    forEachCell([&](const auto& cell, Vec2 pen, const auto& character, const auto& line) {
        const Vec2 origin = pen - cell.pen;
        // The spacing belongs to the area, so a link has no dead gaps between its characters or
        // lines.
        const Rect area{{pen.x, origin.y + line.bottom - spacing.y},
                        {pen.x + cell.advance + spacing.x, origin.y + line.top}};
        if (character.style.link != MarkedText::kNone && area.contains(point))
            link = printed_->text.links[std::size_t(character.style.link)];
    });
    return link;
}

std::vector<NamePos> Label::pics() const {
    const Rect box = localRect();
    std::vector<NamePos> places;
    forEachCell([&](const auto& cell, Vec2 pen, const auto& character, const auto& line) {
        if (cell.glyph) return;
        // y counts upwards, so places below the label's top are negative: a line top at 38 under a
        // box top of 50 gives -12.
        places.push_back({printed_->text.pictures[std::size_t(character.picture)].name,
                          {pen.x - box.min.x, pen.y - cell.pen.y + line.top - box.max.y, cell.advance},
                          int(cell.advance)});
    });
    return places;
}

void Label::draw(DrawList& list, const Affine& toWorld, Color tint) const {
    // A full pass before the glyphs, so that no rim covers a neighbour's glyph.
    if (outline > 0) drawOutline(list, toWorld, tint.a);
    forEachCell([&](const auto& cell, Vec2 pen, const auto& character, const auto& line) {
        if (!cell.glyph) {
            if (const auto& picture = printed_->pictures[std::size_t(character.picture)]; picture && drawsPictures)
                list.addImage(*picture, pictureRect(*picture, cell, pen, line), toWorld, Color().withAlpha(tint.a));
            return;
        }
        const std::optional<Color>& tagged = character.style.color;
        // A tagged colour replaces the tint but still fades with it: an alpha of 0.5 at a tint of
        // 0.5 gives 0.25.
        const Color ink = tagged ? tagged->withAlpha(tagged->a * tint.a) : tint;
        if (!cell.glyph->isBlank) list.addGlyph(*cell.glyph, pen, toWorld, ink * gradientTop, ink * gradientBottom);
        // Blank cells get this too, and the stroke spans the spacing, so the line runs unbroken
        // between words.
        if (character.style.underlined) {
            const Rect stroke{pen + Vec2{0, kUnderlineBottom}, pen + Vec2{cell.advance + spacing.x, kUnderlineTop}};
            list.addImage(Image::white(), stroke, toWorld, ink);
        }
    });
}

void Label::drawOutline(DrawList& list, const Affine& toWorld, float alpha) const {
    // The rims of neighbours overlap and lie under the glyphs, so they must fade faster to look even.
    const Color rim = outlineColor.withAlpha(outlineColor.a * alpha * alpha);
    forEachCell([&](const auto& cell, Vec2 pen, const auto&, const auto&) {
        if (!cell.glyph || cell.glyph->isBlank || cell.glyph->isPictogram) return;
        const GlyphStyle style{cell.glyph->style.size, cell.glyph->style.bold, outline};
        list.addGlyph(Font::instance().glyph(cell.glyph->code, style), pen, toWorld, rim, rim);
    });
}

void Label::describe(Members<Label>& members) {
    members.inherit<Widget>();
    members.setting("text", &Label::text, &Label::setText);
    members.setting("key", &Label::key, &Label::setKey);
    // Registers the setting itself, so an unset overflow stays open for `overflow()` to derive.
    members.setting("overflow", &Label::overflow_);
    VELMORA_SETTINGS(members, fontSize, bold, alignment, spacing, maxLines, markup);
    VELMORA_SETTINGS(members, outline, outlineColor, gradientTop, gradientBottom);
}

}  // namespace velmora
