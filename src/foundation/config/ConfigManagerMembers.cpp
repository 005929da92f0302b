/*
 * Presents the table store to scripts, which reach it through `instance`. Tables go out by
 * reference as `AnyTable`, so a script works on the store's own rows through the members described
 * there. Small lookups are converted to JSON copies instead. The drop places and
 * `_buffColorMatrix` show stored results without causing them to be worked out.
 */
#include "foundation/config/ConfigManager.h"
#include "foundation/config/DropPlaces.h"
#include "platform/script/ScriptClass.h"

// The return type is spelled out because a plain lambda would return the table by value, and
// tables cannot be copied. It also brings every kind of table down to the one base type that
// scripts know.
#define VELMORA_TABLE(members, name) \
    members.property(#name, [](ConfigManager& store) -> AnyTable& { return store.name; });

namespace velmora {
namespace {

/// Scripts get a copy of a small lookup, as a JSON object.
template <class Mapped>
JsonData toJson(const OrderedMap<int, Mapped>& lookup) {
    // Keys become text, so id 7 is found under "7". An empty lookup still gives an object, not an
    // absent value.
    JsonData json = JsonData::object();
    for (const auto& [id, value] : lookup)
        json.set(std::to_string(id), value);
    return json;
}

}  // namespace

VELMORA_SCRIPT_CLASS(ConfigManager);

void ConfigManager::describe(Members<ConfigManager>& members) {
    members.property("instance", &ConfigManager::instance);
    // Each name here is both the C++ field and the script property, so renaming a field changes
    // what scripts must ask for. A table that is not listed, such as `rechargeGift`, gets no
    // property here.
    VELMORA_FOR_EACH(VELMORA_TABLE, members, attDic, equipDic, roleDic, buffDic, damageDic, skillDic, skill_displayDic,
                     monsterDic, monsterAIDic, strengthDic, baseDic, rankAwardDic, itemDic, chapterDic, dropDic,
                     dungeonDic, monsterGroupDic, levelDic, lotteryDic, randomRoleDic, resetPointDic, positionPriceDic,
                     areaAwardDic, taskDic, sevenAwardDic, sevenActivityDic, monthAwardDic, codeMapDic, addBuffDic,
                     handBookDic, vipDic, addStar, recharge, coordinates, forge, cfgActivityDict, gemsDict, heroDic,
                     runesDivineDict, heroRelationShip, runesCoordinatesDict, runesAttDict, runesDict, achievementDict,
                     babelLevelDic, starDic, weituoDic, inviteAwardDic, equipAttDict, randomDungeon, expeditionDict,
                     challengeHallDict, guildDict, luckChestDict, luckShopDict, dict_pit_config);
    // Star groups may share an id, so scripts get them as the list they came in.
    members.property("starGroupDic", [](ConfigManager& store) { return store.starGroupDic.rows(); });
    VELMORA_FIELDS(members, baseJson, monthDayAwardJson, sevenDayAwardJson);
    VELMORA_GETTERS(members, zoneConfig);
    // Converted anew at each read: a script that needs it often does better to keep the result,
    // and changes to that copy do not reach the store.
    members.property("effectCM", [](ConfigManager& store) { return toJson(store.effectCM()); });
    members.property("buffCM", [](ConfigManager& store) { return toJson(store.buffCM()); });
    members.property("dict_pit_type_num", [](ConfigManager& store) { return toJson(store.dict_pit_type_num()); });
    // What has been worked out so far, absent before its first use.
    members.property("_buffColorMatrix", [](ConfigManager& store) {
        // The slot is read directly, since asking `buffCM()` would build the tints and absence
        // could never be seen.
        return store._buffColorMatrix ? toJson(*store._buffColorMatrix) : JsonData();
    });
    members.property("_dungeonDropItems",
                     [](ConfigManager& store) { return store.dropPlacesSoFar(StageKind::Normal); });
    members.property("_specialDropItems",
                     [](ConfigManager& store) { return store.dropPlacesSoFar(StageKind::Special); });
    members.property("_hardDungeonDropItems",
                     [](ConfigManager& store) { return store.dropPlacesSoFar(StageKind::Hard); });
    members.property("_heroDungeonDropItems",
                     [](ConfigManager& store) { return store.dropPlacesSoFar(StageKind::Hero); });
    VELMORA_METHODS(members, clearDic, incache, getModuleConfigFromCache, getCoordinateByEquipType,
                    getEquipsByCoordinate, dungeonDropList, specialDungeonDropList, hardDungeonDropList,
                    heroDungeonDropList);
}

}  // namespace velmora
