#include "battle/core/rules/RuleText.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>

#include "battle/core/rules/FightUtil.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

/// Far more than the tables hold. Lists that are put together from a fighter's gear could pass it in time.
constexpr std::size_t kMaxCachedTexts = 50'000;

/// Each key is a view of its entry's own text.
std::unordered_map<std::string_view, std::shared_ptr<const RuleText>> cache;

/// The texts read last, by where the text read lay: most are read again and again from the same row, and comparing
/// the text there is cheaper than hashing it. Each entry is in `cache` too, where it stays until both are cleared.
struct Recent {
    const char* place = nullptr;
    const std::shared_ptr<const RuleText>* text = nullptr;
};
constexpr std::size_t kRecent = 2048;
std::array<Recent, kRecent> recent;

}  // namespace

RuleText::RuleText(std::string text) : text_(std::move(text)), int_(tryParseInt(text_)), float_(tryParseFloat(text_)) {
    if (const std::size_t end = text_.find('_'); end != std::string::npos)
        code_ = tryParseInt(std::string_view(text_).substr(0, end)).value_or(0);
}

const std::shared_ptr<const RuleText>& RuleText::known(std::string_view text) {
    Recent& known = recent[(std::uintptr_t(text.data()) >> 3 ^ text.size()) % kRecent];
    // The place may hold another text by now, so the text itself decides.
    if (known.place == text.data() && known.text && (*known.text)->text() == text) return *known.text;
    const std::shared_ptr<const RuleText>& found = cached(text);
    known = {text.data(), &found};
    return found;
}

const std::shared_ptr<const RuleText>& RuleText::cached(std::string_view text) {
    if (const auto found = cache.find(text); found != cache.end()) return found->second;
    const auto added = std::make_shared<const RuleText>(std::string(text));
    return cache.emplace(added->text(), added).first->second;
}

void RuleText::trimCache() {
    if (cache.size() <= kMaxCachedTexts) return;
    recent = {};
    cache.clear();
}

int RuleText::notANumber() const {
    throw FormatError(fmt::format("\"{}\" in a fight rule is not the number that it should be", text_));
}

const std::vector<RuleText>& RuleText::splitAnew(char separator) const {
    for (const Split& known : splits_)
        if (known.separator == separator) return known.pieces;
    std::vector<RuleText> pieces;
    for (std::string& piece : text::split(text_, separator))
        pieces.emplace_back(std::move(piece));
    splits_.push_front({separator, std::move(pieces)});
    return splits_.front().pieces;
}

void RuleText::throwTooShort() const {
    throw FormatError(fmt::format("The fight rule \"{}\" is too short", text_));
}

std::string_view RuleText::from(int field) const {
    std::size_t start = 0;
    for (int skipped = 0; skipped < field; ++skipped)
        start += (*this)[skipped].text().size() + 1;
    return std::string_view(text_).substr(std::min(start, text_.size()));
}

bool RuleText::matches(int number) const {
    if (const auto known = matches_.find(number); known != matches_.end()) return known->second;
    const bool isMatch = FightUtil::makeOneFullMatchReg(text_).isMatch(std::to_string(number));
    return matches_[number] = isMatch;
}

}  // namespace velmora
