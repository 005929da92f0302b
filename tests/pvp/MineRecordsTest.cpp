/*
 * Checks how mining replies turn into records and what those records then answer. Small JSON texts
 * go through JsonMapper or a record's from(), and the tests read back counts, holders, order and
 * shares. An id of 0 marks an empty slot and a uid of 0 a pit without a holder. MineData and
 * Preferences are singletons and the pit configuration list is static, so what a test stores there
 * is still present for code that runs later in the same process.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeFormatUtil.h"
#include "platform/base/Files.h"
#include "platform/engine/Preferences.h"
#include "pvp/mine/DialogPitInfo.h"
#include "pvp/mine/MineCells.h"
#include "pvp/mine/MineData.h"
#include "pvp/mine/MineRecords.h"
#include "pvp/mine/UIMinePanel.h"
#include "support/SampleTables.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

// The tests dereference the result directly, apart from the first, which asserts the pointer
// before using it.
std::shared_ptr<pit_info> pitOf(std::string_view json) {
    return JsonMapper::ToObject<pit_info>(json);
}

// The plunder field is JSON held as text inside the pit's own JSON, so it is parsed a second time.
// Missing text, text that does not parse and an object without num all count as no robberies
// instead of failing the whole pit.
TEST(MineRecords, APitReadsItsRobberiesFromItsPlunderText) {
    const std::pair<const char*, int> kCases[] = {
        {R"({"id": 1023})", 0},
        {R"({"id": 1023, "plunder": "{}x"})", 0},
        {R"({"id": 1023, "plunder": "{\"n\":1}"})", 0},
        {R"({"id": 1023, "plunder": "{\"num\":2}"})", 2},
    };
    for (const auto& [json, robberies] : kCases) {
        const auto pit = pitOf(json);
        ASSERT_TRUE(pit);
        EXPECT_EQ(pit->id, 1023) << "the id is the inherited one";
        EXPECT_EQ(pit->GetRobTimes(), robberies) << json;
        EXPECT_EQ(pit->GetItemVoById(99), robberies);
    }
}

// The start time arrives as text and must be a plain number. A missing start or one with a stray
// character means no timer, even though maxtime is set.
TEST(MineRecords, OnlyAStartInSecondsRunsATimer) {
    EXPECT_TRUE(pitOf(R"({"occupytime": "1704283200", "maxtime": 8})")->hasTimer());
    EXPECT_FALSE(pitOf(R"({"maxtime": 8})")->hasTimer());
    EXPECT_FALSE(pitOf(R"({"occupytime": "17042832@1", "maxtime": 8})")->hasTimer()) << "as a damaged reply has it";
}

// The length is in hours: 1000000 hours are 3600000000 seconds, more than a signed 32-bit integer
// holds (2147483647). A wrapped product would show up here as a finished or nonsensical holding.
TEST(MineRecords, AHoldingOfAMillionHoursHasOnlyBegun) {
    const std::string now = std::to_string(TimeFormatUtil::serverTime());
    const auto pit = pitOf(fmt::format(R"({{"id": 1023, "uid": 7, "maxtime": 1000000, "occupytime": "{}"}})", now));
    EXPECT_LT(pit->progress(), 0.01f);
    EXPECT_NE(pit->remainingTime(), "00:00:00");
}

TEST(MineRecords, AnOpponentsPitsKeepTheirOrderAndAShortTextHasNone) {
    const auto opponent = JsonMapper::ToObject<opponent_info>(
        R"({"uid": 5, "kuangdata": [{"id": 1071}, {"status": 1}, {"id": 1052}, {"id": 1071, "uid": 9}]})");
    // The parentheses around the vector are needed, because the macro would otherwise split its
    // arguments at the comma inside the braces.
    EXPECT_EQ(opponent->GetKuangDict().keys(), (std::vector{1071, 1052})) << "objects without an id are skipped";
    EXPECT_EQ(opponent->GetKuangDict().at(1071)->uid, 0) << "each id holds its first entry";
    // A missing field, a list sent as the text "[]" and a real empty list must all give an empty
    // dictionary.
    for (const char* json : {R"({"uid": 5})", R"({"uid": 5, "kuangdata": "[]"})", R"({"kuangdata": []})"})
        EXPECT_TRUE(JsonMapper::ToObject<opponent_info>(json)->GetKuangDict().empty()) << json;
}

// Counts may arrive as text or as numbers: occupy is "3" and plunder is 4, and both end up as
// integers. In the other direction, the numeric time is kept as text. The pits come as an object
// keyed by id here, and the entry "x" is dropped for having no id.
TEST(MineRecords, TheOwnRecordTakesItsCountsAndPits) {
    const auto record = my_pit_info::from(JsonMapper::ToObject(R"({"maxkuangnum": 2, "maxoccupynum": 5,
        "buyoccupynum": 1, "user": {"occupy": "3", "plunder": 4}, "time": 1700000000, "uid": 12345,
        "opponent": [{"uid": 8, "name": "Wenna"}],
        "kuangdata": {"1071": {"id": 1071, "heros": "3013,1"}, "1033": {"id": 1033, "heros": "1002"}, "x": {"a": 1}}})"));
    EXPECT_EQ(record->maxkuangnum, 2);
    EXPECT_EQ(record->remain_occupy_times, 3);
    EXPECT_EQ(record->remain_plunder_times, 4);
    EXPECT_EQ(record->time, "1700000000");
    EXPECT_EQ(record->kuangdata.keys(), (std::vector{1071, 1033})) << "in the order of the reply";
    // The hero texts are joined in reply order, so pit 1071 comes before 1033. GetAllPitInfo below
    // sorts by id instead.
    EXPECT_EQ(record->GetAllHerosStr(), "3013,1,1002");
    EXPECT_TRUE(record->IsMyEnemy(8));
    EXPECT_FALSE(record->IsMyEnemy(9));
    std::vector<int> sorted;
    for (const auto& pit : record->GetAllPitInfo())
        sorted.push_back(pit->id);
    EXPECT_EQ(sorted, (std::vector{1033, 1071}));
    EXPECT_EQ(record->GetPitInfoByHeroId(1)->id, 1071) << "the main character guards as 1";
    EXPECT_EQ(record->GetPitInfoByHeroId(301), nullptr) << "a whole entry, not a part of 3013";
    EXPECT_TRUE(my_pit_info::from(JsonMapper::ToObject("{}"))->kuangdata.empty());
}

// Pieces come as an object and skills as a list, and both readers must cope with entries that have
// no id as well as with bare numbers such as 5 and 6.
TEST(MineRecords, AHoldersPiecesAndSkillsAreTheEntriesWithAnId) {
    installSampleTables();
    const auto holder = player_pit_info::from(JsonMapper::ToObject(R"({"uid": 7,
        "equips": {"31": {"id": 31, "equipType": 1, "level": 1}, "x": {"pos": 2},
                   "32": {"id": 32, "equipType": 1, "level": 1}, "n": 5},
        "skills": [{"id": 4, "skillType": 310010, "level": 1}, {"lv": 1}, 6]})"));
    std::vector<int> pieces, skills;
    for (const auto& piece : holder->GetUserEquips())
        pieces.push_back(piece->id);
    for (const auto& skill : holder->GetUserSkills())
        skills.push_back(skill->id);
    EXPECT_EQ(pieces, (std::vector{31, 32})) << "the values of an object, in order";
    EXPECT_EQ(skills, (std::vector{4})) << "the elements of a list";
}

// The guild is kept as raw JSON text. The icon number splits into tens for the background and
// units for the emblem: 23 gives d_02 and b_03, while 7 gives d_00 and b_07.
TEST(MineRecords, AHolderWithoutAGuildHasTheWordForNone) {
    const std::tuple<const char*, bool, const char*, const char*> kCases[] = {
        {"", false, "", ""},
        {"{}", false, "", ""},
        {R"({"name": "Deepdelvers", "icon": 23})", true, "d_02", "b_03"},
        {R"({"name": "Moles", "icon": 7})", true, "d_00", "b_07"},
    };
    for (const auto& [guild, hasOne, background, icon] : kCases) {
        player_pit_info holder;
        holder.guild = guild;
        // Fresh strings for each case, so a guildless holder cannot pass or fail on names left by
        // the case before.
        std::string shownBackground, shownIcon;
        EXPECT_EQ(holder.SetGuildIcon(shownBackground, shownIcon), hasOne) << guild;
        EXPECT_EQ(shownBackground, background);
        EXPECT_EQ(shownIcon, icon);
    }
}

// The viewer is uid 7. For the own pit the yield is 60 an hour over 8 hours at half progress, so
// 240, and one robbery halves it to 120. For another holder's pit the full 480 is multiplied by
// the 0.1 share, giving 48 at any progress.
TEST(MineRecords, AnItemsShareGoesByHolderProgressAndRobberies) {
    auto mine = pitOf(R"({"id": 1012, "uid": 7, "maxtime": 8})");
    auto robbed = pitOf(R"({"id": 1012, "uid": 7, "maxtime": 8, "plunder": "{\"num\":1}"})");
    auto theirs = pitOf(R"({"id": 1012, "uid": 9, "maxtime": 8})");
    EXPECT_EQ(DialogPitInfo::UpdateVoCount(60, nullptr, 0.5f, 7, 0.1), 60) << "a free pit shows its hourly yield";
    EXPECT_EQ(DialogPitInfo::UpdateVoCount(60, mine.get(), 0.5f, 7, 0.1), 240);
    EXPECT_EQ(DialogPitInfo::UpdateVoCount(60, robbed.get(), 0.5f, 7, 0.1), 120);
    EXPECT_EQ(DialogPitInfo::UpdateVoCount(60, theirs.get(), 0.5f, 7, 0.1), 48) << "whatever the time";
    EXPECT_EQ(DialogPitInfo::UpdateVoCount(60, theirs.get(), 0.9f, 7, 0.1), 48);
}

// The first call fills the model, the second covers rows 5 to 25 with an empty list. Pits 1050 and
// 1255 are the outermost ids that get freed, while their neighbours 1041 and 1256 lie outside and
// must survive.
TEST(MineData, AMapSliceFreesTheKnownPitsOfItsRowsThatItLeavesOut) {
    MineData& model = MineData::instance();
    model.RefreshPitDictInfo(1, 30, JsonMapper::ToObject(R"({"kuangdata": [{"id": 1041, "uid": 3},
        {"id": 1050, "uid": 3}, {"id": 1255, "uid": 3}, {"id": 1256, "uid": 3}], "usedkuang": {"5": "3", "6": 1}})"));
    model.RefreshPitDictInfo(5, 25, JsonMapper::ToObject(R"({"kuangdata": [], "usedkuang": {"5": 2}})"));
    EXPECT_EQ(model.GetPInfoFromDict(1041)->uid, 3) << "row 4 keeps its holder";
    // Freeing a pit resets its holder; the lookup still yields a record that can be read.
    EXPECT_EQ(model.GetPInfoFromDict(1050)->uid, 0);
    EXPECT_EQ(model.GetPInfoFromDict(1255)->uid, 0);
    EXPECT_EQ(model.GetPInfoFromDict(1256)->uid, 3) << "beyond the slice's last reach";
    EXPECT_EQ(model.dict_pit_type_num.at(5), 2);
    EXPECT_EQ(model.dict_pit_type_num.at(6), 1) << "kinds that the reply leaves out keep their count";
    EXPECT_EQ(model.Cur_Pit_Config().id, 0);
}

// Slots are stored on the device under the uid and the slot number. A stored pit keeps its slot
// only while the record still has it, and the remaining pits take the lowest free slots.
TEST(MineSlots, StoredSlotsComeFirstAndTheRestFillTheGaps) {
    Preferences& device = Preferences::instance();
    const auto slotsOf = [](std::string_view kuangdata) {
        const auto record = my_pit_info::from(JsonMapper::ToObject(fmt::format(R"({{"kuangdata": {}}})", kuangdata)));
        std::vector<int> ids;
        for (const auto& pit : UIMinePanel::assignSlots(*record, 12345))
            ids.push_back(pit->id);
        return ids;
    };
    device.setInt("12345_1", 1052);
    device.setInt("12345_3", 1071);
    EXPECT_EQ(slotsOf(R"({"1052": {"id": 1052}, "1071": {"id": 1071}, "1033": {"id": 1033}})"),
              (std::vector{1052, 1033, 1071}));
    // Assigning slots also writes them back, so the stored values are set again. Had 1033 stayed
    // stored under slot 2, it would remain there instead of moving up to slot 1.
    device.setInt("12345_1", 1052);
    device.remove("12345_2");
    device.setInt("12345_3", 1071);
    // Pit 1052 is gone from the record, so 1033 takes its slot. Slot 2 stays empty as a record
    // with id 0, not as a null pointer.
    EXPECT_EQ(slotsOf(R"({"1071": {"id": 1071}, "1033": {"id": 1033}})"), (std::vector{1033, 0, 1071}));
    EXPECT_EQ(device.getInt("12345_1"), 1033);
    EXPECT_EQ(device.getInt("12345_2"), 0);
    EXPECT_EQ(device.getInt("12345_3"), 1071);
    EXPECT_EQ(slotsOf("{}"), (std::vector{0, 0, 0}));
}

// The file holds one line per cell, id and kind separated by a tab, and the last line ends with a
// newline too. The other constructor arguments are not written.
TEST(MineMapList, TheWriterPutsEachCellOnALineOfIdAndKind) {
    const TemporaryFolder folder;
    GenDefineReader::pit_config_list = {std::make_shared<pit_config>(1011, 1, "", 0, 0, ""),
                                        std::make_shared<pit_config>(1012, 3, "", 1101, 860, "Clay Pit")};
    UIGenList::SaveGenTxtFile(folder.path());
    EXPECT_EQ(files::read(folder.path() / "Mine/Define/MineList.txt"), "1011\t1\n1012\t3\n");
    EXPECT_EQ(GenDefineReader::pit_config_list.back()->player_id, 1001);
}

}  // namespace
}  // namespace velmora
