/*
 * Holds the line-up of the current kind of fight and turns it into text and back, for the device's
 * preferences and for the server. Reads and changes go through InitList, which loads a line-up
 * when `currFightType` differs from `ftState` and otherwise just swaps in the roster's current
 * records. The fight type must therefore be set before the model is asked for anything. Edits
 * change `units_` and then save. Lent units may stand in the list but are filtered out of what is
 * stored. Hero records are shared with the roster, so a first-skill choice written for one fight
 * is seen in the others until RefreshSkill replaces it.
 */
#include "lineup/FightParterModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/scene/FightController.h"
#include "lineup/LentFighter.h"
#include "lineup/MainDamage.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/Preferences.h"
#include "player/PlayerScope.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "pvp/arena/BattleAreaModel.h"
#include "pvp/mine/MineData.h"
#include "social/friends/FriendsModel.h"

namespace velmora {
namespace {

constexpr int kMainCharacterInMines = 1;

FightType currentType() {
    return FightController::instance().currFightType;
}

// The uid keeps the line-ups of several players on one device apart.
std::string lineUpKey(FightType type) {
    return fmt::format("Parter{}{}", nameOf(type), UserModel::instance().profile().uid);
}

// The hero wins when both are given. With uid 7, hero 1002 contributes "7_hero_1002_" and a role
// with id 2 contributes "7_role_2_". Stored choices are found by this exact text, so a change of
// format loses them.
std::string firstSkillKey(const UserHeroVO* hero, const UserRoleVO* role, FightType type) {
    std::string owner;
    if (hero) {
        owner = fmt::format("{}_hero_{}_", hero->uid, std::abs(hero->heroType));
    } else if (role) {
        owner = fmt::format("{}_role_{}_", role->uid, role->id);
    }
    return fmt::format("come.darvik.game1_{}{}_normalFirst", owner, nameOf(type));
}

/// Of one of the player's own units.
std::string firstSkillKey(const UserHeroVO& unit, FightType type) {
    // The main character is keyed by its role record, not by the -1 of the unit that stands for
    // it.
    return firstSkillKey(isMainCharacter(unit) ? nullptr : &unit, &UserModel::instance().mainRole(), type);
}

int storedFirstSkill(const UserHeroVO& unit, FightType type) {
    return Preferences::instance().getInt(firstSkillKey(unit, type), UserHeroVO::kNoFirstSkill);
}

template <class NumberOf>
std::string listOf(const std::vector<Unit>& units, NumberOf numberOf) {
    std::vector<std::string> numbers;
    for (const Unit& unit : units)
        numbers.push_back(std::to_string(numberOf(*unit)));
    return text::join(numbers, ",");
}

std::string typesOf(const std::vector<Unit>& units) {
    return listOf(units, [](const UserHeroVO& unit) { return unit.heroType; });
}

// Works on its own copy, so the caller's line-up keeps its lent units.
std::vector<Unit> ownUnits(std::vector<Unit> units) {
    std::erase_if(units, [](const Unit& unit) { return isLent(*unit); });
    return units;
}

Unit rosterHero(std::string_view type) {
    const std::optional<int> number = tryParseInt(type);
    return number ? RoleMercenaryModel::instance().hero(*number) : nullptr;
}

// The element depends on equipment as well as on the role, so a throwaway fighter is built to find
// the main damage. Its kind becomes one bit, kind 2 giving 1 << 2 = 4, the form in which the
// view's tabs build their masks.
void takeGrowth(UserHeroVO& unit, const std::shared_ptr<UserRoleVO>& role, const EquipList& equips) {
    const auto fighter = std::make_shared<FightRoleModel>();
    fighter->initRole(role, equips, false);
    unit.star = role->star;
    unit.lv = role->level;
    unit.evolveLv = role->evolveLv;
    unit.breakThrough = role->breakThrough;
    unit.rat = RoleAttackType(1 << GetMainDamage(*fighter, role->atkType).kind);
}

}  // namespace

bool isMainCharacter(const UserHeroVO& unit) {
    return unit.heroType == unitType::kMainCharacter;
}

// -2 and -1002 are lent, -1 is the player's own main character. This rests on hero numbers above
// 2, as a lent hero 1 or 2 would read as a main character.
bool isLent(const UserHeroVO& unit) {
    return unit.heroType <= unitType::kLentMainCharacter;
}

FightParterModel& FightParterModel::instance() {
    return perPlayer<FightParterModel>();
}

std::vector<Unit> FightParterModel::selectHeros() {
    InitList();
    return units_;
}

void FightParterModel::InitList() {
    const FightType type = currentType();
    if (type == ftState) return refreshRecords();

    // Set before loading, because loadPitDefence comes back here through setMine_HeroIds. That
    // inner call then finds the type unchanged and only refreshes, where it would otherwise
    // recurse without end.
    ftState = type;
    units_.clear();
    // A mine's defence starts from what the held pit already has, MineRob and MineHold start
    // empty, and the other kinds read the device.
    if (type == FightType::MineDefend) {
        loadPitDefence();
    } else if (type != FightType::MineRob && type != FightType::MineHold) {
        loadStored(type);
    }
}

// Keeps the order and replaces records by `heroType`. A unit for which the roster returns nothing
// keeps the record it has.
void FightParterModel::refreshRecords() {
    for (Unit& unit : units_)
        if (Unit current = RoleMercenaryModel::instance().hero(unit->heroType)) unit = std::move(current);
}

void FightParterModel::loadStored(FightType type) {
    // The test is for the key and not for its text, so a line-up that was emptied and saved stays
    // empty instead of falling back to the campaign's.
    parterValues_ = GetParterByType(Preferences::instance().has(lineUpKey(type)) ? type : FightType::Main);
    for (const std::string& entry : text::split(parterValues_, ',')) {
        const Unit unit = tryParseInt(entry) == unitType::kMainCharacter ? role2hero() : rosterHero(entry);
        // Entries that are no number, unknown to the roster or already placed are dropped:
        // "-1,1002,1002,x" gives the main character and hero 1002. `parterValues_` still holds the
        // text as it was read.
        if (unit && std::ranges::count(units_, unit) == 0) units_.push_back(unit);
    }
}

void FightParterModel::loadPitDefence() {
    const MineData& mines = MineData::instance();
    const auto pit = mines.heldPitInfo() ? mines.heldPitInfo()->GetPitInfoById(mines.Cur_Pit_Config().id) : nullptr;
    if (!pit) return;
    // Units first, since the choices are matched to them by position.
    setMine_HeroIds(pit->heros);
    setMine_HeroIds_Skills(pit->defence);
}

std::optional<std::size_t> FightParterModel::positionOf(const UserHeroVO& unit) {
    InitList();
    const auto found = std::ranges::find(units_, unit.heroType, &UserHeroVO::heroType);
    if (found == units_.end()) return std::nullopt;
    return found - units_.begin();
}

Unit FightParterModel::find(const UserHeroVO& unit) {
    const auto position = positionOf(unit);
    return position ? units_[*position] : nullptr;
}

// The unit must not be null. Contains also loads the line-up for the current fight, so the unit is
// appended to the right list. `kMaxUnits` is not checked here.
void FightParterModel::Add(const Unit& unit) {
    if (Contains(*unit)) return;
    // The shared record may still carry a choice made for another kind of fight, which Save would
    // store for this one.
    unit->normalFirst = UserHeroVO::kNoFirstSkill;
    units_.push_back(unit);
    Save();
}

void FightParterModel::Remove(const UserHeroVO& unit) {
    const auto position = positionOf(unit);
    if (!position) return;
    units_.erase(units_.begin() + std::ptrdiff_t(*position));
    Save();
}

void FightParterModel::swap(const UserHeroVO& one, const UserHeroVO& other) {
    const auto first = positionOf(one), second = positionOf(other);
    // Covers a unit that is not placed and a unit swapped with itself, neither of which needs
    // saving.
    if (!first || !second || first == second) return;
    std::swap(units_[*first], units_[*second]);
    Save();
}

void FightParterModel::removeLentUnits() {
    // Needs no Save, as lent units are never part of the stored text.
    units_ = ownUnits(selectHeros());
}

void FightParterModel::Save() {
    // Comes before the key is built: selectHeros brings `ftState` into line with the current
    // fight, so units and key belong to the same kind.
    parterValues_ = typesOf(ownUnits(selectHeros()));
    Preferences::instance().setString(lineUpKey(ftState), parterValues_);
    SaveSkill();
}

void FightParterModel::SaveSkill() {
    for (const Unit& unit : ownUnits(selectHeros()))
        Preferences::instance().setInt(firstSkillKey(*unit, ftState), unit->normalFirst);
}

// Overwrites the choices in the shared records. A unit with nothing stored for this fight gets
// `kNoFirstSkill`, and lent units keep what they have.
void FightParterModel::RefreshSkill() {
    for (const Unit& unit : ownUnits(selectHeros()))
        unit->normalFirst = storedFirstSkill(*unit, ftState);
}

std::string FightParterModel::getRoleKey(const UserHeroVO* hero, const UserRoleVO* role) {
    return firstSkillKey(hero, role, currentType());
}

std::string FightParterModel::GetParterByType(FightType type) {
    return Preferences::instance().getString(lineUpKey(type));
}

// Built once and then kept, so line-ups share one record and loadStored can spot a repeated main
// character. Later growth shows only after refreshRole2hero. The player must have a role, or
// `at(0)` throws.
const Unit& FightParterModel::role2hero() {
    const UserModel& player = UserModel::instance();
    if (!role2hero_) role2hero_ = Role2hero(player.userRoles.at(0), player.userEquips);
    return role2hero_;
}

void FightParterModel::refreshRole2hero() {
    const UserModel& player = UserModel::instance();
    // Nothing to do before the first role2hero call, which reads the current growth itself.
    // Updating in place reaches the line-ups that already hold the unit.
    if (role2hero_) takeGrowth(*role2hero_, player.userRoles.at(0), player.userEquips);
}

Unit FightParterModel::Role2hero(const std::shared_ptr<UserRoleVO>& role, const EquipList& equips) {
    auto unit = std::make_shared<UserHeroVO>();
    unit->heroType = unitType::kMainCharacter;
    takeGrowth(*unit, role, equips);
    unit->uid = role->uid;
    return unit;
}

std::string FightParterModel::HeroIds() {
    return typesOf(selectHeros());
}

// Dropping the sign turns the main character's -1 into the 1 that the mines use: "-1,1002" becomes
// "1,1002".
std::string FightParterModel::Mine_HeroIds() {
    return listOf(selectHeros(), [](const UserHeroVO& unit) { return std::abs(unit.heroType); });
}

std::string FightParterModel::Mine_HeroIds_Skills() {
    return listOf(selectHeros(), [](const UserHeroVO& unit) { return std::abs(unit.normalFirst); });
}

void FightParterModel::setMine_HeroIds(const std::string& heroIds) {
    // Without this, the next reading could find a new fight type and load over the units set here.
    InitList();
    units_.clear();
    for (const std::string& entry : text::split(heroIds, ','))
        if (Unit unit = tryParseInt(entry) == kMainCharacterInMines ? role2hero() : rosterHero(entry))
            units_.push_back(std::move(unit));
}

void FightParterModel::setMine_HeroIds_Skills(const std::string& choices) {
    if (choices.empty()) return;
    InitList();
    const std::vector<std::string> entries = text::split(choices, ',');
    // Choice i goes to unit i. With three units and two choices, the third unit keeps its own.
    for (std::size_t i = 0; i < std::min(units_.size(), entries.size()); ++i)
        units_[i]->normalFirst = parseInt(entries[i]);
}

// Acts only while the arena defence is on screen, its stored text is empty and the campaign's is
// not. It both stores the defence on the device and hands it to the arena.
void FightParterModel::UseDungeonAsDefaultJJC() {
    if (currentType() != FightType::Defend || !GetParterByType(FightType::Defend).empty()) return;
    const std::string campaign = GetParterByType(FightType::Main);
    if (campaign.empty()) return;

    Preferences::instance().setString(lineUpKey(FightType::Defend), campaign);
    // Forces the next reading to load the text just stored in place of the line-up held so far.
    ftState = FightType::None;
    std::vector<Unit> defenders;
    for (const std::string& entry : text::split(campaign, ',')) {
        const Unit hero = rosterHero(entry);
        // "-1" names no roster hero, so it ends up here as the main character. Each entry must
        // yield one unit, or the choices would no longer match the units in the text.
        defenders.push_back(hero ? hero : role2hero());
    }
    const auto campaignChoice = [](const UserHeroVO& unit) { return storedFirstSkill(unit, FightType::Main); };
    // With campaign choices 40 and 0, the line-up "-1,1002" is sent as "-1,1002;40,0".
    BattleAreaModel::instance().setDefence(campaign + ";" + listOf(defenders, campaignChoice));
}

void FightParterModel::PushFriendToFight(TeamModel& team) {
    // Emptied before the checks, so a loan is gone even when no fighter can be made of it.
    const FriendsModel::Partner loan = std::exchange(FriendsModel::instance().selectedFriends, {});
    if (loan.record.isAbsent()) return;
    if (auto fighter = lentFighter(loan.record, loan.heroType)) team.fightRoles.push_back(std::move(fighter));
}

}  // namespace velmora
