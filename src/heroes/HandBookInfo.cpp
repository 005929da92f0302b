// The handbook's information tab: the hero as a fresh recruit, with its stats and skills.

#include <cmath>

#include "battle/core/model/FightRoleModel.h"
#include "common/figures/RoleCreate.h"
#include "common/rewards/GetSomethingView.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "heroes/HandBookView.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/base/TypeInfo.h"
#include "platform/engine/graphics/Image.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/layout/Grid.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

// The first five children of the grid belong to the scene and are filled in place; rows from index
// 5 on are clones, which OtherAtt removes and makes anew.
constexpr int kFixedRows = 5;
constexpr int kSkillSlots = 4;
/// Attributes this small are left out.
constexpr double kNothing = 1e-7;
constexpr int kFigureZIndex = 3250;
constexpr int kTipsFontSize = 20, kTipsSpacing = 2;

/// What the fighter has of an attribute, by the attribute's name; 0 for one it lacks.
double fighterValue(const FightRoleModel& fighter, std::string_view attribute) {
    // The attribute is found by name among the fighter's members at run time, after its key has
    // been translated into the fighter's own naming.
    const Member* member = typeOf<FightRoleModel>().findData(GetSomethingView::AttKeyToFightModelKey(attribute));
    if (!member) return 0;
    // The cast is there because `get` is given a non-const pointer; the fighter is only read.
    const Value value = member->get(const_cast<FightRoleModel*>(&fighter));
    return value.isAbsent() ? 0 : value.toDouble();
}

/// Reached levels in gold and the others in grey, or nothing when the skill's text has no levels.
std::optional<std::string> levelBlock(const JsonData& levels, int level) {
    if (!levels.IsArray()) return std::nullopt;
    std::string reached, others;
    for (const JsonData& entry : levels.elements()) {
        // With level 2 and entries for 1, 2 and 3, the first two go into the gold part and the
        // third into the grey. Level 0, used for a hero the player lacks, leaves entries from 1
        // upwards grey.
        const int from = entry["level"].toInt();
        (from <= level ? reached : others) += lan("UI_role_level", from) + " : " + entry["desc"].toText() + "\n";
    }
    // Only the grey part loses its final line break. The gold part keeps its own, since that is
    // what separates the two.
    while (others.ends_with('\n'))
        others.pop_back();
    return formatText("[ffc600]{0}[-][989898]{1}[-]", reached, others);
}

}  // namespace

void HandBookView::UpdateInfo() {
    showFigure();
    UpdateBaseAtt();
    showSkills();
}

// Empties the stand before placing the new figure; releaseRole has to detach the child it is
// given, or the loop would not end. If no figure can be made, the stand stays empty.
void HandBookView::showFigure() {
    SceneObject& stand = object("RolePosition");
    while (stand.childCount() > 0)
        RoleCreate::releaseRole(stand.childAt(0));
    if (SceneObject* figure = RoleCreate::createHero(ch->model, &stand)) {
        auto& animation = figure->require<SkeletonAnimation>();
        animation.zIndex = kFigureZIndex;
        animation.play("Idle7", true);
    }
}

// Computes the stats from a new record that holds just the kind and its initial star, so the hero
// the player may own does not affect them. BaseAttribute has to run before OtherAtt, because it
// fills the `dict` that OtherAtt draws.
void HandBookView::UpdateBaseAtt() {
    auto recruit = std::make_shared<UserHeroVO>();
    recruit->heroType = currentHeroID;
    recruit->star = ch->initialStar;
    frm = std::make_shared<FightRoleModel>();
    frm->initHero(recruit);
    BaseAttribute();
    OtherAtt();
}

void HandBookView::BaseAttribute() {
    dict.clear();
    type_damage = GetMainDamage(*frm, ch->attrType);
    // These texts follow the order of the grid's first five rows and of the first five keys in
    // UserEquipVO::atts; a change to one order needs the same change in the others. The last is a
    // fraction written as a percentage, so 0.25 reads as 25 percent.
    const std::array<std::string, kFixedRows> values{
        std::to_string(roundToInt(frm->hpMaxWithoutFuWen())), std::to_string(roundToInt(frm->finalAtkWithoutFuWen())),
        std::to_string(roundToInt(frm->defenceWithoutFuWen())), std::to_string(frm->speedVWithoutFuWen()),
        CT::FrTxtReplace(formatText("{0:P1}", frm->criOddsV()))};
    const SceneObject& grid = object("AtkGrid");

    for (std::size_t i = 0; i < UserEquipVO::atts.size(); ++i) {
        const std::string_view key = UserEquipVO::atts[i];
        // criOddsV is a fraction, but counting it with the whole ones lets it take a fixed row,
        // where its text is already formatted.
        const bool isWhole = GetSomethingView::IsBaseAttInt(key) || key == "criOddsV";
        // Index 1 is the attack, whose caption depends on the main kind of damage, so it takes its
        // row whatever the key says. A key that gets no fixed row goes on to `dict` if its value
        // is not close to 0.
        if (i < kFixedRows && (i == 1 || isWhole)) {
            const std::string textKey = i == 1 ? std::string(attStr.at(type_damage.kind)) : "atts." + std::string(key);
            SceneObject& row = grid.childAt(int(i));
            row.require<Label>().setText("[b]" + lan(textKey));
            findNamed(row, "label_att_value1").require<Label>().setText("[b]" + values[i]);
            continue;
        }
        const double value = fighterValue(*frm, key);
        if (std::abs(value) <= kNothing) continue;
        if (isWhole) {
            // The prefix tells OtherAtt how to format the number: "1_" as a plain number, "2_" as
            // a percentage, where 0.125 stands for 12.5 percent. It must stay two characters long,
            // since OtherAtt cuts off exactly two to get the key back.
            dict.set("1_" + std::string(key), roundToInt(value));
        } else {
            dict.set("2_" + std::string(key), value);
        }
    }
}

void HandBookView::OtherAtt() {
    SceneObject& grid = object("AtkGrid");
    // The fixed rows stay in front, so a clone that moves up after a removal still has an index of
    // at least 5 and is removed in its turn.
    for (SceneObject* row : grid.children())
        if (row->siblingIndex() >= kFixedRows) row->destroy();
    const SceneObject& pattern = object("InfoRoot/label_extra_att");
    for (const auto& [key, value] : dict) {
        SceneObject& row = pattern.clone(&grid);
        row.setActive(true);
        row.require<Label>().setText("[b]" + lan("atts." + key.substr(2)));
        const std::string_view format = key.starts_with("1_") ? "[b]{0:N1}" : "[b]{0:P1}";
        findNamed(row, "label_att_value1").require<Label>().setText(CT::FrTxtReplace(formatText(format, value)));
    }
    // The grid is laid out once, after the last clone has been added.
    grid.require<Grid>().reposition();
}

// Lists the kind's skills from the tables and takes the level from the player's own hero where
// there is one. An id that is no number, or that the table lacks, is skipped and leaves no gap in
// the slots.
void HandBookView::showSkills() {
    std::vector<UserHeroSkillVo> skills;
    for (const std::string& id : text::split(ch->skills, ',')) {
        const std::optional<int> skillId = tryParseInt(id);
        const Row<config_skill> row = skillId ? tables().skillDic.find(*skillId) : nullptr;
        if (!row) continue;
        int level = 0;
        // `uhvo` is read only when the player has the hero; otherwise the level stays 0.
        if (hadHero) {
            for (const UserHeroSkillVo& own : uhvo->GetSkills())
                if (own.skillc && own.skillc->id == row->id) level = own.level;
        }
        skills.push_back({.skillc = row, .level = level});
    }

    const SceneObject& slots = object("InfoRoot/skill");
    for (int i = 0; i < kSkillSlots; ++i) {
        SceneObject& slot = slots.childAt(i);
        // Slots without a skill are hidden, and a fifth skill or later would have no slot to
        // appear in.
        slot.setActive(i < int(skills.size()));
        if (i >= int(skills.size())) continue;
        SceneObject& icon = findNamed(slot, "skill_icon");
        auto& picture = icon.require<Picture>();
        picture.setImage(ResUtil::getIconTexture(skills[i].skillc->icon));
        picture.useNaturalSize();
        // The skill is copied into the handler because `skills` ends with this method. Assigning
        // replaces the earlier handler, so drawing again does not add a second one.
        icon.getOrAdd<Button>().onClick = bind(this, [this, &icon, skill = skills[i]] { showSkillTips(icon, skill); });
    }
}

void HandBookView::showSkillTips(const SceneObject& icon, const UserHeroSkillVo& skill) const {
    const config_skill& row = *skill.skillc;
    JsonData text;
    // The skill's text is itself JSON. If it cannot be parsed, no tips appear and the tap has no
    // effect.
    try {
        text = JsonMapper::ToObject(row.str());
    } catch (const Error&) {
        return;
    }
    std::string description = text["skill_desc"].toText();
    // The shown cooldown is one more than the rounded value: a `cd` of 2 reads as 3, and one of 0
    // adds no text.
    if (row.cd > 0) description += lan("UI_trun_cooldown", roundToInt(row.cd) + 1);
    std::string tips = row.name() + "\n" + description;
    if (const auto levels = levelBlock(text["skill_level"], skill.level)) tips += "\n" + *levels;
    Tooltips::ShowTips(icon, std::move(tips), TipsDirection::AboveWide, kTipsFontSize, kTipsSpacing, false, false);
}

}  // namespace velmora
