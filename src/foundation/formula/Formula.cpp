#include "foundation/formula/Formula.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

/// The member of `object` that `step` names, found again only when the object is of another class than before.
const Member* Formula::memberFor(const Instance& object, const Step& step) {
    if (step.foundIn == object.type) return step.found;
    const std::string_view name = step.name;
    const Member* member =
        name.ends_with("()") ? object.type->findMethod(name.substr(0, name.size() - 2)) : object.type->findData(name);
    if (member) {
        step.foundIn = object.type;
        step.found = member;
    }
    return member;
}

/// A name that is no member leaves the value as it is.
Value Formula::stepInto(const Value& value, const Step& step) {
    const auto* object = value.getIf<Instance>();
    const Member* member = object ? memberFor(*object, step) : nullptr;
    if (step.name.ends_with("()")) {
        if (!member) throw MemberError("A formula calls the missing method " + step.name);
        return member->call(object->addressAs(*object->type));
    }
    return member ? member->get(object->addressAs(*object->type)) : value;
}

namespace {

/// The float that the text of a fraction reads as, found without writing it where the text cannot round to another: the
/// text keeps 15 significant digits, so it lies within 5e-15 of the value's size from the value, and when both
/// midpoints to the neighbours of the value's own float lie further off than that, the text reads as that float too.
/// Null otherwise, and far from the floats' normal range, where the text must decide.
std::optional<float> floatOfText(double value) {
    constexpr double kTextsReach = 1e-14, kSmallest = 1e-30, kLargest = 1e30;
    const double size = std::abs(value);
    if (!(size >= kSmallest && size <= kLargest)) return std::nullopt;
    // Of the size, whose neighbours are the floats whose patterns are one apart: within the range, none is 0 or
    // infinite.
    const float near = static_cast<float>(size);
    const auto pattern = std::bit_cast<std::uint32_t>(near);
    const double above = (double(near) + double(std::bit_cast<float>(pattern + 1))) / 2;
    const double below = (double(near) + double(std::bit_cast<float>(pattern - 1))) / 2;
    const double reach = size * kTextsReach;
    if (above - size > reach && size - below > reach) return value < 0 ? -near : near;
    return std::nullopt;
}

float numberOf(const Value& value) {
    if (value.isAbsent()) return 0;
    if (const int* whole = value.getIf<int>()) return static_cast<float>(*whole);
    // The rounding of a fraction on its way through text is part of every fight's result.
    if (const double* fraction = value.getIf<double>())
        if (const std::optional<float> read = floatOfText(*fraction)) return *read;
    return parseFloat(value.toText());
}

}  // namespace

float Formula::numberAt(const Value& data, const Path& path) {
    // The data itself is not copied: most paths are a name or two long.
    const Value* at = &data;
    Value reached;
    for (const Step& step : path) {
        if (at->isAbsent()) break;
        reached = stepInto(*at, step);
        at = &reached;
    }
    return numberOf(*at);
}

class Formula::Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::vector<Token> read() {
        for (int count = 0; count < kMaxTokens && at_ < text_.size() && readToken();)
            ++count;
        while (!waiting_.empty())
            emitWaiting();
        if (depth_ == 0) fail("has no value");
        return std::move(output_);
    }

private:
    [[noreturn]] void fail(std::string_view fault) const {
        throw FormatError("The formula \"" + std::string(text_) + "\" " + std::string(fault));
    }

    /// Whether a sign after this character belongs to a number. A comma is not among them.
    static bool charIsOp(char c) { return std::string_view("(*+-/^").find(c) != std::string_view::npos; }

    bool readToken() {
        const char c = text_[at_];
        const bool isSign = (c == '+' || c == '-') && (at_ == 0 || charIsOp(text_[at_ - 1]));
        if (isSign || (c >= '0' && c <= '9')) {
            emitOperand(readNum());
        } else if (c == '{') {
            emitOperand(readPre());
        } else if (const std::string_view name = operatorAhead(); !name.empty()) {
            at_ += name.size();
            handle(Operator(name));
        } else {
            return false;
        }
        return true;
    }

    std::string_view operatorAhead() const {
        switch (const char c = text_[at_]) {
            case 'c': return "ceil";
            case 'f': return "floor";
            case 'm': return text_.substr(at_, 3);
            default: return charIsOp(c) || c == ')' || c == ',' ? text_.substr(at_, 1) : "";
        }
    }

    float readNum() {
        const std::size_t start = at_;
        at_ = text_.find_first_not_of("0123456789.", start + 1);
        return parseFloat(text_.substr(start, at_ - start));
    }

    Path readPre() {
        const std::size_t start = at_ + 1, end = std::min(text_.find('}', start), text_.size());
        at_ = end + 1;
        Path path;
        for (std::string& name : text::split(text_.substr(start, end - start), '.'))
            path.push_back({std::move(name)});
        return path;
    }

    void handle(Operator next) {
        // A closing bracket with nothing waiting is kept like any other operator, and so comes to nothing.
        if (next.kind == Operator::Kind::Close && !waiting_.empty()) return closeBracket();
        while (hasOperatorOnTop() && waiting_.back().priority > next.priority)
            emitWaiting();
        if (hasOperatorOnTop() && waiting_.back().priority == next.priority) emitWaiting();
        waiting_.push_back(next);
    }

    bool hasOperatorOnTop() const { return !waiting_.empty() && waiting_.back().kind != Operator::Kind::Open; }

    void closeBracket() {
        while (hasOperatorOnTop())
            emitWaiting();
        if (waiting_.empty()) fail("closes a bracket that is not open");
        waiting_.pop_back();
    }

    void emitOperand(Token operand) {
        output_.push_back(std::move(operand));
        ++depth_;
    }

    void emitWaiting() {
        const Operator top = waiting_.back();
        waiting_.pop_back();
        if (top.operands == 0) return;
        if (depth_ < top.operands) fail("lacks an operand");
        depth_ -= top.operands - 1;
        output_.emplace_back(top);
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<Operator> waiting_;
    std::vector<Token> output_;
    /// How many values the output so far leaves on the stack. Checked here, so that evaluation need not.
    int depth_ = 0;
};

Formula::Formula(std::string_view text) : postfix_(Reader(text).read()) {}

float Formula::evaluate(const Value& data) const {
    std::array<float, kMaxTokens> stack;
    std::size_t size = 0;
    for (const Token& token : postfix_) {
        if (const auto* number = std::get_if<float>(&token)) {
            stack[size++] = *number;
        } else if (const auto* path = std::get_if<Path>(&token)) {
            stack[size++] = numberAt(data, *path);
        } else if (const auto& op = std::get<Operator>(token); op.operands == 1) {
            stack[size - 1] = op.doOp(stack[size - 1]);
        } else {
            --size;
            stack[size - 1] = op.doOp(stack[size - 1], stack[size]);
        }
    }
    return stack[size - 1];
}

}  // namespace velmora
