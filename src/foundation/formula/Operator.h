#pragma once

#include <string_view>

namespace velmora {

/// An operator, function, bracket or comma of a formula.
class Operator {
public:
    enum class Kind { Add, Subtract, Multiply, Divide, Power, Max, Min, Floor, Ceil, Open, Close, Other };

    /// A comma, like any name that is not known, only separates.
    explicit Operator(std::string_view ops);

    float doOp(float a, float b) const;
    float doOp(float a) const;

    Kind kind = Kind::Other;
    int priority = 0;
    int operands = 0;
};

}  // namespace velmora
