/*
 * Fills the shared configuration tables from JSON and checks their rules for duplicates, late
 * arrival, bad rows and resets, then the lookups built on top of them. Rows are handed out as
 * shared handles that read translated columns at the moment of the call, and Lua scripts see the
 * same tables. A table fixes its contents when it is first read, so the order of installing and
 * reading matters in nearly every test.
 */
#include <gmock/gmock.h>

#include <thread>

#include "foundation/config/ConfigManager.h"
#include "foundation/config/GenDefineReader.h"
#include "foundation/text/Lan.h"
#include "platform/base/Files.h"
#include "platform/engine/resources/Resources.h"
#include "platform/script/ScriptState.h"
#include "support/InstallTable.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Decodes and installs on the calling thread and lets errors reach the test.
void install(std::string_view name, std::string_view json) {
    tables().install(name, JsonParse::decode(json));
}

// Keeps the order of the rows, since several tests compare it.
template <class T>
std::vector<int> idsOf(const std::vector<Row<T>>& rows) {
    std::vector<int> ids;
    for (const auto& row : rows)
        ids.push_back(row->id);
    return ids;
}

TEST(ConfigManager, KeepsTheServersOrderAndTheLaterOfTwoRows) {
    // The third row's id is the text "7", which converts to the same key as the first. It replaces
    // that row but takes its place in the order, so the ids stay 7, 2 and the rank becomes 3.
    install("config_item", R"({"a":{"id":7,"rank":1},"b":{"id":2,"novel":true},"c":{"id":"7","rank":"3"}})");
    EXPECT_THAT(idsOf(tables().itemDic.rows()), ElementsAre(7, 2));
    EXPECT_EQ(tables().itemDic.at(7)->rank, 3);
    EXPECT_EQ(tables().itemDic.find(8), nullptr);
    EXPECT_THROW(tables().itemDic.at(8), KeyError);

    // What a repeated id means depends on the table: star groups keep both rows, while skills
    // refuse the second with an ArgumentError.
    install("config_star_group", R"({"a":{"id":1},"b":{"id":1}})");
    EXPECT_EQ(tables().starGroupDic.size(), 2);
    EXPECT_THROW(install("config_skill", R"([{"id":1},{"id":1}])"), ArgumentError);
}

TEST(ConfigManager, ATableReadBeforeItArrivesStaysEmptyExceptTheHeroes) {
    // Reading gemsDict now settles it as empty, and the later install does not change that. The
    // heroes are the exception and appear once they arrive.
    EXPECT_TRUE(tables().gemsDict.empty());
    EXPECT_TRUE(tables().heroDic.empty());
    installTable("config_gem", R"([{"id":1}])");
    installTable("config_hero", R"([{"id":1001}])");
    EXPECT_TRUE(tables().gemsDict.empty());
    EXPECT_TRUE(tables().heroDic.contains(1001));

    // The reset lifts the settled state, after which the table has to be installed again before it
    // is read.
    tables().clearDic();
    installTable("config_gem", R"([{"id":1}])");
    EXPECT_TRUE(tables().gemsDict.contains(1));
}

TEST(ConfigManager, ABadRowFailsOnceAndLeavesThoseBeforeIt) {
    // The second row fails because "fast" is no number. The first row is already stored and stays,
    // and the third is never reached.
    EXPECT_ANY_THROW(install("config_level", R"([{"id":1},{"id":2,"hg":"fast"},{"id":3}])"));
    EXPECT_THAT(idsOf(tables().levelDic.rows()), ElementsAre(1));

    // This table installs without complaint and reports its duplicate on the first read. The
    // failure comes once: the next read gives the rows before the duplicate, so 8 is missing as
    // well.
    install("config_diamond_shop", R"({"a":{"id":7},"b":{"id":7},"c":{"id":8}})");
    EXPECT_THROW(tables().config_diamond_shopDic.size(), ArgumentError);
    EXPECT_THAT(idsOf(tables().config_diamond_shopDic.rows()), ElementsAre(7));
}

TEST(ConfigManager, AResetForgetsEverythingButRowsLiveOnForTheirHolders) {
    installTable("config_base", R"([{"id":"heroZone","value":{"1":{"buff":5}}}])");
    installTable("config_sevenDayAward", R"([{"id":1}])");
    installTable("config_kuangkeng", R"([{"id":1,"typ":3},{"id":2,"typ":4},{"id":3,"typ":3}])");
    installTable("config_module", R"([{"id":4}])");
    // Held across the reset below to show that the handle keeps its row alive after the table has
    // let go of it.
    const auto held = tables().baseDic.at("heroZone");
    EXPECT_EQ(tables().zoneConfig()["1"]["buff"].toInt(), 5);
    // Pits are counted by type: rows 1 and 3 have type 3, row 2 has type 4.
    EXPECT_THAT(tables().dict_pit_type_num(), ElementsAre(Pair(3, 2), Pair(4, 1)));
    EXPECT_EQ(tables().sevenDayAwardJson, R"([{"id":1}])");
    // The first call hands the cached table over, so the second finds it absent.
    EXPECT_TRUE(tables().getModuleConfigFromCache().Contains("4"));
    EXPECT_TRUE(tables().getModuleConfigFromCache().isAbsent());

    tables().clearDic();
    EXPECT_EQ(held->id, "heroZone");
    EXPECT_TRUE(tables().zoneConfig().isAbsent());
    EXPECT_THAT(tables().dict_pit_type_num(), IsEmpty());
    EXPECT_EQ(tables().sevenDayAwardJson, "");
    // The base table's raw text outlives the reset, unlike the award text above.
    EXPECT_NE(tables().baseJson, "");
}

TEST(ConfigManager, WorkersInstallWhileTheVeilAsksForHeroes) {
    // Both threads join when the test's scope ends, so neither is still installing when the next
    // test starts.
    std::jthread heroes([] { installTable("config_hero", R"([{"id":1001}])"); });
    std::jthread others([] {
        for (int table = 0; table < 200; ++table)
            installTable("config_unread_" + std::to_string(table), R"([{"id":1}])");
    });
    // Polling works because the hero table may be read before it arrives; a table that settles as
    // empty on its first read would keep this loop going for ever.
    while (tables().heroDic.empty())
        std::this_thread::yield();
    EXPECT_TRUE(tables().heroDic.contains(1001));
}

TEST(ConfigManager, FindsSetsAndTheirPieces) {
    installTable("config_equip", R"([{"id":1,"coordinatesId":1},{"id":2,"coordinatesId":1},{"id":3}])");
    installTable("config_coordinates",
                 R"([{"id":10,"coordinates":"1,5,"},{"id":11,"coordinates":"5"},{"id":12,"coordinates":"1"}])");
    // Equip 2 belongs to piece 1, which the lists "1,5," and "1" name and "5" does not. A trailing
    // comma does no harm.
    EXPECT_THAT(idsOf(tables().getCoordinateByEquipType(2)), ElementsAre(10, 12));
    EXPECT_THAT(tables().getCoordinateByEquipType(3), IsEmpty());
    EXPECT_THAT(tables().getCoordinateByEquipType(99), IsEmpty());
    EXPECT_THAT(idsOf(tables().getEquipsByCoordinate(1)), ElementsAre(1, 2));
    // Zero stands for no set, so equip 3, which names none, must not be found by it.
    EXPECT_THAT(tables().getEquipsByCoordinate(0), IsEmpty());
}

TEST(ConfigManager, FindsWhereItemsDropAndTheChapterOfAStage) {
    // The lists hold gaps on purpose: zeros, an empty piece and the letter x must be passed over
    // without losing the stages around them.
    installTable("config_chapter", R"([
        {"id":101,"tag":0,"dungeon":"1001,1002,1003,1004","dungeonHard":"2001,,x,2999","dungeonHero":"3001"},
        {"id":1,"tag":1,"dungeon":"1001,0,0,1004"},
        {"id":7,"tag":2,"dungeon":"0,0,0,1004"}])");
    installTable("config_dungeon", R"([{"id":1001,"showDrop":"0_5"},{"id":1002,"showDrop":"0"},
        {"id":1004,"showDrop":"0_5_2,1_6"},{"id":2001,"showDrop":"0_5,0_5"},{"id":3001,"showDrop":"0_6"}])");
    // An entry joins the list's kind, the chapter and the stage, so 1_101_1004 is stage 1004 of
    // chapter 101. Stage 1001 shows item 5 too, but this list does not give it for chapter 101.
    EXPECT_THAT(tables().dungeonDropList("5"), ElementsAre("1_101_1004", "1_7_1004"));
    EXPECT_THAT(tables().dungeonDropList("6"), IsEmpty());
    EXPECT_THAT(tables().specialDungeonDropList("5"), ElementsAre("4_1_1001", "4_1_1004", "4_7_1004"));
    // The stage shows the item twice and is listed twice: repeats are kept.
    EXPECT_THAT(tables().hardDungeonDropList("5"), ElementsAre("2_101_2001", "2_101_2001"));
    EXPECT_THAT(tables().heroDungeonDropList("6"), ElementsAre("3_101_3001"));
    // The scripts read lists that the calls above have already built, and their positions count
    // from 0.
    ScriptState scripts;
    EXPECT_NO_THROW(scripts.run(R"(
        local drops = ConfigManager.instance._dungeonDropItems
        assert(drops["5"][0]:ToString() == "1_101_1004" and drops["5"][1]:ToString() == "1_7_1004" and not drops:Contains("6"))
        assert(ConfigManager.instance._heroDungeonDropItems["6"][0]:ToString() == "3_101_3001"))",
                                "test"));

    // Stage 1004 stands in all three chapters and 101 is the answer. Stage 2999 is found although
    // no dungeon row describes it, while a stage from the hero list gives no chapter.
    EXPECT_EQ(tables().getChapterForDungeon(1004)->id, 101);
    EXPECT_EQ(tables().getChapterForDungeon(2999)->id, 101);
    EXPECT_EQ(tables().getChapterForDungeon(3001), nullptr);
}

TEST(ConfigRows, ReadInTheLanguageOfTheMoment) {
    installTable("config_item", R"([{"name":"raw","id":42},{"id":-1,"name":"1.50"}])");
    installTable("config_base", R"([{"id":"lihui","value":"1001"}])");
    const auto item = tables().itemDic.at(42);
    EXPECT_EQ(item->name(), "raw");

    // Translations are found under table, column and id. The row was fetched before this line, yet
    // its name changes, so the text is looked up on each call and not stored in the row.
    Lan::instance().setLanData(R"({"config_item__name__42":"Potion","config_base__value__lihui":"1002"})");
    EXPECT_EQ(item->name(), "Potion");
    // Without a translation the raw text comes back as it is, its decimal point included.
    EXPECT_EQ(tables().itemDic.at(-1)->name(), "1.50");
    EXPECT_EQ(tables().intConstant("lihui"), 1002);
    EXPECT_EQ(tables().findConstant("other"), std::nullopt);
}

TEST(ConfigRows, ParseAJsonColumnOnce) {
    installTable("config_hero", R"([{"id":1,"growth":{"s1":{}},"advanced":"[{\"lv\""}])");
    const auto hero = tables().heroDic.at(1);
    EXPECT_TRUE(hero->growth_Json().Contains("s1"));
    // Containers equal each other by identity, so this holds because both calls return the same
    // parsed value.
    EXPECT_EQ(hero->growth_Json(), hero->growth_Json());
    EXPECT_TRUE(hero->attid_Json().isAbsent());
    EXPECT_THROW(hero->advanced_Json(), JsonException);
    // The second call must fail like the first, rather than return a value left over from the
    // failed parse.
    EXPECT_THROW(hero->advanced_Json(), JsonException);
}

TEST(ConfigRows, AreReadByScripts) {
    installTable("config_item", R"([{"id":42,"name":"Potion"}])");
    installTable("config_base", R"([{"id":"kezhi","value":"1"}])");
    // Two rows with one id make this table a list for scripts, counted from 1, where the item
    // table is indexed by id.
    install("config_star_group", R"({"a":{"id":3,"needLevel":1},"b":{"id":3,"needLevel":2}})");
    // In the script, the drop lists and the colour matrix are nil until the call that builds them,
    // and building one drop list leaves the hero list nil.
    ScriptState scripts;
    EXPECT_NO_THROW(scripts.run(R"(
        local store = ConfigManager.instance
        assert(store.itemDic[42].name == "Potion" and store.itemDic[43] == nil)
        assert(store.baseDic["kezhi"].value == "1" and store.heroDic.Count == 0)
        assert(store.itemDic:ContainsKey(42) and store.itemDic.Values[1].id == 42)
        assert(#store.starGroupDic == 2 and store.starGroupDic[2].needLevel == 2)
        assert(store._dungeonDropItems == nil and #store:dungeonDropList("5") == 0)
        assert(store._dungeonDropItems.Count == 0 and store._heroDungeonDropItems == nil)
        assert(store._buffColorMatrix == nil and store.buffCM ~= nil and store._buffColorMatrix ~= nil)
        assert(GameConfig.AnchorMain == "anchor_main"))",
                                "test"));
}

TEST(ConfigFiles, SkipFaultyLines) {
    const TemporaryFolder folder;
    // The line is trimmed and split at its first comma, so the value 1|0,5 keeps its own. A key
    // that is no number, a missing value and an empty line are skipped, and of two lines for 12
    // the first wins, unlike a repeated item row.
    files::write(folder.path() / "SpineRes/buffs/buffColorMatrix.txt", " 12,1|0,5 \r\nx,1\n13\n\n12,2\n");
    // Fields are split at tabs and a third one is ignored. The line with 13 alone and the one with
    // x are dropped, and the second 12 loses to the first, leaving two entries.
    files::write(folder.path() / "Mine/Define/MineList.txt", "12\t3\tnote\r\n13\n12\t4\nx\t1\n14\t5\r\n");
    // The folder must be a resource root before the first read below, or the files just written
    // would not be found.
    Resources::instance().addRoot(folder.path());

    EXPECT_THAT(tables().buffCM(), ElementsAre(Pair(12, "1|0,5")));
    // Fills the reader's static lists, so it has to come before they are compared.
    GenDefineReader::Ready();
    EXPECT_THAT(GenDefineReader::dict_minelist, ElementsAre(Pair(12, 3), Pair(14, 5)));
    EXPECT_EQ(GenDefineReader::pit_config_list.size(), 2u);
}

}  // namespace
}  // namespace velmora
