/*
 * Gathers a fighter's buffs, groups them by buffId and clones one row of the table for each group.
 * installBuff starts from a closed, empty list each time, so it can be called again for another
 * fighter without closing first.
 */
#include "battle/scene/hud/BuffToolTipView.h"

#include "battle/core/model/BufferModel.h"
#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/FightSkillModel.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/TableLayout.h"

namespace velmora {
namespace {

/// A buff that works only with some skills names them first.
std::string descriptionOf(const BufferModel& buff, const FightRoleModel& frm) {
    // Stays empty for a buff that isn't temporary, which then shows its plain description.
    std::vector<std::string> skills;
    for (const SkillPtr& skill : frm.getSkills())
        if (buff.isTmp() && buff.isUse(skill->id())) skills.push_back(skill->get_skill().name());
    return skills.empty() ? buff.buffDesc()
                          : fmt::format("[ffff00]({})[-]\n{}", text::join(skills, ","), buff.buffDesc());
}

}  // namespace

VELMORA_COMPONENT(BuffToolTipView);

void BuffToolTipView::installBuff(const FightRoleModel& frm) {
    close();
    // The buffs in tmpBuffs are kept apart from the active ones, but are listed and counted with
    // them.
    BuffList buffs = frm.buffers();
    for (const BufferFT& heldBack : frm.tmpBuffs())
        buffs.push_back(heldBack.bm);
    OrderedMap<int, BuffList> kinds;
    for (const BuffPtr& buff : buffs)
        if (!buff->config().icon.empty()) kinds[buff->buffId].push_back(buff);
    // The window was hidden by close above, so returning here leaves it hidden.
    if (kinds.empty()) return;

    object().setActive(true);
    // The first buff of a kind supplies the name, icon and description for all of them. Three with
    // the same id make one row whose name ends in "x3".
    for (const auto& [id, stacks] : kinds)
        addRow(*stacks.front(), int(stacks.size()), frm);
    // The rows are placed before the scroll position is reset, so that the reset works on the
    // finished table.
    table("Table").reposition();
    scrollView("Panel").resetPosition();
}

void BuffToolTipView::addRow(const BufferModel& buff, int stacks, const FightRoleModel& frm) {
    SceneObject& row = object("BuffRender").clone(&object("Table"));
    row.setActive(true);
    const std::string name = buff.config().name();
    findNamed(row, "Label_name").require<Label>().setText(stacks > 1 ? fmt::format("{}x{}", name, stacks) : name);
    findNamed(row, "Sprite_icon").require<Sprite>().setSprite(buff.config().icon);
    findNamed(row, "Label_desc").require<Label>().setText(descriptionOf(buff, frm));
}

void BuffToolTipView::close() {
    object("Table").destroyChildren();
    object().setActive(false);
}

}  // namespace velmora
