/*
 * Shows a label's text a little at a time. The first `reveal` takes the full text from the label,
 * and later steps write back ever longer beginnings of it. `advance` moves the byte offset
 * `shown_` past one tag or character and gives the pause. The component removes itself on the step
 * after the text is complete.
 */
#include "platform/widgets/Typewriter.h"

#include "platform/base/Text.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"

namespace velmora {
namespace {

/// From this rate on, a frame shows several characters.
constexpr int kBurstRate = 60;
constexpr int kSentencePause = 4;

/// Of the colour tag or closing tag that the text begins with; 0 when it begins with neither.
std::size_t tagLength(std::string_view text) {
    // Only the brackets' places are compared, so `[ff0000]` matches the longer form.
    for (const std::string_view form : {"[-]", "[rrggbb]"})
        if (text.starts_with('[') && text.size() >= form.size() && text[form.size() - 1] == ']') return form.size();
    return 0;
}

}  // namespace

void Typewriter::reveal() {
    Label& label = object().require<Label>();
    if (!fullText_) fullText_ = label.text();
    if (shown_ == fullText_->size()) return remove();

    const int rate = std::max(1, charsPerSecond);
    const bool isBurst = rate >= kBurstRate;
    if (!isBurst && Time::now() < nextTime_) return;
    int pause = 1;
    // In a burst, 100 characters a second and a frame of 0.055 s give 5; a very short frame still
    // gives one.
    for (int left = isBurst ? std::max(1, int(Time::delta() * float(rate))) : 1; left > 0 && shown_ < fullText_->size();
         --left)
        pause = advance();
    // At a rate of 40, the next character waits 0.025 s, or 0.1 s after a sentence. Bursts do not
    // wait for this time.
    nextTime_ = Time::now() + double(pause) / rate;
    label.setText(fullText_->substr(0, shown_));
}

int Typewriter::advance() {
    if (const std::size_t tag = tagLength(std::string_view(*fullText_).substr(shown_))) {
        // A tag is passed whole, so no half of one ever shows as text.
        shown_ += tag;
        return 1;
    }
    const char32_t character = text::nextCodePoint(*fullText_, shown_);
    return std::u32string_view(U".!?\n").find(character) == std::u32string_view::npos ? 1 : kSentencePause;
}

}  // namespace velmora
