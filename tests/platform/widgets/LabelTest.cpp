/*
 * Checks text from markup to finished label: which brackets count as tags, where lines break, how
 * large the label becomes, and where its links and pictures lie. Parsing gives characters with
 * styles, the layout places them by index, and the label adds sizing, hit tests and translation.
 * The expected sizes rest on square Chinese glyphs, as wide as the font size, with a gap of 4
 * between lines.
 */
#include <gmock/gmock.h>

#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"

namespace velmora {
namespace {

using testing::ElementsAre;

Label& makeLabel(std::string text) {
    auto& label = SceneObject::create("label").add<Label>();
    label.fontSize = 20;
    label.setText(std::move(text));
    return label;
}

/// The lines of a text wrapped at the width of `widest`.
std::vector<std::string> wrapped(std::string_view text, std::string_view widest) {
    const MarkedText marked = MarkedText::parse(text);
    // The limit is measured from a sample laid out without one, so the expected lines do not
    // depend on the font's glyph widths.
    const float width = TextLayout::of(MarkedText::parse(widest), {}).size().x;
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : TextLayout::of(marked, {.width = width}).lines) {
        MarkedText shown;
        // A cell holds an index into the parsed characters, not the text itself, so the line is
        // rebuilt from the same MarkedText that was laid out.
        for (const TextLayout::Cell& cell : line.cells)
            shown.characters.push_back(marked.characters[cell.character]);
        lines.push_back(shown.plain());
    }
    return lines;
}

TEST(Markup, DropsTagsAndKeepsEveryOtherBracket) {
    // A closing tag with nothing open is still dropped, while brackets that form no tag stay:
    // "big" is no number and "12345" is one digit short of a colour. Removing the inner tag of
    // "[[b]]" leaves "[]".
    const std::pair<const char*, const char*> cases[] = {
        {"[ff0000]a[-][b]b[/b][u]c[/u][url=x]d[/url][size=20]e[/size]", "abcde"},
        {"[-][/b][/url]stray", "stray"},
        {"[b][00ff00]unclosed", "unclosed"},
        {"[Guild] [size=big] [] [12345] [", "[Guild] [size=big] [] [12345] ["},
        {"[[b]]", "[]"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(MarkedText::parse(text).plain(), plain);
}

TEST(Markup, NestsColoursAndReadsPictures) {
    const MarkedText text = MarkedText::parse("[ff0000]a[00ff00]b[-]c[-]d[pic=coin 30][pic=tab (2)][size=99999]e");
    // Colours behave as a stack: b is green, the first [-] brings back red for c, and the second
    // leaves d with no colour of its own.
    EXPECT_EQ(text.characters[1].style.color, Color::fromRgb(0x00ff00));
    EXPECT_EQ(text.characters[2].style.color, Color::fromRgb(0xff0000));
    EXPECT_EQ(text.characters[3].style.color, std::nullopt);
    EXPECT_EQ(text.pictures[0].name, "coin");
    EXPECT_EQ(text.pictures[0].width, 30);
    // Only a trailing number is read as the width, so "(2)" stays part of the name.
    EXPECT_EQ(text.pictures[1].name, "tab (2)");
    EXPECT_EQ(text.characters.back().style.size, MarkedText::kLargestSize);
}

TEST(TextLayout, WrapsWordsAndChineseCharacters) {
    EXPECT_THAT(wrapped("one two  three\n\nfour", "one two"), ElementsAre("one two", "three", "", "four"));
    EXPECT_THAT(wrapped("aaaaa", "aa"), ElementsAre("aa", "aa", "a"));
    // A full stop may not begin a line, so 三 moves down with it although three characters would
    // fit on the first line.
    EXPECT_THAT(wrapped("一二三。四五", "一二三"), ElementsAre("一二", "三。四", "五"));
    EXPECT_THAT(wrapped("ab", ""), ElementsAre("a", "b"));
}

TEST(Label, TakesItsOverflowFromTheSidesThatAreSet) {
    Label& label = makeLabel("一二三四五六");
    EXPECT_EQ(label.size(), (Vec2{120, 20}));
    label.setWidth(60);
    // Three glyphs of 20 fill the width, and two lines with their gap make 20 + 4 + 20 = 44.
    EXPECT_EQ(label.size(), (Vec2{60, 44}));
    label.setHeight(20);
    // With both sides set the text shrinks to fit: at size 10 all six glyphs take one line of 60
    // by 10. Clamp keeps size 20 instead and prints just the first three.
    EXPECT_EQ(label.printedSize(), (Vec2{60, 10}));
    label.setOverflow(Overflow::Clamp);
    EXPECT_EQ(label.printedSize(), (Vec2{60, 20}));
}

TEST(Label, ScalesGlyphsAndLaterLinesByASizeTag) {
    // At the label's own size the two glyphs would be 40 wide; the tag makes them 20.
    EXPECT_EQ(makeLabel("[size=10]一二\n三").size(), (Vec2{20, 10 + 4 + 20}));
}

TEST(Label, FindsLinksAndPictures) {
    Label& label = makeLabel("一[url=hero__7]二[/url][pic=coin 30]");
    label.setPivot(Pivot::TopLeft);
    label.object().setLocalPosition({100, 0});
    // The label begins at x = 100 and the link covers its second glyph, 120 to 140, so 130 hits it
    // and 110 falls on the glyph before.
    EXPECT_EQ(label.linkAt({130, -10}), "hero__7");
    EXPECT_EQ(label.linkAt({110, -10}), "");
    ASSERT_EQ(label.pics().size(), 1u);
    // The place is in the label's own space, after two glyphs of 20, and the third number is the
    // picture's width.
    EXPECT_EQ(label.pics()[0].pos, (Vec3{40, 0, 30}));
}

TEST(Label, FollowsTheLanguageUntilItIsGivenAText) {
    std::string language = "en:";
    Label::setTranslator([&](std::string_view key) { return language + std::string(key); });
    Label& label = makeLabel("");
    label.setKey("title");
    // The copy is made while the label still follows its key, so it goes on following after the
    // original is given its own text.
    const Label& copy = label.object().clone().require<Label>();
    EXPECT_EQ(label.text(), "en:title");

    label.setText("own");
    language = "zh:";
    Label::languageChanged();
    EXPECT_EQ(copy.text(), "zh:title");
    EXPECT_EQ(label.text(), "own");
}

}  // namespace
}  // namespace velmora
