/*
 * Runs the expedition's screens and turns the record into a fight. The map opens only after the
 * main page is left and the record is loaded. For a fight, both teams are built from the line-up,
 * the selected level and the wounds in the record; the outcome then goes to `ExpeditionModel`,
 * whose callback brings up the result. Boxes take the same request to the server but skip the
 * fight.
 */
#include "campaign/expedition/ExpeditionController.h"

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/scene/FightController.h"
#include "campaign/OwnFighters.h"
#include "campaign/expedition/ExpeditionModel.h"
#include "campaign/expedition/ExpeditionSubView.h"
#include "campaign/expedition/ExpeditionView.h"
#include "campaign/result/FightResultController.h"
#include "campaign/tower/SkyTowerModel.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/util/SelfAnalyze.h"
#include "guild/TeamGroupModel.h"
#include "lineup/FightParterModel.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Numbers.h"
#include "player/UserModel.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kMapTemplate = "Expedition/ExpeditionPanel";
// Enemy indices start at 20, so the two sides stay apart as long as the player's team has no more
// than ten fighters.
constexpr int kFirstOwnIndex = 10;
constexpr float kUnhurt = 1;

std::shared_ptr<FightRoleModel> buildFighter(const Unit& unit) {
    if (isMainCharacter(*unit)) return mainCharacterFighter();
    auto fighter = std::make_shared<FightRoleModel>();
    fighter->initHero(unit);
    return fighter;
}

// Own wounds are looked up by `heroType`, and a hero without an entry starts unhurt. The fallen
// are left out altogether.
std::shared_ptr<TeamModel> buildPlayerTeam(const ExpeditionVO& record) {
    auto team = std::make_shared<TeamModel>();
    const CarriedHp wounds = record.GetDieHerosHp();
    for (const Unit& unit : FightParterModel::instance().selectHeros()) {
        // A line-up stored on another device may still list the dead, and a share of 0 would count as full health.
        if (hasFallen(wounds, unit->heroType)) continue;
        const auto fighter = buildFighter(unit);
        fighter->setNormalFirst(unit->normalFirst);
        fighter->initHp = wounds.valueOr(unit->heroType, kUnhurt);
        fighter->isLeft = true;
        // Counted from the fighters already added, so a fallen hero leaves no gap: of three picked
        // with the second dead, the others get 10 and 11.
        fighter->fightIndexId = std::uint8_t(kFirstOwnIndex + team->fightRoles.size());
        team->fightRoles.push_back(fighter);
    }
    TeamGroupModel::instance().lendBonusTo(*team);

    // `fightDungeon` passes this power on to `buildEnemyTeam`, which scales the enemy's by it.
    team->needScore = UserModel::instance().GetTop5Power();
    if (const JsonData mp = record.jsonTmpData()["mp"]; mp.isPresent()) team->initMp = mp.toInt();
    return team;
}

// Enemy wounds are looked up by `fightIndex`, since one monster id may stand in a level twice.
// Survivors keep the index they had in the full line-up, so it still fits the recorded wounds
// after others have died.
std::shared_ptr<TeamModel> buildEnemyTeam(const ExpeditionLevel& level, const CarriedHp& wounds, int playerPower) {
    auto team = std::make_shared<TeamModel>();
    for (const ExpeditionLevel::Monster& monster : level.monsters()) {
        if (hasFallen(wounds, monster.fightIndex)) continue;
        const auto& fighter = team->fightRoles.emplace_back(std::make_shared<FightRoleModel>());
        fighter->initMonster(tables().monsterDic.at(monster.id), monster.level);
        fighter->initHp = wounds.valueOr(monster.fightIndex, kUnhurt);
        fighter->isLeft = false;
        fighter->fightIndexId = std::uint8_t(monster.fightIndex);
    }
    // Rounded up: a level score of 0.8 against a power of 5001 gives 4000.8, and so 4001.
    team->needScore = ceilToInt(level.score() * playerPower);
    return team;
}

void endFight(FightOutcome result, const CarriedHp& enemyWounds) {
    // An outcome that is neither a win nor a loss is not reported, so the expedition's record
    // stays as it was before the fight.
    if (result != FightOutcome::Won && result != FightOutcome::Lost)
        return FightResultController::instance().FightOverGotoNext();

    // Runs as the request's callback, after the awards and the new record have been taken in.
    const auto showResult = [result] { FightResultController::instance().ShowFightResultDungeon(int(result), false); };
    ExpeditionModel::instance().FinishOneLevel(ownHpText(), 0, int(result), showResult, enemyHpText(enemyWounds),
                                               std::to_string(FightController::instance().getMyTeamMp()));
}

}  // namespace

ExpeditionController& ExpeditionController::instance() {
    static ExpeditionController controller;
    return controller;
}

void ExpeditionController::ShowView() {
    MainPageController::instance().leaveFor(
        [this] { ExpeditionModel::instance().GetUserExpedition([this] { openMap(); }); });
}

void ExpeditionController::openMap() {
    // Closes a map that is still open, so that its page tracking ends before the next one begins.
    HideView();
    _view = openScreen<ExpeditionView>(kMapTemplate);
    _view->Init();
    SelfAnalyze::TrackBeginPage(kMapTemplate);
}

void ExpeditionController::HideView() {
    if (closeScreen(_view)) SelfAnalyze::TrackEndPage(kMapTemplate);
}

void ExpeditionController::ShowSubView() {
    HideSubView();
    _sub = openScreen<ExpeditionSubView>("Expedition/ExpeditionSub");
    _sub->Init();
}

void ExpeditionController::HideSubView() {
    closeScreen(_sub);
}

void ExpeditionController::UpdateList() {
    if (isOpen(_view)) _view->InitList();
}

void ExpeditionController::openBox() {
    // By the time this callback runs, the model has left the awards with `SkyTowerModel` and
    // advanced the record, so the refreshed map shows the new state.
    ExpeditionModel::instance().openBox([this] {
        GetSomethingView::showAwards(SkyTowerModel::instance().GetMergeAwards());
        UpdateList();
    });
}

void ExpeditionController::fightDungeon() {
    const ExpeditionModel& expedition = ExpeditionModel::instance();
    const CarriedHp enemyWounds = expedition.record().GetEnemyHp();
    // The player's team has to be built first, because the enemy's power derives from its
    // `needScore`. The enemy's wounds are held by value, and the callback keeps its own copy for
    // `endFight`.
    const auto party = buildPlayerTeam(expedition.record());
    FightController& driver = FightController::instance();
    driver.showFight({
        .teamLeft = party,
        .teamRight = buildEnemyTeam(expedition.selectedLevel(), enemyWounds, party->needScore),
        .fightResultCallBack = [enemyWounds](FightOutcome result) { endFight(result, enemyWounds); },
        .background = FightController::dayOrNightBackground(),
        .ftype = driver.currFightType,
    });
}

}  // namespace velmora
