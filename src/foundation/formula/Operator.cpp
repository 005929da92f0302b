/*
 * Turns the text of an operator into its kind, priority and operand count, and works out its
 * result. `Formula::Reader` orders tokens by the priority and checks the operand count, which
 * `Formula::evaluate` then uses to pick the `doOp` to call.
 */
#include "foundation/formula/Operator.h"

#include <cmath>

namespace velmora {

Operator::Operator(std::string_view ops) {
    using enum Kind;
    // A higher priority binds tighter, and equal ones run left to right: 2^3^2 is 64. Brackets and
    // commas take 0 operands, so they never reach the output.
    static constexpr struct {
        std::string_view name;
        Kind kind;
        int priority, operands;
    } kKnown[] = {{"+", Add, 1, 2},     {"-", Subtract, 1, 2}, {"*", Multiply, 2, 2}, {"/", Divide, 2, 2},
                  {"^", Power, 3, 2},   {"max", Max, 4, 2},    {"min", Min, 4, 2},    {"floor", Floor, 4, 1},
                  {"ceil", Ceil, 4, 1}, {"(", Open, 5, 0},     {")", Close, 5, 0}};
    for (const auto& known : kKnown) {
        if (known.name != ops) continue;
        kind = known.kind;
        priority = known.priority;
        operands = known.operands;
    }
}

// `a` is the left operand. If `a` is NaN, Max and Min return `b`.
float Operator::doOp(float a, float b) const {
    switch (kind) {
        case Kind::Add: return a + b;
        case Kind::Subtract: return a - b;
        case Kind::Multiply: return a * b;
        case Kind::Divide: return a / b;
        // In double, so that the last bit does not depend on the machine's maths library.
        case Kind::Power: return static_cast<float>(std::pow(double(a), double(b)));
        case Kind::Max: return a > b ? a : b;
        case Kind::Min: return a < b ? a : b;
        default: return 0;
    }
}

float Operator::doOp(float a) const {
    switch (kind) {
        case Kind::Floor: return std::floor(a);
        case Kind::Ceil: return std::ceil(a);
        default: return 0;
    }
}

}  // namespace velmora
