#pragma once

#include <string>
#include <string_view>

#include "platform/base/Pattern.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

struct FightUtil {
    /// The pattern between "^" and "$". It is not grouped, so "101|102" also matches 1011; the tables rely on that.
    static Pattern makeOneFullMatchReg(std::string_view pattern);
    /// Works out, as formulas over `data`, the pieces that hold a "{", and always the last piece.
    static std::string processSpecial(std::string_view special, std::string_view separator, const Value& data);

    static void describe(Members<FightUtil>& members);
};

}  // namespace velmora
