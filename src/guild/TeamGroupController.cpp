/*
 * Opens and closes the guild's screens and runs the boss fight from line-up to result. ShowView
 * renews the records in TeamGroupModel before it opens the main screen. fightGuildBoss builds one
 * team from the line-up and one from the monster tables, then gives both to FightController with a
 * callback that reports the damage through TeamGroupModel. The result screen opens once that
 * report has been accepted.
 */
#include "guild/TeamGroupController.h"

#include <algorithm>

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/scene/FightController.h"
#include "campaign/MonsterSlots.h"
#include "campaign/OwnFighters.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/time/TimeFormatUtil.h"
#include "guild/TeamGroupAwardsView.h"
#include "guild/TeamGroupFightView.h"
#include "guild/TeamGroupModel.h"
#include "guild/TeamGroupView.h"
#include "lineup/FightParterModel.h"
#include "mainpage/MainPageController.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "screen/Screens.h"
#include "screen/View.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "TeamGroup/TeamGroup", kAwardsTemplate = "BattleArea/BattleAreaAward",
                           kResultTemplate = "TeamGroup/TeamGroupFightResult";
constexpr int kLowestFlag = 11, kHighestFlag = 99;
/// The boss is fought by daylight from 07:00 until 17:59, else by night.
constexpr int kDawn = 7, kDusk = 17;

std::shared_ptr<TeamModel> buildMembersTeam() {
    auto team = std::make_shared<TeamModel>();
    for (const Unit& unit : FightParterModel::instance().selectHeros()) {
        std::shared_ptr<FightRoleModel> fighter;
        if (isMainCharacter(*unit)) {
            fighter = mainCharacterFighter();
        } else {
            fighter = std::make_shared<FightRoleModel>();
            fighter->initHero(unit);
        }
        fighter->isLeft = true;
        fighter->setNormalFirst(unit->normalFirst);
        team->fightRoles.push_back(fighter);
    }
    // Called once the fighters are in the team. Without a membership and a fetched guild it adds
    // nothing.
    TeamGroupModel::instance().lendBonusTo(*team);
    return team;
}

std::shared_ptr<TeamModel> buildBossTeam(int bossId) {
    auto team = std::make_shared<TeamModel>();
    team->totalGroup = 1;
    const auto& group = tables().monsterGroupDic.at(bossId);
    for (const MonsterSlot& slot : monsterSlots(group->monsterId, group->levels)) {
        const auto& monster = team->fightRoles.emplace_back(std::make_shared<FightRoleModel>());
        monster->initMonster(tables().monsterDic.at(slot.id), slot.level);
        monster->isLeft = false;
    }
    return team;
}

std::string bossBackground() {
    // The hour comes from the server's time stamp, so the device's own clock setting does not
    // choose the picture.
    const int hour = TimeFormatUtil::StampToDateTime(TimeFormatUtil::serverTime()).hour();
    return hour < kDawn || hour > kDusk ? "Textures/bg_009/tuceng02" : "Textures/bg_008/tuceng02";
}

}  // namespace

void TeamGroupController::ShowView(int page) {
    MainPageController::instance().leaveFor([this, page] {
        const auto open = [this, page] {
            HideView();
            _view = openScreen<TeamGroupView>(kTemplate);
            _view->Init(page);
        };
        TeamGroupModel& model = TeamGroupModel::instance();
        // The membership is fetched first because it holds the guild id that the second request
        // needs. A player without a guild skips that request and gets the screen at once.
        model.GetUserGuild([open] {
            TeamGroupModel& guilds = TeamGroupModel::instance();
            if (guilds.isInGuild())
                guilds.GetGuild(guilds.userGuild->guildId, open);
            else
                open();
        });
    });
}

void TeamGroupController::HideView() {
    closeScreen(_view);
}

void TeamGroupController::SetGroupFlag(SceneObject& flag, int value) {
    // A flag of 47 draws d_04 and b_07; a flag of 5 is first raised to 11 and draws d_01 and b_01.
    value = std::clamp(value, kLowestFlag, kHighestFlag);
    flag.require<Sprite>().setSprite("d_0" + std::to_string(value / 10));
    findNamed(flag, "sprite_flag").require<Sprite>().setSprite("b_0" + std::to_string(value % 10));
}

void TeamGroupController::ShowAward() {
    HideAward();
    _award = openScreen<TeamGroupAwardsView>(kAwardsTemplate);
    _award->Init();
}

void TeamGroupController::HideAward() {
    // ShowAward also comes through here with no award screen open, so the tips are hidden only
    // when closeScreen answers true.
    if (closeScreen(_award)) Tooltips::HideTips();
}

void TeamGroupController::fightGuildBoss() {
    const TeamGroupModel& model = TeamGroupModel::instance();
    // Without a fetched guild or a present boss there is nothing to fight, so the boss page opens
    // instead, which fetches the records again.
    if (!model.guild || !model.guild->boss.isPresent()) return ShowView(kBossPage);
    // Copied out of the record so that the report names the boss that was fought, even if the
    // guild is fetched again meanwhile.
    const int bossId = model.guild->boss["bossId"].toInt();
    FightController& fights = FightController::instance();
    fights.showFight({
        .teamLeft = buildMembersTeam(),
        .teamRight = buildBossTeam(bossId),
        .fightResultCallBack =
            [this, bossId](FightOutcome result) {
                releaseFightRunes();
                const int win = result == FightOutcome::Won ? 1 : 0;
                const std::string damage = FightController::instance().getDamage();
                // The result waits for the server to take the report. A refusal is dealt with
                // inside FinishBossFight and never gets to ShowFightResult.
                TeamGroupModel::instance().FinishBossFight(bossId, damage,
                                                           [this, win, damage] { ShowFightResult(win, damage); });
            },
        .background = bossBackground(),
        .ftype = fights.currFightType,
        .isrecording = true,
    });
}

void TeamGroupController::ShowFightResult(int win, const std::string& damage) {
    tgfv = openScreen<TeamGroupFightView>(kResultTemplate);
    tgfv->Show(win, damage);
}

}  // namespace velmora
