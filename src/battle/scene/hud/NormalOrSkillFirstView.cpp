/*
 * Shows one fighter's head with the skill it uses first in automatic mode, and lets a click move
 * on to the next. change only hands the new choice to the battle; onUpdate notices that the
 * fighter's value differs from the copy in `choice_` and has refreshData redraw. Until init has
 * set `rsm`, onUpdate does nothing.
 */
#include "battle/scene/hud/NormalOrSkillFirstView.h"

#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/FightSkillModel.h"
#include "platform/base/Members.h"
#include "platform/script/ScriptClass.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr int kAutomatic = FightRoleModel::kAutomaticSkill;
constexpr float kRaisedInTurn = 15;

}  // namespace

VELMORA_SCRIPT_CLASS(NormalOrSkillFirstView);

void NormalOrSkillFirstView::describe(Members<NormalOrSkillFirstView>& members) {
    members.inherit<Component>();
    VELMORA_FIELDS(members, rsm);
    VELMORA_METHODS(members, init, refreshData, change);
}

void NormalOrSkillFirstView::init(RoleStateMachine& fighter) {
    rsm = fighter;
    fighter.nosf = toValue(this);
    onClick("Sprite_iconPic", &NormalOrSkillFirstView::change);
    refreshData();
}

void NormalOrSkillFirstView::change() {
    const int current = rsm->frm->NormalFirst();
    const int count = int(rsm->frm->getSkills().size());
    // Also keeps the remainder below from dividing by zero.
    if (count == 0) return;
    const int following = (current + 1) % count;
    // With three skills the clicks go from automatic to 0, 1, 2 and back to automatic. The wrap to
    // 0 is what stands for the end of the list.
    rsm->battle.setFirstSkill(*rsm->frm, current == kAutomatic ? 0 : following == 0 ? kAutomatic : following);
}

void NormalOrSkillFirstView::refreshData() {
    isdie = rsm->isDie();
    choice_ = rsm->frm->NormalFirst();
    for (Widget* part : object().getAllInChildren<Widget>())
        part->setColor(isdie ? Button::kDisabledColor : Color::white());

    const std::vector<SkillPtr>& skills = rsm->frm->getSkills();
    const bool isOpen = choice_ == kAutomatic || skills.empty();
    // The remainder keeps the index within the list even if the choice is greater than the number
    // of skills.
    picture("Texture_skill")
        .setImage(ResUtil::getIconTexture(isOpen ? "skill/suijijineng"
                                                 : skills[std::size_t(choice_) % skills.size()]->get_skill().icon));
    picture("Sprite_iconPic").setImage(ResUtil::getIconTexture(rsm->frm->getHeadIcon()));
}

void NormalOrSkillFirstView::onUpdate() {
    if (!rsm) return;
    // The copies of both values spare the head a redraw on each update.
    if (rsm->isDie() != isdie || rsm->frm->NormalFirst() != choice_) refreshData();
    const RoleStateMachine* awaited = rsm->battle.model.waitingfor();
    // While no fighter is awaited, the heads keep the height they had.
    if (awaited) object().setLocalPosition({object().localPosition().x, awaited == rsm.get() ? kRaisedInTurn : 0});
}

}  // namespace velmora
