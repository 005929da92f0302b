/*
 * Checks the sample tables as raw JSON, so that a row cannot name a picture, sound, template or
 * other row that does not exist. One list describes the references between columns and targets;
 * namesIn pulls the names out of a cell by a regular expression, and exists looks them up in a
 * table or among the resources. The other tests use the same helpers for shared icons and for drop
 * rules, whose target table depends on a type given beside the id. Tables are read once and shared
 * by the tests of the process.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "platform/base/Text.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/graphics/Image.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "support/LogCapture.h"
#include "support/SampleTables.h"

namespace velmora {
namespace {

/// Each match of `pattern` in the column (its first group, if it has one) names something in `target`: a table, or a
/// folder of pictures, templates or sounds, which ends in "/" and may have "*" for the name again. "0" stands for
/// nothing.
struct Reference {
    std::string table, column, pattern, target;
};

// Takes the text of a cell as one name; an empty cell gives none, since the pattern needs at least
// one character.
constexpr const char* kWhole = ".+";
constexpr const char* kList = R"(\d+)";
/// The buffs among the numbers of a rule.
constexpr const char* kBuffs = R"((?:^|\D)(\d{5})(?!\d))";
/// The ids in a JSON list of awards that are items.
constexpr const char* kAwardedItems = R"("type":0,"id":(\d+))";

// The patterns pick the part of a cell that is a reference and pass over the rest. In displayId,
// "1_100,2_200" gives 100 and 200, the numbers between an underscore and the end of an entry. In
// the attId of config_equip, "101,5" gives 101, as 5 has no comma after it. In preStar, "12_3"
// gives 12. A pattern such as "Icons/(.+)" drops the folder that the cell already spells out,
// because exists puts the target folder in front again.
const std::vector<Reference> kReferences{
    {"config_item", "icon", kWhole, "Icons/"},
    {"config_hero", "model", kWhole, "SpineRes/monster/"},
    {"config_hero", "chipId", kWhole, "config_item"},
    {"config_hero", "skillbookId", kWhole, "config_item"},
    {"config_hero", "advanced", R"("id":(\d+))", "config_item"},
    {"config_hero", "breakThrough", R"("itemId":(\d+))", "config_item"},
    {"config_hero", "skills", kList, "config_skill"},
    {"config_hero_relationship", "heroIds", kList, "config_hero"},
    {"config_hero_relationship", "atts", kList, "config_buff"},
    {"config_skill", "icon", kWhole, "Icons/"},
    {"config_skill", "displayId", R"(_(\d+)(?:,|$))", "config_skill_display"},
    {"config_skill", "passiveAttId", R"([",](\d{5}))", "config_buff"},
    {"config_skill_display", "damageId", kWhole, "config_damage"},
    {"config_skill_display", "effectName", kWhole, "SpineRes/effects/*/"},
    {"config_skill_display", "underAttackEffect", kWhole, "SpineRes/effects/*/"},
    {"config_skill_display", "flyEffect", kWhole, "SpineRes/FlyEffects/*/"},
    {"config_skill_display", "underAttackSoundEffect", kWhole, "sound/effects/"},
    {"config_skill_display", "flyEffectSoundEffect", kWhole, "sound/effects/"},
    {"config_skill_display", "fullScreenSoundEffect", kWhole, "sound/effects/"},
    {"config_damage", "addBuff", kBuffs, "config_buff"},
    {"config_damage", "addBuffToMe", kBuffs, "config_buff"},
    {"config_buff", "icon", kWhole, "Sprites/"},
    {"config_buff", "damageId", kWhole, "config_damage"},
    {"config_buff", "effect", kWhole, "SpineRes/buffs/*/"},
    {"config_buff", "computeEffect", kWhole, "SpineRes/buffs/*/"},
    {"config_buff", "specialAction", kBuffs, "config_buff"},
    {"config_add_buff", "my_buffs", kList, "config_buff"},
    {"config_add_buff", "enemy_buffs", kList, "config_buff"},
    {"config_runes", "buff", kList, "config_buff"},
    {"config_coordinates", "buffers", kList, "config_buff"},
    {"config_monster", "model", kWhole, "SpineRes/monster/"},
    {"config_monster", "icon", kWhole, "Icons/"},
    {"config_monster", "halfIcon", "Icons/(.+)", "Icons/"},
    {"config_monster", "frame", kWhole, "Sprites/"},
    {"config_monster", "attId", kWhole, "config_att"},
    {"config_monster", "AIIds", kList, "config_monsterAI"},
    {"config_monster", "initBuff", kList, "config_buff"},
    {"config_monsterAI", "skillId", kWhole, "config_skill"},
    {"config_monster_group", "monsterId", kList, "config_monster"},
    {"config_chapter", "dungeon", kList, "config_dungeon"},
    {"config_chapter", "dungeonHard", kList, "config_dungeon"},
    {"config_chapter", "normalStarAwards", kAwardedItems, "config_item"},
    {"config_dungeon", "monsterGroups", kList, "config_monster_group"},
    {"config_dungeon", "dropId", kWhole, "config_drop"},
    {"config_dungeon", "fightBackground", "Textures/(.+)", "Textures/"},
    {"config_dungeon", "add_buff_id", kWhole, "config_add_buff"},
    {"config_dungeon", "starCondition", kAwardedItems, "config_item"},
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
    {"config_star", "icon", kWhole, "Icons/"},
    {"config_star", "preStar", R"(^(\d+)_)", "config_star"},
    {"config_star_group", "stars", kList, "config_star"},
    {"config_base", "value", R"("produceId":(\d+))", "config_item"},
};

// Callers keep the reference while other tables are loaded: the main test walks one table as
// exists reads another. That works because std::map leaves its elements in place when new ones are
// inserted; a container that moves them would break the loop.
const JsonData& rowsOf(const std::string& table) {
    static std::map<std::string, JsonData> read;
    if (!read.contains(table)) read[table] = JsonMapper::ToObject(files::read(sampleTableFolder() / (table + ".json")));
    return read[table];
}

bool exists(const std::string& target, const std::string& name) {
    if (target.ends_with('/')) {
        const std::string path = text::replaceAll(target, "*", name) + name;
        return Image::find(path) || Resources::instance().find<Template>(path) ||
               Resources::instance().find<AudioClip>(path);
    }
    return std::ranges::any_of(rowsOf(target).elements(),
                               [&](const JsonData& row) { return row["id"].toText() == name; });
}

std::vector<std::string> namesIn(const JsonData& value, const std::string& pattern) {
    const std::string text = value.isPresent() ? value.toText() : "";
    const std::regex expression(pattern);
    // mark_count() is the number of groups, used here as the group to take: 0 yields the whole
    // match, 1 the only group. A pattern with two groups would yield just the second. The text and
    // the expression are named variables because the iterators refer to them while the names are
    // copied out.
    std::vector<std::string> names(
        std::sregex_token_iterator(text.begin(), text.end(), expression, int(expression.mark_count())), {});
    return names;
}

TEST(SampleTables, ReferOnlyToWhatExists) {
    const LogCapture log;
    installSampleTables();
    for (const auto& [table, column, pattern, target] : kReferences) {
        // Counts the names of one reference over the whole table. Without it, a renamed column or
        // a pattern that no longer matches would find nothing to check and pass unnoticed. A "0"
        // counts as found, though it is not looked up.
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

TEST(SampleTables, SkillsOfDifferentNamesHaveIconsOfTheirOwn) {
    std::map<std::string, std::string> shownBy;
    for (const JsonData& row : rowsOf("config_skill").elements()) {
        const std::string icon = row["icon"].toText(), name = row["name"].toText();
        // try_emplace leaves an existing entry alone, so the first skill's name stays and later
        // skills with that icon are compared with it. Two skills of one name may share an icon.
        const auto [first, isNew] = shownBy.try_emplace(icon, name);
        EXPECT_TRUE(isNew || first->second == name) << icon << " shows both " << first->second << " and " << name;
    }
}

/// Rows may share a picture only when they are one thing to the player, such as the cuts of one piece for either sex:
/// rows of one name. Each has a picture under Icons/, and the item gallery shows it for review.
TEST(SampleTables, GiveEachItemAPictureOfItsOwn) {
    const LogCapture log;
    const std::string gallery = files::read(folders::project() / "tests/fixtures/Gallery/Items.xml");
    // Filled from both tables before it is judged, so an item and a piece of equipment with the
    // same picture must also have the same name.
    std::map<std::string, std::vector<std::string>> namesByPicture;
    for (const std::string table : {"config_item", "config_equip"}) {
        for (const JsonData& row : rowsOf(table).elements()) {
            if (row["icon"].isAbsent()) continue;
            const std::string icon = row["icon"].toText(), place = table + " " + row["id"].toText();
            EXPECT_TRUE(Image::find("Icons/" + icon)) << place << " has no picture " << icon;
            namesByPicture[icon].push_back(row["name"].toText());
            // Icons under Equip/ need not be in the gallery, but the picture itself must still
            // exist. The search includes the closing quote, so a listed "cap2" does not pass for
            // "cap".
            const bool drawnAsWorn = icon.starts_with("Equip/");
            EXPECT_TRUE(drawnAsWorn || text::contains(gallery, fmt::format(R"(picture="Icons/{}")", icon)))
                << place << ": the item gallery does not show " << icon;
        }
    }
    // The set folds equal names together: "Cap" twice gives size 1, "Cap" and "Hat" give 2 and
    // fail.
    for (const auto& [picture, names] : namesByPicture)
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), 1u)
            << picture << " stands for " << text::join(names, ", ");
    EXPECT_EQ(log.messages(), std::vector<std::string>());
}

TEST(SampleTables, DropOnlyWhatExists) {
    // A type missing from this map makes at() throw, which fails the test instead of skipping the
    // drop.
    const std::map<std::string, std::string> tableOfType{
        {"0", "config_item"}, {"1", "config_equip"}, {"3", "config_runes"}, {"5", "config_gem"}};
    for (const JsonData& rule : rowsOf("config_drop").elements()) {
        const std::vector<std::string> types = namesIn(rule["dropType"], kList), ids = namesIn(rule["dropId"], kList);
        // The two lists are read in step: types "0,1" with ids "14,30" mean 14 in config_item and
        // 30 in config_equip. Unequal lengths stop the test here, before an index runs past the
        // shorter list. Unlike in the reference test, an id of "0" is looked up too.
        ASSERT_EQ(types.size(), ids.size());
        for (std::size_t index = 0; index < ids.size(); ++index)
            EXPECT_TRUE(exists(tableOfType.at(types[index]), ids[index])) << rule.ToJson();
    }
}

}  // namespace
}  // namespace velmora
