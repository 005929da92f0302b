/*
 * Delivers the outcome of a fight to its callback, or returns through the controller when there is
 * none. A fight decided in battle arrives through `fightOver`, while giving up and ending a replay
 * go straight to `leaveWith`; both paths share the flag that lets one result through.
 */
#include "battle/scene/flow/FightEnding.h"

#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/FightPreferences.h"
#include "foundation/text/Lan.h"
#include "platform/host/Device.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {

FightResultCallBack withNumericResult(CallbackOf<int> callBack) {
    if (!callBack) return {};
    // An empty callback has to stay empty, because `leaveWith` and `fightOver` test it to choose
    // their way out. A wrapper around nothing would count as present.
    return [callBack](FightOutcome result) { callBack(static_cast<int>(result)); };
}

void FightEnding::init(FightResultCallBack callBack, FightRecord* record) {
    resultCallBack_ = std::move(callBack);
    record_ = record;
}

void FightEnding::leaveWith(FightOutcome result) {
    // The first result wins: after giving up, a later `Won` returns here without effect.
    if (std::exchange(isDelivered_, true)) return;
    // The member is emptied before the call, so the callback runs from a local copy.
    if (const auto callBack = std::exchange(resultCallBack_, {}))
        callBack(result);
    else
        FightController::instance().back();
}

void FightEnding::announce(bool hasWon, Callback onExit) {
    MessageBox::showMessage(lan(hasWon ? "UI_fight_scene_win" : "UI_fight_scene_lose"), "退出", std::move(onExit))
        .hideCloseButton();
}

void FightEnding::fightOver(bool leftWon) {
    // It is the record that ends a replay.
    if (object().require<FightSceneVL>().model().ftype == FightType::BattleRecord) return;

    FightController& controller = FightController::instance();
    controller.liftVeil();
    if (!resultCallBack_) return announce(leftWon, bind(&controller, &FightController::back));

    const FightOutcome result = leftWon ? FightOutcome::Won : FightOutcome::Lost;
    if (record_) record_->logFightFinish(result);
    if (fightPreference::kShakeAtFinish.isOn()) Device::instance().vibrate();
    leaveWith(result);
}

}  // namespace velmora
