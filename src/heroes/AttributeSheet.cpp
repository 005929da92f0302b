/*
 * Builds the figures of a fighter's attribute sheet: base rows with the runes' share set apart,
 * and a keyed set of the remaining non-zero attributes. `of` gives each extra key a prefix that
 * tells its kind; extraName strips that prefix and extraValue picks the number format by it.
 */
#include "heroes/AttributeSheet.h"

#include <cmath>

#include "battle/core/model/FightRoleModel.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/GameConfig.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "lineup/MainDamage.h"
#include "platform/base/Format.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"

namespace velmora {
namespace {

constexpr std::string_view kCriticalChance = "criOddsV";
constexpr int kCriticalRow = 4;

bool isZero(double value) {
    return std::abs(value) <= 1e-7;
}

/// "1200 +80", with the runes' share in green.
std::string withShare(double base, double share) {
    const int whole = roundToInt(base), gained = roundToInt(share);
    // Tested after rounding, so a share of 0.4 shows the base alone and not "+0".
    if (gained == 0) return formatText("{0}", whole);
    return formatText("{0}[{2}] +{1}[-]", whole, gained, GameConfig::greed_str);
}

std::string chanceWithShare(double base, double share) {
    if (isZero(share)) return CT::FrTxtReplace(formatText("{0:P1}", base));
    return CT::FrTxtReplace(formatText("{0:P1}[{2}] +{1:P1}[-]", base, share, GameConfig::greed_str));
}

}  // namespace

double AttributeSheet::valueOf(const FightRoleModel& fighter, std::string_view attKey) {
    // The sheet's key is translated to the fighter's member name first; a key without a member, or
    // with an absent value, counts as 0.
    const Member* member = typeOf<FightRoleModel>().findData(GetSomethingView::AttKeyToFightModelKey(attKey));
    if (!member) return 0;
    const Value value = member->get(const_cast<FightRoleModel*>(&fighter));
    return value.isAbsent() ? 0 : value.toDouble();
}

AttributeSheet AttributeSheet::of(const FightRoleModel& fighter, int attackKind, int attack) {
    // Both arrays must follow the opening order of UserEquipVO::atts, as the loop uses one index
    // for all three: health, attack, defence, speed, critical chance.
    const std::array<double, kBaseRows> withoutRunes{fighter.hpMaxWithoutFuWen(), fighter.finalAtkWithoutFuWen(),
                                                     fighter.defenceWithoutFuWen(),
                                                     double(fighter.speedVWithoutFuWen()), fighter.criOddsV()};
    const std::array<double, kBaseRows> full{fighter.hpMax(), fighter.finalAtk(), fighter.defence(),
                                             double(fighter.speedV()), fighter.criOddsV()};
    AttributeSheet sheet;
    for (int i = 0; i < int(UserEquipVO::atts.size()); ++i) {
        const std::string key(UserEquipVO::atts[std::size_t(i)]);
        const double value = i == kAttackRow ? double(attack) : valueOf(fighter, key);
        const bool isNumber = GetSomethingView::IsBaseAttInt(key);
        // Anything that is neither a whole number nor the critical chance goes to `extra` under
        // "2_", whatever its position. Whole numbers past the base rows go there under "1_".
        if (!isNumber && key != kCriticalChance) {
            if (!isZero(value)) sheet.extra.set("2_" + key, value);
        } else if (i < kBaseRows) {
            const auto row = std::size_t(i);
            // A defence of 1280, or 1200 without runes, gives a share of 80. The critical chance
            // is the same figure in both arrays, so its share is 0.
            const double share = i == kCriticalRow ? 0 : full[row] - withoutRunes[row];
            Line& line = sheet.base[row];
            line.value = key == kCriticalChance ? chanceWithShare(withoutRunes[row], share)
                                                : withShare(withoutRunes[row], share);
            if (i == kAttackRow) {
                line.name = lan(attStr.at(std::size_t(attackKind)));
                line.icon = iconArray.at(std::size_t(attackKind));
            } else {
                line.name = lan("atts." + key);
            }
        } else if (!isZero(value)) {
            sheet.extra.set("1_" + key, double(roundToInt(value)));
        }
    }
    return sheet;
}

std::string AttributeSheet::extraName(const std::string& key) {
    return lan("atts." + key.substr(2));
}

std::string AttributeSheet::extraValue(const std::string& key, double value) {
    // Keys under "1_" print as numbers with one decimal, the others as percentages.
    return CT::FrTxtReplace(formatText(key.starts_with("1_") ? "{0:N1}" : "{0:P1}", value));
}

}  // namespace velmora
