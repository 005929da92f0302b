/*
 * Shows one skill as a button and turns presses on it into a preview or a choice. Setting it up
 * fills in the icon, the cost and, if the skill cannot be used, what hinders it. A press then asks
 * the panel to describe the skill, and the release makes a selection and hides the description.
 * After clearing, presses do nothing until the next set-up.
 */
#include "battle/scene/hud/SkillSelectBtnView.h"

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/FightSkillModel.h"
#include "battle/scene/hud/MPAndSkillView.h"
#include "platform/engine/ComponentType.h"
#include "platform/script/ScriptClass.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr Color kUnaffordable{1, 0, 0};

}  // namespace

VELMORA_COMPONENT(SkillSelectBtnView);
VELMORA_SCRIPT_CLASS(SkillSelectBtnView);

void SkillSelectBtnView::describe(Members<SkillSelectBtnView>& members) {
    members.inherit<Component>();
    members.property("isEnable", &SkillSelectBtnView::isEnable, &SkillSelectBtnView::setIsEnable);
    members.method("OnPress", &SkillSelectBtnView::handlePress);
    VELMORA_METHODS(members, init, clear);
}

void SkillSelectBtnView::init(SkillPtr fsm, MPAndSkillView& mpAndSkill) {
    _fsm = std::move(fsm);
    _mpAndSkillView = mpAndSkill;
    object().require<Picture>().setImage(ResUtil::getIconTexture(_fsm->get_skill().icon));

    const bool canUse = _fsm->canUse();
    setIsEnable(canUse);
    Label& cost = findNamed(object(), "Label_mp").require<Label>();
    cost.setText(fmt::format("x{}", _fsm->mpMax()));
    cost.setColor(canUse ? Color::white() : kUnaffordable);
    findNamed(object(), "forbidden").setActive(!canUse);
    if (!canUse) showHindrance();
}

void SkillSelectBtnView::showHindrance() {
    const bool isSilenced = _fsm->is(SkillType::ACTIVE_SKILL) && _fsm->frm->isForbidSkillAttack();
    // Silence takes precedence over cooldown, so at most one of the two marks shows.
    const bool isCooling = !isSilenced && _fsm->cd() >= 1 && _fsm->codeTime >= 1;
    findNamed(object(), "Sprite_jinmo").setActive(isSilenced);
    SceneObject& cooldown = findNamed(object(), "Sprite_cd");
    cooldown.setActive(isCooling);
    if (!isCooling) return;
    findNamed(cooldown, "Label_cd").require<Label>().setText(std::to_string(_fsm->codeTime));
    // With cd 3 and codeTime 2 the fill is 2 / 4 = 0.5. The divisor is at least 2, since isCooling
    // requires cd to be 1 or more.
    cooldown.require<Sprite>().setFillAmount(float(_fsm->codeTime) / float(_fsm->cd() + 1));
    // Undoes the grey that init has just applied, so a cooling skill keeps its colours; the red
    // cost and the forbidden mark stay.
    setIsEnable(true);
}

void SkillSelectBtnView::clear() {
    _fsm = nullptr;
    _mpAndSkillView = nullptr;
}

void SkillSelectBtnView::setIsEnable(bool enable) {
    _enable = enable;
    object().require<Widget>().setColor(enable ? Color::white() : Button::kDisabledColor);
}

void SkillSelectBtnView::handlePress(bool isPress) {
    if (!_mpAndSkillView || !_fsm) return;
    if (isPress) return _mpAndSkillView->showSkillDesc(*_fsm);
    // For a skill that cannot be used, the fighter's present selection is passed in its place, so
    // letting go does not pick it.
    _mpAndSkillView->selectOneSkill(nullptr, _fsm->canUse() ? _fsm : _fsm->frm->selectSkill);
    _mpAndSkillView->hideSkillDesc();
}

}  // namespace velmora
