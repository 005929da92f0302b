#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/Widget.h"
#include "platform/widgets/text/TextLayout.h"

namespace velmora {

class Image;

/// What a label does about a text that does not match its size.
enum class Overflow {
    /// Wraps, and makes the text smaller until it fits.
    Shrink,
    /// Wraps, and leaves out the lines that do not fit.
    Clamp,
    /// Wraps, and takes the text's height.
    GrowHeight,
    /// Takes the text's size; only a line feed starts a new line.
    GrowFreely,
    /// Wraps, and takes the text's size: a short text is narrower than the width.
    Wrap,
};
VELMORA_ENUM_NAMES(Overflow, Shrink, Clamp, GrowHeight, GrowFreely, Wrap);

enum class Alignment { ByPivot, Left, Center, Right };
VELMORA_ENUM_NAMES(Alignment, ByPivot, Left, Center, Right);

/// Where an inline picture stands.
struct NamePos {
    std::string name;
    /// The top left corner of its place on the line, from the label's own top left corner, and its width.
    Vec3 pos;
    int size = 0;
};

/// Text, with the markup of Markup.h. Its size is right as soon as the text or a setting has changed.
class Label : public Widget {
public:
    using Translator = Delegate<std::string(std::string_view key)>;

    /// Until there is one, a key shows as itself.
    static void setTranslator(Translator translator);
    /// Has every label that shows a key look it up again.
    static void languageChanged();

    const std::string& text() const;
    /// Replaces a key too.
    void setText(std::string text);
    const std::string& key() const { return key_; }
    /// Shows the key's text, in whatever language is current.
    void setKey(std::string key);
    /// The text without its tags.
    std::string plainText() const { return printed().text.plain(); }

    /// Unless it is set: `Shrink` with a width and a height, `GrowHeight` with only a width, else `GrowFreely`.
    Overflow overflow() const;
    void setOverflow(Overflow overflow) { overflow_ = overflow; }

    Vec2 size() const override;
    /// Of the text alone.
    Vec2 printedSize() const { return printed().layout.size(); }
    int lineCount() const { return int(printed().layout.lines.size()); }
    /// The middle of the last line's end, in the object's space.
    Vec2 caretPosition() const;
    /// Empty when there is no link at that point.
    std::string linkAt(Vec2 worldPoint) const;
    std::vector<NamePos> pics() const;

    int fontSize = 22;
    bool bold = false;
    Alignment alignment = Alignment::ByPivot;
    /// Added between characters and between lines.
    Vec2 spacing{0, 4};
    /// 0 for any number.
    int maxLines = 0;
    /// False shows tags as they are written, for what a player types.
    bool markup = true;
    /// The width of the outline; 0 for none.
    float outline = 0;
    Color outlineColor = Color::black();
    /// These multiply the colour at the top and the bottom of each line.
    Color gradientTop, gradientBottom;
    /// Switched off by a component that shows `pics` as objects of their own.
    bool drawsPictures = true;
    /// Raised whenever the text is laid out afresh, for that component to lower.
    mutable bool fill = false;

    static void describe(Members<Label>& members);

protected:
    void draw(DrawList& list, const Affine& toWorld, Color tint) const override;
    void onCreate() override { loadContent(); }

private:
    /// Everything besides the text that decides the layout.
    struct Format {
        TextLayout::Options options;
        Overflow overflow;
        float height;
        int maxLines;
        bool markup;

        bool operator==(const Format&) const = default;
    };
    struct Printed {
        Format format;
        MarkedText text;
        TextLayout layout;
        /// One for each picture of the text; null where it is missing.
        std::vector<std::shared_ptr<Image>> pictures;
    };

    Format format() const;
    const Printed& printed() const;
    static Printed print(std::string_view text, const Format& format);
    void loadContent() const;
    /// Visits each cell with its pen in the object's space.
    template <class Visitor>
    void forEachCell(Visitor visit) const;
    Vec2 originOf(const TextLayout::Line& line, const Rect& box, float printedHeight) const;
    void drawOutline(DrawList& list, const Affine& toWorld, float alpha) const;

    std::string key_;
    std::optional<Overflow> overflow_;
    mutable std::string text_;
    /// Which of the language changes the key's text has seen.
    mutable int translation_ = 0;
    mutable std::optional<Printed> printed_;
};

}  // namespace velmora
