#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/base/OrderedMap.h"

namespace velmora {

class FightRoleModel;

/// What the attribute pages of heroes and of the main character show of a fighter: five rows of its chief values with
/// the runes' share in green, and the other attributes that it has, by the attribute list of equipment.
struct AttributeSheet {
    static constexpr int kBaseRows = 5;
    static constexpr int kAttackRow = 1;

    struct Line {
        std::string name;
        std::string value;
        /// A sprite, or empty.
        std::string icon;
    };

    std::array<Line, kBaseRows> base;
    /// "1_" and the attribute's name for a value shown as a number, "2_" for one shown in per cent; only those that
    /// are not 0.
    OrderedMap<std::string, double> extra;

    /// `attackKind` indexes the attack texts and icons, and `attack` is the rounded final attack (`GetMainDamage`).
    static AttributeSheet of(const FightRoleModel& fighter, int attackKind, int attack);
    /// An attribute of the fighter by its name in equipment, through the fighter's member table; 0 when it has none.
    static double valueOf(const FightRoleModel& fighter, std::string_view attKey);

    /// The name and the value of an entry of `extra`.
    static std::string extraName(const std::string& key);
    static std::string extraValue(const std::string& key, double value);
    /// The stripes of the extra rows, counted from 0 at the top.
    static std::string_view extraStripe(int position) { return position % 2 == 0 ? "dt02" : "dt01"; }
};

}  // namespace velmora
