#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/formula/Operator.h"
#include "platform/base/Value.h"

namespace velmora {

/// A formula of the tables, such as "max({owner.atk}*0.5,10)", read once into postfix order. It is worked out in
/// floats. Reading ends without complaint at a character that starts no token, a blank included.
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
    using Path = std::vector<std::string>;
    using Token = std::variant<float, Path, Operator>;

    std::vector<Token> postfix_;
};

}  // namespace velmora
