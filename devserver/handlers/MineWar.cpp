// The mine war: pits on a shared map, each held by a line-up for some hours while it yields, robbed by others. Bots
// hold a few pits from the start, so that there is somebody to rob.

#include <algorithm>
#include <cmath>

#include "core/Text.h"
#include "game/Feature.h"
#include "player/Equipment.h"
#include "player/Fighter.h"
#include "player/Heroes.h"
#include "player/Runes.h"

namespace velmora::server {
namespace {

// Runs the pits that players hold and rob. One realm-wide map keeps a record for each held pit,
// and a "mine" document per player keeps the slots, the day's remaining holds and robberies, and
// recent opponents. An attack takes two calls: doAttackKuang checks it and notes it in the
// player's document, then finishAttackKuang uses up that note, checks the holder again and applies
// the outcome. finishKuang ends a holding and pays for the time it lasted. A pit's absence from
// the map means that it is free.
constexpr int kHold = 1, kRob = 2;
constexpr int kSlots = 3, kFirstSlots = 1;
// The first two are also what a new player's record starts with; all three stand in when
// config_base lacks the matching constant.
constexpr int kUsualHolds = 5, kUsualRobberies = 5, kUsualPlunderLimit = 5;
// Cells whose typ is lower are no pits, and cellRow refuses them.
constexpr int kFirstPit = 3;
constexpr int kSecondsPerHour = 3600;
constexpr std::size_t kMostGuards = 5, kMostOpponents = 10;
/// The main character stands in a pit's guards as 1.
constexpr int kMainCharacter = 1;
// Given once for each guard of a bot, so that its "defence" has as many entries as its "heros".
constexpr const char* kNoSkillChoice = "40";
// Must be one of the pits in kBots, since seedBots marks it without asking whether it is held.
constexpr int kRobbedPit = 1052;

// The plan from which seedBots builds one bot player with its units and pits.
struct Bot {
    const char* name;
    int sex, level;
    std::array<int, 3> heroes;
    /// The pits it holds, and how many hours ago it took them.
    std::array<std::pair<int, int>, 2> pits;
    // JSON text, or empty for a bot without a guild.
    const char* guild;
    /// Whether the main character stands among the guards.
    bool leads = true;
    int head = 1;
};
// With leads false, Oskar's pits are guarded by his three heroes alone, while the other two bots
// have four guards to a pit.
constexpr std::array kBots{
    Bot{"Brannoc", 1, 24, {1001, 1002, 2001}, {{{1023, 1}, {1052, 3}}}, "", true, 3},
    Bot{"Wenna", 2, 30, {2003, 3002, 1005}, {{{1033, 2}, {1072, 0}}}, R"({"name":"Deepdelvers","icon":23})", true, 2},
    Bot{"Oskar", 1, 36, {3007, 2005, 3003}, {{{1083, 4}, {1114, 1}}}, "", false, 5}};

// The separator goes in only once there is text before it: "1" and "1001" with a comma give
// "1,1001", and an empty list gives empty text.
std::string joinedBy(const std::vector<std::string>& pieces, const std::string& separator) {
    std::string text;
    for (const std::string& piece : pieces)
        text += (text.empty() ? "" : separator) + piece;
    return text;
}

// The save.

void seedBots(const Realm& realm);

/// The whole map's holdings, by cell id as text. The bots take their pits when the mine war is first visited, so
/// that they stay out of the way of everything else until then.
Json& pits(const Realm& realm) {
    Json& seeded = realm.document("mineBots");
    if (!seeded.value("seeded", false)) {
        // The flag is set before the seeding because seedBots itself calls pits; the other way
        // round, the two would call each other without end.
        seeded["seeded"] = true;
        seedBots(realm);
    }
    return realm.document("minePits");
}

Json& standing(const Player& player) {
    Json& saved = player.document("mine");
    // The record is filled in on first use, and this member tells whether that has happened.
    // "occupy" and "plunder" count what is left for the day, not what has been used.
    if (!saved.contains("maxkuangnum")) {
        saved = {{"maxkuangnum", kFirstSlots},
                 {"buyoccupynum", 0},
                 {"occupy", kUsualHolds},
                 {"plunder", kUsualRobberies},
                 {"opponent", Json::array()}};
    }
    return saved;
}

// The table is asked first, so the constant is read only where it exists.
int constantOr(const Realm& realm, const char* name, int fallback) {
    return realm.table("config_base").find(name) ? toInt(realm.constant(name)) : fallback;
}

int mostHolds(const Realm& realm) {
    return constantOr(realm, "maxKuangOccupyNum", kUsualHolds);
}

// Also serves as the check that a cell number from the client is a real pit; some callers use it
// for that alone.
const Json& cellRow(const Realm& realm, int cell) {
    const Json* row = realm.table("config_kuangkeng").find(cell);
    require(row && row->at("typ").get<int>() >= kFirstPit, "There is no mine there.");
    return *row;
}

Json award(const Json& row) {
    return parsed(row.at("award"));
}

// The length of a full holding in hours, 8 where the award does not say.
int hoursOf(const Json& row) {
    return award(row).value("hours", 8);
}

// Points into the saved map, so changes made through it are kept; it must not be used once the
// cell is erased. Null means that nobody holds the pit.
Json* pitAt(const Realm& realm, int cell) {
    Json& all = pits(realm);
    const auto found = all.find(std::to_string(cell));
    return found == all.end() ? nullptr : &*found;
}

// "plunder" is JSON text inside the record, such as {"num":1}; text that holds no object counts as
// no robberies.
int robberiesOf(const Json& pit) {
    const Json plunder = parsed(pit.at("plunder"));
    return plunder.is_object() ? plunder.value("num", 0) : 0;
}

/// How far the holding has come, from 0 to 1.
double progressOf(const Realm& realm, const Json& pit) {
    // Kept as a double so that the division below gives a fraction: 2 hours into a holding of 8
    // are 7200 of 28800 seconds, or 0.25. After the last hour the clamp keeps it at 1.
    const double period = pit.at("maxtime").get<int>() * kSecondsPerHour;
    const double passed = realm.now() - toInt(pit.at("occupytime").get<std::string>());
    return std::clamp(passed / period, 0.0, 1.0);
}

/// The items of a pit's award, each counted by `scale` for every hour of a holding.
std::vector<Award> yieldOf(const Realm& realm, int cell, double scale) {
    std::vector<Award> items;
    const Json& row = cellRow(realm, cell);
    const Json definition = award(row);
    for (const Json& entry : definition.at("awards")) {
        Award item = entry.get<Award>();
        // The scale applies to the whole holding: 10 an hour for 8 hours at 0.5 gives 40, and a
        // scale of 1/8 gives the 10 of a single hour. Counts are rounded down, and items that
        // reach zero are left out.
        item.count = int(std::floor(scale * item.count * hoursOf(row)));
        if (item.count > 0) items.push_back(item);
    }
    return items;
}

/// A line-up sent for a pit: one to five of the player's own units.
std::vector<int> guardsOf(const Player& player, Call& call) {
    const std::vector<int> units = call.integers("heroids");
    require(!units.empty() && units.size() <= kMostGuards, "A mine needs one to five guards.");
    for (const int unit : units)
        require(unit == kMainCharacter || findHero(player, unit), "You have no such hero.");
    return units;
}

// A unit that is no longer found adds nothing, as does a record without a score.
int powerOf(const Player& player, const std::vector<int>& units) {
    int power = 0;
    for (const int unit : units) {
        if (unit == kMainCharacter) {
            power += roleRecord(player, mainRole(player)).value("score", 0);
        } else if (Json* hero = findHero(player, unit)) {
            power += heroRecord(player, *hero).value("score", 0);
        }
    }
    return power;
}

// The power is worked out once, from the units as they are now, and stays in the record until
// setHeroOnKuang sets it anew. The times are kept as text: a start at 1000 with 8 hours ends at
// 29800.
Json pitRecord(const Player& holder, int cell, const std::string& heros, const std::string& defence, int startedAt) {
    const Json& profile = holder.profile();
    return {{"id", cell},
            {"status", 1},
            {"index", 1},
            {"sex", mainRole(holder).value("sex", 1)},
            {"type", std::to_string(cellRow(holder.realm, cell).at("typ").get<int>())},
            {"uid", holder.uid},
            {"zhandouli", powerOf(holder, toInts(heros))},
            {"maxtime", hoursOf(cellRow(holder.realm, cell))},
            {"name", profile.at("name")},
            {"headIcon", profile.value("headIcon", "1")},
            {"heros", heros},
            {"occupytime", std::to_string(startedAt)},
            {"endtime", std::to_string(startedAt + hoursOf(cellRow(holder.realm, cell)) * kSecondsPerHour)},
            {"plunder", jsonText(Json{{"num", 0}})},
            {"defence", defence}};
}

// Gives copies, found by going through the whole map; changing them does not change the save.
std::vector<Json> pitsOf(const Realm& realm, int uid) {
    std::vector<Json> held;
    for (const auto& [cell, pit] : pits(realm).items())
        if (pit.at("uid") == uid) held.push_back(pit);
    return held;
}

/// The player's own record, with their pits as an object by cell id.
Json ownRecord(const Player& player) {
    const Json& saved = standing(player);
    Json kuangdata = Json::object();
    for (const Json& pit : pitsOf(player.realm, player.uid))
        kuangdata[std::to_string(pit.at("id").get<int>())] = pit;
    Json opponents = Json::array();
    // The log keeps only who the opponent was. Their pits are looked up at each reading and added
    // to a copy, so the reply shows present holdings and the save does not grow. Here the pits
    // form a list, while the player's own are keyed by cell.
    for (const Json& entry : saved.at("opponent")) {
        Json opponent = entry;
        Json theirs = Json::array();
        for (const Json& pit : pitsOf(player.realm, entry.at("uid")))
            theirs.push_back(pit);
        opponent["kuangdata"] = theirs;
        opponents.push_back(opponent);
    }
    return {{"maxkuangnum", saved.at("maxkuangnum")},
            {"maxoccupynum", mostHolds(player.realm)},
            {"buyoccupynum", saved.at("buyoccupynum")},
            {"user",
             {{"occupy", std::to_string(saved.at("occupy").get<int>())},
              {"plunder", std::to_string(saved.at("plunder").get<int>())}}},
            {"time", std::to_string(player.realm.now())},
            {"opponent", opponents},
            {"kuangdata", kuangdata},
            {"uid", player.uid}};
}

/// The other side of a fight: an entry in each player's log, newest first.
void noteOpponents(const Player& one, const Player& other, int cell) {
    // Runs twice with the roles exchanged, so that each side finds the other in its log.
    for (const auto& [player, them] : {std::pair{one, other}, {other, one}}) {
        Json& log = standing(player).at("opponent");
        const Json& profile = them.profile();
        for (auto entry = log.begin(); entry != log.end(); ++entry)
            if (entry->at("uid") == them.uid) {
                // An older entry for the same opponent makes way for the new one. The loop must
                // end here, since erasing invalidates its iterator.
                log.erase(entry);
                break;
            }
        Json row = Json::object();
        row.update({{"id", player.newRecordId()},
                    {"uid", them.uid},
                    {"sex", mainRole(them).value("sex", 1)},
                    {"kid", cell},
                    {"name", profile.at("name")},
                    {"headIcon", profile.value("headIcon", "1")},
                    {"maxlvkuang", 0}});
        log.insert(log.begin(), row);
        // Each call adds one entry at most, so dropping the last is enough to stay within the
        // limit.
        if (log.size() > kMostOpponents) log.erase(log.end() - 1);
    }
}

/// The holder as the pit dialog and the fight read them: fighters, equipment, skills, runes and guild.
Json holderRecord(const Player& holder) {
    // Keyed by record id as text, not by skillType.
    Json skills = Json::object();
    for (const Json& skill : roleSkills(holder))
        skills[std::to_string(skill.at("id").get<int>())] = skill;
    return {{"kuangdata", pitsOf(holder.realm, holder.uid)},
            {"uid", holder.uid},
            {"userInfo", holder.profile()},
            {"roles", Json::array({roleRecord(holder, mainRole(holder))})},
            {"equips", pieces(holder)},
            {"skills", skills},
            {"heros", heroRecords(holder)},
            {"runes", jsonText(runes(holder))},
            {"guild", holder.document("mineBot").value("guild", "")}};
}

// The actions.

Json getUserKuangData(Call& call) {
    return ownRecord(call.player());
}

Json getWorldKuangMap(Call& call) {
    const Realm realm = call.realm();
    const int first = call.integer("linemin"), last = call.integer("linemax");
    Json kuangdata = Json::array();
    Json used = Json::object();
    for (const auto& [cell, pit] : pits(realm).items()) {
        const int row = pit.at("id").get<int>() / 10 - 100;
        if (row >= first && row <= last) kuangdata.push_back(pit);
        // Counted whether or not the pit lies in the lines asked for, so the totals by type cover
        // the whole map.
        addTo(used[pit.at("type").get<std::string>()], 1);
    }
    return {{"kuangdata", kuangdata}, {"usedkuang", used}};
}

Json getKuangInfo(Call& call) {
    const Realm realm = call.realm();
    const int cell = call.integer("kuangid");
    // Refuses cells that are no pits, so that the empty list below can only mean a free one.
    cellRow(realm, cell);
    const Json* pit = pitAt(realm, cell);
    // A free pit has no holder record, only its monsters.
    if (!pit) return Json::array();
    Json record = holderRecord(realm.player(pit->at("uid")));
    // A holder's guild that the realm starts with goes by its name in the reader's language.
    if (Json guild = Json::parse(record.at("guild").get<std::string>(), nullptr, false); guild.contains("name")) {
        // Changes the reply alone, not the saved guild. Empty guild text fails the parse without
        // throwing and does not get here.
        guild["name"] = call.inLanguage(guild.at("name"));
        record["guild"] = jsonText(guild);
    }
    return record;
}

Json unlockKuangKeng(Call& call) {
    const Player player = call.player();
    Json& saved = standing(player);
    // Slots open in order. The second slot takes the first entry of the constant and the third
    // takes the second entry, or the first again if there is only one; an entry holds the level
    // needed and then the price, joined by an underscore.
    const int slot = saved.at("maxkuangnum").get<int>() + 1;
    require(slot <= kSlots, "Every pit slot is open already.");
    const std::vector<std::string> entries = split(player.realm.constant("unlockKuangKeng"), ",");
    const std::vector<int> terms = toInts(entries.at(slot >= kSlots && entries.size() > 1 ? 1 : 0), "_");
    require(player.level() >= terms.at(0), "Your level is too low to open this slot.");
    chargeDiamonds(player, terms.at(1));
    saved["maxkuangnum"] = slot;
    return ownRecord(player);
}

Json buyOccupyNum(Call& call) {
    const Player player = call.player();
    Json& saved = standing(player);
    const std::vector<int> prices = toInts(player.realm.constant("buyKuangOccupyNum"));
    const int bought = saved.at("buyoccupynum");
    // The number of prices is also the limit of purchases, and renewDay sets the count back to the
    // first price.
    require(bought < std::ssize(prices), "You cannot buy more holds today.");
    chargeDiamonds(player, prices.at(std::size_t(bought)));
    addTo(saved["buyoccupynum"], 1);
    addTo(saved["occupy"], 1);
    return ownRecord(player);
}

Json setHeroOnKuang(Call& call) {
    const Player player = call.player();
    Json* pit = pitAt(player.realm, call.integer("kuangid"));
    require(pit && pit->at("uid") == player.uid, "This mine is not yours.");
    // Checked before anything is written, because the texts below are stored as they come. The
    // start time is left alone, so new guards do not begin the holding again.
    const std::vector<int> units = guardsOf(player, call);
    (*pit)["heros"] = call.text("heroids");
    (*pit)["defence"] = call.text("defence");
    (*pit)["zhandouli"] = powerOf(player, units);
    Json reply = ownRecord(player);
    reply["del"] = Json::array();
    reply["awards"] = Json::array();
    return reply;
}

Json doAttackKuang(Call& call) {
    const Player player = call.player();
    const int cell = call.integer("kuangid"), type = call.integer("type");
    cellRow(player.realm, cell);
    Json& saved = standing(player);
    const Json* pit = pitAt(player.realm, cell);
    // Called for its checks only; the line-up that is stored comes with finishAttackKuang.
    guardsOf(player, call);
    if (type == kHold) {
        require(saved.at("occupy").get<int>() > 0, "You have no holds left today.");
        // A pit that somebody else holds may be taken too, but only with a slot free. Robbing
        // needs no slot.
        require(std::ssize(pitsOf(player.realm, player.uid)) < saved.at("maxkuangnum").get<int>(),
                "Every open pit slot holds a mine already.");
    } else {
        // Also makes sure that there is a record before its robberies are read below.
        require(type == kRob && pit, "Nobody holds this mine.");
        require(saved.at("plunder").get<int>() > 0, "You have no robberies left today.");
        require(robberiesOf(*pit) < constantOr(player.realm, "kuangMaxPlunderNums", kUsualPlunderLimit),
                "This mine has been robbed too often.");
    }
    require(!pit || pit->at("uid") != player.uid, "This mine is yours already.");
    // 0 stands for a free pit, here and in the saved attack.
    const int holder = pit ? pit->at("uid").get<int>() : 0;
    require(call.integer("duid") == holder, "The mine has changed hands.");
    // Nothing is spent yet. A player has one attack at a time, and a new one replaces the last.
    saved["attack"] = {{"kuangid", cell}, {"type", type}, {"duid", holder}};
    return Json::object();
}

Json finishAttackKuang(Call& call) {
    const Player player = call.player();
    Json& saved = standing(player);
    const int cell = call.integer("kuangid"), type = call.integer("type");
    require(
        saved.contains("attack") && saved.at("attack").at("kuangid") == cell && saved.at("attack").at("type") == type,
        "That fight was never begun.");
    // Copied out first, since the next line removes the attack it is read from. With the attack
    // gone, the same fight cannot be finished twice.
    const int holder = saved.at("attack").at("duid");
    saved.erase("attack");
    require(holder == 0 || !call.text("fightlog").empty(), "The fight's record is missing.");
    // Somebody else may have taken, robbed out or given up the pit while this fight was fought.
    const Json* now = pitAt(player.realm, cell);
    // A pit given up in the meantime counts as holder 0, so it no longer matches the holder noted
    // at the start.
    require((now ? now->at("uid").get<int>() : 0) == holder, "The mine has changed hands.");

    // Empty lists stand ready for a lost fight, since the reply reads both members either way.
    Json granted = Json::object();
    granted["del"] = Json::array();
    granted["awards"] = Json::array();
    // The attempt is spent whether the fight was won or lost, but not when a check above refuses
    // it.
    addTo(saved[type == kHold ? "occupy" : "plunder"], -1);
    if (call.integer("result") == 1) {
        if (type == kHold) {
            // Puts a fresh record over any earlier one, so the former holder's robberies and start
            // time go with it.
            pits(player.realm)[std::to_string(cell)] =
                pitRecord(player, cell, call.text("heroids"), call.text("defence"), player.realm.now());
            // The first hour's haul comes at once.
            granted = grant(player, yieldOf(player.realm, cell, 1.0 / hoursOf(cellRow(player.realm, cell))));
        } else if (Json* pit = pitAt(player.realm, cell)) {
            // Only the first entry of the constant is used. At 0.1, a pit that yields 10 an hour
            // for 8 hours gives the robber 8, however far the holding has come.
            const double rate = std::stod(split(player.realm.constant("kuangPlunderRate"), ",").at(0));
            (*pit)["plunder"] = jsonText(Json{{"num", robberiesOf(*pit) + 1}});
            granted = grant(player, yieldOf(player.realm, cell, rate));
        }
    }
    // A free pit has no other side to note. Lost fights are noted as well.
    if (holder != 0) noteOpponents(player, player.realm.player(holder), cell);
    Json reply = ownRecord(player);
    reply["del"] = granted.at("del");
    reply["awards"] = granted.at("awards");
    return reply;
}

Json finishKuang(Call& call) {
    const Player player = call.player();
    const int cell = call.integer("kuangid");
    Json* pit = pitAt(player.realm, cell);
    require(pit && pit->at("uid") == player.uid, "This mine is not yours.");
    // A robbed pit pays half, no matter how often it was robbed. At a quarter of the time that
    // makes 0.125, or 10 of a full yield of 80.
    const double share = progressOf(player.realm, *pit) * (robberiesOf(*pit) > 0 ? 0.5 : 1.0);
    const std::vector<Award> items = yieldOf(player.realm, cell, share);
    // Erased only after the share has been read, because pit points into this map.
    pits(player.realm).erase(std::to_string(cell));
    // The yield reaches the client through the side channel alone; "del" only tells it what to show.
    const Json granted = grant(player, items);
    Json reply = ownRecord(player);
    reply["del"] = granted.at("del");
    reply["awards"] = Json::array();
    return reply;
}

// The day and the bots.

void renewDay(const Player& player) {
    // Bought holds that were not used lapse here, while open slots, held pits and the log carry
    // over.
    Json& saved = standing(player);
    saved["occupy"] = mostHolds(player.realm);
    saved["plunder"] = constantOr(player.realm, "maxPlunderNum", kUsualRobberies);
    saved["buyoccupynum"] = 0;
}

// Fills each slot with a rune that follows the fighter's level: level 24 gives 3 stars and rune
// level 4, level 22 gives 2 stars and rune level 3.
void wearRunesOn(const Player& bot, Json& fighter, int kind, int level) {
    for (int slot = 1; slot <= kRuneSlots; ++slot)
        wearRune(bot, fighter,
                 addRune(bot, {.kind = kind, .stars = 1 + level / 12, .slot = slot, .level = level / 6}).at("i"));
}

void seedBots(const Realm& realm) {
    for (const Bot& plan : kBots) {
        const Player bot = realm.reservePlayer();
        bot.create(plan.name, {{"sex", plan.sex}});
        bot.profile()["level"] = plan.level;
        bot.profile()["headIcon"] = std::to_string(plan.head);
        // Whole tens of the level: 24 gives 2, 36 gives 3.
        const int grade = plan.level / 10;
        Fighter::mainCharacter(bot).skipTo(plan.level, grade, 3);
        wearRunesOn(bot, mainRole(bot), 2, plan.level);
        std::vector<std::string> guards, choices;
        if (plan.leads) guards.push_back(std::to_string(kMainCharacter));
        for (const int type : plan.heroes) {
            giveHero(bot, type);
            Fighter::hero(bot, type).skipTo(plan.level - 2, grade, 3);
            // The remainder keeps the kind between 1 and 5: hero 1001 gets 2 and hero 1005 gets 1.
            // Heroes stay two levels behind their leader.
            wearRunesOn(bot, heroByType(bot, type), 1 + type % 5, plan.level - 2);
            guards.push_back(std::to_string(type));
        }
        choices.assign(guards.size(), kNoSkillChoice);
        if (*plan.guild) bot.document("mineBot")["guild"] = plan.guild;
        // The pits come after the units are raised and equipped, since pitRecord works out the
        // power from them. Each start is set back by the hours in the plan, so some holdings are
        // already under way.
        for (const auto& [cell, hoursAgo] : plan.pits)
            pits(realm)[std::to_string(cell)] = pitRecord(bot, cell, joinedBy(guards, ","), joinedBy(choices, ","),
                                                          realm.now() - hoursAgo * kSecondsPerHour);
    }
    // One pit has been robbed already, so that its holder's yield shows halved.
    pitAt(realm, kRobbedPit)->at("plunder") = jsonText(Json{{"num", 1}});
}

// Only the daily renewal is hooked in here; the bots and each player's record come into being on
// first use, through pits and standing.
const Registration registration({
    .name = "mineWar",
    .actions = {{"UserKuangWar.getUserKuangData", getUserKuangData},
                {"UserKuangWar.getWorldKuangMap", getWorldKuangMap},
                {"UserKuangWar.getKuangInfo", getKuangInfo},
                {"UserKuangWar.unlockKuangKeng", unlockKuangKeng},
                {"UserKuangWar.buyOccupyNum", buyOccupyNum},
                {"UserKuangWar.setHeroOnKuang", setHeroOnKuang},
                {"UserKuangWar.doAttackKuang", doAttackKuang},
                {"UserKuangWar.finishAttackKuang", finishAttackKuang},
                {"UserKuangWar.finishKuang", finishKuang}},
    .beginDay = renewDay,
});

}  // namespace
}  // namespace velmora::server
