/*
 * Fills one attribute row from the rune of the open DialogRuneLvUp, which it looks up on every
 * call instead of keeping the rune itself. InitData serves the strengthening rows and previews the
 * next level, while InitRuneEnchantData serves the enchanting rows and wires their button. A click
 * goes to the dialog with the row's index, and UpdateSelect draws the choice that the dialog
 * holds.
 */
#include "runes/SonItemAttribLvUp.h"

#include <fmt/format.h>

#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "player/records/RuneTexts.h"
#include "runes/DialogRuneLvUp.h"

namespace velmora {
namespace {

constexpr const char* kRed = "f00000";
constexpr const char* kGreen = "00ff43";
constexpr int kChangeMode = 2;
/// Between the end of an attribute's line and the mark of the one to be changed.
constexpr float kMarkGap = 15;

// Flat values are printed as they are and the others as percentages, so 0.035 becomes "3.50%". The
// name criOddsV ends in V but is still a percentage.
bool isFlatValue(std::string_view name) {
    return name.ends_with('V') && name != "criOddsV";
}

}  // namespace

void SonItemAttribLvUp::InitData(int index) {
    attrib_index = index;
    const DialogRuneLvUp* dialog = DialogRuneLvUp::instance();
    if (!dialog || !dialog->runeVO) return;
    const RuneVO& rune = *dialog->runeVO;
    Label& att = label("label_att");
    Label& growth = label("label_att_lvup");
    att.setText(RunesAttToStr(&rune, index));
    growth.setText("");
    hide("then");
    if (index == runeLine::kMain) {
        // The key joins the stars and the main attribute's number, so 5 stars and attribute 12
        // look up "5_12".
        const auto mainAtt = tables().runesMainAtt.find(fmt::format("{}_{}", rune.s, rune.m["a"].toInt()));
        if (!mainAtt || rune.l >= DialogRuneLvUp::kMaxLevel) return;
        // The last level reaches the maximum exactly.
        const bool last = rune.l == DialogRuneLvUp::kMaxLevel - 1;
        // The last step is whatever is left up to maxVal after 14 regular ones. With initVal 10,
        // growVal 2 and maxVal 50 it is 50 - (10 + 28) = 12, where earlier levels add 2.
        const double value = last ? mainAtt->maxVal - (mainAtt->initVal + mainAtt->growVal * 14) : mainAtt->growVal;
        const std::string shown =
            isFlatValue(rune.m["n"].toText()) ? fmt::format("{}", value) : fmt::format("{:.2f}%", value * 100);
        growth.setText(fmt::format("[{}]+{}[-]", last ? kRed : kGreen, shown));
        show("then");
    } else if (index >= runeLine::kFirstExtra && index < runeLine::kSetRule) {
        // Levels 3, 6, 9 and 12 each bring the next extra attribute.
        if (3 * index == rune.l + 7 && rune.e.Count() < index - 2)
            att.setText("    [FFC600]" + lan("UI_runes_38") + "[-]");
    } else if (index >= runeLine::kSetRule) {
        // Replaces the line set above: the set rows stay blank except just before the maximum
        // level, when they show the notice.
        att.setText(rune.l == DialogRuneLvUp::kMaxLevel - 1 ? "    [FFC600]" + lan("UI_runes_37") + "[-]" : "");
    }
}

void SonItemAttribLvUp::InitRuneEnchantData(int index) {
    attrib_index = index;
    onClick("btn", &SonItemAttribLvUp::OnBtnClick);
    UpdateSelect();
}

void SonItemAttribLvUp::UpdateSelect() {
    const DialogRuneLvUp* dialog = DialogRuneLvUp::instance();
    if (!dialog || !dialog->runeVO) return;
    const RuneVO& rune = *dialog->runeVO;
    const bool chosen = dialog->cur_Select_Attrib == attrib_index;
    show("then", chosen && dialog->cur_Select_Type == kChangeMode);
    show("select", chosen);
    if (attrib_index < runeLine::kFirstExtra) {
        // The main attribute and the prefix cannot be enchanted.
        label("label_att").setText(RunesAttToStr(&rune, attrib_index));
        hide("btn");
        return;
    }
    Label& att = label("label_att");
    att.setText(RunesGrowthAttToStr(rune, attrib_index, chosen));
    // Has to follow setText, because the mark is placed by the width of the new text.
    object("then").setLocalPosition(att.object().localPosition() + Vec3{att.width() + kMarkGap, 0, 0});
    // Row 3 needs one extra attribute, row 4 two and so on; a row whose extra does not exist yet
    // offers no button.
    show("btn", rune.e.Count() >= attrib_index - 2);
}

void SonItemAttribLvUp::OnBtnClick() {
    if (DialogRuneLvUp* dialog = DialogRuneLvUp::instance()) dialog->OnAttribClick(attrib_index);
}

void SonItemAttribLvUp::describe(Members<SonItemAttribLvUp>& members) {
    members.inherit<Component>();
}

VELMORA_COMPONENT(SonItemAttribLvUp);

}  // namespace velmora
