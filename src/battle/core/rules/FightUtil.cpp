/*
 * Prepares texts from the tables for use, as a pattern for a full match or as a list whose
 * formulas have been replaced by their values.
 */
#include "battle/core/rules/FightUtil.h"

#include <fmt/format.h>

#include "foundation/formula/TokenParse.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {

Pattern FightUtil::makeOneFullMatchReg(std::string_view pattern) {
    return Pattern(fmt::format("^{}$", pattern));
}

std::string FightUtil::processSpecial(std::string_view special, std::string_view separator, const Value& data) {
    const auto worthOf = [&](std::string_view formula) { return numberText(TokenParse::parseT(formula, data)); };
    std::string result;
    // With "_" as separator, "5_{a}_7" copies 5 and works out {a} and 7. Any one character of
    // `separator` splits, and the one found is kept. A text that ends in a separator has no last
    // piece.
    while (!special.empty()) {
        const std::size_t end = special.find_first_of(separator);
        if (end == std::string_view::npos) return result + worthOf(special);
        const std::string_view piece = special.substr(0, end);
        result += text::contains(piece, "{") ? worthOf(piece) : std::string(piece);
        result += special[end];
        special.remove_prefix(end + 1);
    }
    return result;
}

}  // namespace velmora
