/*
 * Holds the game's config tables and answers lookups that join or invert them. The constructor
 * enrols each table under its name with a mapping rule; install then either maps incoming rows at
 * once or parks them in the shared row cache. Values computed from whole tables are built on first
 * request through once and kept in Derived until clearDic drops them along with the rows. One
 * mutex, the one in _cache, guards installing, clearing and building, and it is taken again by
 * nested calls on the same thread, so it has to be recursive.
 */
#include "foundation/config/ConfigManager.h"

#include <algorithm>

#include "foundation/config/DropPlaces.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/resources/Resources.h"

namespace velmora {
namespace {

constexpr int kFirstNormalStage = 1001;
constexpr int kLastNormalStage = 1999;
constexpr int kFirstHardStage = 2001;
constexpr int kLastHardStage = 2999;

// Brings both table shapes to one object keyed by id. An object passes through as it is; an array
// such as [{"id":7},{"id":9}] becomes an object with the keys "7" and "9".
JsonData rowsByKey(std::string_view name, const JsonData& table) {
    if (table.IsObject()) return table;
    if (table.IsArray()) log::info("not obj:{}", name);
    JsonData rows = JsonData::object();
    for (const JsonData& row : table.elements()) {
        const std::string key = row["id"].toText();
        // A repeated id in an array fails the whole table here, rather than letting the later row
        // silently replace the earlier one.
        if (rows.Contains(key)) throw ArgumentError(fmt::format("{} has two rows with the id {}", name, key));
        rows.set(key, row);
    }
    return rows;
}

/// Each line is an id, a comma and the matrix.
ConfigManager::ColorMatrices readColorMatrices(std::string_view resource) {
    ConfigManager::ColorMatrices matrices;
    const auto file = Resources::instance().find<TextAsset>(resource);
    if (!file) return matrices;
    for (const std::string& rawLine : text::split(file->text, '\n')) {
        const std::string line = text::trim(rawLine);
        // Only the first comma separates, so the matrix may hold commas itself: "12,1,0,0" gives
        // id 12 and the text "1,0,0". Lines with no comma are skipped.
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos) continue;
        const std::optional<int> id = tryParseInt(line.substr(0, comma));
        // The first line for an id wins; later ones, and lines whose id is not a number, are
        // ignored.
        if (id && !matrices.contains(*id)) matrices.add(*id, line.substr(comma + 1));
    }
    return matrices;
}

}  // namespace

// Results computed from the tables, each empty until first asked for. A new value that depends on
// table rows belongs here, because clearDic resets the whole struct with one assignment.
struct ConfigManager::Derived {
    std::optional<JsonData> _zoneConfig;
    std::optional<OrderedMap<int, int>> _pit_type_num;
    std::optional<OrderedMap<int, std::vector<Row<config_coordinates>>>> _typeToCoordinate;
    std::optional<OrderedMap<int, std::vector<Row<config_equip>>>> _coordinatesToEquip;
    std::optional<DropPlacesByItem> _dungeonDropItems;
    std::optional<DropPlacesByItem> _specialDropItems;
    std::optional<DropPlacesByItem> _hardDungeonDropItems;
    std::optional<DropPlacesByItem> _heroDungeonDropItems;
};

// Ties each table to its rules and the shared cache, then registers it by name. Both install and
// clearDic find tables through tables_, so a table left out of the constructor's lists would be
// neither filled at install nor cleared.
template <class... Rows>
void ConfigManager::enrol(AnyTable::Rules rules, Table<Rows>&... tables) {
    (tables.attach(typeOf<Rows>(), rules, _cache), ...);
    (tables_.add(tables.name(), &tables), ...);
}

// Builds the value under the lock, so two threads can't both build it. If build throws, the slot
// stays empty and the next call tries again. The reference points into the slot, so one taken from
// Derived must not be used after clearDic.
template <class T, class Build>
const T& ConfigManager::once(std::optional<T>& slot, Build build) {
    const std::lock_guard lock(_cache.mutex);
    if (!slot) slot = build();
    return *slot;
}

ConfigManager::ConfigManager() : derived_(std::make_unique<Derived>()) {
    enrol({Mapping::AtInstall}, attDic, equipDic, roleDic, buffDic, damageDic, skillDic, skill_displayDic, monsterDic,
          monsterAIDic, strengthDic, baseDic, rankAwardDic, itemDic, chapterDic, dropDic, dungeonDic, monsterGroupDic,
          levelDic, lotteryDic, randomRoleDic, resetPointDic, positionPriceDic, areaAwardDic, taskChallengeDic, taskDic,
          sevenAwardDic, sevenActivityDic, monthAwardDic, codeMapDic, addBuffDic, handBookDic, vipDic, addStar,
          recharge, rechargeGift, coordinates, forge, cfgActivityDict, runesMainAtt);
    enrol({Mapping::AtFirstUse}, gemsDict, runesDivineDict, runesPrefixAttDict, heroRelationShip, runesCoordinatesDict,
          runesAttDict, runesDict, achievementDict, babelLevelDic, starDic, weituoDic, inviteAwardDic, equipAttDict,
          randomDungeon, expeditionDict, challengeHallDict, guildDict, luckChestDict, luckShopDict, dict_pit_config);
    // The loading veil asks for heroes while the tables are still on their way.
    enrol({Mapping::UntilFilled}, heroDic);
    enrol({Mapping::AtFirstUse, RepeatedId::Follows}, starGroupDic);
    enrol({Mapping::AtFirstUse, RepeatedId::Fails}, config_diamond_shopDic);
}

ConfigManager::~ConfigManager() = default;

ConfigManager& ConfigManager::instance() {
    static ConfigManager& store = *new ConfigManager;  // a worker may still be installing at exit
    return store;
}

// Rows are keyed before the lock is taken, so a table rejected for a repeated id leaves the store
// untouched.
void ConfigManager::install(std::string_view name, const JsonData& table) {
    JsonData rows = rowsByKey(name, table);
    const std::lock_guard lock(_cache.mutex);
    const AnyTable* target = tables_.valueOr(name);
    // Tables mapped later, and names no table is enrolled under, only have their rows cached. In
    // that case revision_ does not move.
    if (!target || target->rules_.mapping != Mapping::AtInstall) return incache(name, std::move(rows));

    target->addRows(rows);
    ++revision_;
    // These copies are made from the table as it arrived, not from the rows keyed by id, so an
    // array stays an array in the text.
    if (target == &baseDic) baseJson = table.ToJson();
    if (target == &monthAwardDic) monthDayAwardJson = table.ToJson();
    if (target == &sevenAwardDic) sevenDayAwardJson = table.ToJson();
}

void ConfigManager::incache(std::string_view key, JsonData data) {
    const std::lock_guard lock(_cache.mutex);
    _cache.rows.set(std::string(key), std::move(data));
}

// Everything goes under one lock, so no other thread that takes it can see emptied tables beside
// derived values from the old rows. The colour matrices are left alone, since they come from
// resource files and not from the tables.
void ConfigManager::clearDic() {
    const std::lock_guard lock(_cache.mutex);
    for (const auto& [name, table] : tables_)
        table->clear();
    ++revision_;
    sevenDayAwardJson.clear();
    *derived_ = {};
    _cache.rows.clear();
}

// Hands the rows over and forgets them: a second call gets the default value unless the table has
// been cached again in between.
JsonData ConfigManager::getModuleConfigFromCache() {
    constexpr std::string_view kName = "config_module";
    const std::lock_guard lock(_cache.mutex);
    JsonData rows = _cache.rows.valueOr(kName);
    _cache.rows.erase(kName);
    return rows;
}

std::optional<std::string> ConfigManager::findConstant(std::string_view name) const {
    const auto row = baseDic.find(name);
    return row ? std::optional(row->value()) : std::nullopt;
}

int ConfigManager::intConstant(std::string_view name) const {
    return parseInt(constant(name));
}

JsonData ConfigManager::zoneConfig() {
    // Checked outside once, so that a call made before the constant has arrived returns an empty
    // value without storing it, and a later call can still parse the real one.
    if (!baseDic.contains("heroZone")) return {};
    return once(derived_->_zoneConfig, [this] { return JsonMapper::ToObject(constant("heroZone")); });
}

// Counts pits per typ: rows with typ 1, 1 and 3 give 1 → 2 and 3 → 1.
const OrderedMap<int, int>& ConfigManager::dict_pit_type_num() {
    return once(derived_->_pit_type_num, [this] {
        OrderedMap<int, int> counts;
        for (const auto& pit : dict_pit_config.rows())
            ++counts[pit->typ];
        return counts;
    });
}

// Goes from the equip to its coordinatesId, then to the sets that list that number. A set whose
// coordinates are "3,5" is filed under both 3 and 5, so an equip with coordinatesId 5 finds it. An
// unknown equip gives an empty list.
std::vector<Row<config_coordinates>> ConfigManager::getCoordinateByEquipType(int equipId) {
    const auto& setsByMember = once(derived_->_typeToCoordinate, [this] {
        OrderedMap<int, std::vector<Row<config_coordinates>>> sets;
        for (const auto& set : coordinates.rows()) {
            // Empty pieces, as left by a trailing comma, are dropped before they can reach
            // parseInt.
            for (const std::string& member : text::withoutEmpty(text::split(set->coordinates, ',')))
                sets[parseInt(member)].push_back(set);
        }
        return sets;
    });
    const auto equip = equipDic.find(equipId);
    if (!equip) return {};
    return setsByMember.valueOr(equip->coordinatesId);
}

std::vector<Row<config_equip>> ConfigManager::getEquipsByCoordinate(int coordinatesId) {
    const auto& equipsByMember = once(derived_->_coordinatesToEquip, [this] {
        OrderedMap<int, std::vector<Row<config_equip>>> equips;
        for (const auto& equip : equipDic.rows()) {
            // Zero means the equip belongs to no set, so such equips are not gathered under a key
            // of their own.
            if (equip->coordinatesId != 0) equips[equip->coordinatesId].push_back(equip);
        }
        return equips;
    });
    return equipsByMember.valueOr(coordinatesId);
}

// The first call computes the places for every item of this stage kind; later calls, for whatever
// item, are only a lookup. The three methods below work alike, each with its own slot.
ConfigManager::DropPlaces ConfigManager::dungeonDropList(std::string_view itemId) {
    return once(derived_->_dungeonDropItems, [] { return findDropPlaces(StageKind::Normal); }).valueOr(itemId);
}

ConfigManager::DropPlaces ConfigManager::specialDungeonDropList(std::string_view itemId) {
    return once(derived_->_specialDropItems, [] { return findDropPlaces(StageKind::Special); }).valueOr(itemId);
}

ConfigManager::DropPlaces ConfigManager::hardDungeonDropList(std::string_view itemId) {
    return once(derived_->_hardDungeonDropItems, [] { return findDropPlaces(StageKind::Hard); }).valueOr(itemId);
}

ConfigManager::DropPlaces ConfigManager::heroDungeonDropList(std::string_view itemId) {
    return once(derived_->_heroDungeonDropItems, [] { return findDropPlaces(StageKind::Hero); }).valueOr(itemId);
}

// Reports only what has already been built and never starts the search itself. A kind not yet
// asked for gives a default value, while one that was built but found nothing gives an empty
// object.
JsonData ConfigManager::dropPlacesSoFar(StageKind kind) {
    const std::lock_guard lock(_cache.mutex);
    const std::optional<DropPlacesByItem>& built = kind == StageKind::Normal ? derived_->_dungeonDropItems
                                                   : kind == StageKind::Hard ? derived_->_hardDungeonDropItems
                                                   : kind == StageKind::Hero ? derived_->_heroDungeonDropItems
                                                                             : derived_->_specialDropItems;
    if (!built) return {};
    JsonData places = JsonData::object();
    for (const auto& [item, itemPlaces] : *built)
        places.set(item, JsonData::array({itemPlaces.begin(), itemPlaces.end()}));
    return places;
}

// The number range decides which list of the chapter is searched: 1005 is looked up in dungeon,
// 2005 in dungeonHard. 2000 lies in neither range and gives null, as does a stage that no chapter
// lists.
Row<config_chapter> ConfigManager::getChapterForDungeon(int dungeonId) const {
    const bool isNormal = dungeonId >= kFirstNormalStage && dungeonId <= kLastNormalStage;
    const bool isHard = dungeonId >= kFirstHardStage && dungeonId <= kLastHardStage;
    if (!isNormal && !isHard) return nullptr;
    for (const auto& chapter : chapterDic.rows()) {
        const auto stages = text::split(isNormal ? chapter->dungeon : chapter->dungeonHard, ',');
        // Whole entries are compared, since a plain substring search could match part of a longer
        // number.
        if (std::ranges::find(stages, std::to_string(dungeonId)) != stages.end()) return chapter;
    }
    return nullptr;
}

// Read from the resource once. A missing file gives an empty map, which is kept like any other
// result, so the file is not looked for again.
const ConfigManager::ColorMatrices& ConfigManager::effectCM() {
    return once(_effectColorMatrix, [] { return readColorMatrices("SpineRes/effects/effectsColorMatrix"); });
}

const ConfigManager::ColorMatrices& ConfigManager::buffCM() {
    return once(_buffColorMatrix, [] { return readColorMatrices("SpineRes/buffs/buffColorMatrix"); });
}

}  // namespace velmora
