/*
 * Puts the tournament's screen inside the arena's and closes it again, passes refreshes on to it
 * while it is open, and runs the replays of its fights. A replay fetches the stored record through
 * BattleSkyAreaModel, hands it to FightController, and brings the tournament and its guess dialog
 * back when the fight ends.
 */
#include "pvp/arena/BattleSkyAreaController.h"

#include "battle/scene/FightController.h"
#include "platform/base/Encodings.h"
#include "pvp/arena/BattleAreaControl.h"
#include "pvp/arena/BattleAreaView.h"
#include "pvp/arena/BattleSkyAreaModel.h"
#include "pvp/arena/BattleSkyAreaView.h"
#include "pvp/arena/DialogSkyAreaGuessInfo.h"
#include "screen/Screens.h"
#include "screen/SoundManager.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "BattleArea/BattleSkyArea";
/// The tournament's own ground, layer by layer, whatever ground the record was fought on.
constexpr const char* kReplayBackground =
    "Textures/bg_023/tuceng02,Textures/bg_023/tuceng03,Textures/bg_023/tuceng04,Textures/bg_023/tuceng05";

}  // namespace

BattleSkyAreaController& BattleSkyAreaController::instance() {
    static BattleSkyAreaController controller;
    return controller;
}

void BattleSkyAreaController::ShowPanel() {
    SoundManager::Instance().playMusic("sound/BattleArea/BattleSkyArea", 1);
    BattleAreaControl& arena = BattleAreaControl::instance();
    // The screen needs the arena's view as its parent, so without one only the music changes.
    if (!isOpen(arena._view)) return;
    if (!isOpen(view)) {
        view = openScreen<BattleSkyAreaView>(kTemplate);
        // It lives inside the arena's screen, and goes with it.
        view->object().setParent(&arena._view->object("ServerBattle"));
        view->object().setActive(true);
    }
    // Runs for an already open screen too, so showing it twice starts it afresh without making a
    // second one.
    view->Init();
}

void BattleSkyAreaController::HidePanel() {
    closeScreen(view);
}

void BattleSkyAreaController::RefreshPanel() {
    // The model calls this on a change of phase whether or not the screen is open, hence the
    // check.
    if (isOpen(view)) view->UpdatePanel();
}

void BattleSkyAreaController::refreshGuessPanel() {
    if (isOpen(view)) view->InitGuessPanel();
}

void BattleSkyAreaController::OnFightReview(const std::string& log_name) {
    BattleAreaControl::instance().HidePanel();
    BattleSkyAreaModel::instance().GetSkyBattleLog(
        BattleSkyAreaModel::logNameOf(log_name), [](const std::string& bytes) {
            // Runs when the replay ends and undoes the two hides below; a screen hidden there must
            // be shown again here.
            const FightResultCallBack back = [](FightOutcome) {
                FightController::instance().hideFight();
                BattleAreaControl::instance().ShowSkyBattlePanel();
                DialogSkyAreaGuessInfoController::Instance().Show();
            };
            // A record that cannot be read is told in a box, and nothing is hidden.
            if (!FightController::instance().showReplay(toBase64(bytes), back, kReplayBackground)) return;
            BattleAreaControl::instance().HideSkyBattlePanel();
            DialogSkyAreaGuessInfoController::Instance().Hide();
        });
}

}  // namespace velmora
