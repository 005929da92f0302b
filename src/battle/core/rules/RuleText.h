#pragma once

#include <forward_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

/// One of the small texts in which the tables write their rules, such as "23_0.5_1001_3", or a piece of one. It is
/// split, read as a number or compiled as a pattern once, however often it is asked. Main thread only.
class RuleText {
public:
    explicit RuleText(std::string text);

    /// The one copy of that text. The reference holds until the next `trimCache`.
    static const RuleText& of(std::string_view text) { return *known(text); }
    static std::shared_ptr<const RuleText> shared(std::string_view text) { return known(text); }
    /// Bounds the memory of a long-running process. Not to be called from inside a fight's step.
    static void trimCache();

    const std::string& text() const { return text_; }
    /// Empty or "0", which is how the tables say that there is no rule.
    bool isNone() const { return isNone(text_); }
    /// The same for a text not yet looked up: most rows have no rule of most kinds.
    static bool isNone(std::string_view text) { return text.empty() || text == "0"; }
    /// The whole number before the first "_"; 0 when there is no such thing.
    int code() const { return code_; }

    /// Both throw `FormatError`.
    int toInt() const { return int_ ? *int_ : notANumber(); }
    float toFloat() const { return float_ ? *float_ : float(notANumber()); }
    std::optional<int> tryInt() const { return int_; }
    std::optional<float> tryFloat() const { return float_; }

    const std::vector<RuleText>& split(char separator) const {
        // Most texts are split one way only, and asked again and again: that split is found in place.
        if (!splits_.empty() && splits_.front().separator == separator) return splits_.front().pieces;
        return splitAnew(separator);
    }
    /// Throws `FormatError` when there are too few pieces.
    const RuleText& piece(char separator, int index) const {
        const std::vector<RuleText>& pieces = split(separator);
        if (index >= std::ssize(pieces)) throwTooShort();
        return pieces[std::size_t(index)];
    }
    /// Fields are split by "_", and the values within a field by ";".
    int fieldCount() const { return int(split('_').size()); }
    const RuleText& operator[](int index) const { return piece('_', index); }
    const RuleText& value(int index) const { return piece(';', index); }
    /// The text from that field on, separators and all.
    std::string_view from(int field) const;

    /// Whether, as a pattern, it matches the number; see `FightUtil::makeOneFullMatchReg`.
    bool matches(int number) const;

private:
    struct Split {
        char separator;
        std::vector<RuleText> pieces;
    };

    /// Found first among the texts read last, by where the text lies.
    static const std::shared_ptr<const RuleText>& known(std::string_view text);
    static const std::shared_ptr<const RuleText>& cached(std::string_view text);
    [[noreturn]] int notANumber() const;
    [[noreturn]] void throwTooShort() const;
    const std::vector<RuleText>& splitAnew(char separator) const;

    std::string text_;
    int code_ = 0;
    std::optional<int> int_;
    std::optional<float> float_;
    mutable std::forward_list<Split> splits_;
    mutable std::unordered_map<int, bool> matches_;
};

}  // namespace velmora
