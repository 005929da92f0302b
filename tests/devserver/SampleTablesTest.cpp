#include <gtest/gtest.h>

#include <regex>

#include "platform/engine/graphics/Image.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "support/LogCapture.h"
#include "support/SampleTables.h"

namespace velmora {
namespace {

/// Each match of `pattern` in the column (its first group, if it has one) names something in `target`: a table, or a
/// folder of pictures or templates, which ends in "/". "0" stands for nothing.
struct Reference {
    std::string table, column, pattern, target;
};

constexpr const char* kWhole = ".+";
constexpr const char* kList = R"(\d+)";
/// The ids in a JSON list of awards that are items.
constexpr const char* kAwardedItems = R"("type":0,"id":(\d+))";

const std::vector<Reference> kReferences{
    {"config_item", "icon", kWhole, "Icons/"},
    {"config_hero", "model", kWhole, "SpineRes/monster/"},
    {"config_hero", "chipId", kWhole, "config_item"},
    {"config_hero", "skillbookId", kWhole, "config_item"},
    {"config_hero", "advanced", R"("id":(\d+))", "config_item"},
    {"config_hero", "breakThrough", R"("itemId":(\d+))", "config_item"},
    {"config_role", "growth", R"("chipId":(\d+))", "config_item"},
    {"config_equip", "icon", kWhole, "Icons/"},
    {"config_equip", "attId", R"((\d+),)", "config_equip_att"},
    {"config_equip", "randomAttId", kList, "config_equip_att"},
    {"config_coordinates", "coordinates", kList, "config_equip"},
    {"config_random_role", "weapon", kWhole, "config_equip"},
    {"config_random_role", "head", kWhole, "config_equip"},
    {"config_random_role", "hair", kWhole, "config_equip"},
    {"config_random_role", "face", kWhole, "config_equip"},
    {"config_runes", "icon", kWhole, "Icons/"},
    {"config_runes_mainAtt", "attId", kWhole, "config_runes_att"},
    {"config_achievement", "icon", kWhole, "Icons/PlayerHeadIconK/"},
    {"config_recharge", "icon", kWhole, "Icons/"},
    {"config_vip", "dailyAward", kAwardedItems, "config_item"},
    {"config_arenaAward", "award", kAwardedItems, "config_item"},
};

const JsonData& rowsOf(const std::string& table) {
    static std::map<std::string, JsonData> read;
    if (!read.contains(table)) read[table] = JsonMapper::ToObject(files::read(sampleTableFolder() / (table + ".json")));
    return read[table];
}

bool exists(const std::string& target, const std::string& name) {
    if (target.ends_with('/')) return Image::find(target + name) || Resources::instance().find<Template>(target + name);
    return std::ranges::any_of(rowsOf(target).elements(),
                               [&](const JsonData& row) { return row["id"].toText() == name; });
}

std::vector<std::string> namesIn(const JsonData& value, const std::string& pattern) {
    const std::string text = value.isPresent() ? value.toText() : "";
    const std::regex expression(pattern);
    std::vector<std::string> names(
        std::sregex_token_iterator(text.begin(), text.end(), expression, int(expression.mark_count())), {});
    return names;
}

TEST(SampleTables, ReferOnlyToWhatExists) {
    const LogCapture log;
    installSampleTables();
    for (const auto& [table, column, pattern, target] : kReferences) {
        int found = 0;
        for (const JsonData& row : rowsOf(table).elements()) {
            for (const std::string& name : namesIn(row[column], pattern)) {
                ++found;
                EXPECT_TRUE(name == "0" || exists(target, name))
                    << table << " " << row["id"].toText() << ", " << column << ": no " << name << " in " << target;
            }
        }
        EXPECT_GT(found, 0) << table << "." << column << " refers to nothing";
    }
    EXPECT_EQ(log.messages(), std::vector<std::string>());
}

TEST(SampleTables, DropOnlyWhatExists) {
    const std::map<std::string, std::string> tableOfType{
        {"0", "config_item"}, {"1", "config_equip"}, {"3", "config_runes"}, {"5", "config_gem"}};
    for (const JsonData& rule : rowsOf("config_drop").elements()) {
        const std::vector<std::string> types = namesIn(rule["dropType"], kList), ids = namesIn(rule["dropId"], kList);
        ASSERT_EQ(types.size(), ids.size());
        for (std::size_t index = 0; index < ids.size(); ++index)
            EXPECT_TRUE(exists(tableOfType.at(types[index]), ids[index])) << rule.ToJson();
    }
}

}  // namespace
}  // namespace velmora
