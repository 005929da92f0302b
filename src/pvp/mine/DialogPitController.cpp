/*
 * Takes one pit from the player's pick to the settled result. A state reply is sorted into free,
 * held by another or own, the dialog opens on it, and the line-up later sends its hold, rob or
 * formation request through here. A fight builds both teams, runs unseen behind the result dialog,
 * and posts its outcome and log before the result is shown. The chosen pit lives in MineData and
 * the fight type in FightController, so both must be set before a request or a fight starts. The
 * kind and the holder's record from the last state reply decide who is fought.
 */
#include "pvp/mine/DialogPitController.h"

#include <algorithm>

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/scene/FightController.h"
#include "campaign/DungeonModel.h"
#include "campaign/MonsterSlots.h"
#include "campaign/OwnFighters.h"
#include "campaign/result/FightResultController.h"
#include "campaign/tower/SkyTowerModel.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/util/SelfAnalyze.h"
#include "guild/TeamGroupModel.h"
#include "lineup/FightParterModel.h"
#include "net/Post.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "pvp/mine/DialogMineFightResult.h"
#include "pvp/mine/DialogPitInfo.h"
#include "pvp/mine/MineController.h"
#include "pvp/mine/MineData.h"
#include "pvp/mine/UIMinePanel.h"
#include "screen/Screens.h"
#include "screen/SoundManager.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "Mine/DialogPitInfo";
constexpr int kFallbackGroup = 1124;
constexpr std::size_t kMostGuards = 5;
constexpr int kSquarePortrait = 2;
/// Always the player's own choice of leader and revenge; the server does not read them.
constexpr int kLeader = 2, kRevenge = 1;
constexpr int kHold = 1, kRob = 2;
/// Items that no monster is seen to drop, unless they are of another type.
constexpr std::array kUnseenItems{3, 4, 62};

int playerUid() {
    return UserModel::instance().profile().uid;
}

const pit_config& currentPit() {
    return MineData::instance().Cur_Pit_Config();
}

int attackType() {
    // Any type but MineHold counts as a robbery, so currFightType has to keep the value that the
    // dialog's button set until the result has been posted.
    return FightController::instance().currFightType == FightType::MineHold ? kHold : kRob;
}

/// A lost login is told like any refusal, in a box with its own word.
PostOptions toldInBox(std::string_view lostLoginWord, Callback then = {}) {
    // The handler keeps a view of the word, not a copy, and runs after this function has returned,
    // so callers must pass text that lives that long, such as the literals used here.
    return {.refusal = Refusal::Silent, .neverReloads = true, .onFailed = [lostLoginWord, then](const Response& reply) {
                MessageBox& box = MessageBox::showMessage(
                    reply.message, reply.isLoginLost() ? lostLoginWord : MessageBox::kClose, then);
                // With a follow-up the close button goes, which leaves the worded button as the
                // way on; an empty `then` keeps both.
                if (then) box.hideCloseButton();
            }};
}

// The way out when there is no result to show: after an undecided fight against a holder, and
// after a report that the server refused.
void leaveResult() {
    DialogMineFightResultController::instance().HideFightResultDungeon();
    DialogMineFightResultController::instance().FightOverGotoNext();
}

}  // namespace

DialogPitController& DialogPitController::instance() {
    static DialogPitController controller;
    return controller;
}

DialogPitInfo* DialogPitController::openDialog() const {
    return isOpen(_ui_dialog) ? _ui_dialog.get() : nullptr;
}

void DialogPitController::ShowDialogByPitConfig(std::shared_ptr<pit_config> p_Config) {
    // A missing pit or a type outside the fightable range is passed over without a word to the
    // player.
    if (!p_Config || p_Config->type < mine::kFirstPit || p_Config->type > mine::kLastFightablePit) return;
    // Read before the move below, which leaves p_Config empty.
    const int id = p_Config->id;
    // Stored before the request, because DiffPitType looks up the record by currentPit() when the
    // state arrives.
    MineData::instance().setCur_Pit_Config(std::move(p_Config));
    MineData::instance().GetPitInfoById(id);
}

// A free pit changes the kind but leaves the previous holder's record in playerpitinfo, so code
// that wants the holder has to look at dialogPitType first.
void DialogPitController::DiffPitType(const JsonData& jsonData) {
    if (jsonData.IsObject()) {
        playerpitinfo = player_pit_info::from(jsonData);
        dialogPitType = playerpitinfo->uid == playerUid() ? kOwn : kHeldByOther;
    } else {
        dialogPitType = kFree;
    }
    // A record that lacks the chosen pit would open a dialog with no guards. For a pit of another
    // player the reply itself is checked, for the player's own the pits in MineData, because those
    // are the two places the dialog reads from.
    if (dialogPitType == kHeldByOther && !holderPit()) return refetchState();
    if (dialogPitType == kOwn) {
        const auto& own = MineData::instance().heldPitInfo();
        if (!own || !own->GetPitInfoById(currentPit().id)) return refetchState();
    }
    ShowPanel();
}

void DialogPitController::refetchState() {
    HidePanel();
    // The panel is looked up again inside the callback, since it may have gone by the time the
    // player's pits arrive.
    MineData::instance().GetMyPitInfo(bind(MineController::instance().ui_mine(), [] {
        if (UIMinePanel* panel = MineController::instance().ui_mine()) {
            panel->MyMineSlotRefresh();
            panel->InitMyPitInMap();
        }
    }));
    // Stands outside the callback, so the rows refresh without depending on the reply about the
    // player's own pits.
    if (UIMinePanel* panel = MineController::instance().ui_mine()) panel->RefreshCurRows();
}

std::shared_ptr<pit_info> DialogPitController::holderPit() const {
    return playerpitinfo ? playerpitinfo->GetPitInfoById(currentPit().id) : nullptr;
}

void DialogPitController::ShowPanel() {
    SoundManager::Instance().playMusic("sound/Mine/DialogPitInfo", 1);
    // An open dialog is used again rather than opened twice, so Init can run several times on the
    // same object and has to clear what it built before. It reads the kind and the record from
    // this controller, which must therefore be settled by now.
    if (!openDialog()) _ui_dialog = openScreen<DialogPitInfo>(kTemplate);
    _ui_dialog->object().setActive(true);
    _ui_dialog->Init();
    SelfAnalyze::TrackBeginPage(kTemplate);
}

void DialogPitController::HidePanel() {
    if (DialogPitInfo* dialog = openDialog()) dialog->close();
    // Reset even when nothing was open, so a second call does no harm.
    _ui_dialog = {};
}

// The line-up's requests.

void DialogPitController::SetMiningFormation(Callback a) {
    FightParterModel& lineUp = FightParterModel::instance();
    const WebForm fields{{"kuangid", currentPit().id},
                         {"leader", kLeader},
                         {"heroids", lineUp.Mine_HeroIds()},
                         {"defence", lineUp.Mine_HeroIds_Skills()}};
    post(ActionConfig::USERMINE_SETMINEFORMATION, fields, toldInBox("确认"), [a](const Response& reply) {
        // The pits are refreshed before `a` runs, so it already finds the new state; a refusal
        // shows its box and reaches neither.
        MineData::instance().RefreshMyPitInfo(reply.data, false);
        a();
    });
}

void DialogPitController::AttackMine(Callback c) {
    FightParterModel& lineUp = FightParterModel::instance();
    // A free pit sends 0. The kind is tested first because playerpitinfo may still be the record
    // of a holder looked at earlier.
    const int holder = dialogPitType == kFree || !playerpitinfo ? 0 : playerpitinfo->uid;
    const WebForm fields{{"kuangid", currentPit().id},
                         {"type", attackType()},
                         {"leader", kLeader},
                         {"heroids", lineUp.Mine_HeroIds()},
                         {"duid", holder},
                         {"revenge", kRevenge},
                         {"defence", lineUp.Mine_HeroIds_Skills()}};
    post(ActionConfig::USERMINE_FIGHTMINE, fields, toldInBox("OK"), [this, c](const Response& /*reply*/) {
        // `c` comes before the fight, so the caller has finished its part when the result dialog
        // opens over the screen.
        c();
        DoFightMine();
    });
}

void DialogPitController::DoFightMine() {
    if (dialogPitType == kHeldByOther || dialogPitType == kFree) {
        // A record without the pit has nobody to fight: the map comes back, and asks for the state afresh.
        if (dialogPitType == kHeldByOther && !holderPit()) return MineController::instance().showMinePanel(true);
        // A team that cannot be built, of a hero or monster that the tables lack, brings the map back rather than a
        // result dialog that waits for a fight with no way out.
        beginFight([this] {
            try {
                dialogPitType == kHeldByOther ? DoFighting(*playerpitinfo) : fightMonster({});
            } catch (...) {
                DialogMineFightResultController::instance().HideFightResultDungeon();
                // Thrown on once the dialog is gone, so that the error is still reported further
                // up.
                throw;
            }
        });
    } else {
        // The player's own pit has nobody to fight; the line-up has gone, so the map comes back with the pit.
        MineController::instance().showMinePanel(true);
        MineData::instance().GetPitInfoById(currentPit().id);
    }
}

// The teams.

std::shared_ptr<TeamModel> DialogPitController::attackingTeam(bool withRunes) {
    const UserModel& store = UserModel::instance();
    auto team = std::make_shared<TeamModel>();
    // Fighters join the team in the order of the line-up. With runes, their scores are summed:
    // units of 1200 and 800 add 2000 to needScore. Without runes, as against monsters, no score is
    // added and the heroes get _autoUseSkill instead.
    for (const Unit& unit : FightParterModel::instance().selectHeros()) {
        std::shared_ptr<FightRoleModel> fighter;
        if (isMainCharacter(*unit)) {
            if (withRunes) store.mainRole().myRune = RuneModel::instance().myRune;
            fighter = mainCharacterFighter();
            if (withRunes) team->needScore += store.mainRole().score;
        } else {
            // Set before initHero, which builds the fighter from this unit; afterwards would be
            // too late for anything it works out from the runes.
            if (withRunes) unit->myRune = RuneModel::instance().myRune;
            fighter = std::make_shared<FightRoleModel>();
            fighter->initHero(unit);
            if (withRunes)
                team->needScore += unit->score;
            else
                fighter->_autoUseSkill = true;
        }
        fighter->isLeft = true;
        fighter->setNormalFirst(unit->normalFirst);
        team->fightRoles.push_back(std::move(fighter));
    }
    // Comes after the loop, when the team is complete.
    TeamGroupModel::instance().lendBonusTo(*team);
    return team;
}

std::shared_ptr<TeamModel> DialogPitController::defendingTeam(const player_pit_info& holder) const {
    auto team = std::make_shared<TeamModel>();
    const auto pit = holder.GetPitInfoById(currentPit().id);
    // A record without the pit gives an empty team, not null.
    if (!pit) return team;
    // The two lists run in parallel. With heros "301,0,305" and defence "1,2,0", hero 301 gets
    // choice 1, the main role gets 2 if no guard has type 0, and hero 305 gets 0. A shorter or
    // empty defence leaves the remaining fighters without a choice.
    const std::vector<std::string> ids = text::split(pit->heros, ',');
    const std::vector<std::string> choices =
        pit->defence.empty() ? std::vector<std::string>() : text::split(pit->defence, ',');
    const auto guards = holder.GetAllHerosList();
    for (std::size_t place = 0; place < ids.size() && place < kMostGuards; ++place) {
        const int type = tryParseInt(ids[place]).value_or(0);
        auto fighter = std::make_shared<FightRoleModel>();
        // An id that matches none of the holder's heroes stands for the holder's main role. That
        // includes text that is no number, which is read as 0.
        const auto hero = std::ranges::find(guards, type, &UserHeroVO::heroType);
        if (hero != guards.end()) {
            fighter->_autoUseSkill = true;
            (*hero)->myRune = holder.GetAllRunes();
            fighter->initHero(*hero);
            team->needScore += (*hero)->score;
        } else {
            // Drops this place alone. Choices are looked up by `place` and not by the size of the
            // team, so the guards that follow still get their own.
            if (holder.GetUserRoles().empty()) continue;
            const auto& role = holder.GetUserRoles().front();
            role->myRune = holder.GetAllRunes();
            fighter->headIcon = UserRoleVO::GetHeadIconStr(holder.headIcon(), role->sex, kSquarePortrait);
            fighter->initRole(role, holder.GetUserEquips(), false);
            team->needScore += role->score;
        }
        fighter->isLeft = false;
        if (place < choices.size())
            fighter->__outSetNormalFirst = static_cast<std::uint8_t>(tryParseInt(choices[place]).value_or(0));
        team->fightRoles.push_back(std::move(fighter));
    }
    team->uid = holder.uid;
    return team;
}

std::shared_ptr<TeamModel> DialogPitController::monsterTeam(int monsterGroup) {
    // An unknown group is replaced by the fallback group. An unknown monster is not: its lookup
    // throws, and DoFightMine then closes the result dialog.
    const auto group = tables().monsterGroupDic.contains(monsterGroup) ? tables().monsterGroupDic.at(monsterGroup)
                                                                       : tables().monsterGroupDic.at(kFallbackGroup);
    auto team = std::make_shared<TeamModel>();
    // Each level stands at the place of its monster, so an empty place also passes its level by.
    for (const MonsterSlot& slot : monsterSlots(group->monsterId, group->levels)) {
        auto fighter = std::make_shared<FightRoleModel>();
        fighter->initMonster(tables().monsterDic.at(slot.id), slot.level);
        fighter->isLeft = false;
        team->fightRoles.push_back(std::move(fighter));
    }
    return team;
}

// Counts entries, not amounts. Of id 3 with type 0, id 3 with type 1 and id 10 with type 0, the
// first is left out and the result is 2. A missing or empty list gives 0.
int DialogPitController::dropCount() {
    const JsonData awards = DungeonModel::instance().dungeonFightData["commonAward"];
    if (!awards.IsArray() || awards.Count() == 0) return 0;
    return int(std::ranges::count_if(awards.elements(), [](const JsonData& award) {
        return std::ranges::count(kUnseenItems, award["id"].toInt()) == 0 || award["type"].toInt() != 0;
    }));
}

void DialogPitController::DoFighting(const player_pit_info& p_pit_info) {
    // The first `true` puts the player's runes on the attackers; the second tells endFight that
    // runes are in play and have to be released.
    launch(attackingTeam(true), defendingTeam(p_pit_info), true);
}

// Differs from launch() in that the plan carries a drop count and the callback hears the outcome
// before it is reported. The attackers go without runes, so endFight has none to release.
void DialogPitController::fightMonster(CallbackOf<int> fightCallBack) {
    FightController& driver = FightController::instance();
    FightPlan plan{
        .teamLeft = attackingTeam(false),
        .teamRight = monsterTeam(currentPit().monster),
        .fightResultCallBack =
            [this, fightCallBack](FightOutcome result) {
                fightCallBack(int(result));
                endFight(int(result), false);
            },
        .background = FightController::dayOrNightBackground(),
        .dropItems = dropCount(),
        .ftype = driver.currFightType,
        .isrecording = true,
        .fastAndHide = true,
    };
    // The result dialog opens once the teams are built.
    DialogMineFightResultController::instance().ShowFightResultDungeon();
    driver.showFight(std::move(plan));
}

// The teams come ready built, as DoFighting's arguments are evaluated before this body runs; a
// failure there happens before the dialog opens.
void DialogPitController::launch(std::shared_ptr<TeamModel> attackers, std::shared_ptr<TeamModel> defenders,
                                 bool againstHolder) {
    FightController& driver = FightController::instance();
    // The result dialog opens once the teams are built.
    DialogMineFightResultController::instance().ShowFightResultDungeon();
    // The recording is what FightResCommit later takes as the log for the report and the replay.
    driver.showFight({
        .teamLeft = std::move(attackers),
        .teamRight = std::move(defenders),
        .fightResultCallBack = [this, againstHolder](FightOutcome result) { endFight(int(result), againstHolder); },
        .background = FightController::dayOrNightBackground(),
        .ftype = driver.currFightType,
        .isrecording = true,
        .fastAndHide = true,
    });
}

void DialogPitController::endFight(int result, bool againstHolder) {
    FightController::instance().liftVeil();
    // Done before the outcome is looked at, so that an undecided fight releases the runes too.
    if (againstHolder) releaseFightRunes();
    const bool isDecided = result == int(FightOutcome::Lost) || result == int(FightOutcome::Won);
    if (!isDecided) {
        // Nothing to report: the result dialog would wait for ever, so it goes too.
        if (againstHolder) return leaveResult();
        DialogMineFightResultController::instance().HideFightResultDungeon();
        return FightResultController::instance().FightOverGotoNext();
    }
    // The dialog has been open since the fight began and learns the result when the report is
    // answered, so the value is copied into the callback.
    FightResCommit(result, [result] { DialogMineFightResultController::instance().ShowFightResultDungeon(result); });
}

void DialogPitController::FightResCommit(int fightres, Callback c) {
    // Kept in the member for OnFightReview. A free pit's log is kept as well, although the report
    // then carries an empty text in its place.
    fightlog = FightController::instance().takeFightLog();
    FightParterModel& lineUp = FightParterModel::instance();
    const WebForm fields{{"kuangid", currentPit().id},
                         {"type", attackType()},
                         {"leader", kLeader},
                         {"heroids", lineUp.Mine_HeroIds()},
                         {"revenge", kRevenge},
                         {"result", fightres},
                         {"defence", lineUp.Mine_HeroIds_Skills()},
                         {"fightlog", dialogPitType == kFree ? std::string() : fightlog}};
    // A refused report shows its box, and leaveResult then brings the map back instead of a
    // result.
    post(ActionConfig::USERMINE_FIGHTMINELOGUPLOAD, fields, toldInBox("OK", leaveResult), [c](const Response& reply) {
        // The pits first: a reply whose pits do not read changes nothing, and the result shows all the same, with its
        // way out.
        try {
            MineData::instance().RefreshMyPitInfo(reply.data, true);
        } catch (...) {
            c();
            throw;
        }
        // Awards are stored and credited before `c`, so the result it shows finds them in place.
        // When the pits fail to read, this part is skipped.
        SkyTowerModel& awards = SkyTowerModel::instance();
        awards.delAwards = reply.data["del"];
        awards.runeAwards = reply.data["awards"];
        UserModel::instance().doWithAward(reply.data, "");
        c();
    });
}

void DialogPitController::ShowAward(const JsonData& jsdata) {
    // Started afresh so that goods of an earlier collect do not mix in. Counts of 5, 0 and 2 leave
    // two entries; if none is above zero, no pop-up opens.
    itemDropVOs = JsonData::array();
    for (const JsonData& entry : jsdata["del"].elements())
        if (entry["count"].toInt() > 0) itemDropVOs.Add(entry);
    if (itemDropVOs.Count() > 0) GetSomethingView::showAwardEntries(itemDropVOs);
}

void DialogPitController::OnFightReview(Callback /*unused*/) {
    if (fightlog.empty()) return;
    // The result dialog closes only if the replay has started, so a record that will not play
    // leaves the player where he was. When the replay ends, the map returns and the pit is asked
    // for again.
    const bool isPlaying = FightController::instance().showReplay(fightlog, [](FightOutcome /*result*/) {
        FightController::instance().hideFight();
        MineController::instance().showMinePanel(true);
        MineData::instance().GetPitInfoById(currentPit().id);
    });
    if (isPlaying) DialogMineFightResultController::instance().HideFightResultDungeon();
}

}  // namespace velmora
