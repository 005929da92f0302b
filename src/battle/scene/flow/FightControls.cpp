/*
 * Connects the fight's buttons to the running battle and carries two switches, automatic fighting
 * and double speed, from wave to wave. Clicks change the battle, the time scale or the pause
 * state, and the two switches are also stored as preferences. Each starting wave applies those
 * preferences again, so a click has to store its choice as well as act on it. `fightInstalled` has
 * to run first, because the other steps reach the battle through the scene it keeps.
 */
#include "battle/scene/flow/FightControls.h"

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/scene/CampaignProgress.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/FightEnding.h"
#include "battle/scene/flow/FightPreferences.h"
#include "foundation/text/Lan.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Sprite.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {

using namespace fightPreference;

void FightControls::fightInstalled(FightSceneVL& scene) {
    scene_ = scene;
    onClickOnceUnlocked("btn_pause", &FightControls::pause, Within::Wave);
    onClickOnceUnlocked("btn_autoFight", &FightControls::toggleAuto, Within::Fight);
    onClickOnceUnlocked("btn_doubleSpeed", &FightControls::toggleSpeed, Within::Fight);
    onClick("btn_continue", &FightControls::resume);
    onClick("btn_giveUp", &FightControls::giveUp);

    const FightSceneModel& model = scene.model();
    show("btn_pause", model.ftype != FightType::Show);
    show("btn_doubleSpeed", model.ftype != FightType::Show);
    show("btn_autoFight", model.ftype != FightType::Show && model.ftype != FightType::Battle);
    showSpeed(kDoubleSpeed.isOn());
}

void FightControls::initAutoAndDoubleSpeed() {
    Battle& battle = scene_->battle();
    // A replay skips this block, so the player's stored choice neither changes its automatic
    // fighting nor is changed by it.
    if (battle.model.ftype != FightType::BattleRecord) {
        // A fight that has to be automatic leaves the switch on for the next one.
        if (isOnAuto()) kAutoUseSkill.set(true);
        // A one-line fight starts with automatic fighting off whatever is stored, and the stored
        // choice stays as it was for other fights.
        battle.setAuto(!battle.model.isOneLine && kAutoUseSkill.isOn());
    }
    setDoubleSpeed(kDoubleSpeed.isOn());
    // This has to come after the two steps above, since it overrides both: the fight turns
    // automatic and the time scale becomes the hidden one. The stored preferences are left alone.
    if (battle.model.fastAndHide) {
        battle.setAuto(true);
        Time::setScale(FramePacer::kHiddenTimeScale);
    }
}

void FightControls::autoChanged(bool isOn) {
    sprite("btn_autoFight").setSprite(isOn ? "anniu01" : "anniu02");
}

// The lock is tested at each click and not when the button is bound. With the limit at 1015,
// progress at dungeon 1014 gets the message and 1015 gets through. Where there is no progress to
// compare, the button is not locked.
void FightControls::onClickOnceUnlocked(std::string_view name, void (FightControls::*action)(), Within when) {
    onClick(name, [this, action, when] {
        const auto progress = CampaignProgress::of(scene_->model().dungeonId);
        if (progress && progress->dungeon < autoFightStartDungeonId)
            return MessageText::AddMessageText(lan("UI_fight_tutorial_cannot_use_befor_18"));
        if (isOpenTo(when)) (this->*action)();
    });
}

bool FightControls::isOpenTo(Within when) const {
    // Between waves the scene holds the fight paused itself; the switches still work, and the next wave starts with
    // them as they were left. Once the fight is over nothing changes any more.
    if (when == Within::Wave) return scene_->isFighting();
    const Battle::Phase phase = scene_->battle().phase();
    return phase != Battle::Phase::Created && phase != Battle::Phase::Over;
}

void FightControls::pause() {
    scene_->model().setPause(true);
    show("panel_pause");
}

void FightControls::resume() {
    scene_->model().setPause(false);
    hide("panel_pause");
}

void FightControls::giveUp() {
    object().require<FightEnding>().leaveWith(FightOutcome::GaveUp);
}

// The front fighter on the left answers for the whole side, so that side must not be empty when
// this is called.
bool FightControls::isOnAuto() const {
    return scene_->battle().leftRoles().front()->frm->autoUseSkill();
}

// The button's picture is not touched here; it changes in `autoChanged`.
void FightControls::toggleAuto() {
    Battle& battle = scene_->battle();
    if (battle.model.ftype == FightType::BattleRecord || battle.model.isOneLine) return;
    const bool isOn = !isOnAuto();
    kAutoUseSkill.set(isOn);
    battle.setAuto(isOn);
}

void FightControls::toggleSpeed() {
    // The direction comes from the time scale in force, not from the preference: at normal speed
    // or slower a click turns double speed on, and above it a click goes back to normal.
    const bool isOn = Time::scale() <= FightSceneVL::kNormalSpeed;
    kDoubleSpeed.set(isOn);
    setDoubleSpeed(isOn);
}

void FightControls::setDoubleSpeed(bool isOn) {
    Time::setScale(isOn ? FightSceneVL::kDoubleSpeed : FightSceneVL::kNormalSpeed);
    showSpeed(isOn);
    if (record_) record_->logDoubleSpeed(isOn);
}

void FightControls::showSpeed(bool isDouble) {
    sprite("btn_doubleSpeed").setSprite(isDouble ? "kuaisubofang_1" : "kuaisubofang");
}

}  // namespace velmora
