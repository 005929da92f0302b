/*
 * Carries the player out of the line-up screen, into a fight, to a saved defence or back to the
 * screen before. OnFight splits the modes: campaign fights start with the borrowed friend, arena
 * defences are sent off, and the rest are checked for units able to fight before launch picks the
 * mode's own start. Several starts receive the closing of the screen as a callback, so the line-up
 * stays open until they run it. The shared fight type steers all of this, and saving the sky
 * defence changes it for a while and then puts it back.
 */
#include <algorithm>

#include "battle/scene/FightController.h"
#include "battle/scene/flow/FightPreferences.h"
#include "campaign/DungeonMainController.h"
#include "campaign/DungeonModel.h"
#include "campaign/result/FightResultController.h"
#include "foundation/config/rows/CampaignRows.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "guild/TeamGroupController.h"
#include "heroes/AvatarPanelController.h"
#include "heroes/RoleMercenaryController.h"
#include "lineup/FightKinds.h"
#include "lineup/FightParterController.h"
#include "lineup/FightParterView.h"
#include "lineup/RuneAdvice.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "pvp/arena/BattleAreaControl.h"
#include "pvp/arena/BattleAreaModel.h"
#include "pvp/arena/BattleSkyAreaModel.h"
#include "pvp/mine/DialogPitController.h"
#include "pvp/mine/MineController.h"
#include "pvp/mine/MineData.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "social/friends/FriendsModel.h"

namespace velmora {
namespace {

constexpr int kChallengeHallPage = 2;

void closeLineUp() {
    FightParterController::instance().HideView();
}

void closeLineUpAndArena() {
    closeLineUp();
    BattleAreaControl::instance().HideSelect();
    BattleAreaControl::instance().HideBattle();
}

void showCurrentPit() {
    MineController::instance().showMinePanel(true);
    MineData::instance().GetPitInfoById(MineData::instance().Cur_Pit_Config().id);
}

/// Goes back to the screen that opened the line-up, or gives it its fight type back if it is still there.
void returnFrom(FightType type) {
    // A reference, so the assignments below change the fight type that the rest of the game reads.
    FightType& current = FightController::instance().currFightType;
    BattleAreaControl& arena = BattleAreaControl::instance();
    if (isCampaignFight(type) || type == FightType::Random) {
        DungeonModel::instance().isSubDungeon = false;
        DungeonMainController::instance().ShowDungeonMainVL(type);
    } else if (type == FightType::Activity) {
        DungeonMainController::instance().reopenActivity();
    } else if (type == FightType::Battle || (type == FightType::Defend && arena.isViewOpen())) {
        // The arena's screens work under Battle, so a line-up opened for its defence has to hand
        // that type back. With the arena closed, Defend matches no branch and nothing is reopened.
        current = FightType::Battle;
        arena.ShowSelect();
    } else if (type == FightType::SkyTower) {
        TrialHooks::showTower();
    } else if (type == FightType::Expedition) {
        TrialHooks::showExpedition();
    } else if (type == FightType::ChallengeHall) {
        TeamGroupController::instance().ShowView(kChallengeHallPage);
    } else if (type == FightType::GuildBoss) {
        TeamGroupController::instance().ShowView(TeamGroupController::kBossPage);
    } else if (isMineFight(type)) {
        showCurrentPit();
    } else if (isSkyDefence(type) && arena.isViewOpen()) {
        arena.OnBackSkyBattleDefend();
        current = FightType::Battle;
    } else if (type == FightType::Review) {
        // A review is opened over the tower, so restoring the type is enough and no screen is
        // shown.
        current = FightType::SkyTower;
    }
}

/// "-1,1002;40,0", or nothing for an empty line-up.
std::string defenceText() {
    FightParterModel& lineUp = FightParterModel::instance();
    // The arena's text keeps the main character as -1, hence HeroIds and not Mine_HeroIds. The
    // choices follow in the same order, one for each unit.
    const std::string units = lineUp.HeroIds();
    return units.empty() ? units : units + ";" + lineUp.Mine_HeroIds_Skills();
}

/// An activity stage may bar the main character, by the weapon in hand.
bool fieldsNobody(const std::vector<Unit>& units) {
    if (units.empty()) return true;
    // With a loan the friend can fight in place of a barred main character, so only a main
    // character without any company counts as nobody.
    const bool isAlone = units.size() == 1 && FriendsModel::instance().selectedFriends.record.isAbsent();
    return isAlone && isMainCharacter(*units.front()) && DungeonModel::instance().barsMainCharacter();
}

}  // namespace

void FightParterView::OnFightMain() {
    // The button keeps the handler chosen in Init, while the shared fight type can change
    // afterwards.
    if (fightType() != FightType::Main) return;
    const auto& stage = DungeonModel::instance().currConfigDungeon;
    const auto warning = stage ? runeWarning(stage->id, FightParterModel::instance().selectHeros()) : std::nullopt;
    // Without a current stage there is nothing to compare the runes with, and the fight starts at
    // once.
    if (!warning) return OnFight();

    const std::string stay = lan("UI_fight_parter_condition_cancle_fight");
    // Only the OK button leads on to OnFight. Cancelling leaves the line-up open for the player to
    // change.
    MessageBox& box = MessageBox::showMessage(*warning, MessageBox::kOk, bind(this, &FightParterView::OnFight), stay);
    box.caption("btn_ok").setText(lan("UI_fight_parter_condition_force_fight"));
    box.caption("btn_cancel").setText(stay);
    box.hideCloseButton();
}

void FightParterView::OnFight() {
    AvatarPanelController::instance().closeAvatarPanel();
    RoleMercenaryController::instance().HideView();

    const FightType type = fightType();
    // Hard and Hero are passed on as Main as well, which here only means "not an activity".
    // FightWithFriend reads the real type again for its request.
    if (isCampaignFight(type)) return FightWithFriend(FightType::Main);
    // Saves the three groups together, whichever of them is on screen.
    if (isSkyDefence(type)) return OnSetMainGroup();
    if (type == FightType::Defend) return saveArenaDefence();

    const std::vector<Unit> units = FightParterModel::instance().selectHeros();
    if (fieldsNobody(units)) return;
    // The empty line-up has already been turned away above; `all_of` would be true for it and
    // report everyone dead. One unit with health left is enough to go on.
    if (isTrial(type) && std::ranges::all_of(units, [this](const Unit& unit) { return carriedHpOf(*unit) <= 0; })) {
        MessageBox::showMessage(lan("UI_all_die"), MessageBox::kOk);
    } else {
        launch(type);
    }
}

void FightParterView::launch(FightType type) {
    switch (type) {
        case FightType::Activity: return FightWithFriend(type);
        case FightType::Battle:
            // Switched off before the challenge begins, so an arena fight does not inherit
            // automatic skills from an earlier one.
            fightPreference::kAutoUseSkill.set(false);
            return BattleAreaModel::instance().StartChallenge(closeLineUpAndArena);
        // The line-up has closed before the fight is built: one that cannot be built leads back out.
        case FightType::SkyTower: closeLineUp(); return beginFight(TrialHooks::fightInTower);
        case FightType::Expedition: closeLineUp(); return beginFight(TrialHooks::fightInExpedition);
        case FightType::GuildBoss:
            closeLineUp();
            return beginFight([] { TeamGroupController::instance().fightGuildBoss(); });
        case FightType::MineRob:
        // The closing is handed over as a callback, so the line-up stays on screen until
        // AttackMine runs it.
        case FightType::MineHold: return DialogPitController::instance().AttackMine(closeLineUp);
        case FightType::MineDefend:
            // The callback captures nothing from the view, as it closes that view before it shows
            // the pit.
            return DialogPitController::instance().SetMiningFormation([] {
                closeLineUp();
                showCurrentPit();
            });
        // Kinds without a start of their own, such as Random and Review, do nothing here.
        default: return;
    }
}

void FightParterView::FightWithFriend(FightType kind) {
    // Kept apart from `selectedFriends`, which PushFriendToFight empties when the fight's team is
    // put together. The callback still needs the record to note the time of help.
    const JsonData lender = FriendsModel::instance().selectedFriends.record;
    const int helpFriendUid = lender["roleData"]["firstRole"]["uid"].toInt();
    const Callback started = [lender] {
        // The record is the friend list's own, so the picker sees that this friend is resting.
        if (JsonData record = lender; record.isPresent()) record.set("lastHelpTime", TimeFormatUtil::serverTime());
        closeLineUp();
    };
    if (kind == FightType::Activity) {
        DungeonModel::instance().StartFightActivity(helpFriendUid, started);
    } else {
        // Uses the current type and not `kind`, which is Main for each campaign fight. The request
        // counts one higher than the enum.
        DungeonModel::instance().StartFightDungeon(helpFriendUid, int(fightType()) + 1, started);
    }
}

void FightParterView::saveArenaDefence() {
    // An empty defence is refused with a message. After a save the line-up stays open, and the
    // success message waits for the arena's callback.
    if (const std::string defence = defenceText(); defence.empty()) {
        MessageBox::showMessage(lan("UI_jjc_parter_defend"), MessageBox::kOk);
    } else {
        BattleAreaModel::instance().setDefence(defence,
                                               [] { MessageText::AddMessageText(lan("UI_jjc_save_defend_suc")); });
    }
}

// Sends the three groups as one text. Each switch of group makes the model load that group from
// the device, so what Save and SaveSkill have stored is what gets sent.
void FightParterView::OnSetMainGroup() {
    // The group on screen, counted from 1: for SkyBattleDefend_2 it is 1 + 1 = 2. This needs the
    // three types to be consecutive in the enum, as isSkyDefence does.
    const int shown = int(fightType()) - int(kSkyDefenceGroups.front()) + 1;
    std::vector<std::string> groups;
    for (int group = 1; group <= std::ssize(kSkyDefenceGroups); ++group) {
        ChangeBattleDefendGroup(group);
        groups.push_back(defenceText());
    }
    // An empty group still takes its place, so "-1,1002;40,0", "" and "1003;0" become
    // "-1,1002;40,0__1003;0".
    const std::string heros = text::join(groups, "_");
    log::debug("heros : {0}", heros);
    BattleSkyAreaModel::instance().ChangeSkyArenaFormation(heros);
    // The loop ends on the third group, so the type and choices of the group on screen have to be
    // brought back.
    ChangeBattleDefendGroup(shown);
}

// Groups count from 1, and a number outside 1 to 3 makes `at` throw. The type must be set before
// RefreshSkill, which loads the line-up and picks its keys by it.
void FightParterView::ChangeBattleDefendGroup(int group) {
    FightController::instance().currFightType = kSkyDefenceGroups.at(group - 1);
    // The groups share the roster's records, which still hold the choices of the last line-up.
    FightParterModel::instance().RefreshSkill();
}

void FightParterView::OnReturn() {
    closeLineUp();
    returnFrom(fightType());
    // No fight follows, so the loan is dropped here; otherwise it would still be selected when a
    // line-up is next opened.
    FriendsModel::instance().selectedFriends = {};
}

}  // namespace velmora
