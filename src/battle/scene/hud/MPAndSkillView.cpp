/*
 * Shows the left side's MP and action pips, and swaps a strip of skill buttons with a row of heads
 * when automatic mode changes. The fight's events arrive through the FightPart hooks, and those of
 * the right side are ignored. setSkills fills `_skillAndIds`, on which the strip's position, the
 * description's position and the selection all depend. selectOneSkill then writes the choice to
 * the fighter and marks the MP it would cost. clearSkills ends the choice and puts the buttons,
 * frame and pips back.
 */
#include "battle/scene/hud/MPAndSkillView.h"

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/FightSkillModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/hud/NormalOrSkillFirstView.h"
#include "battle/scene/hud/SkillSelectBtnView.h"
#include "platform/engine/ComponentType.h"
#include "platform/script/ScriptClass.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/SpriteAnimation.h"
#include "platform/widgets/layout/Grid.h"
#include "platform/widgets/tween/Tweens.h"

namespace velmora {
namespace {

constexpr float kButtonPitch = 98;
constexpr float kStripX = 463, kStripY = 24, kReturnedStripY = 14;
constexpr Vec2 kDescriptionPlace{371, -8.66f};
constexpr int kFullRow = 5;
constexpr float kRowX = 628, kRowShiftPerHead = 60, kRowY = -24;
constexpr float kOutOfSight = -200;
constexpr float kSlideTime = 0.2f, kQuickSlideTime = 0.1f;
constexpr float kPipInterval = 0.2f;
constexpr Color kPending{0.5f, 0.5f, 0.5f};

// Delay and callbacks are reset in case begin hands back a tween from an earlier slide. The
// callback by which setAuto hides the strip would otherwise hide it again after it had slid back
// in.
Tween& slide(SceneObject& object, Vec2 to, float duration, float delay = 0) {
    Tween& tween = TweenPosition::begin(object, duration, to);
    tween.delay = delay;
    tween.onFinished.clear();
    return tween;
}

// Starts straight below the destination, so the object rises without moving sideways.
void slideIn(SceneObject& object, Vec2 to, float duration, float delay = 0) {
    object.setActive(true);
    object.setLocalPosition({to.x, kOutOfSight});
    slide(object, to, duration, delay);
}

}  // namespace

VELMORA_COMPONENT(MPAndSkillView);
VELMORA_SCRIPT_CLASS(MPAndSkillView);

void MPAndSkillView::describe(Members<MPAndSkillView>& members) {
    members.inherit<Component>();
    VELMORA_GETTERS(members, isShow);
    VELMORA_METHODS(members, init, setAction, setMP, setMPNext, setAuto, setSkills, selectOneSkill, setMayUseMp,
                    backAllMpColor, clearSkills, hideSkillDesc);
    members.method("showSkillDesc", [](MPAndSkillView& bar, FightSkillModel& fsm) { bar.showSkillDesc(fsm); });
}

void MPAndSkillView::init(FightSceneVL& fsvl) {
    _fsvl = fsvl;
    clearSkills();
}

void MPAndSkillView::skillsOffered(RoleStateMachine& fighter) {
    setSkills(fighter.frm->getSkills(), fighter);
}

void MPAndSkillView::mpChanged(const TeamModel& team) {
    if (&team != _fsvl->model().teamLeft.get()) return;
    setMP(team.currentMp());
    setMPNext(team.getNextGetMp());
}

void MPAndSkillView::actionsChanged(const TeamModel& team, bool isActing) {
    if (&team == _fsvl->model().teamLeft.get()) setAction(team.currentAction, isActing);
}

// With two actions and `halfLast`, pips 0 and 1 are white, pip 2 is grey and the rest are hidden.
// When all actions are there, no pip is left to be grey.
void MPAndSkillView::setAction(int action, bool halfLast) {
    for (int index = 0; index < TeamModel::MAX_ACTION_BAR; ++index) {
        SceneObject& pip = findNamed(object("MP_action").childAt(index), "Sprite_action_front");
        pip.setActive(index < action || (halfLast && index == action));
        pip.require<Sprite>().setColor(index < action ? Color::white() : kPending);
    }
}

SceneObject& MPAndSkillView::mpPip(int index) const {
    return findNamed(object("MP_bar").childAt(index), "Sprite_mp_front");
}

void MPAndSkillView::setMP(int mp) {
    label("Label_MP_total").setText(fmt::format("{}/{}", mp, TeamModel::MAX_MP_BAR));
    // An earlier reveal that is still running could light pips that the loop below hides.
    reveal_.stop();
    for (int index = 0; index < TeamModel::MAX_MP_BAR; ++index)
        if (index >= mp || !object().isActive()) mpPip(index).setActive(index < mp);
    reveal_ = startRoutine(revealMP(std::min(mp, TeamModel::MAX_MP_BAR)));
}

// Pips that are already lit cost no time. Going from 2 to 4 lights pip 2 at once and pip 3 after
// 0.2 seconds.
Routine MPAndSkillView::revealMP(int mp) {
    for (int index = 0; index < mp; ++index) {
        if (mpPip(index).isActiveSelf()) continue;
        mpPip(index).setActive(true);
        co_await seconds(kPipInterval);
    }
}

void MPAndSkillView::setMPNext(int mpNext) {
    label("Label_MP").setText(fmt::format("+{}", mpNext));
}

void MPAndSkillView::markPip(int index, bool isSpent) const {
    SceneObject& pip = mpPip(index);
    pip.require<Sprite>().setSprite(isSpent ? "shengshui03" : "shengshui01");
    auto& shimmer = pip.require<SpriteAnimation>();
    shimmer.setEnabled(!isSpent);
    if (!isSpent) shimmer.restart();
}

// The cost is taken from the upper end: with 5 MP and a cost of 3, pips 2, 3 and 4 are marked. A
// cost above the total marks all that there are. With no MP, the lower limit of 1 still resets the
// first pip.
void MPAndSkillView::setMayUseMp(int mayUse, int total) {
    for (int index = 0; index < std::clamp(total, 1, TeamModel::MAX_MP_BAR); ++index)
        markPip(index, index >= total - mayUse && index < total);
}

void MPAndSkillView::backAllMpColor() {
    for (int index = 0; index < TeamModel::MAX_MP_BAR; ++index)
        markPip(index, false);
}

SceneObject& MPAndSkillView::skillButton(int index) const {
    return object(fmt::format("Sprite_back{}", index));
}

// With two of the four buttons in use and a scale of 1, the strip stands 2 * 98 = 196 further
// right. The count comes from `_skillAndIds`, so the skills must be set before this is asked.
float MPAndSkillView::stripShift() const {
    return object("skills_ui").localScale().x * float(kButtons - int(_skillAndIds.size())) * kButtonPitch;
}

void MPAndSkillView::setSkills(const std::vector<SkillPtr>& fsms, RoleStateMachine& rsm) {
    clearSkills();
    // Set after clearSkills, which empties it, and before selectOneSkill, which does nothing
    // without it.
    _currentRsm = rsm;
    int nextActive = 1;
    for (const SkillPtr& skill : fsms) {
        const bool isActive = skill->is(SkillType::ACTIVE_SKILL) || skill->is(SkillType::DEFENCE_SKILL);
        if (skill->is(SkillType::NORMAL_SKILL)) setOneSkill(0, skill);
        // Active and defence skills share buttons 1 to 3 in the order given; further ones get no
        // button.
        if (isActive && nextActive < kButtons) setOneSkill(nextActive++, skill);
    }
    // The normal attack is chosen from the start. Without one, button 0 isn't in the map and
    // nothing is selected.
    selectOneSkill(&skillButton(0), nullptr);
    slideIn(object("skills_ui"), {kStripX + stripShift(), kStripY}, kSlideTime);
}

void MPAndSkillView::setOneSkill(int index, const SkillPtr& cs) {
    _skillAndIds[index] = cs;
    skillButton(index).setActive(true);
    skillButton(index).require<SkillSelectBtnView>().init(cs, *this);
}

void MPAndSkillView::selectOneSkill(SceneObject* go, const SkillPtr& fsm) {
    // Accepts a choice only for the fighter that the battle is waiting for, so a click that comes
    // after its turn changes nothing.
    if (!_currentRsm || _currentRsm.get() != _fsvl->model().waitingfor()) return;
    auto shown = std::ranges::find_if(_skillAndIds, [&](const auto& entry) { return &skillButton(entry.first) == go; });
    if (shown == _skillAndIds.end())
        shown = std::ranges::find_if(_skillAndIds, [&](const auto& entry) { return entry.second == fsm; });
    if (shown == _skillAndIds.end()) return;

    const auto& [index, skill] = *shown;
    _currentRsm->frm->selectSkill = skill;
    _fsvl->showOrHideDiBan(true);
    SceneObject& frame = object("Sprite_select");
    // The frame becomes a child of the button and so moves along with the strip. It takes its
    // rotation from the button's picture.
    frame.attachTo(&skillButton(index));
    frame.setLocalRotation(skillButton(index).child("Sprite")->localRotation());
    frame.setActive(true);
    setMayUseMp(skill->mpMax(), _currentRsm->frm->ownTeam->currentMp());
}

void MPAndSkillView::clearSkills() {
    hide("skills_ui");
    hide("Sprite_select");
    // Takes the frame out of the button it was attached to, so that it doesn't depend on a button
    // about to be switched off.
    object("Sprite_select").attachTo(&object());
    _currentRsm = nullptr;
    for (int index = 0; index < kButtons; ++index) {
        skillButton(index).setActive(false);
        skillButton(index).require<SkillSelectBtnView>().clear();
    }
    _skillAndIds.clear();
    backAllMpColor();
    hideSkillDesc();
}

void MPAndSkillView::showSkillDesc(const FightSkillModel& fsm) {
    label("Label_skill_text").setText(fsm.getStr());
    label("Label_skill_title").setText("[b]" + fsm.get_skill().name() + "[-]");
    label("Label_skill_needMP").setText(std::to_string(fsm.mpMax()));
    // Moves by the same shift as the strip, so the description keeps its place beside the buttons.
    object("Label_skill_desc").setLocalPosition(kDescriptionPlace + Vec2{stripShift(), 0});
    show("Label_skill_desc");
}

// Runs only while the row is empty, so the heads are built once and kept when the mode is
// switched. Fighters for which cm() is set get none.
void MPAndSkillView::buildHeadRow() {
    SceneObject& row = object("headIcons_autoAtk");
    for (RoleStateMachine* fighter : _fsvl->battle().leftRoles()) {
        if (fighter->frm->cm()) continue;
        SceneObject& head = object("Label_skill_or_normal").clone(&row);
        head.setActive(true);
        head.add<NormalOrSkillFirstView>().init(*fighter);
    }
    row.require<Grid>().reposition();
}

void MPAndSkillView::setAuto(bool isAuto) {
    SceneObject &strip = object("skills_ui"), &row = object("headIcons_autoAtk");
    // Comes before `rowX`, which counts the heads: three of them put the row at 628 + 2 * 60 =
    // 748.
    if (isAuto && row.childCount() == 0) buildHeadRow();
    const float stripX = kStripX + stripShift();
    const float rowX = kRowX + float(kFullRow - row.childCount()) * kRowShiftPerHead;
    if (!isAuto) {
        slide(row, {rowX, kOutOfSight}, kQuickSlideTime);
        // The delay equals the time the row needs to leave, so the two don't cross.
        slideIn(strip, {stripX, kReturnedStripY}, kQuickSlideTime, kQuickSlideTime);
        return;
    }
    slide(strip, {stripX, kOutOfSight}, kQuickSlideTime).onFinished = bind(this, [this] { hide("skills_ui"); });
    // A row that is already in place isn't moved, so setting automatic mode twice doesn't make it
    // slide in again.
    if (!row.isActiveSelf() || row.localPosition().y != kRowY) slideIn(row, {rowX, kRowY}, kSlideTime, kQuickSlideTime);
}

}  // namespace velmora
