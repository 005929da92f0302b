/*
 * Runs the arena's screens from one shared controller that keeps a reference to each. Screens that
 * need server data are opened in the callback of their fetch, so the old ones stay up until the
 * data is there. The list of opponents depends on `_view`: it opens only while the arena is open
 * and is closed with it. `fightDungeon` builds both teams, hands them to `FightController`, and
 * passes a win or loss to the model before the result screen appears.
 */
#include "pvp/arena/BattleAreaControl.h"

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/setup/Teams.h"
#include "battle/scene/FightController.h"
#include "campaign/DungeonModel.h"
#include "campaign/OwnFighters.h"
#include "campaign/result/FightResultController.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/time/TimeFormatUtil.h"
#include "foundation/util/SelfAnalyze.h"
#include "guild/TeamGroupModel.h"
#include "lineup/FightParterModel.h"
#include "mainpage/MainPageController.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "player/records/RankVO.h"
#include "pvp/arena/BattleAreaAward.h"
#include "pvp/arena/BattleAreaModel.h"
#include "pvp/arena/BattleAreaRank.h"
#include "pvp/arena/BattleAreaRecords.h"
#include "pvp/arena/BattleAreaSelect.h"
#include "pvp/arena/BattleAreaShop.h"
#include "pvp/arena/BattleAreaView.h"
#include "pvp/arena/BattleSkyAreaController.h"
#include "screen/Screens.h"
#include "screen/SoundManager.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "BattleArea/BattleArea";
// Where `MoveSelectVisible` parks each screen, at a different distance along x; the origin brings
// it back.
constexpr Vec3 kViewAside{-7000, 0, 0}, kRecordsAside{-8000, 0, 0}, kSelectAside{-6000, 0, 0};
constexpr int kDawn = 7, kDusk = 18;

BattleAreaModel& model() {
    return BattleAreaModel::instance();
}

// Fighters join in the order of the line-up. The runes are set on the player's own records, not on
// copies, which is why the fight's callback ends with a release. The main character's go on
// `userRoles.at(0)`, not on the line-up's unit, and before `mainCharacterFighter` is called, which
// is given no unit to work from.
std::shared_ptr<TeamModel> playerTeam() {
    auto team = std::make_shared<TeamModel>();
    const RuneList& runes = RuneModel::instance().myRune;
    for (const Unit& unit : FightParterModel::instance().selectHeros()) {
        std::shared_ptr<FightRoleModel> fighter;
        if (isMainCharacter(*unit)) {
            UserModel::instance().userRoles.at(0)->myRune = runes;
            fighter = mainCharacterFighter();
        } else {
            unit->myRune = runes;
            fighter = std::make_shared<FightRoleModel>();
            fighter->initHero(unit);
        }
        fighter->isLeft = true;
        fighter->setNormalFirst(unit->normalFirst);
        team->fightRoles.push_back(fighter);
    }
    TeamGroupModel::instance().lendBonusTo(*team);
    team->needScore = UserModel::instance().GetTop5Power();
    return team;
}

// `needScore` comes from the power in the opponent's record, where the player's side uses his own
// top five.
std::shared_ptr<TeamModel> opponentTeam(const RankVO& vo) {
    auto team = defenceTeam(vo, false);
    // A player who never set a defence is defended by the main character, who then waits for nobody's skills.
    if (vo.defence.empty()) team->fightRoles.front()->_autoUseSkill = false;
    team->needScore = vo.userInfo["fightScore"].toInt();
    return team;
}

}  // namespace

std::string arenaBackground(int hour) {
    return hour < kDawn || hour >= kDusk ? "Textures/bg_009/tuceng02" : "Textures/bg_008/tuceng02";
}

BattleAreaControl& BattleAreaControl::instance() {
    static BattleAreaControl controller;
    return controller;
}

bool BattleAreaControl::isViewOpen() const {
    return isOpen(_view);
}

// The two fetches run one after the other, and the arena opens only in the second one's callback,
// when `rankTopGuys` can be handed to the view.
void BattleAreaControl::ShowBattle() {
    MainPageController::instance().leaveFor(
        [this] { model().GetChallengeList([this] { model().getFirstThreeMaster([this] { openView(); }); }); });
}

void BattleAreaControl::openView() {
    // Closes an arena that is still open, so that its page tracking ends before a new one begins.
    HideBattle();
    MainPageController::instance().hideMainPage();
    _view = openScreen<BattleAreaView>(kTemplate);
    // `fightDungeon` later passes this on as the kind of fight, so it must be set before a
    // challenge can start.
    FightController::instance().currFightType = FightType::Battle;
    _view->Init();
    _view->SetRoleTitle(model().rankTopGuys);
    SelfAnalyze::TrackBeginPage(kTemplate);
}

void BattleAreaControl::HideBattle() {
    // Stops here when there was no arena to close; otherwise the page's end would be tracked
    // without a beginning.
    if (!closeScreen(_view)) return;
    HideSelect();
    BattleSkyAreaController::instance().HidePanel();
    SelfAnalyze::TrackEndPage(kTemplate);
}

// Reuses a list that is already open. It is made active again because `HideSelectPanel` may have
// switched it off, and `Init` runs on each call.
void BattleAreaControl::ShowSelect() {
    if (!isOpen(_view)) return;
    if (!isOpen(_select)) _select = openScreen<BattleAreaSelect>("BattleArea/BattleAreaSelect");
    _select->object().setActive(true);
    _select->Init();
}

void BattleAreaControl::HideSelect() {
    if (closeScreen(_select)) Tooltips::HideTips();
}

void BattleAreaControl::ShowSelectPanel() {
    if (isOpen(_select)) _select->object().setActive(true);
}

// Only switches the list off, so `ShowSelectPanel` can bring it back as it was; after `HideSelect`
// it has to be opened anew.
void BattleAreaControl::HideSelectPanel() {
    if (isOpen(_select)) _select->object().setActive(false);
}

// The arena may have been closed while the fetch ran: the countdown is then left alone, and
// `ShowSelect` opens nothing.
void BattleAreaControl::RefreshChallengeList() {
    model().GetChallengeList([this] {
        if (isOpen(_view)) _view->restartRefreshCountdown();
        HideSelect();
        ShowSelect();
    });
}

void BattleAreaControl::ShowRank() {
    model().GetRankList([this] {
        HideSelect();
        HideRank();
        _rank = openScreen<BattleAreaRank>("BattleArea/BattleAreaRank");
        _rank->Init();
    });
}

void BattleAreaControl::HideRank() {
    closeScreen(_rank);
}

void BattleAreaControl::ShowAward() {
    HideAward();
    _award = openScreen<BattleAreaAward>("BattleArea/BattleAreaAward");
    // Has to come before `Init`, which picks captions and the first page by it.
    _award->PanelType = 0;
    _award->Init();
}

void BattleAreaControl::HideAward() {
    Tooltips::HideTips();
    closeScreen(_award);
}

void BattleAreaControl::ShowShop() {
    model().GetArenaShop([this] {
        HideSelect();
        HideShop();
        _shop = openScreen<BattleAreaShop>("BattleArea/BattleAreaShop");
        _shop->Init();
    });
}

void BattleAreaControl::HideShop() {
    Tooltips::HideTips();
    closeScreen(_shop);
}

void BattleAreaControl::ShowRecords() {
    model().getAreanFightRecords([this](const JsonData& data) {
        // Switched off and not closed, unlike for the rankings and the shop, so the same list can
        // return after the records.
        HideSelectPanel();
        showRecordScreen(data);
    });
}

void BattleAreaControl::ShowRecords(int dungeonId) {
    DungeonModel::instance().getDungeonFightRecord(dungeonId, [this](JsonData data) { showRecordScreen(data); });
}

void BattleAreaControl::showRecordScreen(const JsonData& data) {
    HideRecords();
    _records = openScreen<BattleAreaRecords>("BattleArea/BattleAreaRecords");
    _records->Init(data);
}

void BattleAreaControl::HideRecords() {
    Tooltips::HideTips();
    closeScreen(_records);
}

// The result tells whether the records or the list are open, wherever they now stand; the arena
// itself does not count.
bool BattleAreaControl::MoveSelectVisible(bool isVisible) {
    const auto place = [isVisible](auto& view, Vec3 aside) {
        if (isOpen(view)) view->object().setLocalPosition(isVisible ? Vec3{} : aside);
    };
    place(_view, kViewAside);
    place(_records, kRecordsAside);
    place(_select, kSelectAside);
    return isOpen(_records) || isOpen(_select);
}

void BattleAreaControl::ShowPanel() {
    SoundManager::Instance().playMusic("sound/BattleArea/BattleArea", 1);
    // Without an open arena this goes through the fetches of `ShowBattle` and leaves the halves as
    // the new screen has them.
    if (!isOpen(_view)) return ShowBattle();
    _view->show("AreaBattle");
    _view->hide("ServerBattle");
    ShowSelect();
}

void BattleAreaControl::HidePanel() {
    HideSelect();
    if (!isOpen(_view)) return;
    _view->hide("AreaBattle");
    _view->show("ServerBattle");
}

// Switches the whole arena screen on, both halves included, and not just the tournament's.
void BattleAreaControl::ShowSkyBattlePanel() {
    if (isOpen(_view)) _view->object().setActive(true);
}

void BattleAreaControl::HideSkyBattlePanel() {
    if (isOpen(_view)) _view->object().setActive(false);
}

void BattleAreaControl::BuyAndDoChallage() {
    if (isOpen(_view)) _view->OnBtnChallage();
}

void BattleAreaControl::OnBackSkyBattleDefend() {
    if (isOpen(_view)) _view->OnBackSkyBattleDefend();
}

// Does nothing without an opponent or when he has no characters, since the first one gives the uid
// and portrait used below.
void BattleAreaControl::fightDungeon(std::shared_ptr<RankVO> vo) {
    if (!vo || vo->GetUserRoles().empty()) return;
    const int opponent = vo->GetUserRoles().front()->uid;
    const int typeAtt =
        UserRoleVO::GetHead(UserModel::instance().profile().headIcon, UserModel::instance().userRoles.at(0)->sex);
    const int typeDef = UserRoleVO::GetHead(vo->userInfo["headIcon"].toText(), vo->GetUserRoles().front()->sex);
    const int hour = TimeFormatUtil::StampToDateTime(TimeFormatUtil::serverTime()).hour();

    FightController& driver = FightController::instance();
    driver.showFight({
        .teamLeft = playerTeam(),
        .teamRight = opponentTeam(*vo),
        .fightResultCallBack =
            [=](FightOutcome result) {
                // Comes before the outcome is looked at, so the runes that `playerTeam` handed out
                // are released however the fight ended.
                releaseFightRunes();
                // An outcome that is neither a win nor a loss is not sent to the server; the
                // player just moves on.
                if (result != FightOutcome::Lost && result != FightOutcome::Won)
                    return FightResultController::instance().FightOverGotoNext();
                const int win = int(result);
                // The rank and score gain are read inside this callback, after the commit, and not
                // when the fight ends, when the model would still hold the earlier values.
                model().CommitResult(opponent, win, typeAtt, typeDef, vo->rank, [win] {
                    FightResultController::instance().ShowFightResultBattleVL(
                        win, {.myrank = model().myrank, .increaseScore = model().increaseScore});
                });
            },
        .background = arenaBackground(hour),
        .ftype = driver.currFightType,
    });
}

}  // namespace velmora
