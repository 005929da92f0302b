/*
 * Reads the campaign progress, several of whose fields are themselves JSON texts. Most of these
 * are parsed on first use and kept in mutable members, which the const getters share. `readFrom`
 * parses every text up front, so a record that it hands out has already proved readable. A kept
 * value does not follow later changes to its text; fresh progress comes as a new record.
 */
#include "campaign/UserDungeonVO.h"

#include <algorithm>

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

constexpr int kMostStars = 3;

/// Absent for the empty text.
JsonData parsedOnce(const std::string& text, JsonData& kept) {
    // The text decides first: while it is empty the answer is absent, whatever `kept` holds.
    if (text.empty()) return {};
    if (kept.isAbsent()) kept = JsonMapper::ToObject(text);
    return kept;
}

// `offset` picks the half of the cells: type 2 goes to cell 2 with offset 0 and to cell 8 with
// offset 6. The range check keeps the highest index at 12, the last cell, and skips pieces that
// are no number.
void markTypes(std::string_view types, int offset, UserDungeonVO::StarCells& cells) {
    for (const std::string& piece : text::split(types, ',')) {
        const int type = tryParseInt(piece).value_or(0);
        if (type >= 1 && type <= UserDungeonVO::kConditionTypes) cells[std::size_t(type + offset)] = type;
    }
}

}  // namespace

JsonData UserDungeonVO::specialDungeonJson() const {
    return parsedOnce(specialDungeon, specialDungeon_);
}

void UserDungeonVO::setSpecialDungeonJson(const JsonData& text) {
    // Replaces only the parsed value, which `specialDungeonJson` then returns in place of what the
    // text says.
    specialDungeon_ = JsonMapper::ToObject(text.toText());
}

JsonData UserDungeonVO::dungeon_hard_fight_times_json() const {
    // An empty text gives an empty array, so callers can loop without a check. Nothing is kept
    // here: each call parses again.
    return dungeon_hard_fight_times.empty() ? JsonData::array() : JsonMapper::ToObject(dungeon_hard_fight_times);
}

JsonData UserDungeonVO::hardCounter(int dungeonId) const {
    for (const JsonData& counter : dungeon_hard_fight_times_json().elements())
        if (counter["i"].toInt() == dungeonId) return counter;
    return {};
}

int UserDungeonVO::getHardDungeonLastFightTime(int dungeonId) const {
    // A stage with a limit of 3 and "f" of 1 has 2 tries left; one without a counter has them all.
    // `at` throws for an id that is not in the table.
    return tables().dungeonDic.at(dungeonId)->clean_up_score - hardCounter(dungeonId)["f"].toInt();
}

UserDungeonVO::StarCells UserDungeonVO::GetStar(int dungeonID) const {
    StarCells cells{};
    const JsonData entry = parsedOnce(dungeon_star, stars_)[std::to_string(dungeonID)];
    if (entry.isAbsent()) return cells;

    // An entry reads stars_collected_waiting: "3_1,2_4" sets cell 0 to 3, cells 1 and 2 to their
    // types, and cell 10 to 4. The later parts may be missing.
    const std::vector<std::string> parts = text::split(entry.toText(), '_');
    // An entry that exists is worth at least one star, even when its count does not read.
    cells[0] = std::clamp(tryParseInt(parts[0]).value_or(0), 1, kMostStars);
    if (parts.size() > 1) markTypes(parts[1], 0, cells);
    if (parts.size() > 2) markTypes(parts[2], kConditionTypes, cells);
    return cells;
}

bool UserDungeonVO::hasWaitingStarAward(int dungeonId) const {
    const StarCells cells = GetStar(dungeonId);
    // The last six cells are the waiting ones; collected awards lie before them and are not looked
    // at.
    return std::any_of(cells.end() - kConditionTypes, cells.end(), [](int cell) { return cell != 0; });
}

bool UserDungeonVO::isGotAwards(int chapterId, int dungeonType, int needStars) const {
    // The award's presence as a key is what counts, such as "7_1_10"; its value is not read.
    return parsedOnce(star_award, starAwards_).Contains(fmt::format("{0}_{1}_{2}", chapterId, dungeonType, needStars));
}

int UserDungeonVO::fast_finish_round(int dungeonId) const {
    const JsonData rounds = parsedOnce(dungeon_finish_round, finishRounds_)[std::to_string(dungeonId)];
    return rounds.isPresent() ? rounds.toInt() : -1;
}

int UserDungeonVO::randomId() const {
    return parsedOnce(random_dungeon, randomDungeon_)["dungeonId"].toInt();
}

std::shared_ptr<UserDungeonVO> UserDungeonVO::readFrom(const JsonData& json) {
    if (json.isAbsent()) return nullptr;
    auto record = entryRecord<UserDungeonVO>(json);
    if (!record) return nullptr;
    try {
        // Read now, so that a text that does not read refuses the record instead of failing whatever screen asks.
        record->specialDungeonJson();
        // Parsed purely as a check, since this text has no kept value.
        record->dungeon_hard_fight_times_json();
        parsedOnce(record->random_dungeon, record->randomDungeon_);
        parsedOnce(record->dungeon_star, record->stars_);
        parsedOnce(record->star_award, record->starAwards_);
        parsedOnce(record->dungeon_finish_round, record->finishRounds_);
    } catch (const Error& error) {
        log::warning("The campaign's progress does not read: {}", error.what());
        return nullptr;
    }
    return record;
}

void UserDungeonVO::describe(Members<UserDungeonVO>& members) {
    VELMORA_FIELDS(members, uid, dungeon, dungeon_hard, dungeon_hero, yiji, clean_up_times, specialDungeon,
                   dungeon_hard_fight_times, random_dungeon, dungeon_star, star_award, dungeon_finish_round);
    VELMORA_METHODS(members, getHardDungeonLastFightTime, isGotAwards, fast_finish_round);
}

}  // namespace velmora
