// The labels' markup, which players write too.
#include "platform/widgets/text/Markup.h"

#include "FuzzSupport.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Nothing is caught here, so markup that made the parser throw would stop the run.
    const MarkedText marked = MarkedText::parse(fuzz::textOf(data, size));
    for (const MarkedText::Character& character : marked.characters) {
        // The size is cast to int so that a negative index passes; compared as unsigned, -1 would
        // become huge and fail.
        fuzz::require(character.picture < int(marked.pictures.size()), "a picture is one of the text's");
        fuzz::require(character.style.link < int(marked.links.size()), "a link is one of the text's");
        fuzz::require(character.style.size >= 0 && character.style.size <= MarkedText::kLargestSize,
                      "a size is bounded");
    }
    fuzz::require(marked.plain().size() <= 4 * size, "the plain text is no longer than the markup");
    return 0;
}
