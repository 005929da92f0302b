#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/formula/Operator.h"
#include "platform/base/Value.h"

namespace velmora {

class Member;

/// A formula of the tables, such as "max({owner.atk}*0.5,10)", read once into postfix order. It is worked out in
/// floats. Reading ends without complaint at a character that starts no token, a blank included. It keeps what its
/// names found, so each thread evaluates formulas of its own, as `TokenParse::parseT` does.
class Formula {
public:
    static constexpr int kMaxTokens = 100;

    /// Throws `FormatError` for a bad number, a closing bracket that finds operators waiting but no opening one, or
    /// too few operands.
    explicit Formula(std::string_view text);

    /// Paths in braces are read from `data`; an absent value on the way counts as 0. Throws `FormatError` for a value
    /// that is no number and `MemberError` for a method that does not exist.
    float evaluate(const Value& data) const;

private:
    class Reader;
    /// A name in braces, with the member that it found when last read from an object of the class it was found in:
    /// a class's members stay where they are once it is described.
    struct Step {
        std::string name;
        mutable const TypeInfo* foundIn = nullptr;
        mutable const Member* found = nullptr;
    };
    using Path = std::vector<Step>;
    using Token = std::variant<float, Path, Operator>;

    static const Member* memberFor(const Instance& object, const Step& step);
    static Value stepInto(const Value& value, const Step& step);
    static float numberAt(const Value& data, const Path& path);

    std::vector<Token> postfix_;
};

}  // namespace velmora
