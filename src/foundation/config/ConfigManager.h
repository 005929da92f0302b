#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/Table.h"
#include "foundation/config/rows/CampaignRows.h"
#include "foundation/config/rows/EconomyRows.h"
#include "foundation/config/rows/EventRows.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/config/rows/ModeRows.h"
#include "foundation/config/rows/RuneRows.h"
#include "foundation/config/rows/SkillRows.h"

namespace velmora {

enum class StageKind;

/// The game's configuration tables, as the server sent them: `tables().itemDic.at(id)->name()`.
///
/// Tables are installed from worker threads and read on the main thread once all have arrived. Until then only
/// `heroDic` may be read. What is derived from the tables is worked out at its first use and kept until `clearDic`.
class ConfigManager {
public:
    /// Each is "kind_chapter_stage", with kind 1 normal, 2 hard, 3 hero and 4 special.
    using DropPlaces = std::vector<std::string>;
    /// Sixteen numbers split by "|", by id.
    using ColorMatrices = OrderedMap<int, std::string>;

    static ConfigManager& instance();
    ~ConfigManager();

    // Mapped as they are installed.
    Table<config_att> attDic;
    Table<config_equip> equipDic;
    Table<config_role> roleDic;
    Table<config_buff> buffDic;
    Table<config_damage> damageDic;
    Table<config_skill> skillDic;
    Table<config_skill_display> skill_displayDic;
    Table<config_monster> monsterDic;
    Table<config_monsterAI> monsterAIDic;
    Table<config_strength> strengthDic;
    Table<config_base> baseDic;
    Table<config_rank_award> rankAwardDic;
    Table<config_item> itemDic;
    Table<config_chapter> chapterDic;
    Table<config_drop> dropDic;
    Table<config_dungeon> dungeonDic;
    Table<config_monster_group> monsterGroupDic;
    Table<config_level> levelDic;
    Table<config_lottery> lotteryDic;
    Table<config_random_role> randomRoleDic;
    Table<config_reset_point> resetPointDic;
    Table<config_new_position_price> positionPriceDic;
    Table<config_arenaAward> areaAwardDic;
    Table<config_challenge_task> taskChallengeDic;
    Table<config_task> taskDic;
    Table<config_sevenDayAward> sevenAwardDic;
    Table<config_sevenDayActivity> sevenActivityDic;
    Table<config_monthAward> monthAwardDic;
    Table<config_code_map> codeMapDic;
    Table<config_add_buff> addBuffDic;
    Table<config_collection_handbook> handBookDic;
    Table<config_vip> vipDic;
    Table<config_addStar> addStar;
    Table<config_recharge> recharge;
    Table<config_rechargeGift> rechargeGift;
    Table<config_coordinates> coordinates;
    Table<config_forge> forge;
    Table<config_activity> cfgActivityDict;
    Table<config_runes_mainAtt> runesMainAtt;

    // Mapped at their first use, so that a table that no screen opens costs only its parse.
    Table<config_gem> gemsDict;
    Table<config_hero> heroDic;
    Table<config_runes_divine> runesDivineDict;
    Table<config_runes_prefixAtt> runesPrefixAttDict;
    Table<config_hero_relationship> heroRelationShip;
    Table<config_runes_coordinates> runesCoordinatesDict;
    Table<config_runes_att> runesAttDict;
    Table<config_runes> runesDict;
    Table<config_achievement> achievementDict;
    Table<config_babel_level> babelLevelDic;
    Table<config_star> starDic;
    Table<config_star_group> starGroupDic;
    Table<config_weituo_task> weituoDic;
    Table<config_inviteAward> inviteAwardDic;
    Table<config_equip_att> equipAttDict;
    Table<config_dungeon_random> randomDungeon;
    Table<config_expedition> expeditionDict;
    Table<config_challenge_hall> challengeHallDict;
    Table<config_guild> guildDict;
    Table<config_lucky_chest> luckChestDict;
    Table<config_lucky_shop> luckShopDict;
    Table<config_kuangkeng> dict_pit_config;
    Table<config_diamond_shop> config_diamond_shopDic;

    // Three tables as JSON text, for the scripts.
    std::string baseJson;
    std::string monthDayAwardJson;
    std::string sevenDayAwardJson;

    /// Takes a received table: an object of rows by key, or an array of rows. Rows are added to those that a table
    /// mapped at install already has. Throws for a row that cannot be mapped. Usable from any thread.
    void install(std::string_view name, const JsonData& table);
    /// Keeps an object of rows by key until the table is first used, in place of any kept before.
    void incache(std::string_view key, JsonData data);
    /// Makes ready for the next loading of the tables.
    void clearDic();
    /// Changes whenever the rows of a table mapped at install may have changed: what is derived from one of their rows
    /// needs looking for that row again only then.
    std::uint64_t revision() const { return revision_; }
    /// The rows of "config_module" by key. They are handed out once, and absent afterwards.
    JsonData getModuleConfigFromCache();

    /// The value of a `config_base` row. Throws `KeyError` when there is none.
    std::string constant(std::string_view name) const { return baseDic.at(name)->value(); }
    std::optional<std::string> findConstant(std::string_view name) const;
    int intConstant(std::string_view name) const;

    /// The constant "heroZone": for each element its "restrain", "buff" and "effect". Absent without the constant.
    JsonData zoneConfig();
    /// The number of mine pits of each kind.
    const OrderedMap<int, int>& dict_pit_type_num();

    /// The sets that a kind of equipment belongs to.
    std::vector<Row<config_coordinates>> getCoordinateByEquipType(int equipId);
    /// Every kind of equipment that counts as that member of a set.
    std::vector<Row<config_equip>> getEquipsByCoordinate(int coordinatesId);

    /// Where an item is shown as a drop. Of a chapter's normal stages only every fourth counts.
    DropPlaces dungeonDropList(std::string_view itemId);
    DropPlaces specialDungeonDropList(std::string_view itemId);
    DropPlaces hardDungeonDropList(std::string_view itemId);
    DropPlaces heroDungeonDropList(std::string_view itemId);
    /// The chapter of a normal or hard stage, else null.
    Row<config_chapter> getChapterForDungeon(int dungeonId) const;

    /// Built-in tints for effects, by `config_skill_display` and by `config_buff` id.
    const ColorMatrices& effectCM();
    const ColorMatrices& buffCM();

    static void describe(Members<ConfigManager>& members);

private:
    struct Derived;

    ConfigManager();

    template <class... Rows>
    void enrol(AnyTable::Rules rules, Table<Rows>&... tables);
    /// The value of `slot`, which `build` makes when there is none yet.
    template <class T, class Build>
    const T& once(std::optional<T>& slot, Build build);
    /// For scripts: the drop places of that kind by item id, or absent while no one has asked for them.
    JsonData dropPlacesSoFar(StageKind kind);

    RawTables _cache;
    std::atomic<std::uint64_t> revision_ = 0;
    OrderedMap<std::string, AnyTable*> tables_;
    std::unique_ptr<Derived> derived_;
    std::optional<ColorMatrices> _effectColorMatrix;
    std::optional<ColorMatrices> _buffColorMatrix;
};

inline ConfigManager& tables() {
    return ConfigManager::instance();
}

}  // namespace velmora
