/*
 * Searches and replaces text with PCRE2 regular expressions. Constructing a `Pattern` takes its
 * compiled form from a cache shared by the whole process, compiling on a miss. Matching goes
 * through `Compiled::search`; `find` copies the result into strings, `findAll` repeats `find`, and
 * `replace` rebuilds the text from those matches. Offsets count bytes, not characters.
 */
#include "platform/base/Pattern.h"

// Must come before `pcre2.h`, which uses it to map the generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include <mutex>

#include "platform/base/Errors.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

// Bounds the backtracking of one search; going past it makes `search` throw `OverflowError`
// instead of running on.
constexpr std::uint32_t kMatchLimit = 1'000'000;
constexpr std::size_t kCacheLimit = 2048;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// An empty view may hold a null pointer, so a real empty string takes its place.
PCRE2_SPTR unitsOf(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string errorText(int code) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(code, message, sizeof message);
    return reinterpret_cast<const char*>(message);
}

}  // namespace

// Each search makes its own match data and only reads the code and the limits, so one instance can
// serve many patterns at once.
class Pattern::Compiled {
public:
    explicit Compiled(std::string_view source) : source_(source) {
        int error = 0;
        PCRE2_SIZE offset = 0;
        // Invalid UTF-8 in the searched text does not raise an error with these options; the
        // pattern itself must be valid.
        code_.reset(pcre2_compile(unitsOf(source), source.size(), PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &error, &offset,
                                  nullptr));
        if (!code_) throw FormatError(fmt::format("Bad pattern \"{}\": {}", source, errorText(error)));
        pcre2_set_match_limit(limits_.get(), kMatchLimit);
    }

    const std::string& source() const { return source_; }

    /// Null when nothing matches.
    Owned<pcre2_match_data> search(std::string_view text, std::size_t from) const {
        // Sized from the pattern, so there is room for the whole match and every group.
        Owned<pcre2_match_data> data(pcre2_match_data_create_from_pattern(code_.get(), nullptr), pcre2_match_data_free);
        const int result = pcre2_match(code_.get(), unitsOf(text), text.size(), from, 0, data.get(), limits_.get());
        if (result == PCRE2_ERROR_NOMATCH) {
            data.reset();
        } else if (result < 0) {
            throw OverflowError(fmt::format("Pattern \"{}\": {}", source_, errorText(result)));
        }
        return data;
    }

private:
    std::string source_;
    Owned<pcre2_code> code_{nullptr, pcre2_code_free};
    Owned<pcre2_match_context> limits_{pcre2_match_context_create(nullptr), pcre2_match_context_free};
};

Pattern::Pattern(std::string_view source) {
    static std::mutex mutex;
    static OrderedMap<std::string, std::shared_ptr<const Compiled>> cache;
    const std::lock_guard lock(mutex);
    compiled_ = cache.valueOr(source);
    if (compiled_) return;
    // Patterns in use survive the clearing, since each shares ownership of its compiled form.
    if (cache.size() >= kCacheLimit) cache.clear();
    // Compilation happens before `add` runs, so a bad pattern throws without leaving an entry.
    compiled_ = cache.add(std::string(source), std::make_shared<const Compiled>(source));
}

const std::string& Pattern::source() const {
    return compiled_->source();
}

bool Pattern::isMatch(std::string_view text) const {
    return compiled_->search(text, 0) != nullptr;
}

std::optional<Pattern::Match> Pattern::find(std::string_view text, std::size_t from) const {
    // A start equal to the size is allowed, because an empty match can lie at the very end.
    if (from > text.size()) return std::nullopt;
    const auto data = compiled_->search(text, from);
    if (!data) return std::nullopt;
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    Match match{.offset = bounds[0]};
    // A group that took no part in the match becomes an empty string, so later groups keep their
    // numbers.
    for (std::uint32_t group = 0; group < pcre2_get_ovector_count(data.get()); ++group, bounds += 2)
        match.groups.emplace_back(bounds[0] == PCRE2_UNSET ? "" : text.substr(bounds[0], bounds[1] - bounds[0]));
    return match;
}

std::vector<Pattern::Match> Pattern::findAll(std::string_view text) const {
    std::vector<Match> matches;
    std::size_t from = 0;
    while (std::optional<Match> match = find(text, from)) {
        const bool isEmpty = (*match)[0].empty();
        from = match->offset + (*match)[0].size();
        matches.push_back(std::move(*match));
        if (isEmpty && from == text.size()) break;
        // An empty match does not move `from`, so without this step the loop would find it
        // forever. "a*" on "baa" gives "" at 0, steps to 1, finds "aa", then "" at 3 and stops.
        if (isEmpty) text::nextCodePoint(text, from);
    }
    return matches;
}

// The replacement is inserted literally; "$1" does not stand for a group.
std::string Pattern::replace(std::string_view text, std::string_view replacement) const {
    return replace(text, [replacement](const Match&) { return std::string(replacement); });
}

std::string Pattern::replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const {
    std::string result;
    std::size_t copied = 0;
    for (const Match& match : findAll(text)) {
        // Copies the stretch since the previous match, then the replacement. With no matches the
        // text comes back unchanged.
        result.append(text.substr(copied, match.offset - copied)).append(replacement(match));
        copied = match.offset + match[0].size();
    }
    return result.append(text.substr(copied));
}

}  // namespace velmora
