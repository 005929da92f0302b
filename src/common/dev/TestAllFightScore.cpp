/*
 * Builds a text table with one line for each stage listed in a chapter column, and writes it to a
 * file. The three entry points differ in the file name, the heading and the column, which
 * `writeTable` takes as a pointer to member. For each stage, `fightScore` builds a team from the
 * monster groups and asks it for two scores.
 */
#include "common/dev/TestAllFightScore.h"

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "foundation/config/ConfigManager.h"
#include "platform/base/DateTime.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/Folders.h"

namespace velmora {
namespace {

constexpr std::string_view kNormalHeading = "章_节  战斗能力预估";
constexpr std::string_view kDetailedHeading = "名字 战斗力 物攻 魔攻 血量 物防 魔防";

// `monsterId` and `levels` are parallel lists. An id that is no number is logged and skipped, but
// the place still advances, so later monsters keep their own levels. A level list that is too
// short throws.
Wave waveOf(const config_monster_group& group) {
    const std::vector<std::string> monsters = text::split(group.monsterId, ','),
                                   levels = text::split(group.levels, ',');
    Wave wave;
    for (std::size_t place = 0; place < monsters.size(); ++place) {
        if (const auto id = tryParseInt(monsters[place])) {
            wave.emplace_back(std::make_shared<FightRoleModel>())
                ->initMonster(tables().monsterDic.at(*id), parseInt(levels.at(place)));
        } else {
            log::error("error:{}", monsters[place]);
        }
    }
    return wave;
}

std::string fightScore(int chapterId, int dungeonId) {
    // The first group becomes the team's `fightRoles`, and each later group a new entry in
    // `others`. With three groups, `others` ends up holding two waves.
    TeamModel side;
    for (bool isFirst = true;
         const std::string& group : text::split(tables().dungeonDic.at(dungeonId)->monsterGroups, ','))
        (std::exchange(isFirst, false) ? side.fightRoles : side.others.emplace_back()) =
            waveOf(*tables().monsterGroupDic.at(parseInt(group)));
    // Both scores are rounded to whole numbers, after a label such as "3_12" for stage 12 of
    // chapter 3.
    return fmt::format("{}_{}    {:.0f}   {:.0f}\n", chapterId, dungeonId, side.getTeamRealFightScore(true),
                       side.getTeamRealFightScore(false));
}

// Stage entries that are blank, zero or no number are left out. The table is complete in memory
// before the file is written, so an exception from a bad row leaves no half-written table.
std::filesystem::path writeTable(std::string_view name, std::string_view heading, std::string config_chapter::*stages) {
    std::string table = fmt::format("{}\n", heading);
    for (const Row<config_chapter>& chapter : tables().chapterDic.rows())
        for (const std::string& stage : text::split(*chapter.*stages, ','))
            if (const int id = tryParseInt(stage).value_or(0)) table += fightScore(chapter->id, id);
    const std::filesystem::path file = folders::data() / (std::string(name) + DateTime::now().toText("y_M_d_h_m_s"));
    files::write(file, table);
    return file;
}

}  // namespace

std::filesystem::path TestAllFightScore::showAllFightScore() {
    return writeTable("fightScore_normal", kNormalHeading, &config_chapter::dungeon);
}

std::filesystem::path TestAllFightScore::showAllFightScoreHard() {
    return writeTable("fightScore_hard_", kDetailedHeading, &config_chapter::dungeonHard);
}

std::filesystem::path TestAllFightScore::showAllFightScoreHero() {
    return writeTable("fightScore_hero_", kDetailedHeading, &config_chapter::dungeonHero);
}

}  // namespace velmora
