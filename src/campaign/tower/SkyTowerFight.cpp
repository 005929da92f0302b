/*
 * Sets up a tower fight from the saved climb and sends its outcome back. FightSkyTower builds both
 * teams with the health carried over from earlier attempts, leaves out the fallen, and hands the
 * fight a callback. endFight then reports a win or a loss, with energy and remaining health,
 * through FinishBabelFloor, and the result screen appears once the server has answered.
 */
#include <algorithm>

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/scene/FightController.h"
#include "campaign/MonsterSlots.h"
#include "campaign/OwnFighters.h"
#include "campaign/result/FightResultController.h"
#include "campaign/tower/SkyTowerModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "guild/TeamGroupModel.h"
#include "lineup/FightParterModel.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

/// Fixed here and not by the fight, so that wounds find their monster again at the next attempt.
constexpr int kFirstUnitIndex = 10, kFirstMonsterIndex = 20;
constexpr std::string_view kEnergyCardAction = "82_";
// Picked by the level digit minus one, so digit 2 takes the middle entry; at() throws for a digit
// outside 1 to 3.
constexpr std::array kBackgrounds{"Textures/bg_025/tuceng02", "Textures/bg_026/tuceng02", "Textures/bg_027/tuceng02"};

/// What the collected cards come to.
struct Hand {
    std::vector<std::string> buffIds;
    int energy = 0;
};

// A card whose action starts with the energy prefix adds the number after it and does not become a
// buff: "82_30" raises energy by 30.
Hand handOf(const JsonData& userdata) {
    Hand hand;
    for (const int id : cardsOf(userdata)) {
        const std::string action = tables().buffDic.at(id)->specialAction;
        if (action.starts_with(kEnergyCardAction))
            hand.energy += parseInt(text::split(action, '_').at(1));
        else
            hand.buffIds.push_back(std::to_string(id));
    }
    return hand;
}

/// Cards that go together, and several of one card, bring further buffs.
void addCombinations(FightRoleModel& fighter, const JsonData& rules) {
    // Each key lists buff ids parted by commas, and the fighter needs all of them to get the buffs
    // in the value.
    for (const auto& [needed, buffIds] : rules["buff_coordinates_ids"].members()) {
        if (std::ranges::all_of(text::split(needed, ','), [&](const auto& id) { return fighter.haveBuff(id); }))
            fighter.addBuffById(buffIds.toText());
    }
    // A key is a buff id followed by thresholds, and the value lists one buff for each threshold.
    // The first threshold met ends the search, so higher ones have to stand first: with "7_4_2"
    // and "71,72", three copies of 7 miss 4, meet 2 and bring buff 72.
    for (const auto& [key, buffIds] : rules["buff_coordinates_nums"].members()) {
        const auto idAndThresholds = text::split(key, '_');
        const int held = fighter.getBuffCount(parseInt(idAndThresholds.at(0)));
        for (std::size_t tier = 1; tier < idAndThresholds.size(); ++tier) {
            if (held < parseInt(idAndThresholds[tier])) continue;
            fighter.addBuffById(text::split(buffIds.toText(), ',').at(tier - 1));
            break;
        }
    }
}

/// Null for a hero who has left the roster.
std::shared_ptr<FightRoleModel> buildFighter(const SkyTowerModel& model, const UserHeroVO& unit) {
    if (isMainCharacter(unit)) return mainCharacterFighter();
    const auto hero = model.GetChangeUserHeroVO(unit.heroType);
    if (!hero) return nullptr;
    auto fighter = std::make_shared<FightRoleModel>();
    fighter->initHero(hero);
    return fighter;
}

std::shared_ptr<TeamModel> buildClimbers(const SkyTowerModel& model) {
    const JsonData userdata = model.climb().userdataJson();
    const CarriedHp carried = model.climb().GetDieHerosHp();
    const JsonData combinations = JsonMapper::ToObject(tables().constant("skytower_buff_coordinate"));
    const Hand hand = handOf(userdata);

    auto team = std::make_shared<TeamModel>();
    for (const Unit& unit : FightParterModel::instance().selectHeros()) {
        // A share of 0 would count as full health.
        const auto fighter = hasFallen(carried, unit->heroType) ? nullptr : buildFighter(model, *unit);
        if (!fighter) continue;
        fighter->initHp = carried.valueOr(unit->heroType, 1);
        fighter->isLeft = true;
        fighter->setNormalFirst(unit->normalFirst);
        // Counted from the fighters already in, so a hero left out leaves no gap: if the first of
        // three has fallen, the others get 10 and 11. Own wounds are looked up by hero type and do
        // not depend on this number.
        fighter->fightIndexId = std::uint8_t(kFirstUnitIndex + team->fightRoles.size());
        if (!hand.buffIds.empty()) fighter->addBuffById(text::join(hand.buffIds, ","));
        // Has to follow the cards' own buffs, which the rules look up on the fighter.
        addCombinations(*fighter, combinations);
        team->fightRoles.push_back(fighter);
    }
    TeamGroupModel::instance().lendBonusTo(*team);
    if (userdata.Contains("mp")) team->initMp = hand.energy;
    return team;
}

std::shared_ptr<TeamModel> buildGuards(const JsonData& udata, const CarriedHp& carried) {
    auto team = std::make_shared<TeamModel>();
    int nextIndex = kFirstMonsterIndex;
    for (const MonsterSlot& slot : monsterSlots(udata["monsterId"].toText(), udata["level"].toText())) {
        // Taken before the check for the fallen, so that each monster keeps its number: with the
        // second of three dead, the others still get 20 and 22.
        const int index = nextIndex++;
        if (hasFallen(carried, index)) continue;
        const auto& monster = team->fightRoles.emplace_back(std::make_shared<FightRoleModel>());
        monster->initMonster(tables().monsterDic.at(slot.id), slot.level);
        monster->initHp = carried.valueOr(index, 1);
        monster->fightIndexId = std::uint8_t(index);
        monster->isLeft = false;
    }
    return team;
}

void endFight(FightOutcome result, const CarriedHp& guardsBefore) {
    releaseFightRunes();
    if (result != FightOutcome::Won && result != FightOutcome::Lost)
        return FightResultController::instance().FightOverGotoNext();

    // The number of the outcome goes out as it is, so the values of Won and Lost are part of the
    // request.
    const int win = int(result);
    const std::string mp = std::to_string(FightController::instance().getMyTeamMp());
    SkyTowerModel::instance().FinishBabelFloor(win, mp, enemyHpText(guardsBefore), ownHpText(), [win] {
        FightResultController::instance().ShowFightResultDungeon(win, false);
    });
}

}  // namespace

void SkyTowerModel::FightSkyTower() {
    // One reading serves both the guards' starting health and the later report; the callback holds
    // its own copy, so it does not depend on this local variable.
    const CarriedHp guards = climb().GetEnemyHp();
    FightController& fights = FightController::instance();
    fights.showFight({
        .teamLeft = buildClimbers(*this),
        .teamRight = buildGuards(fightData["udata"], guards),
        .fightResultCallBack = [guards](FightOutcome result) { endFight(result, guards); },
        .background = kBackgrounds.at(std::size_t(parseInt(climb().levelDigit()) - 1)),
        .ftype = fights.currFightType,
    });
}

}  // namespace velmora
