// The tower: a climb through three levels of floors, the cards chosen on the way, the box at the top of each level,
// the move to the next level and the day's resets.

#include "core/Text.h"
#include "game/Feature.h"
#include "player/Drops.h"

namespace velmora::server {
namespace {

// Keeps each player's climb as JSON inside the tower document and moves it through a few states. A
// won fight leads from kClimbing to kChoosingCard; the card leads back to kClimbing or, on the top
// floor, to kAtTheBox; opening the box leads to kClimbing or, on the last level, to kFinished. A
// building leaves the state as it is. Doors, monster groups, cards and awards are dealt when a
// level is entered, and later actions read what was stored then. climbOf deals the first climb on
// demand, and the replies are built from the saved state.
constexpr std::array kCellsOnFloor{1, 2, 3, 2, 3, 2, 3, 2, 3, 2, 1};
// Eleven floors, numbered 0 to 10. Floor 0 is the single empty cell where a level starts, so there
// is nothing to win on it.
constexpr int kFloors = int(kCellsOnFloor.size()), kTopFloor = kFloors - 1, kLevels = 3;
constexpr int kCardsOffered = 3, kElements = 6;
constexpr int kMainCharacter = -1;

// The numbers are saved in the climb and sent to the client, so the order of the enumerators
// matters here and in the two enums below.
enum Status { kClimbing, kChoosingCard, kAtTheBox, kFinished };
enum CellType { kEmpty, kFight, kBuilding };
// dealFloor draws from kRunes to kSkill as a range, so these three must stay adjacent.
enum Building { kHeal = 1, kRunes, kLevel, kSkill };
// Compared with the `buildtype` that the client sends; a number outside these heals nobody.
enum Healing { kTheMainCharacter = -1, kAllWhoStand, kOneElement };
constexpr double kSharedHealing = 0.3;

// Strings go in raw, since dump() would put quotes around them. The separator is left out while
// the text is still empty.
std::string joined(const Json& values, std::string_view separator = ",") {
    std::string text;
    for (const Json& value : values)
        text.append(text.empty() ? "" : separator).append(value.is_string() ? value.get<std::string>() : value.dump());
    return text;
}

/// Floors are counted through all levels, from 1.
int heightOf(int level, int floor) {
    // Level 1, floor 0 gives 1, level 2, floor 0 gives 12, and level 3, floor 10 gives 33. The
    // result is also the row id in config_babel_level.
    return kFloors * (level - 1) + floor + 1;
}

std::string cellKey(int level, int floor, int boxid) {
    return joined(Json::array({level, floor, boxid}), "_");
}

std::vector<Award> rollColumn(const Realm& realm, const Json& row, const char* column) {
    return rollDrop(realm, toInt(row.at(column).get<std::string>()));
}

// The cards and the awards are fixed here, before the fight, so losing and trying again does not
// roll them anew. Cells beyond the number of groups start again from the first group.
Json dealFight(const Realm& realm, const Json& row, int boxid) {
    const std::vector<int> groups = toInts(row.at("monsterGroups").get<std::string>());
    std::vector<int> deck = toInts(row.at("buffIds").get<std::string>());
    Json cards = Json::array();
    // A row with fewer than three cards to draw from offers fewer.
    while (cards.size() < kCardsOffered && !deck.empty())
        cards.push_back(realm.draw(deck));
    return {{"type", kFight},
            {"group", groups.at(boxid % groups.size())},
            {"power", row.at("needScore")},
            {"buff", joined(cards)},
            {"awards", rollColumn(realm, row, "drop")}};
}

/// Every floor of three has one building, and every other such building heals.
Json dealFloor(const Realm& realm, int level, int floor) {
    if (floor == 0) return Json::array({{{"type", kEmpty}}});
    const Json& row = realm.table("config_babel_level").row(heightOf(level, floor));
    Json cells = Json::array();
    for (int boxid = 0; boxid < kCellsOnFloor[floor]; ++boxid)
        cells.push_back(dealFight(realm, row, boxid));
    if (cells.size() == 3) {
        // The floors of three are 2, 4, 6 and 8, so 4 and 8 heal while 2 and 6 draw one of the
        // other kinds. The building replaces one of the fights already dealt, which leaves two.
        const int building = floor % 4 == 0 ? kHeal : realm.random(kRunes, kSkill);
        const int element = realm.random(1, kElements);
        cells[realm.random(0, 2)] = {{"type", kBuilding}, {"buildid", building}, {"hpAttType", element}};
    }
    return cells;
}

// Wounds, cards, improvements and opened boxes are left alone, so they carry over from level to
// level. The box is rolled on entry, which lets userdataOf show its contents before the top is
// reached.
void enterLevel(const Realm& realm, Json& climb, int level) {
    Json map = Json::array();
    for (int floor = 0; floor < kFloors; ++floor)
        map.push_back(dealFloor(realm, level, floor));
    const Json& top = realm.table("config_babel_level").row(heightOf(level, kTopFloor));
    climb.update({{"level", level}, {"floor", 0}, {"boxid", 0}, {"status", kClimbing}, {"map", map}});
    climb["box"] = rollColumn(realm, top, "bigDrop");
    climb["history"].push_back(cellKey(level, 0, 0));
}

Json newClimb(const Realm& realm) {
    Json climb;
    // The lists must exist from the start, even when empty, because userdataOf reads them with
    // at(), which throws on a missing member.
    for (const char* list : {"history", "opened", "cards", "runes", "trained", "skilled"})
        climb[list] = Json::array();
    climb["herohp"] = climb["enemyhp"] = Json::object();
    enterLevel(realm, climb, 1);
    return climb;
}

/// What outlasts a reset.
Json& towerOf(const Player& player) {
    // The best floor starts at 1, the height of the first level's starting cell. The climb is kept
    // in the same document, but refreshBabel replaces it.
    return player.document("tower", {{"resetsToday", 0}, {"clears", 0}, {"bestFloor", 1}});
}

/// Higher VIP ranks may start over more often; every reset is free.
int resetsPerDay(const Player& player) {
    const Json& vip = player.realm.table("config_vip").row(player.document("vip").value("level", 0));
    return int(parsed(vip.at("babel_reset_time")).size());
}

// Even a plain read may write: the first call for a player deals and saves a new climb. The
// reference points into the saved document, so changes through it need no storing back.
Json& climbOf(const Player& player) {
    Json& climb = towerOf(player)["climb"];
    if (climb.is_null()) climb = newClimb(player.realm);
    return climb;
}

Json& cellAt(Json& climb, int floor, int boxid) {
    return climb.at("map").at(floor).at(boxid);
}

/// Each member as its name, the link and its value.
Json entriesOf(const Json& object, const char* link) {
    // A share of 0.5 for hero 3013 with the link "_" becomes "3013_0.5". The enemies' names are
    // cell keys, which contain underscores themselves, so they are linked with a colon.
    Json entries = Json::array();
    for (const auto& [name, value] : object.items())
        entries.push_back(name + link + joined(Json::array({value})));
    return entries;
}

Json userdataOf(const Player& player) {
    const Json& climb = climbOf(player);
    return {{"status", climb.at("status")},
            {"position", climb.at("history").back()},
            {"historyline", joined(climb.at("history"))},
            {"getreward", joined(climb.at("opened"))},
            {"levelaward", climb.at("box")},
            {"nextfreshtime", (player.realm.today() + 1) * kSecondsPerDay - kTimeZone},
            {"buff", joined(climb.at("cards"))},
            {"stunt",
             {{"runes", joined(climb.at("runes"))},
              {"level", joined(climb.at("trained"))},
              {"skill", joined(climb.at("skilled"))}}},
            {"herohp", joined(entriesOf(climb.at("herohp"), "_"))},
            {"enemyhp", joined(entriesOf(climb.at("enemyhp"), ":"), ";")},
            // Being there at all, it leaves the starting MP to the cards.
            {"mp", 0}};
}

Json progressOf(const Player& player) {
    const Json& tower = towerOf(player);
    return {{"userdata", userdataOf(player)}, {"historyPass", tower.at("clears")}, {"maxfloor", tower.at("bestFloor")}};
}

Json mapOf(const Player& player) {
    // A copy, so that the monster details added below go into the reply and not into the saved
    // climb.
    Json map = climbOf(player).at("map");
    for (Json& floor : map) {
        for (Json& cell : floor) {
            // Buildings and the empty start have no group to look up.
            if (cell.at("type") != kFight) continue;
            const Json& group = player.realm.table("config_monster_group").row(cell.at("group"));
            cell["udata"] = {{"zhanli", cell.at("power").dump()},
                             {"monsterId", group.at("monsterId")},
                             {"level", group.at("levels")}};
        }
    }
    return map;
}

Json recordOf(const Player& player) {
    const int resets = towerOf(player).at("resetsToday");
    Json record = progressOf(player);
    // `data` is the map as JSON text inside the JSON reply. The resets left are held at zero if
    // today's count is above the allowance.
    record.update({{"uid", player.uid},
                   {"level", climbOf(player).at("level")},
                   {"maxLevel", kLevels},
                   {"data", jsonText(mapOf(player))},
                   {"todayResetTime", resets},
                   {"refreshnum", std::max(0, resetsPerDay(player) - resets)}});
    return record;
}

Json getUserBabelData(Call& call) {
    return recordOf(call.player());
}

bool canEnter(const Json& climb, int level, int floor, int boxid) {
    if (climb.at("status") != kClimbing || climb.at("level") != level) return false;
    if (floor != climb.at("floor").get<int>() + 1 || floor > kTopFloor) return false;
    // A wider floor opens the same number and the next one, a narrower floor the same and the one
    // before. From box 1 of floor 1 the doors are 1 and 2; from box 2 of floor 2 only door 1
    // remains, as floor 3 has no box 2. The floor has been checked by now, so both indexes are in
    // range.
    const int from = climb.at("boxid"), aside = kCellsOnFloor[floor] > kCellsOnFloor[floor - 1] ? 1 : -1;
    return boxid >= 0 && boxid < kCellsOnFloor[floor] && (boxid == from || boxid == from + aside);
}

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

/// Those who sat this fight out keep the wounds that they had.
void noteWounds(const Call& call, Json& climb, const std::string& key) {
    // Entries look like "3013_0.5", a hero's type and the share of HP left. The main character
    // comes under kMainCharacter.
    for (const std::string& entry : split(withoutBlanks(call.text("herohp")), ",")) {
        const auto parts = split(entry, "_");
        climb["herohp"][std::to_string(toInt(parts.at(0)))] =
            std::clamp(Json::parse(parts.at(1)).get<double>(), 0.0, 1.0);
    }
    // The key includes the level, so the same cell on another level has its own entry.
    climb["enemyhp"][key] = withoutBlanks(call.text("enemyhp"));
}

// Only units with a recorded share are touched. Full restoration works even from 0, while the
// shared healing passes over the fallen: 0.5 becomes 0.8, 0.9 stops at 1, and 0 stays 0. The main
// character is tested first because it has no element to look up here.
void heal(const Realm& realm, Json& wounds, int healing, const Json& element) {
    for (auto& [unit, share] : wounds.items()) {
        const int type = toInt(unit);
        const bool isRestored =
            type == kMainCharacter
                ? healing == kTheMainCharacter
                : healing == kOneElement && realm.table("config_hero").row(type).at("attrType") == element;
        if (isRestored) share = 1;
        if (healing == kAllWhoStand && share > 0) share = std::min(1.0, share.get<double>() + kSharedHealing);
    }
}

void useBuilding(const Call& call, Json& climb, const Json& cell) {
    const int building = cell.at("buildid");
    if (building == kHeal) return heal(call.realm(), climb["herohp"], call.integer("buildtype"), cell.at("hpAttType"));
    Json& improved = climb[building == kRunes ? "runes" : building == kLevel ? "trained" : "skilled"];
    // A `heroid` of 0 improves nobody, and the building still counts as passed.
    if (const int hero = call.integer("heroid"); hero != 0) improved.push_back(hero);
}

void stepUp(const Player& player, int level, int floor, int boxid) {
    Json& tower = towerOf(player);
    Json& climb = climbOf(player);
    climb.update({{"floor", floor}, {"boxid", boxid}});
    climb["history"].push_back(cellKey(level, floor, boxid));
    // Both records live outside the climb. A clear is counted on winning the last floor, before
    // the card is chosen or the box opened.
    tower["bestFloor"] = std::max(tower.at("bestFloor").get<int>(), heightOf(level, floor));
    if (level == kLevels && floor == kTopFloor) addTo(tower["clears"], 1);
}

Json finishBabelFloor(Call& call) {
    const Player player = call.player();
    Json& climb = climbOf(player);
    const int level = call.integer("level"), floor = call.integer("floor"), boxid = call.integer("boxid");
    require(canEnter(climb, level, floor, boxid), "That door cannot be reached from here.");

    const Json cell = cellAt(climb, floor, boxid);
    Json reply = Json::object();
    if (cell.at("type") == kBuilding) {
        useBuilding(call, climb, cell);
    } else {
        // Wounds are noted before the result is looked at, so a lost fight still costs HP and
        // leaves its enemies as they were reported. The player stays on the old floor and may try
        // again.
        noteWounds(call, climb, cellKey(level, floor, boxid));
        if (call.integer("win") != 1) return progressOf(player);
        // canEnter refuses further doors until choseBuff sets the state back, so a card cannot be
        // skipped.
        climb["status"] = kChoosingCard;
        reply = grant(player, cell.at("awards").get<std::vector<Award>>());
    }
    stepUp(player, level, floor, boxid);
    reply.update(progressOf(player));
    return reply;
}

Json choseBuff(Call& call) {
    Json& climb = climbOf(call.player());
    const int card = call.integer("buffid");
    // stepUp has already moved the player onto the won cell, so the current position is where the
    // cards lie. A cell without cards reads as empty text.
    const Json offered = toInts(cellAt(climb, climb.at("floor"), climb.at("boxid")).value("buff", ""));
    require(climb.at("status") == kChoosingCard && holds(offered, card), "That card is not on offer.");
    climb["cards"].push_back(card);
    climb["status"] = climb.at("floor") == kTopFloor ? kAtTheBox : kClimbing;
    return progressOf(call.player());
}

Json getLevelAward(Call& call) {
    const Player player = call.player();
    Json& climb = climbOf(player);
    require(climb.at("status") == kAtTheBox, "The top of this level has not been reached.");
    climb["opened"].push_back(climb.at("level"));
    // Changing the state is what keeps the box from being opened twice. Although levels 1 and 2
    // return to kClimbing, no door lies above the top floor, so changeBabelLevel is the only way
    // on.
    climb["status"] = climb.at("level") == kLevels ? kFinished : kClimbing;
    Json reply = grant(player, climb.at("box").get<std::vector<Award>>());
    reply["userdata"] = userdataOf(player);
    return reply;
}

Json changeBabelLevel(Call& call) {
    Json& climb = climbOf(call.player());
    const int level = climb.at("level");
    // getLevelAward fills `opened`, so the box must be taken first. A repeated request fails,
    // because the climb is then on a level whose box is still closed.
    require(level < kLevels && holds(climb.at("opened"), level), "The top of this level has not been reached.");
    enterLevel(call.realm(), climb, level + 1);
    return recordOf(call.player());
}

Json refreshBabel(Call& call) {
    Json& tower = towerOf(call.player());
    require(addTo(tower["resetsToday"], 1) <= resetsPerDay(call.player()), "The tower cannot be reset again today.");
    // Replaces the climb alone, with its wounds, cards and history; the clears, the best floor and
    // the count of resets stay. A refused reset does not get this far.
    tower["climb"] = newClimb(call.realm());
    return recordOf(call.player());
}

// A climb in progress goes on across the change of day.
void renewResets(const Player& player) {
    towerOf(player)["resetsToday"] = 0;
}

const Registration registration({
    .name = "tower",
    .actions = {{"UserBabel.getUserBabelData", getUserBabelData},
                {"UserBabel.finishBabelFloor", finishBabelFloor},
                {"UserBabel.choseBuff", choseBuff},
                {"UserBabel.getLevelAward", getLevelAward},
                {"UserBabel.changeBabelLevel", changeBabelLevel},
                {"UserBabel.refreshBabel", refreshBabel}},
    .beginDay = renewResets,
});

}  // namespace
}  // namespace velmora::server
