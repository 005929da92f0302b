/*
 * Opens the result screens and takes the player from a fight back to the screen it belongs to.
 * Each Show method that opens a screen closes its own former one first, so the controller holds at
 * most one of each kind. FightOverGotoNext chooses the destination by fight type, and the free
 * functions send fights that could not begin and refused reports through that same exit.
 */
#include "campaign/result/FightResultController.h"

#include "battle/scene/FightController.h"
#include "battle/scene/hud/FightResultVL.h"
#include "campaign/DungeonMainController.h"
#include "campaign/expedition/ExpeditionController.h"
#include "campaign/result/FightResultDungeon.h"
#include "campaign/tower/SkyTowerController.h"
#include "guild/TeamGroupController.h"
#include "mainpage/MainPageController.h"
#include "net/Post.h"
#include "platform/base/Log.h"
#include "platform/widgets/tween/Tweens.h"
#include "pvp/arena/BattleAreaControl.h"
#include "pvp/mine/MineController.h"
#include "pvp/mine/MineData.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr Vec3 kSlideInFrom{570, 0, 0};
constexpr float kSlideSeconds = 0.5f;

}  // namespace

FightResultController& FightResultController::instance() {
    static FightResultController controller;
    return controller;
}

void FightResultController::ShowFightResultDungeon(int win, bool isUseFriend) {
    HideFightResultDungeon();
    _dg_view = openScreen<FightResultDungeon>("FightResult/FightResultDungeon");
    _dg_view->Init(win, isUseFriend);
}

void FightResultController::HideFightResultDungeon() {
    closeScreen(_dg_view);
}

void FightResultController::ShowFightResultBattleVL(int win, const FightResultVL::Standing& standing) {
    // A lost arena fight gets the dungeon's defeat screen, and the standing is not shown.
    if (win == 0) return ShowFightResultDungeon(0, false);
    HideFightResultVL();
    _vl = openScreen<FightResultVL>(FightResultVL::kTemplate);
    // Placed 570 units to the side before the tween starts, so that the screen slides in to the
    // origin.
    _vl->object().setLocalPosition(kSlideInFrom);
    TweenPosition::begin(_vl->object(), kSlideSeconds, {});
    _vl->Init(standing, [this] { FightOverGotoNext(); });
}

void FightResultController::HideFightResultVL() {
    closeScreen(_vl);
}

void FightResultController::FightOverGotoNext() {
    HideFightResultVL();
    FightController::instance().hideFight();

    // The type is read after hideFight, so hideFight must leave currFightType as it is.
    switch (const FightType type = FightController::instance().currFightType) {
        case FightType::Main:
        case FightType::Hard:
        case FightType::Hero:
        case FightType::Random: return DungeonMainController::instance().ShowDungeonMainVL(type);
        case FightType::Activity: return DungeonMainController::instance().reopenActivity();
        case FightType::Battle: return BattleAreaControl::instance().ShowBattle();
        case FightType::SkyTower: return SkyTowerController::instance().ShowTowerView();
        case FightType::Expedition: return ExpeditionController::instance().ShowView();
        case FightType::ChallengeHall: return TeamGroupController::instance().ShowView(TeamGroupController::kHomePage);
        case FightType::MineRob:
        case FightType::MineHold:
        case FightType::MineDefend:
            // The mine panel opens first, and then the info of the current pit is asked for by its
            // id.
            MineController::instance().showMinePanel(true);
            return MineData::instance().GetPitInfoById(MineData::instance().Cur_Pit_Config().id);
        // A fight type without a case of its own leads to the main page, so the player is not left
        // without a screen.
        default: return MainPageController::instance().showMainPage(true);
    }
}

void beginFight(const Callback& begin) {
    // A false from guarded means that begin did not complete, and the player is led out by the
    // fight type set at that moment.
    if (!log::guarded(begin)) FightResultController::instance().FightOverGotoNext();
}

PostOptions fightReportOptions() {
    // Decided when the options are built and not when the reply comes, so they should be made for
    // each report anew.
    if (!FightController::instance().isFighting()) return {};
    // The refusal is silent because leaveFightAfterRefusal shows a box of its own, and the player
    // would otherwise see two.
    return {.refusal = Refusal::Silent, .onRefused = leaveFightAfterRefusal};
}

void leaveFightAfterRefusal(const Response& reply) {
    // The close button is hidden so that the box is left through the button whose callback ends
    // the fight.
    MessageBox::showMessage(reply.message, MessageBox::kClose, [] {
        FightResultController::instance().FightOverGotoNext();
    }).hideCloseButton();
}

}  // namespace velmora
