/*
 * Runs one unit's card on the line-up screen, from its face to the taps and drags on it. Both
 * install methods go through `install`, then wire either a list card, which may be masked as busy,
 * or a bottom card, which can be dragged and can have a first-skill button. A tap changes the
 * shared `FightParterModel` through `joinOrLeave` and then runs the owner's callback. Dragging
 * lifts the card, moves it each frame and swaps the two units on release. The fight type held by
 * `FightController` decides many of the rules.
 */
#include "lineup/ParterRender.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "battle/core/model/Codes.h"
#include "battle/scene/FightController.h"
#include "common/HeadPortrait.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/SkillRows.h"
#include "foundation/text/Lan.h"
#include "lineup/FightKinds.h"
#include "lineup/FightParterView.h"
#include "lineup/LentFighter.h"
#include "lineup/UnitFace.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/input/Pointer.h"
#include "player/UserModel.h"
#include "player/records/UserHeroVO.h"
#include "pvp/mine/MineData.h"
#include "screen/ResUtil.h"
#include "social/friends/FriendsModel.h"

namespace velmora {
namespace {

constexpr int kMostChoices = 4;
// Added to the card's depths at the start of a drag and taken off at its end, so both places must
// use the same number.
constexpr int kDragLift = 88;
constexpr int kSquarePortrait = 2;

struct MarkerStyle {
    std::string_view sprite;
    Vec3 position;
    Color color;
    int depth;
};
constexpr MarkerStyle kUnavailableMarker{"05", {0, 28}, Color::white(), 18};
constexpr MarkerStyle kChosenMarker{"xuanzhong01", {3, 0}, {0, 1, 1, 1}, 5};

FightType currentType() {
    return FightController::instance().currFightType;
}

std::shared_ptr<Image> portraitOf(const UserHeroVO& unit) {
    const UserModel& player = UserModel::instance();
    // The player's own portrait comes from the profile, a lent main character's from the selected
    // friend's record, and any hero's from its type.
    if (isMainCharacter(unit)) return GetHeadIcon(player.profile().headIcon, player.mainRole().sex, kSquarePortrait);
    if (unit.heroType != unitType::kLentMainCharacter) return heroPortrait(unit);
    return portraitOf(FriendsModel::instance().selectedFriends.record);
}

std::shared_ptr<Image> firstSkillIcon(int normalFirst, const ParterRender::Skills& skills) {
    if (normalFirst == UserHeroVO::kNoFirstSkill || skills.empty()) return ResUtil::getIconTexture("skill/suijijineng");
    // A stored choice may exceed the list: with 3 skills, a choice of 5 shows the icon of the
    // third.
    return ResUtil::getIconTexture(skills[std::clamp(normalFirst, 0, int(skills.size()) - 1)]->icon);
}

/// From no preference through each of the skills, and back.
int nextFirstSkill(int choice, int skillCount) {
    // From no preference the next choice is 0. With two skills, a step to 2 fails the test below
    // and gives no preference again; with no skills each step does.
    const int next = choice >= UserHeroVO::kNoFirstSkill - 1 ? 0 : choice + 1;
    return next < std::min(kMostChoices, skillCount) ? next : UserHeroVO::kNoFirstSkill;
}

}  // namespace

VELMORA_COMPONENT(ParterRender);

void ParterRender::install(Unit unit, Callback onSelect) {
    _data = std::move(unit);
    _onSelect = std::move(onSelect);
    // `_data` is used here because `unit` has been moved from. The unit must not be null.
    showUnitFace(object(), *_data, portraitOf(*_data));
}

void ParterRender::installData(Unit unit, Callback onSelect) {
    install(std::move(unit), std::move(onSelect));
    onClick("other", &ParterRender::BtnSelect);
    label("label_advance").setText(fmt::format("[b]+{}", _data->evolveLv));
    label("label_level").setText("[b]" + lan("UI_role_level", fmt::format("[ffffff]{}[-]", _data->lv)));

    // A busy unit is masked with the reason and its button turned off, so `BtnSelect` cannot be
    // reached by a tap. The else values matter as well, because a card can be installed again for
    // another unit.
    const std::optional<std::string> busy = busyReason();
    show("Mask", busy.has_value());
    label("Txt_Hold").setText(busy.value_or(""));
    button("other").setEnabled(!busy);
}

std::optional<std::string> ParterRender::busyReason() const {
    const auto& mines = MineData::instance().heldPitInfo();
    // The mine is asked without the sign, so a lent hero of type -205 is looked up as 205. This
    // check comes first and hides a defence group's reason.
    if (isMineFight(currentType()) && mines && mines->GetPitInfoByHeroId(std::abs(_data->heroType)))
        return lan("UI_mine_fight_1");
    // A whole entry, so that hero 101 is not taken for the 1012 of another group.
    const std::string type = std::to_string(_data->heroType);
    for (const DefendGroup& group : GetOtherBattleDefendGroup(currentType()))
        if (std::ranges::count(text::split(group.units, ','), type) > 0)
            return lan("UI_jjc_btn_defend_2", group.number);
    return std::nullopt;
}

std::vector<ParterRender::DefendGroup> ParterRender::GetOtherBattleDefendGroup(FightType type) {
    // A unit that two other groups both hold counts as the first one's: from the third group, that is the second.
    const auto [first, second] = type == FightType::SkyBattleDefend     ? std::pair(2, 3)
                                 : type == FightType::SkyBattleDefend_2 ? std::pair(1, 3)
                                 : type == FightType::SkyBattleDefend_3 ? std::pair(2, 1)
                                                                        : std::pair(0, 0);
    std::vector<DefendGroup> others;
    for (const int number : {first, second})
        if (number != 0)
            others.push_back(
                {number, FightParterModel::GetParterByType(kSkyDefenceGroups.at(std::size_t(number - 1)))});
    return others;
}

void ParterRender::installSelectedData(Unit unit, Callback onSelect) {
    install(std::move(unit), std::move(onSelect));
    onClick("image", &ParterRender::BtnSelect);
    // The same image takes taps and presses, so a plain tap also goes through `DragStart` and
    // `DragEnd`.
    button("image").onPress = bind(this, [this] { OnPressThis(true); });
    button("image").onRelease = bind(this, [this] { OnPressThis(false); });
    // Not every card layout has a skill button; `UpdateSkill` makes the same check.
    if (has("sprite_skill")) onClick("sprite_skill", &ParterRender::OnBtnSkill);

    // Passing the main role makes `GetConfigSkill` ignore the hero, so the main character's skills
    // come from the player's model.
    _skills = GetConfigSkill(isMainCharacter(*_data) ? &UserModel::instance().mainRole() : nullptr, _data.get());
    UpdateSkill();
}

ParterRender::Skills ParterRender::GetConfigSkill(const UserRoleVO* role, const UserHeroVO* hero) {
    Skills skills;
    if (role) {
        for (const auto& skill : role->useSkills())
            skills.push_back(tables().skillDic.at(skill->skillType));
    } else if (hero) {
        for (const UserHeroSkillVo& skill : hero->GetSkills())
            skills.push_back(skill.skillc);
    }
    // `normalFirst` is a position in this filtered list, not a skill id. Changing the filter or
    // the order would make stored choices point at other skills.
    std::erase_if(skills, [](const Row<config_skill>& skill) {
        return SkillType(skill->type) != SkillType::NORMAL_SKILL && SkillType(skill->type) != SkillType::ACTIVE_SKILL;
    });
    return skills;
}

void ParterRender::UpdateSkill() {
    if (has("sprite_skill")) picture("sprite_skill").setImage(firstSkillIcon(_data->normalFirst, _skills));
}

void ParterRender::AddSkillTex(SceneObject& parent, int depth, int normalFirst, const Skills& skills, Vec3 position,
                               float scale) {
    constexpr const char* kName = "sprite_skill_asdf";
    // The fixed child name marks a card that has its icon. A second call therefore changes
    // nothing, not even the picture for a new choice.
    if (parent.child(kName)) return;
    SceneObject& icon = SceneObject::create(kName, &parent);
    icon.setLayer(parent.layer());
    icon.setLocalPosition(position);
    icon.setLocalScale(Vec3::all(scale));
    Picture& skill = icon.add<Picture>();
    skill.setDepth(depth + 1);
    skill.setImage(firstSkillIcon(normalFirst, skills));
}

void ParterRender::UpdateSelected(bool unavailable) {
    // Kept for `joinOrLeave`, which refuses an unavailable unit in trial fights.
    isUnavailable_ = unavailable;
    const MarkerStyle& style = unavailable ? kUnavailableMarker : kChosenMarker;
    Sprite& marker = sprite("sprite_selected");
    marker.setSprite(style.sprite);
    marker.setColor(style.color);
    marker.setDepth(style.depth);
    marker.object().setLocalPosition(style.position);
    // An unavailable card shows its marker in any fight. The chosen marker depends on the line-up
    // and is left out in a review.
    marker.object().setActive(unavailable ||
                              (currentType() != FightType::Review && FightParterModel::instance().Contains(*_data)));
}

void ParterRender::ExpeditionHp(float value) {
    show("Sprite_hp");
    slider("Sprite_hp").setValue(value);
    // Only exactly 0 counts as dead; a unit with 0.01 of its HP can still be chosen.
    UpdateSelected(value == 0);
}

void ParterRender::BtnSelect() {
    if (FightParterView::isShowingHeroDetail) return;
    // In a random fight a tap leaves the line-up alone and goes straight to the callback.
    // Elsewhere a refused change ends the tap, so the callback does not run.
    if (currentType() != FightType::Random && !joinOrLeave()) return;
    if (!_onSelect) return;
    // Tapping a lent unit gives it back: it leaves the line-up and the friend selection is
    // cleared, both before the callback, so that a redraw finds neither.
    if (isLent(*_data)) {
        FightParterModel::instance().removeLentUnits();
        FriendsModel::instance().selectedFriends = {};
    }
    // A copy, because the action installs this card again.
    const Callback action = _onSelect;
    action();
}

bool ParterRender::joinOrLeave() {
    FightParterModel& lineUp = FightParterModel::instance();
    if (lineUp.Contains(*_data)) {
        // The main character cannot be taken out of a campaign line-up.
        if (isMainCharacter(*_data) && isCampaignFight(currentType())) return false;
        lineUp.Remove(*_data);
        return true;
    }
    // When the role is not optional, one place is held back, so the line-up counts as full one
    // unit earlier. The check for unavailable units comes after the removal above, so such a unit
    // can still be taken out.
    const std::size_t limit = FightParterModel::kMaxUnits - (FightParterView::is_role_optional ? 0 : 1);
    if (lineUp.selectHeros().size() >= limit || (isUnavailable_ && isTrial(currentType()))) return false;
    lineUp.Add(_data);
    return true;
}

void ParterRender::OnBtnSkill() {
    // A lent unit's first skill is not the player's to change.
    if (isLent(*_data)) return;
    _data->normalFirst = nextFirstSkill(_data->normalFirst, int(_skills.size()));
    UpdateSkill();

    // In the tower the card shows a copy of the line-up's unit.
    FightParterModel& lineUp = FightParterModel::instance();
    // The choice is written to the line-up's record before `Save`, or the saved line-up would keep
    // the old one.
    if (const Unit unit = lineUp.find(*_data)) unit->normalFirst = _data->normalFirst;
    lineUp.Save();
}

void ParterRender::DragStart() {
    // The exchange lets a repeated press lift the card only once, which keeps the depths in step
    // with the single drop in `DragEnd`.
    if (!std::exchange(_drag, true)) Widget::shiftDepths(object(), kDragLift);
}

void ParterRender::onUpdate() {
    // A press alone does not move the card; the pointer must also be dragging.
    if (_drag && Pointer::instance().isDragging()) object().setWorldPosition(Pointer::instance().position());
}

void ParterRender::DragEnd() {
    // A release without a press before it must not lower the depths.
    if (!std::exchange(_drag, false)) return;
    Widget::shiftDepths(object(), -kDragLift);
    if (const ParterRender* other = cardUnderPointer()) FightParterModel::instance().swap(*_data, *other->_data);
    // Runs without a swap too, since the card may have been dropped away from its place.
    FightParterView::OnBottomRolePosChange();
}

const ParterRender* ParterRender::cardUnderPointer() const {
    for (SceneObject* slot : object().parent()->children()) {
        const auto* card = slot->get<ParterRender>();
        // The dragged card lies under the pointer itself, so it must be passed over, as must empty
        // or hidden slots.
        if (!card || card == this || !slot->isActive()) continue;
        if (card->widget("sprite_kuang").worldRect().contains(Pointer::instance().position())) return card;
    }
    return nullptr;
}

}  // namespace velmora
