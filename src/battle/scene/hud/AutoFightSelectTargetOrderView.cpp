/*
 * Lets the player number up to three enemy slots, keeps that order in the preferences and turns it
 * into a focus during automatic fighting. fightInstalled decides whether the feature applies at
 * all; if not, `scene_` stays empty and beforeSteps does nothing. A click changes `pushList`,
 * saves it and reloads it through installOldOrder, so the labels show what was stored. Before the
 * steps of the fight, tick looks for the first living enemy in that order.
 */
#include "battle/scene/hud/AutoFightSelectTargetOrderView.h"

#include <fmt/ranges.h>

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/scene/FightSceneVL.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Preferences.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "player/records/LocalPlayer.h"
#include "player/records/UserVO.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

/// The middle, upper and lower slot, which is how a wave lines up.
constexpr std::array<std::string_view, 3> kSlots{"Sprite_zhong", "Sprite_shang", "Sprite_xia"};

std::string inSlot(int index, std::string_view part) {
    return fmt::format("{}/{}", kSlots.at(std::size_t(index)), part);
}

}  // namespace

VELMORA_COMPONENT(AutoFightSelectTargetOrderView);

void AutoFightSelectTargetOrderView::fightInstalled(FightSceneVL& scene) {
    const FightSceneModel& model = scene.model();
    // There has to be a wave still waiting, since the last entry of `others` is the one to be
    // ranked.
    if (model.ftype != FightType::Activity || model.fastAndHide || model.teamRight->others.empty()) return;
    scene_ = scene;
    scene.show("btn_select_target");
    scene.button("btn_select_target").onClick = bind(this, &AutoFightSelectTargetOrderView::open);
    onClick("Sprite_back", &AutoFightSelectTargetOrderView::closeThis);
    const auto profile = LocalPlayer::profile();
    installData(model.teamRight->others.back(), profile ? profile->uid : 0, model.dungeonId);
}

void AutoFightSelectTargetOrderView::installData(const Wave& targets, int uid, int dungeonId) {
    // The key holds the player and the dungeon, so each pair keeps an order of its own. Changing
    // this text would lose the orders already saved. Without a profile the uid is 0.
    localKey = fmt::format("game1_special_dungeon_boss_fight_auto_select_order_uid_{}_dungeonId_{}", uid, dungeonId);
    slotCount_ = int(std::min(targets.size(), kSlots.size()));
    for (int index = 0; index < slotCount_; ++index)
        installOneRole(*targets[std::size_t(index)], index);
    installOldOrder();
}

void AutoFightSelectTargetOrderView::installOneRole(const FightRoleModel& frm, int index) {
    show(kSlots.at(std::size_t(index)));
    label(inSlot(index, "Label_name")).setKey(fmt::format("UI_fight_auto_select_order_{}", index + 1));
    picture(inSlot(index, "Texture_headIcon")).setImage(ResUtil::getIconTexture(frm.getHeadIconYuan()));
    onClick(inSlot(index, "Sprite"), [this, index] { clickOneIndex(index); });
}

void AutoFightSelectTargetOrderView::installOldOrder() {
    pushList.clear();
    // Entries that aren't numbers or don't name a slot in use are dropped. With two slots, a
    // stored "2,0" leaves only slot 0, which then becomes the first target.
    for (const std::string& stored : text::split(Preferences::instance().getString(localKey), ','))
        if (const int slot = tryParseInt(stored).value_or(-1); slot >= 0 && slot < slotCount_) pushList.push_back(slot);
    for (int slot = 0; slot < slotCount_; ++slot) {
        const auto place = std::ranges::find(pushList, slot);
        // Shows the place in the order, counted from 1, and not the slot. For the order 2, 0, 1,
        // slot 0 shows 2, slot 1 shows 3 and slot 2 shows 1.
        label(inSlot(slot, "Label_index"))
            .setText(place == pushList.end() ? "" : std::to_string(place - pushList.begin() + 1));
    }
}

void AutoFightSelectTargetOrderView::clickOneIndex(int index) {
    const auto place = std::ranges::find(pushList, index);
    if (place == pushList.end()) {
        pushList.push_back(index);
    } else {
        // With the order 2, 0, 1, a click on slot 0 leaves only 2. The places that remain are thus
        // still numbered without a gap.
        pushList.erase(place, pushList.end());
    }
    Preferences::instance().setString(localKey, fmt::format("{}", fmt::join(pushList, ",")));
    installOldOrder();
    // tick makes no choice while a target is set, so the old focus is dropped to let the new order
    // count.
    if (scene_->model().autlFightSelectTarget()) scene_->battle().setFirstTarget(nullptr);
}

void AutoFightSelectTargetOrderView::open() {
    // The pause between waves is the scene's to lift.
    if (!scene_->isFighting()) return;
    object().setActive(true);
    scene_->model().setPause(true);
}

// Lifts the pause without asking who set it, which is why open refuses to show the window while
// the scene isn't fighting.
void AutoFightSelectTargetOrderView::closeThis() {
    object().setActive(false);
    scene_->model().setPause(false);
}

void AutoFightSelectTargetOrderView::beforeSteps() {
    // The first fighter on the left stands for the whole side in telling whether automatic mode is
    // on. That team must not be empty here.
    if (scene_ && !scene_->model().isPause() && scene_->model().teamLeft->fightRoles.front()->autoUseSkill()) tick();
}

void AutoFightSelectTargetOrderView::tick() {
    Battle& battle = scene_->battle();
    // A focus that is already set stays, and earlier waves are fought without the order.
    if (battle.model.autlFightSelectTarget() || !battle.model.teamRight->others.empty()) return;
    const Fighters& enemies = battle.rightRoles();
    // Slots are indices into the right side's fighters. If no ranked fighter is alive, the focus
    // is left as it is.
    for (const int slot : pushList)
        if (slot < int(enemies.size()) && !enemies[std::size_t(slot)]->isDie())
            return battle.setFirstTarget(enemies[std::size_t(slot)]);
}

}  // namespace velmora
