/*
 * Replaces `$` expressions in a text with values from a chain of scopes. `substitute` copies the
 * text before each `$` and lets a `Substitution` consume what follows; both work on the same view,
 * so the search resumes right behind the expression. Inserted values are not searched for further
 * `$` signs. Arithmetic is read by recursive descent in doubles, from `sum` through `product` to
 * `factor`.
 */
#include "platform/engine/resources/TemplateScope.h"

#include <fmt/format.h>

#include <cctype>

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

namespace velmora {
namespace {

constexpr int kDeepestSum = 64;

/// Reads what follows a `$`.
class Substitution {
public:
    Substitution(std::string_view& rest, const TemplateScope& scope) : rest_(rest), scope_(scope) {}

    // The opening parenthesis is left for `factor`, which also takes its partner, so in `$(1+2)*3`
    // the `*3` remains plain text. The checks before each `take` matter because `take` skips
    // blanks, and a blank directly after `$` must not be skipped.
    std::string read() {
        if (rest_.starts_with('(')) return numberText(factor(0));
        if (rest_.starts_with('$') && take('$')) return "$";
        const bool braced = rest_.starts_with('{') && take('{');
        // A dot ends the name here, so `$icon.png` reads `icon`. Braces are needed where a letter,
        // digit or underscore follows, as in `${size}px`.
        const std::string& value = scope_.valueOf(word(false));
        if (braced) expect('}');
        return value;
    }

private:
    // If nothing but blanks is left, the search gives `npos`, and `min` limits the removal to the
    // length.
    void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

    bool take(char wanted) {
        skipBlanks();
        if (!rest_.starts_with(wanted)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    void expect(char wanted) {
        if (!take(wanted)) throw FormatError(fmt::format("'{}' is missing before \"{}\"", wanted, rest_));
    }

    std::string_view word(bool withDots) {
        const auto isPart = [&](unsigned char c) { return std::isalnum(c) || c == '_' || (withDots && c == '.'); };
        const std::string_view found(rest_.begin(), std::ranges::find_if_not(rest_, isPart));
        if (found.empty()) throw FormatError(fmt::format("a name is missing before \"{}\"", rest_));
        rest_.remove_prefix(found.size());
        return found;
    }

    // Works from left to right, so 7-2-1 gives 4.
    double sum(int depth) {
        double result = product(depth);
        while (true) {
            if (take('+'))
                result += product(depth);
            else if (take('-'))
                result -= product(depth);
            else
                return result;
        }
    }

    // Binds tighter than `sum`. The remainder takes the sign of the left side: -7 % 3 gives -1.
    double product(int depth) {
        double result = factor(depth);
        while (true) {
            if (take('*'))
                result *= factor(depth);
            else if (take('/'))
                result /= factor(depth);
            else if (take('%'))
                result = std::fmod(result, factor(depth));
            else
                return result;
        }
    }

    double factor(int depth) {
        if (depth > kDeepestSum) throw FormatError("a sum is nested too deeply");
        // Subtracting from 0 turns `-0` into plain zero, where negation would give a negative
        // zero.
        if (take('-')) return 0 - factor(depth + 1);
        if (take('(')) {
            const double inner = sum(depth + 1);
            expect(')');
            return inner;
        }
        // Inside parentheses the `$` is optional: `$(n+1)` and `$($n+1)` mean the same.
        take('$');
        const std::string_view operand = word(true);
        // Applies to the next factor only: `floor(7/2)` is 3, but `floor 7/2` is 3.5.
        if (operand == "floor") return std::floor(factor(depth + 1));
        const auto number = tryParseDouble(operand);
        return number ? *number : parseDouble(scope_.valueOf(operand));
    }

    std::string_view& rest_;
    const TemplateScope& scope_;
};

}  // namespace

std::string TemplateScope::substitute(std::string_view text) const {
    std::string result;
    for (std::size_t mark = 0; (mark = text.find('$')) != std::string_view::npos;) {
        result += text.substr(0, mark);
        text.remove_prefix(mark + 1);
        result += Substitution(text, *this).read();
    }
    return result += text;
}

// The innermost definition wins, and the error arises only once the outermost scope has been
// asked.
const std::string& TemplateScope::valueOf(std::string_view name) const {
    if (const auto found = values_.find(name); found != values_.end()) return found->second;
    if (!outer_) throw FormatError(fmt::format("${} is neither a parameter nor in the palette", name));
    return outer_->valueOf(name);
}

}  // namespace velmora
