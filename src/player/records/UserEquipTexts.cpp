// How a piece of equipment is put into words; its arithmetic is in UserEquipVO.cpp.
#include <algorithm>

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/records/AttributeSet.h"
#include "player/records/UserEquipVO.h"

namespace velmora {
namespace {

/// A line up to this value counts as a drawback.
constexpr double kLeastBenefit = 0.001;
constexpr std::string_view kDrawbackColor = "ff0000";

// These attributes are amounts and print as whole numbers. Nearly all others are fractions and
// print as percentages.
bool isFlatAmount(std::string_view attribute) {
    constexpr std::array<std::string_view, 5> kFlat{"hpMaxV", "atkV", "defenceV", "speedV", "shieldV"};
    return std::ranges::find(kFlat, attribute) != kFlat.end();
}

// An empty result means that the name stays uncoloured, as it does for rank 1 and for ranks
// outside the table.
std::string_view rankColor(int rank) {
    switch (rank) {
        case 2: return "00ee00";
        case 3: return "1E90FF";
        case 4: return "A020F0";
        case 5: return "FFD700";
        default: return {};
    }
}

std::string rangeText(const config_equip_att& attribute) {
    // Amounts are cut, not rounded: bounds of 10.9 and 20.2 read "10 ~ 20".
    if (isFlatAmount(attribute.name))
        return fmt::format("{} ~ {}", truncateToInt(attribute.min), truncateToInt(attribute.max));
    // The percent sign in the format multiplies by 100, so bounds of 0.05 and 0.125 read "5.0% ~
    // 12.5%".
    return formatText("{0:0.0%} ~ {1:0.0%}", static_cast<float>(attribute.min), static_cast<float>(attribute.max));
}

// Each line starts with its own line break, so the texts of several sockets can simply be joined.
// A gem gets one line for every attribute it gives.
std::string socketLines(const UserGemVO& gem) {
    std::string lines;
    if (gem.t != 0) {
        const std::string icon = tables().gemsDict.at(gem.t)->icon;
        // The picture's name is the gem's icon, an underscore and its level: placeholder 4 comes
        // first in the text though it is the last argument.
        for (const auto& [name, value] : gem.attributes().members())
            lines += formatText("\n[pic={4}_{0}]{1} {2}+{3}", gem.l, gem.getGemName(), attributeName(name),
                                value.toText(), icon);
    }
    // Besides an empty socket, a gem that gives no attributes ends up with this text.
    return lines.empty() ? formatText("\n[pic=chongzhi]{0}", lan("UI_not_inlay")) : lines;
}

}  // namespace

// The order here is the order of the lines on screen, before drawbacks are moved to the end. Each
// name is looked up as a column of `config_att`, and one without a column counts as 0 and is not
// shown. The array's size has to change with the list: too small does not compile, too large
// leaves empty names at the end.
const std::array<std::string_view, 49> UserEquipVO::atts_all_field{"hpMaxV",
                                                                   "physicalAtkV",
                                                                   "fireAtkV",
                                                                   "iceAtkV",
                                                                   "thunderAtkV",
                                                                   "chaosAtkV",
                                                                   "holyAtkV",
                                                                   "criOddsV",
                                                                   "atkV",
                                                                   "defenceV",
                                                                   "shieldV",
                                                                   "speedV",
                                                                   "hitV",
                                                                   "deBlockV",
                                                                   "deCriV",
                                                                   "missOddsV",
                                                                   "blockV",
                                                                   "deGetDamageRev",
                                                                   "getDamageRev",
                                                                   "hpMaxR",
                                                                   "atkR",
                                                                   "defenceR",
                                                                   "shieldR",
                                                                   "shieldRecvR",
                                                                   "speedR",
                                                                   "physicalAtkR",
                                                                   "fireAtkR",
                                                                   "iceAtkR",
                                                                   "thunderAtkR",
                                                                   "chaosAtkR",
                                                                   "holyAtkR",
                                                                   "criOddsR",
                                                                   "hitR",
                                                                   "deBlockR",
                                                                   "deCriR",
                                                                   "missOddsR",
                                                                   "blockR",
                                                                   "physicalResistR",
                                                                   "fireResistR",
                                                                   "iceResistR",
                                                                   "thunderResistR",
                                                                   "chaosResistR",
                                                                   "holyResistR",
                                                                   "criMore",
                                                                   "damageChangeHpRev",
                                                                   "damageReturnRev",
                                                                   "getReDamageRev",
                                                                   "effectHitR",
                                                                   "effectEesistanceR"};

std::string UserEquipVO::name() const {
    const auto kind = config();
    // The colour follows the rank in the equipment table, not the piece's evolve level.
    const std::string_view color = rankColor(kind->rank);
    return color.empty() ? kind->name() : fmt::format("[{}]{}[-]", color, kind->name());
}

std::string UserEquipVO::valueText(std::string_view attribute, double value) const {
    // A piece with `uid` 0 shows the range that an attribute can roll instead of one value.
    // Attributes that its kind does not roll fall through to the plain number.
    if (uid == 0) {
        for (const auto& rolled : rolledAttributes()) {
            if (rolled->name == attribute) return rangeText(*rolled);
        }
    }
    // The two damage attributes named here are whole numbers too, though they are not among the
    // flat amounts.
    const bool isWhole = isFlatAmount(attribute) || attribute == "getDamageRev" || attribute == "deGetDamageRev";
    // A whole value of 12.7 reads "12", while a fraction of 0.127 reads "12.7%".
    return isWhole ? std::to_string(truncateToInt(value)) : formatText("{0:0.0%}", value);
}

// Lists the attributes that are not 0, benefits first. A null `cfgAtt` stands for the piece's own
// total, so callers that mean "no attributes" must not pass null.
std::vector<NoZero> UserEquipVO::getNoZeroAtts(const config_att* cfgAtt) const {
    // The columns are read from a copy, which leaves the caller's block untouched.
    config_att block = cfgAtt ? *cfgAtt : *GetEquipAtt();
    std::vector<NoZero> lines;
    for (const std::string_view attribute : atts_all_field) {
        const Member* column = typeOf<config_att>().findData(attribute);
        const double value = column ? column->get(&block).toDouble() : 0;
        // Only an exact 0 is left out; negative values stay, as drawbacks.
        if (value == 0) continue;
        NoZero& line = lines.emplace_back();
        line.key = attributeName(attribute);
        // The untranslated name is kept beside the shown one, because `GetRandomScore` looks the
        // attribute up by it.
        line.fileName = attribute;
        line.num_value = value;
        line.setValue(valueText(attribute, value));
        // The limit lies just above 0, so -0.1 is red, and so is a tiny gain such as 0.0005.
        if (value <= kLeastBenefit) line.color = kDrawbackColor;
    }
    // Uses the same limit as the colour, so the red lines are exactly those at the end. The stable
    // partition keeps both groups in the order of `atts_all_field`.
    std::ranges::stable_partition(lines, [](const NoZero& line) { return line.num_value > kLeastBenefit; });
    return lines;
}

std::vector<NoZero> UserEquipVO::linesOf(const JsonData& set) const {
    const auto block = toAttributeBlock(set);
    // The null check matters: passed on, a null block would list the attributes of the whole piece
    // instead of none.
    return block ? getNoZeroAtts(block.get()) : std::vector<NoZero>();
}

std::vector<NoZero> UserEquipVO::getBaseAtts() const {
    // These are the base attributes with strengthening and resonance already counted in; gems and
    // rolled attributes are not part of them.
    return linesOf(getStrengthAtt());
}

std::vector<NoZero> UserEquipVO::getRandomAtts() const {
    return linesOf(getRandomAtt());
}

// Finds the grade picture for a rolled attribute. The constant groups its entries by the highest
// level of the equipment's kind, and within an entry each attribute maps grades to ranges of
// values.
std::string UserEquipVO::GetRandomScore(const NoZero& nz, const UserEquipVO& uevo) {
    const JsonData scores = JsonMapper::ToObject(tables().constant("randomAttScore"));
    // A kind whose `lvMax` is 60 reads the group "l60".
    for (const JsonData& entry : scores[fmt::format("l{}", uevo.config()->lvMax)].elements()) {
        if (!entry.Contains(nz.fileName)) continue;
        for (const auto& [grade, range] : entry[nz.fileName].members()) {
            // A range is written "low_high" and includes both ends. With "0.05_0.1" listed before
            // "0.1_0.2", a value of 0.1 takes the first grade. The stored number is compared, not
            // its rounded text.
            const auto bounds = text::split(range.toText(), '_');
            if (parseDouble(bounds.at(0)) <= nz.num_value && nz.num_value <= parseDouble(bounds.at(1)))
                return formatText("[pic=lv_{0}]", text::toLower(grade));
        }
        // The first entry that knows the attribute decides; later ones are not searched, even when
        // none of its ranges fits.
        break;
    }
    return "";
}

std::string UserEquipVO::getGemAttStr() const {
    std::string lines;
    // Sockets count from 1. Each one adds at least a line, so a kind with two sockets and no gems
    // gives the "not inlaid" text twice, and a kind without sockets gives an empty text.
    for (int socket = 1; socket <= config()->gemNum; ++socket)
        lines += socketLines(gemIn(socket));
    return lines;
}

}  // namespace velmora
