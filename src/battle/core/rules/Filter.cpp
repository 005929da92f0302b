/*
 * Decides by a filter text which fighters a rule applies to. The text is cut at " or " and " and "
 * into conditions, each made of one operand or of two with a comparator between them. An operand
 * is a constant or a path that is followed from the fighter through the members its type describes
 * to scripts. The parsed conditions are kept under their text, so that later uses only evaluate
 * them.
 */
#include <fmt/format.h>

#include <map>

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/rules/Targets.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/script/ScriptClass.h"

namespace velmora {
namespace {

constexpr std::string_view kOr = " or ", kAnd = " and ";

// Runs while a filter is parsed, so a wrong constant fails at the first use of the filter,
// whatever the fighter is.
int enumerator(const std::string& enumeration, const std::string& name) {
    for (const ScriptClass& known : ScriptClass::all()) {
        if (known.name != enumeration) continue;
        for (const auto& [label, value] : known.enumerators)
            if (label == name) return value;
    }
    throw FormatError(fmt::format("A filter names {}.{}, which is no constant", enumeration, name));
}

/// A name that the value does not have leaves the value as it is.
Value follow(const Value& from, std::string_view name) {
    if (from.isAbsent()) throw NullError(fmt::format("A filter reads \"{}\" of nothing", name));
    const Instance* object = from.getIf<Instance>();
    // Data comes first and needs no brackets; a method is found only when its name is written with
    // "()".
    if (const Member* data = object ? object->type->findData(name) : nullptr)
        return data->get(object->addressAs(*object->type));
    if (!name.ends_with("()")) return from;

    // Drops the two brackets, so that "isDie()" is looked up as "isDie".
    const Member* method = object ? object->type->findMethod(name.substr(0, name.size() - 2)) : nullptr;
    if (!method) throw MemberError(fmt::format("A filter calls {}, which does not exist", name));
    return method->call(object->addressAs(*object->type));
}

/// A constant, or a path that starts at the fighter.
class Operand {
public:
    explicit Operand(std::string_view source) {
        const std::string word = text::trim(source);
        if (word.empty()) throw FormatError("A filter has an empty operand");
        std::vector<std::string> parts = text::split(word, '.');
        // The cast is needed because `isdigit` is undefined for a negative `char`.
        if (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '+' || word[0] == '-') {
            // A dot makes the number a float: "3.5" splits into two parts, "3" stays whole and
            // becomes an int.
            constant_ = parts.size() > 1 ? Value(parseFloat(word)) : Value(parseInt(word));
        } else if (parts.size() == 1) {
            // 'ab' is four characters long and gives the two from position 1. Taking at least 2 as
            // the length keeps a lone quote from wrapping below zero. A word without a quote
            // leaves the constant absent.
            if (word[0] == '\'') constant_ = word.substr(1, std::max<std::size_t>(word.size(), 2) - 2);
        } else if (parts[0] == "this") {
            path_.assign(parts.begin() + 1, parts.end());
        } else {
            constant_ = enumerator(parts[0], parts[1]);
        }
    }

    Value getData(const Value& subject) const {
        // An empty path marks a constant, and the subject is then not looked at.
        Value value = path_.empty() ? constant_ : subject;
        for (const std::string& name : path_)
            value = follow(value, name);
        return value;
    }

private:
    Value constant_;
    std::vector<std::string> path_;
};

bool isSame(const Value& left, const Value& right) {
    // Nothing is converted here, so a number never equals a text, even one with the same digits.
    if (left.kind() != right.kind()) return false;
    switch (left.kind()) {
        case Value::Kind::Absent: return true;
        case Value::Kind::Bool: return left.toBool() == right.toBool();
        case Value::Kind::Text: return left.toText() == right.toText();
        // Two objects are the same only when they are one object at one address.
        case Value::Kind::Instance: return left.toInstance().address == right.toInstance().address;
        case Value::Kind::List:
        // Lists and functions equal nothing, not even themselves, so "!=" holds for them.
        case Value::Kind::Function: return false;
        default: return left.toDouble() == right.toDouble();
    }
}

/// By way of its text, so that the float 0.1 is no greater than the double 0.1.
double magnitude(const Value& value) {
    return parseDouble(value.toText());
}

class Condition {
public:
    Condition(std::string_view source, bool isAlternative) : isAlternative(isAlternative) {
        // "!=" has to be tried before "=", which would be found inside it and leave the "!" with
        // the left operand.
        for (const std::string_view comparator : {">", "<", "!=", "="}) {
            const std::size_t at = source.find(comparator);
            if (at == std::string_view::npos) continue;
            // Only the first character is kept, so "!=" becomes '!' and falls to the default case
            // in `holdsFor`.
            comparator_ = comparator[0];
            operands_ = {Operand(source.substr(0, at)), Operand(source.substr(at + comparator.size()))};
            return;
        }
        operands_ = {Operand(source)};
    }

    /// Joined to those before it by "or".
    bool isAlternative;

    bool holdsFor(const Value& subject) const {
        const Value left = operands_[0].getData(subject);
        // A lone operand holds only as an int or a float other than 0.
        if (operands_.size() == 1) return (left.getIf<int>() || left.getIf<float>()) && left.toDouble() != 0;
        const Value right = operands_[1].getData(subject);
        switch (comparator_) {
            // An absent left side fails both orderings before its text is asked for.
            case '>': return !left.isAbsent() && magnitude(left) > magnitude(right);
            case '<': return !left.isAbsent() && magnitude(left) < magnitude(right);
            case '=': return isSame(left, right);
            default: return !isSame(left, right);
        }
    }

private:
    std::vector<Operand> operands_;
    char comparator_ = 0;
};

std::vector<Condition> parse(std::string_view filter) {
    std::vector<Condition> conditions;
    for (bool isAlternative = false; !filter.empty();) {
        // `npos` is the largest value, so the smaller of the two is the nearer joint, or `npos`
        // when neither is left.
        const std::size_t nextOr = filter.find(kOr), end = std::min(nextOr, filter.find(kAnd));
        conditions.emplace_back(filter.substr(0, end), isAlternative);
        if (end == std::string_view::npos) break;
        // Both searches may give `npos`, but the loop has ended by then, so equality here does
        // mean an "or".
        isAlternative = end == nextOr;
        filter.remove_prefix(end + (isAlternative ? kOr : kAnd).size());
    }
    return conditions;
}

const std::vector<Condition>& conditionsOf(std::string_view filter) {
    // `std::less<>` lets a view be looked up without building a string. Entries of a map stay
    // where they are as others are added, so the references handed out remain good. A filter that
    // fails to parse is not stored and throws again next time.
    static std::map<std::string, std::vector<Condition>, std::less<>> _caches;
    const auto known = _caches.find(filter);
    return (known != _caches.end() ? known : _caches.emplace(filter, parse(filter)).first)->second;
}

}  // namespace

bool passesFilter(const Value& subject, std::string_view filter) {
    // An empty filter has no conditions and lets everything pass.
    bool passes = true;
    for (const Condition& condition : conditionsOf(filter)) {
        const bool holds = condition.holdsFor(subject);
        // Conditions are joined strictly from left to right, and "and" does not bind tighter. With
        // a true, b false and c false, "a or b and c" is (a or b) and c, which is false. Each
        // condition is evaluated even when the outcome is settled, so an operand that throws does
        // so regardless of those before it.
        passes = condition.isAlternative ? passes || holds : passes && holds;
    }
    return passes;
}

// The fighters that pass keep their order.
Fighters filterRole(const Fighters& inputs, std::string_view filter) {
    Fighters passed;
    for (RoleStateMachine* fighter : inputs)
        if (passesFilter(forScript(fighter), filter)) passed.push_back(fighter);
    return passed;
}

}  // namespace velmora
