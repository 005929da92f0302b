// The labels' markup, which players write too, and the layout of what it leaves. The last bytes choose the label's
// font size and width.
#include "platform/widgets/text/Markup.h"

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/text/TextLayout.h"

using namespace velmora;

namespace {

// Takes the parsed text together with the byte count of the markup it came from, since the bound
// on the plain text is measured against that count.
void checkMarks(const MarkedText& marked, std::size_t size) {
    for (const MarkedText::Character& character : marked.characters) {
        // The sizes are cast to int to keep the comparison signed: a negative picture or link
        // passes, where an unsigned comparison would turn it into a huge number and fail.
        fuzz::require(character.picture < int(marked.pictures.size()), "a picture is one of the text's");
        fuzz::require(character.style.link < int(marked.links.size()), "a link is one of the text's");
        fuzz::require(character.style.size >= 0 && character.style.size <= MarkedText::kLargestSize,
                      "a size is bounded");
    }
    // Ten bytes of markup may leave at most 30 of plain text, and empty markup must leave none.
    fuzz::require(marked.plain().size() <= 3 * size, "the plain text is hardly longer than the markup");
}

void checkLayout(const MarkedText& marked, const TextLayout::Options& options) {
    TextLayout layout = TextLayout::of(marked, options);
    // This holds for empty text too, so later code may take the first line without asking.
    fuzz::require(!layout.lines.empty(), "there is always a line");
    std::size_t cells = 0;
    for (const TextLayout::Line& line : layout.lines) {
        for (const TextLayout::Cell& cell : line.cells)
            fuzz::require(cell.character < marked.characters.size(), "a cell shows one of the characters");
        cells += line.cells.size();
    }
    // Cells are summed over all the lines. There may be fewer than the characters, but not more.
    fuzz::require(cells <= marked.characters.size(), "no character is shown twice");
    // This shortens the layout in place, so it comes after the checks on the full one.
    layout.keepLines(float(options.fontSize) * 2, 2);
    fuzz::require(!layout.lines.empty(), "the first line is kept");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The provider takes numbers from the end of the data, so they must be drawn before the text
    // takes the rest. A last byte of 15 gives size 1 + 15 = 16; empty input gives size 1, width -1
    // and no text.
    const int fontSize = input.ConsumeIntegralInRange(1, 64);
    const int width = input.ConsumeIntegralInRange(-1, 400);
    const std::string text = input.ConsumeRemainingBytesAsString();

    const MarkedText marked = MarkedText::parse(text);
    checkMarks(marked, text.size());
    // Only -1 means unbounded here; 0 is laid out as a real width, though the label below is not
    // given it.
    checkLayout(marked, {.fontSize = fontSize, .width = width < 0 ? TextLayout::kUnbounded : float(width)});

    // One label serves all inputs, so its font size and text are set anew each time, while a width
    // of 0 or -1 leaves the label's width unset by this input.
    static Label& label = SceneObject::create("label").add<Label>();
    label.fontSize = fontSize;
    label.setText(text);
    if (width > 0) label.setWidth(float(width));
    label.size();
    label.pics();
    label.linkAt({float(width), -float(fontSize)});
    return 0;
}
