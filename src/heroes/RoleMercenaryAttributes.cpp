// The attribute panel of the hero screen.

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "battle/core/model/FightRoleModel.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "heroes/RoleMercenaryPages.h"
#include "heroes/RoleMercenaryView.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/layout/Grid.h"
#include "player/records/UserEquipVO.h"
#include "player/records/UserHeroVO.h"

namespace velmora {
namespace {

// The first five entries of UserEquipVO::atts have fixed rows; later ones go to the scrolling list
// when they are not zero.
constexpr int kBaseRows = 5;
// The place of attack in UserEquipVO::atts and equally in the `base` and `share` arrays.
constexpr int kAttackRow = 1;
constexpr std::string_view kGain = "00ff43";

using Reader = double (*)(const FightRoleModel&);

/// The values that the panel reads by name, under the names of the fighter's own members.
const OrderedMap<std::string, Reader>& readers() {
    // Built on first use and then shared. A name that is missing here makes valueOf return 0, and
    // UpdateBaseAtt then leaves the attribute out of the extra list.
    static const OrderedMap<std::string, Reader> table{
        {"hpMax", [](const FightRoleModel& f) { return f.hpMax(); }},
        {"atkV", [](const FightRoleModel& f) { return f.atkV(); }},
        {"finalAtk", [](const FightRoleModel& f) { return f.finalAtk(); }},
        {"defence", [](const FightRoleModel& f) { return f.defence(); }},
        {"speedV", [](const FightRoleModel& f) { return double(f.speedV()); }},
        {"criOddsV", [](const FightRoleModel& f) { return f.criOddsV(); }},
        {"criMore", [](const FightRoleModel& f) { return f.criMore(); }},
        {"effectHitR", [](const FightRoleModel& f) { return f.effectHitR(); }},
        {"effectEesistanceR", [](const FightRoleModel& f) { return f.effectEesistanceR(); }},
        {"deGetDamageRev", [](const FightRoleModel& f) { return f.deGetDamageRev(); }},
        {"getDamageRev", [](const FightRoleModel& f) { return f.getDamageRev(); }},
        {"shieldMax", [](const FightRoleModel& f) { return f.shieldMax(); }},
        {"deBlock", [](const FightRoleModel& f) { return f.deBlock(); }},
        {"deCri", [](const FightRoleModel& f) { return f.deCri(); }},
        {"block", [](const FightRoleModel& f) { return f.block(); }},
        {"missOdds", [](const FightRoleModel& f) { return f.missOdds(); }},
        {"hitV", [](const FightRoleModel& f) { return f.hitV(); }},
    };
    return table;
}

// Compares as float with a small tolerance, so that the remains of a calculation do not earn a
// line.
bool isZero(double value) {
    return std::abs(static_cast<float>(value)) <= 0.0000001f;
}

/// A value with the share of the runes in it: "1200 +80", the share in green.
std::string withRuneShare(double base, double share) {
    // The parts are rounded separately, and the share is dropped if it rounds to 0: 10.4 with a
    // share of 0.4 reads "10".
    const int whole = roundToInt(base), gained = roundToInt(share);
    if (gained == 0) return formatText("{0}", whole);
    return formatText("{0}[{2}] +{1}[-]", whole, gained, std::string(kGain));
}

std::string chanceWithRuneShare(double base, double share) {
    const float chance = static_cast<float>(base), gained = static_cast<float>(share);
    // Unlike the whole numbers, the share is tested before any rounding: 0.0004 would still be
    // shown, as "+0.0%".
    if (gained == 0) return CT::FrTxtReplace(formatText("{0:P1}", chance));
    return CT::FrTxtReplace(formatText("{0:P1}[{2}] +{1:P1}[-]", chance, gained, std::string(kGain)));
}

}  // namespace

// Translates the attribute's key into the fighter's member name before looking it up. An unlisted
// name gives 0 rather than an error.
double HeroAttributePanel::valueOf(const FightRoleModel& fighter, std::string_view attKey) {
    const Reader* reader = readers().tryGet(GetSomethingView::AttKeyToFightModelKey(attKey));
    return reader ? (*reader)(fighter) : 0;
}

// Builds a fighter from the hero, writes the fixed rows straight away and collects the other
// attributes in `dict` for OtherAtt. The caller gets the fighter back, and the main damage through
// `damage`.
std::shared_ptr<FightRoleModel> HeroAttributePanel::UpdateBaseAtt(const UserHeroVO& hero, MainDamage& damage) {
    auto frm = std::make_shared<FightRoleModel>();
    // The fighter is given a copy of the record, not the caller's own object.
    frm->initHero(std::make_shared<UserHeroVO>(hero));
    dict.clear();
    const Row<config_hero> row = hero.config();
    // A hero without a configuration row counts as attribute type 1.
    damage = GetMainDamage(*frm, row ? row->attrType : 1);

    // The order has to match the first five entries of UserEquipVO::atts, as both arrays are read
    // with that index. Critical chance has no reading without runes, so its full value stands here
    // and its share below is 0.
    const std::array<double, kBaseRows> base{frm->hpMaxWithoutFuWen(), frm->finalAtkWithoutFuWen(),
                                             frm->defenceWithoutFuWen(), double(frm->speedVWithoutFuWen()),
                                             frm->criOddsV()};
    // The share is the full value less the one without runes: 1280 - 1200 leaves 80.
    const std::array<double, kBaseRows> share{frm->hpMax() - base[0], frm->finalAtk() - base[1],
                                              frm->defence() - base[2], double(frm->speedV()) - base[3], 0};

    for (int i = 0; i < int(UserEquipVO::atts.size()); ++i) {
        const std::string key(UserEquipVO::atts[std::size_t(i)]);
        const double value = i == kAttackRow ? double(damage.attack) : valueOf(*frm, key);
        const bool isWhole = GetSomethingView::IsBaseAttInt(key);
        // Fractions other than critical chance go to the extra list, whatever their index. The
        // prefix "2_" marks them as percentages for OtherAtt, and "1_" marks whole numbers.
        if (!isWhole && key != "criOddsV") {
            if (!isZero(value)) dict.set("2_" + key, value);
        } else if (i < kBaseRows) {
            const auto at = std::size_t(i);
            if (i == kAttackRow) {
                // The kind of damage picks both the caption and the icon, so `attStr` and
                // `iconArray` have to keep the same order. This caption's key is used whole,
                // without the "atts." prefix.
                const std::string attackKey(attStr.at(std::size_t(damage.kind)));
                BaseAttribute(i, withRuneShare(base[at], share[at]), lan(attackKey),
                              iconArray.at(std::size_t(damage.kind)));
            } else {
                const std::string text =
                    key == "criOddsV" ? chanceWithRuneShare(base[at], share[at]) : withRuneShare(base[at], share[at]);
                BaseAttribute(i, text, lan("atts." + key), "");
            }
        } else if (!isZero(value)) {
            // The zero test comes before the rounding: 12.6 is kept as 13, and 0.3 still gets a
            // line, with the value 0.
            dict.set("1_" + key, double(roundToInt(value)));
        }
    }
    // Has to follow the loop, since it draws what the loop put into `dict`.
    OtherAtt();
    return frm;
}

// Here `key` is the caption already translated, not an attribute's key. An empty `damageType`
// hides the icon, which the attack row alone uses.
void HeroAttributePanel::BaseAttribute(int row, const std::string& value, const std::string& key,
                                       std::string_view damageType) {
    const std::string name = fmt::format("Grid/base{}", row);
    label(name + "/label").setText("[b]     " + key);
    label(name + "/label_att_value1").setText("[b]" + value);
    show(name + "/damage_type", !damageType.empty());
    if (!damageType.empty()) sprite(name + "/damage_type").setSprite(damageType);
}

void HeroAttributePanel::OtherAtt() {
    SceneObject& rows = object("Scroll View/Grid");
    for (SceneObject* extra : rows.children()) {
        // The first five children stay. Those after them are removed before new lines are cloned,
        // or the list would grow with each update.
        if (extra->siblingIndex() < kBaseRows) continue;
        extra->setActive(false);
        extra->destroy();
    }
    int line = 0;
    for (const auto& [key, value] : dict) {
        SceneObject& extra = object("label_extra_att").clone(&rows);
        extra.setActive(true);
        const bool isWhole = key.starts_with("1_");
        // Cuts off the two characters of the prefix: "2_block" looks up "atts.block".
        findNamed(extra, "label").require<Label>().setText("[b]" + lan("atts." + key.substr(2)));
        // The prefix picks the format: 13 under "1_" reads "13.0", and 0.125 under "2_" reads
        // "12.5%".
        findNamed(extra, "label_att_value1")
            .require<Label>()
            .setText(CT::FrTxtReplace(formatText(isWhole ? "[b]{0:N1}" : "[b]{0:P1}", value)));
        // Alternates the background from line to line, starting with "dt02".
        findNamed(extra, "Sprite2").require<Sprite>().setSprite(line % 2 == 0 ? "dt02" : "dt01");
        ++line;
    }
    // Runs once, after the last clone is in place, so that the layout takes in all the lines.
    grid("Scroll View/Grid").reposition();
}

}  // namespace velmora
