/*
 * Draws the guild's sciences as a grid of toggles with a matching list of values, and shows the
 * chosen one in detail. Levels and experience come from the guild record, while the rules and the
 * experience thresholds come from the config. Init must run first, since it loads the thresholds
 * that the bars are measured against. Choosing a toggle stores its attribute name, which the
 * detail panel and the level-up request then read. A successful level-up redraws both the grid and
 * the panel from the guild record.
 */
#include "guild/TeamGroupScience.h"

#include "common/rewards/GetSomethingView.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "guild/GuildShortcuts.h"
#include "guild/TeamGroupController.h"
#include "guild/TeamGroupModel.h"
#include "guild/TeamGroupView.h"
#include "platform/base/Format.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Toggle.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

constexpr int kSlots = 9;

JsonData progressOf(const std::string& key) {
    return myGuild().science[key];
}

}  // namespace

VELMORA_COMPONENT(TeamGroupScience);

// Attributes may share a sprite, as criOddsR and criMore do, and one that is not listed gets
// "gongji". The map is built on the first call and kept.
std::string scienceIcon(std::string_view attribute) {
    static const OrderedMap<std::string, std::string> icons{
        {"hpMaxR", "shengming"}, {"atkR", "gongji"},     {"defenceR", "fangyu"},      {"criOddsR", "baoji"},
        {"hitR", "mingzhong"},   {"deBlockR", "podang"}, {"deCriR", "kangbao"},       {"missOddsR", "shanduo"},
        {"blockR", "gedang"},    {"criMore", "baoji"},   {"effectHitR", "mingzhong"}, {"effectEesistanceR", "shanduo"}};
    return icons.valueOr(attribute, std::string("gongji"));
}

// Puts a number format into the pattern before filling it: for a share, "[b]{0}" becomes
// "[b]{0:P1}". The pattern must hold "{0}" exactly, or no format is put in. FrTxtReplace works on
// the finished text, after the value is in.
std::string scienceValueText(std::string_view attribute, float value, std::string_view pattern) {
    const bool whole = GetSomethingView::IsBaseAttInt(attribute);
    const std::string format = text::replaceAll(pattern, "{0}", whole ? "{0:N1}" : "{0:P1}");
    return CT::FrTxtReplace(formatText(format, double(value)));
}

void TeamGroupScience::Init() {
    label("Label_teamGroupName").setText(lan("UI_group_16"));
    // Must come before InitScienceList, whose bars call GetSliderValue and so read these
    // thresholds. That call also hides unused slots and attaches the toggle handlers, both of
    // which the choice of a first science below relies on.
    max_data = TeamGroupModel::cfgScience()["exp"];
    InitScienceList();
    caption("btn_levelup").setText(lan("UI_group_107"));
    onClick("btn_levelup", &TeamGroupScience::OnLevelUp);
    TeamGroupController::SetGroupFlag(object("icon"), myGuild().icon);
    // The first science stands chosen until the player chooses another.
    if (_curr_sci_key.empty() && object("9grid").childAt(0).isActiveSelf())
        object("9grid").childAt(0).require<Toggle>().setValue(true);
    else if (!_curr_sci_key.empty())
        SelectOneSci();
}

// `placed` advances only for a science that is drawn, so skipping "exp" leaves no empty slot. The
// same number picks the toggle and the line, which keeps the two grids in step.
void TeamGroupScience::InitScienceList() {
    SceneObject& toggles = object("9grid");
    SceneObject& lines = object("Grid");
    int placed = 0;
    for (const auto& [key, rule] : TeamGroupModel::cfgScience().members()) {
        if (key == "exp") continue;
        if (placed == kSlots) break;
        const JsonData progress = progressOf(key);
        const int lv = progress["lv"].toInt(), exp = progress["exp"].toInt();
        SceneObject& slot = toggles.childAt(placed);
        slot.setActive(true);
        findNamed(slot, "Sprite_icon").require<Sprite>().setSprite(scienceIcon(key));
        findNamed(slot, "Label_level11").require<Label>().setText(std::to_string(lv));
        findNamed(slot, "Sprite_fill11").require<Sprite>().setFillAmount(GetSliderValue(exp, lv));
        // The name is copied into the handler, which outlives this pass of the loop.
        slot.require<Toggle>().onChange = bind(this, [this, attribute = std::string(key)](bool on) {
            if (!on) return;
            _curr_sci_key = attribute;
            SelectOneSci();
        });

        SceneObject& line = lines.childAt(placed);
        line.setActive(true);
        line.require<Label>().setText("[b]" + lan("atts." + std::string(key)));
        findNamed(line, "label_att_value1")
            .require<Label>()
            .setText(scienceValueText(key, TeamGroupModel::GetScienceValue(key, lv), "[b]{0}"));
        ++placed;
    }
    // With seven sciences placed, slots 7 and 8 are hidden in both grids.
    for (int unused = placed; unused < kSlots; ++unused) {
        toggles.childAt(unused).setActive(false);
        lines.childAt(unused).setActive(false);
    }
}

// Experience is a running total, and so are the thresholds. With thresholds 100, 300 and 600,
// level 2 and 150 experience, lo is 100 and hi is 300: the label reads 50/200 and the result is
// 0.25. Level 4 is past the table and gives 1.
float TeamGroupScience::GetSliderValue(int exp, int level, Label* label_bar) const {
    // Past the last threshold the bar is full; below the first level, or at one the table lacks, it is empty.
    if (max_data.Count() < level) {
        if (label_bar) label_bar->setText(lan("UI_limit_max"));
        return 1;
    }
    // Must stay ahead of the lookups below, where level 0 would ask for index -1.
    if (level < 1) {
        if (label_bar) label_bar->setText("");
        return 0;
    }
    const int lo = level == 1 ? 0 : max_data[level - 2].toInt();
    const int hi = max_data[level - 1].toInt();
    if (label_bar) label_bar->setText(formatText("{0}/{1}", exp - lo, hi - lo));
    // Two equal thresholds give a full bar instead of a division by zero.
    return hi > lo ? float(exp - lo) / float(hi - lo) : 1;
}

// Needs a chosen science; Init and OnLevelUp check for one before they come here. At level 4 it
// shows the value for 4 beside the value for 5.
void TeamGroupScience::SelectOneSci() {
    const std::string& key = _curr_sci_key;
    const JsonData progress = progressOf(key);
    const int lv = progress["lv"].toInt(), exp = progress["exp"].toInt();
    const std::string now = scienceValueText(key, TeamGroupModel::GetScienceValue(key, lv), "[3741EE]{0}[-]");
    const std::string next = scienceValueText(key, TeamGroupModel::GetScienceValue(key, lv + 1), "[3741EE]{0}[-]");
    sprite("exp_bar").setFillAmount(GetSliderValue(exp, lv, &label("label_bar")));
    label("Label_t1").setText(lan("UI_role_level", lv) + " " + lan("atts." + key));
    label("Label_t2").setText(lan("UI_group_108", now, next));
}

void TeamGroupScience::OnLevelUp() {
    // Nothing is chosen yet: there is nothing to raise.
    if (_curr_sci_key.empty()) return;
    // Runs on success only. SelectOneSci reads the choice at that moment, so if the player has
    // moved to another science meanwhile, the panel stays with the new one.
    guildModel().LevelUpOneScience(_curr_sci_key, bind(this, [this] {
                                       MessageText::AddMessageText(lan("UI_group_120"));
                                       // The guild view may be gone by the time the answer
                                       // arrives, so its instance is tested first.
                                       if (TeamGroupView::instance) TeamGroupView::instance->UpdateCoin();
                                       InitScienceList();
                                       SelectOneSci();
                                   }));
}

}  // namespace velmora
