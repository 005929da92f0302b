/*
 * Builds both sides of a campaign fight from the line-up and the config tables, hands them to
 * FightController, and takes the outcome back through `endFight`. Building the player's team also
 * sets `typeAtt` and `is_use_friend`, which `endFight` later passes on with the report to the
 * server, so the two belong to the fight that was started last. The stage's drops are counted from
 * the server's start reply in DungeonModel, which has to be stored before `fightDungeon` runs. The
 * other-player card at the end is separate from all this.
 */
#include "campaign/DungeonController.h"

#include <algorithm>

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "campaign/DungeonModel.h"
#include "campaign/MonsterSlots.h"
#include "campaign/OwnFighters.h"
#include "campaign/result/FightResultController.h"
#include "common/items/ItemVO.h"
#include "foundation/config/ConfigManager.h"
#include "guild/TeamGroupModel.h"
#include "heroes/OtherRoleInfoVL.h"
#include "lineup/FightParterModel.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "screen/Screens.h"
#include "social/friends/FriendsController.h"

namespace velmora {
namespace {

/// Experience, gold and hero experience, which no monster is seen to drop.
constexpr std::array kUnseenItems{3, 4, 62};

bool isActivityFight() {
    return FightController::instance().currFightType == FightType::Activity;
}

std::shared_ptr<FightRoleModel> buildHero(const Unit& hero) {
    if (isActivityFight()) hero->myRune = RuneModel::instance().myRune;
    auto fighter = std::make_shared<FightRoleModel>();
    fighter->initHero(hero);
    return fighter;
}

Wave buildWave(const config_monster_group& group) {
    Wave wave;
    for (const MonsterSlot& slot : monsterSlots(group.monsterId, group.levels)) {
        const auto& monster = wave.emplace_back(std::make_shared<FightRoleModel>());
        monster->initMonster(tables().monsterDic.at(slot.id), slot.level);
        monster->isLeft = false;
    }
    return wave;
}

// The unseen ids count as such only for plain items, since other types may use the same numbers.
// Drops of item 4, item 1002 and an equip with id 4 give 2.
int countDrops(const JsonData& commonAward) {
    return int(std::ranges::count_if(commonAward.elements(), [](const JsonData& drop) {
        return ItemType(drop["type"].toInt()) != ItemType::item ||
               std::ranges::count(kUnseenItems, drop["id"].toInt()) == 0;
    }));
}

}  // namespace

DungeonController& DungeonController::instance() {
    static DungeonController controller;
    return controller;
}

void DungeonController::fightDungeon(int dungeonId, FightResultCallBack fightCallBack) {
    const Row<config_dungeon> stage = tables().dungeonDic.at(dungeonId);
    FightController& driver = FightController::instance();
    // The fight type is read from the driver and handed back to it, so it must be set before this
    // call.
    driver.showFight({
        .teamLeft = buildPlayerTeam(),
        .teamRight = buildEnemyTeam(*stage),
        .fightResultCallBack = [this, fightCallBack](FightOutcome result) { endFight(result, fightCallBack); },
        .background = stage->fightBackground,
        .dropItems = countDrops(DungeonModel::instance().dungeonFightData["commonAward"]),
        .storys = storiesFor(*stage),
        .ftype = driver.currFightType,
        .sceneEffect = stage->scene_effect,
        .dungeonId = dungeonId,
    });
}

std::shared_ptr<TeamModel> DungeonController::buildPlayerTeam() {
    FightParterModel& lineUp = FightParterModel::instance();
    auto team = std::make_shared<TeamModel>();
    typeAtt = 0;
    // Starts as true for an activity fight, whether or not a friend was lent. In the other types
    // it turns true once a lent unit is met in the line-up.
    is_use_friend = isActivityFight();

    for (const Unit& unit : lineUp.selectHeros()) {
        if (isLent(*unit) && !isActivityFight()) {
            is_use_friend = true;
            // Outside activity fights the friend joins at this point of the loop, and so keeps its
            // place in the order of the line-up.
            lineUp.PushFriendToFight(*team);
        } else if (const auto fighter = isMainCharacter(*unit) ? buildMainCharacter() : buildHero(unit)) {
            // Reached only with a fighter: a main character that the stage bars comes back as null
            // and is left out of the team.
            fighter->isLeft = true;
            fighter->setNormalFirst(unit->normalFirst);
            team->fightRoles.push_back(fighter);
        }
    }
    TeamGroupModel::instance().lendBonusTo(*team);
    // In an activity fight the friend joins here, behind the whole line-up.
    if (isActivityFight()) lineUp.PushFriendToFight(*team);
    // Waits until the loop over the line-up and both possible pushes are done.
    if (is_use_friend) lineUp.removeLentUnits();

    team->needScore = UserModel::instance().GetTop5Power();
    return team;
}

// Null when the stage's weapon limit shuts the main character out. `typeAtt` is then still the 0
// that `buildPlayerTeam` set, as it is outside activity fights.
std::shared_ptr<FightRoleModel> DungeonController::buildMainCharacter() {
    if (DungeonModel::instance().barsMainCharacter()) return nullptr;
    const UserModel& store = UserModel::instance();
    const auto& role = store.userRoles.at(0);
    if (isActivityFight()) {
        typeAtt = UserRoleVO::GetHead(store.profile().headIcon, role->sex);
        role->myRune = RuneModel::instance().myRune;
    }
    return mainCharacterFighter();
}

std::shared_ptr<TeamModel> DungeonController::buildEnemyTeam(const config_dungeon& stage) {
    auto team = std::make_shared<TeamModel>();
    const std::vector<std::string> groups = text::split(stage.monsterGroups, ',');
    team->needScore = stage.needScore;
    team->totalGroup = int(groups.size());
    // A buff id that the table does not know adds no buff.
    if (tables().addBuffDic.contains(stage.add_buff_id)) team->addBuffs = {stage.add_buff_id};

    for (std::size_t index = 0; index < groups.size(); ++index) {
        // The first group is the wave that opens the fight and the rest wait in `others`. With
        // "10,11,12", `totalGroup` is 3, group 10 goes to `fightRoles`, and 11 and 12 to `others`.
        // The reference is used before the next `emplace_back` could move the element.
        Wave& wave = index == 0 ? team->fightRoles : team->others.emplace_back();
        wave = buildWave(*tables().monsterGroupDic.at(parseInt(groups[index])));
    }
    return team;
}

std::vector<int> DungeonController::storiesFor(const config_dungeon& stage) {
    const DungeonModel& campaign = DungeonModel::instance();
    if (stage.storyId.empty() || FightController::instance().currFightType != FightType::Main ||
        !campaign.userDungeonVO || campaign.userDungeonVO->dungeon != stage.id)
        return {};
    std::vector<int> stories;
    // Pieces that are not numbers are skipped, so they do not stop the fight from starting.
    for (const std::string& id : text::split(stage.storyId, ','))
        if (const auto story = tryParseInt(id)) stories.push_back(*story);
    return stories;
}

void DungeonController::endFight(FightOutcome result, const FightResultCallBack& fightCallBack) {
    releaseFightRunes();
    fightCallBack(result);
    // An outcome that is neither won nor lost is not reported to the server: the caller's callback
    // has run, and the flow moves on without a result screen.
    if (result != FightOutcome::Won && result != FightOutcome::Lost)
        return FightResultController::instance().FightOverGotoNext();

    // The result screen waits for the server's reply, as it follows the awards and the new
    // progress that come with it.
    DungeonModel::instance().FinishFightDungeon(int(result), typeAtt, is_use_friend, [this, result] {
        FightResultController::instance().ShowFightResultDungeon(int(result), is_use_friend);
    });
}

void DungeonController::ShowOtherRoleInfoVL(int uid, int aa) {
    // A uid of 0 stands for nobody, so a card that is open stays.
    if (uid == 0) return;
    if (aa != 0) return FriendsController::instance().ShowPlayer(uid, aa);
    DungeonModel::instance().GetOtherUserInfo(uid, [this](const JsonData& details) {
        // The old card closes when the reply is in, not when it is asked for, so it stays in view
        // if no usable reply comes.
        HideOtherRoleInfo();
        otherRoleInfo = openScreen<OtherRoleInfoVL>(OtherRoleInfoVL::kTemplate);
        otherRoleInfo->Init(details);
    });
}

void DungeonController::HideOtherRoleInfo() {
    closeScreen(otherRoleInfo);
}

}  // namespace velmora
