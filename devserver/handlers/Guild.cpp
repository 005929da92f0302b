// Guilds: founding, joining, roles, donations, salary, science, the members' shop, the boss and its damage rankings.
// A guild is shared by its members, so it lives in the realm's document "guilds"; what is a member's own (counters,
// contribution, shop, boss fights) lives in their document "guildMember". Guild ids are far from uids.

#include "handlers/Guild.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <random>

#include "core/Text.h"
#include "game/Feature.h"

namespace velmora::server {
namespace {

// Added to the number that newGuild draws, so number 3 gives the guild id 900003.
constexpr int kGuildIdBase = 900'000;
// The row of `config_guild` that every call of rules reads; its columns hold the separate rule
// sets.
constexpr int kRulesRow = 1;
// The item id of guild coins. It also stands before the underscore in a shop offer's price, as in
// "63_120".
constexpr int kGuildCoin = 63;
/// Joining at once; applying to a guild that approves its members.
constexpr int kJoined = code::kSuccess, kApplied = 12;
/// The applicant has found another guild meanwhile.
constexpr int kStaleRequest = 16;
// juanxian compares this with the count after adding the new donation, so the second donation of a
// day makes 2 and is refused.
constexpr int kDonationsPerDay = 1;
// Where a member's `totalTime` starts each day; buyOneFightTime raises it from here.
constexpr int kBossFightsPerDay = 2;
/// The boss may be fought from 08:00 until midnight, server time.
constexpr int kBossOpens = 8;
// Names and notices are measured in characters by lengthOf; a search stops once it has this many
// guilds.
constexpr std::size_t kLongestName = 12, kLongestNotice = 220, kMostSearchResults = 20;
// Both ends are allowed, but validFlag also refuses the multiples of ten between them.
constexpr int kLowestFlag = 11, kHighestFlag = 99;

// `type`, `id` and `count` become the award that a buyer is granted, and `price` is in guild
// coins: the first offer gives one of item 14 for 120 coins.
struct Offer {
    int type, id, count, price;
};
/// What the guild shop sells for guild coins; a member's shelf holds the first `shopLevel` + 3 of them.
constexpr std::array kOffers{Offer{0, 14, 1, 120},    Offer{0, 30, 2, 80},  Offer{0, 4, 20000, 40},
                             Offer{0, 5, 50, 150},    Offer{0, 14, 3, 320}, Offer{0, 30, 5, 180},
                             Offer{0, 4, 60000, 100}, Offer{0, 5, 120, 300}};

// The column holds JSON as text, which is parsed anew at each call. The result is the caller's own
// copy, so changing it does not change the table.
Json rules(const Realm& realm, const char* column) {
    return parsed(realm.table("config_guild").row(kRulesRow).at(column));
}

/// Today's boss: one of the configured bosses by the day of the week.
Json bossOfToday(const Realm& realm) {
    const Json bosses = rules(realm, "bosses").at("list");
    // Day 0 of the Unix count was a Thursday, so adding 4 makes Sunday 0: day 20000 gives 20004 %
    // 7 = 5, a Friday. The second remainder folds the week onto a shorter list, so with five
    // bosses Saturday's 6 becomes 1. The list must not be empty, since its size is a divisor.
    return bosses.at(std::size_t(realm.today() + 4) % 7 % bosses.size());
}

/// Today's boss stands before every guild, whether or not one of its members has been here today.
void keepBossCurrent(const Realm& realm, Json& guild) {
    // A guild without a `bossDay` reads as -1 and so gets a boss at once. Further calls on the
    // same day change nothing.
    if (guild.value("bossDay", -1) == realm.today()) return;
    guild["boss"] = bossOfToday(realm);
    guild["bossDay"] = realm.today();
}

// An object whose keys are the guild ids as texts. Callers change guilds in place through this
// reference.
Json& allGuilds(const Realm& realm) {
    return realm.document("guilds");
}

// Gives null for a guild that is gone, for callers that must not refuse. It leaves the boss as it
// was; guildOf is the one that brings it up to date.
Json* findGuild(const Realm& realm, int id) {
    Json& guilds = allGuilds(realm);
    const auto found = guilds.find(std::to_string(id));
    return found == guilds.end() ? nullptr : &*found;
}

// Even an action that merely reads a guild may change it here, because the day's boss is written
// on the first look of the day.
Json& guildOf(const Realm& realm, int id) {
    Json* guild = findGuild(realm, id);
    require(guild != nullptr, "That guild is no more.");
    keepBossCurrent(realm, *guild);
    return *guild;
}

// The member's own document, changed in place. It is filled on first use, so callers may read the
// fields below with `at`. `shop`, the boss's `buyTime` and the data's `jifen` come later and must
// be looked for first.
Json& membership(const Player& player) {
    Json& member = player.document("guildMember");
    // A donation adds the same points to `juanxianZhi`, `lastJuanXian` and `todayJuanXian`. After
    // that they part: science spends `lastJuanXian`, a new day clears `todayJuanXian`, and
    // `juanxianZhi` keeps the sum.
    if (member.empty())
        member = {{"guildId", 0},
                  {"juanxianZhi", 0},
                  {"lastJuanXian", 0},
                  {"todayJuanXian", 0},
                  {"boss_damage", 0},
                  {"data", {{"fenglu", 0}, {"juanxianCishu", 0}}},
                  {"boss", {{"totalTime", kBossFightsPerDay}, {"fightTime", 0}}},
                  {"todayRmbRefreshTimes", 0}};
    return member;
}

// 0 means no guild, which no real id can be, as ids start from kGuildIdBase.
int guildIdOf(const Player& player) {
    return membership(player).at("guildId");
}

// The entry check of the actions that need a guild; some call it for the refusal alone and drop
// the result. An id whose guild has vanished is refused by guildOf instead, until getUserGuild
// clears it.
Json& ownGuild(const Player& player) {
    const int id = guildIdOf(player);
    require(id != 0, "You are not in a guild.");
    return guildOf(player.realm, id);
}

// Never below 1, so that callers may subtract 1 to get a row.
int levelOf(const Json& guild) {
    return std::max(1, guild.at("level").get<int>());
}

/// The row of `levels` for the guild's level.
Json levelRow(const Realm& realm, const Json& guild) {
    const Json levels = rules(realm, "levels");
    // Rows count from 0 and levels from 1, so level 3 reads row 2. A level beyond the table uses
    // its last row: level 12 of 10 rows reads row 9.
    return levels.at(std::min<std::size_t>(levelOf(guild), levels.size()) - 1);
}

bool isOwner(const Json& guild, int uid) {
    return guild.at("owner") == uid;
}

// The owner has a manager's rights without standing in `managers`. The code keeps the owner out of
// that list, and setOwner has to move both uids to keep it so.
bool isManager(const Json& guild, int uid) {
    return isOwner(guild, uid) || holds(guild.at("managers"), uid);
}

void requireManager(const Json& guild, const Player& player) {
    require(isManager(guild, player.uid), "Only the guild's managers may do that.");
}

void requireOwner(const Json& guild, const Player& player) {
    require(isOwner(guild, player.uid), "Only the guild's owner may do that.");
}

void requireMemberOf(const Json& guild, int uid) {
    require(holds(guild.at("members"), uid), "That player is not in your guild.");
}

/// The text counts characters, not bytes.
std::size_t lengthOf(const std::string& text) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, and these are skipped.
    // A Chinese character of three bytes therefore counts as one.
    return std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xc0) != 0x80; });
}

/// Whether the guild goes by that name in some language: the guilds that a realm starts with are shown in each
/// player's own.
bool isCalled(const Realm& realm, const Json& guild, const std::string& name) {
    const std::string& kept = guild.at("name").get_ref<const std::string&>();
    const Messages& messages = realm.transaction().world.messages;
    // The stored name is compared as well as both translations, so nobody can take a name that
    // some players already see on another guild. The match is of whole names, not of parts.
    return kept == name || messages.translate(kept, "zh_CN") == name || messages.translate(kept, "zh_TW") == name;
}

// `ownId` is the guild being renamed, which may keep the name it has. A guild yet to be founded
// passes 0, which matches no guild. The name comes back unchanged, so the caller can store it in
// the same step.
std::string validName(const Realm& realm, const std::string& name, int ownId) {
    require(!name.empty(), "A guild needs a name.");
    require(lengthOf(name) <= kLongestName, "That name is too long.");
    for (const auto& [id, guild] : allGuilds(realm).items())
        require(!isCalled(realm, guild, name) || guild.at("id") == ownId, "That name is taken.");
    return name;
}

int validFlag(int flag) {
    // What remains is two digits from 1 to 9: 57 passes, while 60, 10 and 100 are refused.
    require(flag >= kLowestFlag && flag <= kHighestFlag && flag % 10 != 0, "That is no flag.");
    return flag;
}

// Put together from the player's own documents at each reading. The guild stores uids alone, so a
// new name or level shows here without any change to the guild.
Json memberEntry(const Player& player) {
    const Json& profile = player.profile();
    const Json& member = membership(player);
    return {{"uid", player.uid},
            {"name", profile.value("name", "")},
            {"headIcon", profile.value("headIcon", Json("1"))},
            {"useAchievement", profile.value("useAchievement", Json("0"))},
            {"level", profile.value("level", 1)},
            {"lastLogin", profile.value("lastLogin", player.realm.now())},
            {"todayJuanXian", member.at("todayJuanXian")},
            {"juanxianZhi", member.at("juanxianZhi")},
            {"fightScore", player.document("reportedPower").value("score", 0)}};
}

// Much like a member's entry, but the level is called `lv` here.
Json requestEntry(const Player& applicant) {
    const Json& profile = applicant.profile();
    Json entry{{"uid", applicant.uid},
               {"name", profile.value("name", "")},
               {"lv", profile.value("level", 1)},
               {"headIcon", profile.value("headIcon", Json("1"))},
               {"useAchievement", profile.value("useAchievement", Json("0"))}};
    // A power that the applicant's client has never reported is left out, rather than told as 0.
    if (const Json& power = applicant.document("reportedPower"); power.contains("score"))
        entry["fightScore"] = power.at("score");
    return entry;
}

// The reply's `manager` list begins with the owner, whom the stored `managers` leaves out. `infos`
// follows the order of `members` and reads the documents of each member.
Json membersRecord(const Realm& realm, const Json& guild) {
    Json managers = Json::array({guild.at("owner")});
    for (const Json& uid : guild.at("managers"))
        managers.push_back(uid);
    Json infos = Json::array();
    for (const int uid : guild.at("members"))
        infos.push_back(memberEntry(realm.player(uid)));
    return {{"owner", guild.at("owner")}, {"manager", managers}, {"members", guild.at("members")}, {"infos", infos}};
}

/// The guild as the client reads it, in the reader's language. A search lists the applicants' uids as texts, the
/// guild's own page them whole.
Json guildRecord(const Call& call, const Json& guild, bool forSearch = false) {
    const Realm realm = call.realm();
    // The guild stores applicants as uids; what the client sees of them is made here.
    Json requests = Json::array();
    for (const int uid : guild.at("joinRequest"))
        requests.push_back(forSearch ? Json(std::to_string(uid)) : requestEntry(realm.player(uid)));
    // Red packets of an earlier day are told as an empty list. They are not cleared here, because
    // the guild is read-only in this method; packetsOf does that when someone next gives or takes.
    Json record{{"id", guild.at("id")},
                {"icon", guild.at("icon")},
                {"name", call.inLanguage(guild.at("name"))},
                {"notice", call.inLanguage(guild.at("notice"))},
                {"level", guild.at("level")},
                {"exp", guild.at("exp")},
                {"joinCondition", guild.at("joinCondition")},
                {"joinRequest", requests},
                {"science", guild.at("science")},
                {"hongbao",
                 guild.value("hongbaoDay", -1) == realm.today() ? guild.at("hongbao") : Json{{"list", Json::array()}}},
                {"dailyExp", Json::object()},
                {"members", forSearch ? Json{{"owner", guild.at("owner")}, {"members", guild.at("members")}}
                                      : membersRecord(realm, guild)}};
    if (guild.contains("boss")) record["boss"] = guild.at("boss");
    return record;
}

Json memberRecord(const Player& player) {
    // A copy, so that what is added and erased below stays out of the stored document.
    Json record = membership(player);
    record["uid"] = player.uid;
    // Stands for no rank. finishBossFight puts the real one in its place.
    record["boss_rank"] = -1;
    // The stored shelf is one object, but the client gets it as two fields: the time of the next
    // stock, and the items as JSON text.
    if (record.contains("shop")) {
        record["refreshTime"] = record["shop"].at("refreshTime");
        record["shopItems"] = jsonText(Json{{"items", record["shop"].at("items")}});
        record.erase("shop");
    }
    return record;
}

// The rule set keeps the experience thresholds under "exp" beside the sciences themselves, so that
// key is passed over. The sciences start at level 1 with no experience.
Json freshScience(const Realm& realm) {
    Json science = Json::object();
    const Json sciences = rules(realm, "science");
    for (const auto& [key, value] : sciences.items())
        if (key != "exp") science[key] = {{"lv", 1}, {"exp", 0}};
    return science;
}

// Declared ahead because enrol stocks the shelf, while the definition stands with the rest of the
// shop.
void stockShop(const Player& player);

// The one way into a guild: founding, joining, approval and seeding all end here, so that the
// guild's list and the member's `guildId` change together. Level, room and approval are for the
// caller to check first.
void enrol(const Player& player, Json& guild) {
    Json& member = membership(player);
    require(member.at("guildId") == 0, "You are in a guild already.");
    guild["members"].push_back(player.uid);
    // Has to be set before the shelf is stocked, since stockShop finds the guild, and so its shop
    // level, by this id.
    member["guildId"] = guild.at("id");
    // Requests to other guilds stay until their managers answer them, and are then found stale.
    eraseAll(guild["joinRequest"], player.uid);
    // The shelf follows the new guild's shop level, unless something has been bought from today's already.
    const Json& shelf = member.contains("shop") ? member.at("shop").at("items") : Json::array();
    // An empty shelf also passes this test, so a player who has none yet gets one. After a
    // purchase some `have` is 0 and the shelf stays, or changing guilds would bring the bought
    // items back.
    if (std::ranges::all_of(shelf, [](const Json& offer) { return offer.at("have") == 1; })) stockShop(player);
}

/// A player of the realm's own, who runs or belongs to a guild at the realm's start.
struct Founder {
    const char* name;
    // `donated` becomes `juanxianZhi` alone, so founders start with nothing to spend on science.
    // `power` is written as if their client had reported it.
    int sex, level, power, donated;
    /// Hours since they were last seen, and boss damage.
    int awayHours, damage;
};

struct SeededGuild {
    // Stored in the guild as it stands here, and translated when a reader asks.
    const char* name;
    // These go into the guild without the checks that players' input gets. The icon must keep
    // validFlag's rule by itself, and the level has to be one that the `levels` table knows.
    int icon, level, exp;
    /// Who may join: the lowest level, and whether a manager must agree.
    int joinLevel, needResponse;
    const char* notice;
    /// The owner first; the second is a manager.
    std::array<Founder, 2> founders;
};

/// The guilds that a realm starts with, so that a new player finds some to join.
constexpr std::array kSeededGuilds{
    SeededGuild{"Silver Lances",
                23,
                3,
                450,
                0,
                0,
                "Fight the boss every evening. All are welcome!",
                {Founder{"Aldous", 1, 47, 48200, 860, 2, 96'000}, Founder{"Mirela", 2, 41, 39650, 520, 9, 61'000}}},
    SeededGuild{"Ember Hearth",
                57,
                2,
                180,
                20,
                1,
                "Tell us your power when you apply.",
                {Founder{"Corwin", 1, 39, 35100, 410, 30, 44'000}, Founder{"Elowen", 2, 33, 27400, 150, 52, 18'000}}},
    SeededGuild{"Night Owls",
                81,
                1,
                40,
                10,
                0,
                "",
                {Founder{"Brannoc", 1, 28, 19800, 90, 5, 9'000}, Founder{"Tilde", 2, 22, 12300, 30, 75, 0}}},
};

// Experience is a running total that is not reduced when a level is gained, so the thresholds in
// `levels` are totals too.
void gainGuildExp(const Realm& realm, Json& guild, int amount) {
    const Json levels = rules(realm, "levels");
    addTo(guild["exp"], amount);
    // Rows count from 0, so the row at index `level` is that of the next level: a guild of level 3
    // reads index 3, the row of level 4, and rises once its total reaches that row's `exp`. One
    // large gain can pass several levels, and the last row ends the climb.
    while (levelOf(guild) < int(levels.size()) && guild.at("exp") >= levels.at(levelOf(guild)).at("exp"))
        guild["level"] = levelOf(guild) + 1;
}

/// A guild of one, its owner.
Json& newGuild(const Player& owner, const std::string& name, int icon) {
    // The number comes from the realm's counter named "guild" and not from the count of guilds,
    // which falls when a guild is dissolved.
    const int id = kGuildIdBase + owner.realm.transaction().nextNumber("guild");
    // The assignment yields the stored guild itself, so later changes through `guild` are kept.
    // `members` starts empty because enrol adds the owner below, like anyone else.
    Json& guild = allGuilds(owner.realm)[std::to_string(id)] = {{"id", id},
                                                                {"name", name},
                                                                {"icon", icon},
                                                                {"notice", ""},
                                                                {"level", 1},
                                                                {"exp", 0},
                                                                {"owner", owner.uid},
                                                                {"managers", Json::array()},
                                                                {"members", Json::array()},
                                                                {"joinRequest", Json::array()},
                                                                {"joinCondition", {{"lv", 0}, {"needResponse", 0}}},
                                                                {"science", freshScience(owner.realm)},
                                                                {"damage", 0}};
    keepBossCurrent(owner.realm, guild);
    // Needs the guild stored with its id and level, because stocking the owner's shelf looks it up
    // again.
    enrol(owner, guild);
    return guild;
}

// Founding, finding and joining.

Json getUserGuild(Call& call) {
    const Player player = call.player();
    // An id whose guild is gone would have ownGuild refuse the player and enrol turn them away, so
    // it is cleared here. findGuild is used because guildOf would refuse.
    if (guildIdOf(player) != 0 && !findGuild(player.realm, guildIdOf(player))) membership(player)["guildId"] = 0;
    return memberRecord(player);
}

Json createGuild(Call& call) {
    const Player player = call.player();
    require(guildIdOf(player) == 0, "You are in a guild already.");
    // Passes 0 as the guild's own id, so a match with any present guild is a refusal.
    const std::string name = validName(player.realm, call.text("name"), 0);
    Json& guild = newGuild(player, name, validFlag(call.integer("icon")));
    chargeDiamonds(player, toInt(player.realm.constant("createGuildMoney")));
    return guildRecord(call, guild);
}

Json searchGuild(Call& call) {
    const Realm realm = call.realm();
    const std::string name = call.text("name", "");
    Json found = Json::array();
    for (const auto& [id, guild] : allGuilds(realm).items()) {
        if (found.size() == kMostSearchResults) break;
        // An empty text finds every guild until the limit is reached. Otherwise a part of the name
        // is enough, either as stored or as the reader sees it.
        if (name.empty() || guild.at("name").get<std::string>().find(name) != std::string::npos ||
            call.inLanguage(guild.at("name")).find(name) != std::string::npos)
            found.push_back(guildRecord(call, guild, true));
    }
    return found;
}

Json getGuild(Call& call) {
    const Player player = call.player();
    // Any guild may be asked for, the reader's own or not, and it is shown with its full member
    // and applicant entries.
    const Json& guild = guildOf(player.realm, call.integer("guildId"));
    return guildRecord(call, guild);
}

Json joinGuild(Call& call) {
    const Player player = call.player();
    Json& guild = guildOf(player.realm, call.integer("guildId"));
    require(guildIdOf(player) == 0, "You are in a guild already.");
    require(player.level() >= guild.at("joinCondition").at("lv").get<int>(), "Your level is too low for that guild.");
    // Comes before the question of approval, so a full guild takes no requests either.
    require(int(guild.at("members").size()) < levelRow(player.realm, guild).at("memberMax").get<int>(),
            "That guild is full.");
    // Ember Hearth asks for level 20 and approval: a player of level 19 has been refused by now,
    // while one of level 20 is put on its list. Applying twice leaves one entry but gives the same
    // answer. The player stays without a guild until doRequest.
    if (guild.at("joinCondition").at("needResponse") != 0) {
        if (!holds(guild.at("joinRequest"), player.uid)) guild["joinRequest"].push_back(player.uid);
        call.code = kApplied;
        call.message = "Your request has been sent.";
        return Json::object();
    }
    enrol(player, guild);
    call.code = kJoined;
    return {{"userGuild", memberRecord(player)}};
}

// Running the guild.

Json doRequest(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    requireManager(guild, player);
    const int applicant = call.integer("targetUid");
    require(holds(guild.at("joinRequest"), applicant), "That request has been answered.");
    // Taken off before the answer is read, so that yes and no both use the request up.
    eraseAll(guild["joinRequest"], applicant);
    if (call.integer("agree") == 0) return Json::object();
    const Player other = player.realm.player(applicant);
    // An applicant may wait at several guilds, and the first to agree gets them.
    if (guildIdOf(other) != 0) {
        // Answered, so that the request goes, and refused, so that the client tells of it.
        call.code = kStaleRequest;
        call.message = "That player has joined another guild.";
        return Json::object();
    }
    // Room was there when the player applied, but others may have joined since.
    require(int(guild.at("members").size()) < levelRow(player.realm, guild).at("memberMax").get<int>(),
            "The guild is full.");
    enrol(other, guild);
    return Json::object();
}

Json cleanRequest(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    requireManager(guild, player);
    // Requests are kept in the guild alone, so emptying this list leaves nothing behind in the
    // applicants' documents.
    guild["joinRequest"] = Json::array();
    return Json::object();
}

Json setCondition(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    requireManager(guild, player);
    const int level = call.integer("level"), needResponse = call.integer("needResponse");
    require(level >= 0 && level <= 999 && (needResponse == 0 || needResponse == 1),
            "Those conditions are not allowed.");
    // Requests that wait already stay in the list, even when approval is no longer needed.
    guild["joinCondition"] = {{"lv", level}, {"needResponse", needResponse}};
    return guild.at("joinCondition");
}

Json membersReply(const Player& player, const Json& guild) {
    Json members = membersRecord(player.realm, guild);
    // The client keeps the member entries that it holds.
    members.erase("infos");
    return members;
}

Json setManager(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    requireOwner(guild, player);
    const int target = call.integer("targetUid");
    requireMemberOf(guild, target);
    // Since isManager counts the owner too, naming the owner or a present manager leaves the list
    // as it is, and no uid stands in it twice.
    if (!isManager(guild, target)) guild["managers"].push_back(target);
    return membersReply(player, guild);
}

Json unsetManager(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    requireOwner(guild, player);
    // No check of membership is needed: a uid that is not in the list leaves it unchanged.
    eraseAll(guild["managers"], call.integer("targetUid"));
    return membersReply(player, guild);
}

// The counterpart of enrol, clearing both sides together. Contribution, boss damage and shelf stay
// with the player. It does not look at who owns the guild, so callers must rule the owner out or
// dissolve the guild.
void dropMember(const Player& member, Json& guild) {
    eraseAll(guild["members"], member.uid);
    eraseAll(guild["managers"], member.uid);
    membership(member)["guildId"] = 0;
}

Json kickOutGuild(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    requireManager(guild, player);
    const int target = call.integer("targetUid");
    requireMemberOf(guild, target);
    require(target != player.uid, "Leave the guild instead.");
    require(!isOwner(guild, target), "The owner cannot be sent away.");
    // A manager may send plain members away, but not another manager; the line above has already
    // ruled out the owner as target.
    require(isOwner(guild, player.uid) || !isManager(guild, target), "Only the owner may send a manager away.");
    dropMember(player.realm.player(target), guild);
    return Json::object();
}

Json leaveGuild(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    // Counted before dropMember, which takes the player off this list.
    const bool alone = guild.at("members").size() == 1;
    require(!isOwner(guild, player.uid) || alone, "Hand the guild over before you leave it.");
    dropMember(player, guild);
    // An owner who was alone leaves no members, so the guild goes as well. This must come last,
    // because `guild` refers to the entry being erased.
    if (alone) allGuilds(player.realm).erase(std::to_string(guild.at("id").get<int>()));
    return Json::object();
}

Json setOwner(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    requireOwner(guild, player);
    const int target = call.integer("targetUid");
    requireMemberOf(guild, target);
    // Without this an owner naming themselves would end up in `managers` too.
    require(target != player.uid, "You own the guild already.");
    // The two change places: the new owner leaves the managers and the old one joins them, so the
    // owner stands in one role only.
    eraseAll(guild["managers"], target);
    guild["managers"].push_back(player.uid);
    guild["owner"] = target;
    return Json::object();
}

Json changeGuildName(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    requireManager(guild, player);
    guild["name"] = validName(player.realm, call.text("name"), guild.at("id"));
    return Json::object();
}

Json changeFlag(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    requireManager(guild, player);
    guild["icon"] = validFlag(call.integer("flag"));
    return Json::object();
}

Json changeNotice(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    requireManager(guild, player);
    // A call without a notice counts as an empty one and clears what was there.
    const std::string notice = call.text("notice", "");
    require(lengthOf(notice) <= kLongestNotice, "That notice is too long.");
    guild["notice"] = notice;
    return Json::object();
}

// What members give and get.

Json getFengLu(Call& call) {
    const Player player = call.player();
    const Json& guild = ownGuild(player);
    Json& day = membership(player)["data"];
    // The flag lies in `data`, which beginDay replaces, and that opens the next day's salary.
    require(day.value("fenglu", 0) == 0, "You have had today's salary.");
    day["fenglu"] = 1;
    // A multiplier from the guild's level row: an `awarLevel` of 2 gives 10000 gold and 40 guild
    // coins.
    const int rank = levelRow(player.realm, guild).at("awarLevel");
    return grant(player, {{.id = item::kGold, .count = 5000 * rank}, {.id = kGuildCoin, .count = 20 * rank}});
}

Json juanxian(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    Json& member = membership(player);
    const Json options = rules(player.realm, "juanxian");
    const int index = call.integer("priceType");
    require(index >= 0 && index < int(options.size()), "There is no such donation.");
    // addTo answers with the new count, so the first donation gives 1 <= 1 and the second 2 <= 1,
    // which is refused.
    require(addTo(member["data"]["juanxianCishu"], 1) <= kDonationsPerDay, "You have donated today already.");
    const Json& option = options.at(index);
    // Type 1 is paid in gold and any other type in diamonds, both to the amount in `count`.
    if (option.at("type") == 1)
        chargeGold(player, option.at("count"));
    else
        chargeDiamonds(player, option.at("count"));
    // The member's points, the guild's experience and the guild coins are three separate figures
    // of the option. The points go into all three contribution fields alike.
    const int given = option.at("gongxian");
    addTo(member["juanxianZhi"], given);
    addTo(member["lastJuanXian"], given);
    addTo(member["todayJuanXian"], given);
    gainGuildExp(player.realm, guild, option.at("guildExp"));
    grant(player, {{.id = kGuildCoin, .count = option.at("guildCoin")}});
    return {{"userGuild", memberRecord(player)}};
}

Json levelUpOneScience(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    const std::string key = call.text("scienceName");
    // "exp" names the thresholds in the rules and is no science.
    require(key != "exp" && guild.at("science").contains(key), "The guild knows no such science.");
    Json& science = guild["science"][key];
    const int level = science.at("lv");
    const Json thresholds = rules(player.realm, "science").at("exp");
    // The first half keeps `level - 1` inside the thresholds. The second lets a science rise up to
    // the guild's `scienceLevelMax` and no further: at a limit of 5, level 4 may still rise and
    // level 5 may not.
    require(level <= int(thresholds.size()) && level < levelRow(player.realm, guild).at("scienceLevelMax").get<int>(),
            "The guild must grow before this science can.");
    // A level costs the member as much contribution as the level takes experience.
    const int before = level > 1 ? thresholds.at(level - 2).get<int>() : 0;
    // Thresholds are running totals, so a level costs the difference. With totals of 100 and 300,
    // leaving level 1 costs 100 and leaving level 2 costs 300 - 100 = 200.
    const int needed = thresholds.at(level - 1).get<int>() - before;
    Json& member = membership(player);
    require(member.at("lastJuanXian").get<int>() >= needed, "You have not contributed enough for that.");
    // One member pays for the whole level. Only the spendable contribution falls; today's and the
    // lasting sum stay as they were.
    addTo(member["lastJuanXian"], -needed);
    science = {{"lv", level + 1}, {"exp", thresholds.at(level - 1)}};
    return {{"userGuild", memberRecord(player)}, {"science", guild.at("science")}};
}

/// A new shelf at the first action of each day.
void stockShop(const Player& player) {
    Json& member = membership(player);
    const int id = guildIdOf(player);
    // findGuild rather than guildOf, because beginDay stocks the shelf of players without a guild
    // too, and they must not be refused. They get the shelf of shop level 1.
    const Json* guild = id != 0 ? findGuild(player.realm, id) : nullptr;
    const int shopLevel = guild ? levelRow(player.realm, *guild).at("shopLevel").get<int>() : 1;
    Json items = Json::array();
    // Shop level 1 shows four offers, and level 5 or more shows all eight.
    for (std::size_t place = 0; place < std::min<std::size_t>(kOffers.size(), shopLevel + 3); ++place) {
        const Offer& offer = kOffers[place];
        // The price is written as item and amount, such as "63_120", which buyOneItem takes apart
        // again. `id` counts from 1 and `index` from 0; a `have` of 1 means still for sale.
        items.push_back({{"id", place + 1},
                         {"type", offer.type},
                         {"changeID", offer.id},
                         {"count", offer.count},
                         {"price", fmt::format("{}_{}", kGuildCoin, offer.price)},
                         {"have", 1},
                         {"index", place},
                         {"level", 0}});
    }
    // The next midnight by server time, in UTC seconds. With day number 1 and a zone of 8 hours
    // that is 2 * 86400 - 28800 = 144000.
    member["shop"] = {{"refreshTime", (player.realm.today() + 1) * kSecondsPerDay - kTimeZone}, {"items", items}};
}

Json buyOneItem(Call& call) {
    const Player player = call.player();
    // Called for its refusal alone: a player who has left may still hold a shelf, but cannot buy
    // from it.
    ownGuild(player);
    Json& member = membership(player);
    if (!member.contains("shop")) stockShop(player);
    Json& items = member["shop"]["items"];
    const int index = call.integer("index");
    require(index >= 0 && index < int(items.size()), "There is no such offer.");
    Json& offer = items.at(index);
    // Each offer sells once per stocking; a new day or a paid refresh sets `have` to 1 again.
    require(offer.at("have") == 1, "That has been bought.");
    offer["have"] = 0;
    // The second part of the text is the amount: "63_120" gives 120.
    const int price = toInts(offer.at("price").get<std::string>(), "_").at(1);
    require(countOfItem(player, kGuildCoin) >= price, "You have too few guild coins.");
    chargeItem(player, kGuildCoin, price);
    // Taken from the member's shelf and not from kOffers, so the buyer gets what was on show when
    // the shelf was stocked.
    return grant(
        player,
        {{.type = AwardType(offer.at("type").get<int>()), .id = offer.at("changeID"), .count = offer.at("count")}});
}

// The boss and its rankings.

/// Everybody in a guild; the members' ranking is theirs.
std::vector<Player> guildMembers(const Realm& realm) {
    std::vector<Player> members;
    for (const auto& [id, guild] : allGuilds(realm).items())
        for (const int uid : guild.at("members"))
            members.push_back(realm.player(uid));
    return members;
}

int serverHour(const Realm& realm) {
    // The zone is added before the day is cut off. With a zone of 8 hours, 23:30 UTC is 07:30 on
    // the server and gives 7, still too early for the boss. The result never passes 23, so the
    // opening hour is the only limit to test.
    return (realm.now() + kTimeZone) % kSecondsPerDay / 3600;
}

Json finishBossFight(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    Json& member = membership(player);
    // ownGuild has just set today's boss, so a fight begun before midnight against a different one
    // is refused here.
    require(guild.contains("boss") && guild.at("boss").at("bossId") == call.integer("bossid"), "That boss has gone.");
    require(serverHour(player.realm) >= kBossOpens, "The boss may be fought from 08:00.");
    require(!call.text("fightlog").empty(), "The fight was not recorded.");
    Json& fights = member["boss"];
    // Counted first and then compared: with two fights allowed, the third makes 3 <= 2 and is
    // refused.
    require(addTo(fights["fightTime"], 1) <= fights.at("totalTime").get<int>(), "You have no fights left today.");
    const std::string damageText = call.text("damage");
    // Digits alone rule out signs and spaces, and fifteen of them stay far below the limit of 64
    // bits, so `stoll` cannot overflow.
    require(!damageText.empty() && damageText.size() <= 15 &&
                std::all_of(damageText.begin(), damageText.end(), [](char c) { return c >= '0' && c <= '9'; }),
            "That damage is not a number.");
    const std::int64_t damage = std::stoll(damageText);
    // Read as 64 bits, because the sum of many fights may outgrow an int. The guild's total grows
    // by the same amount, and neither is cleared at a new day.
    member["boss_damage"] = member.at("boss_damage").get<std::int64_t>() + damage;
    guild["damage"] = guild.value("damage", std::int64_t(0)) + damage;
    // Copied after the fight and its damage are counted, so the reply shows them.
    Json record = memberRecord(player);
    int rank = 0;
    // The rank is the number of members of all guilds with strictly more damage, so the best has 0
    // and equals share a rank. Damages of 500, 300 and 300 give 0, 1 and 1.
    for (const Player& other : guildMembers(player.realm))
        if (other.uid != player.uid && membership(other).at("boss_damage") > member.at("boss_damage")) ++rank;
    record["boss_rank"] = rank;
    return {{"guildInfo", guildRecord(call, guild)}, {"userGuild", record}};
}

// Shared by both rankings. An entry needs `key`, `line` and `damage`, and `own` is the key to look
// for on the asker's behalf.
template <class Entry>
Json ranking(std::vector<Entry> entries, const Json& own) {
    // Highest damage first; stable, so that equals keep the order in which they were gathered.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) { return a.damage > b.damage; });
    Json list = Json::array();
    // Stays -1 when the asker has no entry, as ranks count from 0.
    int myRank = -1;
    std::int64_t myDamage = 0;
    for (std::size_t place = 0; place < entries.size(); ++place) {
        Json line = entries[place].line;
        line["rank"] = place;
        line["damage"] = entries[place].damage;
        list.push_back(line);
        if (entries[place].key == own) {
            myRank = int(place);
            myDamage = entries[place].damage;
        }
    }
    return {{"list", list}, {"myRank", myRank}, {"myDamage", myDamage}};
}

// `key` is the guild id or uid that tells whose entry it is. `line` is what the client reads, to
// which ranking adds `rank` and `damage`.
struct Ranked {
    Json key, line;
    std::int64_t damage;
};

Json getGuildRank(Call& call) {
    const Realm realm = call.realm();
    std::vector<Ranked> entries;
    for (const auto& [id, guild] : allGuilds(realm).items())
        if (guild.value("damage", std::int64_t(0)) > 0)
            entries.push_back({guild.at("id"),
                               {{"id", guild.at("id")}, {"name", call.inLanguage(guild.at("name"))}},
                               guild.at("damage").get<std::int64_t>()});
    // A player without a guild passes 0, which matches no key, and so gets a rank of -1.
    return ranking(entries, guildIdOf(call.player()));
}

Json getUserRank(Call& call) {
    const Realm realm = call.realm();
    std::vector<Ranked> entries;
    // Built from the guilds' present lists, so a player who has left is not ranked, though their
    // damage is kept.
    for (const Player& other : guildMembers(realm)) {
        const std::int64_t damage = membership(other).at("boss_damage");
        if (damage > 0)
            entries.push_back(
                {other.uid, {{"userInfo", {{"uid", other.uid}, {"name", other.profile().value("name", "")}}}}, damage});
    }
    return ranking(entries, call.player().uid);
}

// What members spend on the guild and on one another.

int vipLevel(const Player& player) {
    return player.document("vip").value("level", 0);
}

/// The price of the next of today's purchases in the column of `config_vip` for the player's level; refuses with
/// `noneLeft` when the level allows no more today.
int nextPrice(const Player& player, const char* column, int done, const char* noneLeft) {
    const Json prices = parsed(player.realm.table("config_vip").row(vipLevel(player)).at(column));
    // The list of prices is the daily limit as well: with prices 20 and 50, `done` 0 costs 20, 1
    // costs 50, and 2 is refused.
    require(done >= 0 && done < std::ssize(prices), noneLeft);
    return prices.at(done);
}

Json refreshGuildShopByRmb(Call& call) {
    const Player player = call.player();
    ownGuild(player);
    Json& member = membership(player);
    const int done = member.value("todayRmbRefreshTimes", 0);
    chargeDiamonds(player, nextPrice(player, "guild_shop_buy_time", done, "No refreshes are left today."));
    member["todayRmbRefreshTimes"] = done + 1;
    // The whole shelf is new, so offers bought earlier today can be bought again.
    stockShop(player);
    return memberRecord(player);
}

Json buyOneFightTime(Call& call) {
    const Player player = call.player();
    ownGuild(player);
    Json& fights = membership(player)["boss"];
    // Missing until the first purchase of a day, since beginDay replaces the whole `boss` object;
    // the prices then start from the first again.
    const int bought = fights.value("buyTime", 0);
    chargeDiamonds(player, nextPrice(player, "guild_boss_buy_time", bought, "No more fights can be bought today."));
    fights["buyTime"] = bought + 1;
    // Fights already fought stay counted. The limit moves instead, so a member who has used 2 of 2
    // has now used 2 of 3.
    addTo(fights["totalTime"], 1);
    return memberRecord(player);
}

/// A manager gives every member of the guild today's boss fights back, once a day.
Json refreshAllBoss(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    requireManager(guild, player);
    require(guild.value("bossRefreshDay", -1) != player.realm.today(), "The guild's fights have been renewed today.");
    chargeDiamonds(player, toInt(player.realm.constant("guildRefreshBossMoney")));
    // Kept in the guild and not with the manager, so one manager's use counts for all of them
    // today.
    guild["bossRefreshDay"] = player.realm.today();
    // `totalTime` is left alone, so fights that a member has bought come back too: 3 of 3 used
    // becomes 0 of 3.
    for (const int uid : guild.at("members"))
        membership(player.realm.player(uid))["boss"]["fightTime"] = 0;
    return Json::object();
}

/// How far each member has come today, in the order of the guild's members.
Json getMemberProgress(Call& call) {
    const Player player = call.player();
    const Json& guild = ownGuild(player);
    Json list = Json::array();
    for (const int uid : guild.at("members")) {
        const Player other = player.realm.player(uid);
        const Json& member = membership(other);
        list.push_back({{"uid", uid},
                        {"name", other.profile().value("name", "")},
                        {"todayJuanXian", member.at("todayJuanXian")},
                        {"fightTime", member.at("boss").at("fightTime")},
                        {"totalTime", member.at("boss").at("totalTime")},
                        {"boss_damage", member.at("boss_damage")}});
    }
    return {{"list", list}};
}

/// The awards of today's contribution: each band once a day, once the member has given as much.
Json getJiFenAward(Call& call) {
    const Player player = call.player();
    ownGuild(player);
    Json& member = membership(player);
    const int points = call.integer("jifen");
    const Json bands = parsed(player.realm.constant("guildJiFenAwards"));
    // `jifen` has to name a band's points exactly. A member with 50 points today can have the
    // bands of 20 and 50, but must ask for each by itself.
    const auto band = std::ranges::find_if(bands, [&](const Json& each) { return each.at("jifen") == points; });
    require(band != bands.end(), "There is no such award.");
    require(member.at("todayJuanXian").get<int>() >= points, "You have not contributed enough for that.");
    // Absent after beginDay, in which case this access creates a null that the next line turns
    // into a list.
    Json& taken = member["data"]["jifen"];
    if (!taken.is_array()) taken = Json::array();
    require(!holds(taken, points), "You have had that award today.");
    taken.push_back(points);
    return grant(player, band->at("award").get<std::vector<Award>>());
}

/// The red packets of the guild: what members put in today, and who has had a share.
Json& packetsOf(const Realm& realm, Json& guild) {
    // Shares that nobody took are gone with the day, as the whole list is replaced. Both the
    // giving and the taking of packets come through here, so neither can touch an older list.
    if (guild.value("hongbaoDay", -1) != realm.today()) {
        guild["hongbao"] = {{"list", Json::array()}};
        guild["hongbaoDay"] = realm.today();
    }
    return guild["hongbao"];
}

/// A member puts diamonds into a red packet, once a day, for the others to share.
Json createHongBao(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    Json& packets = packetsOf(player.realm, guild)["list"];
    require(std::ranges::none_of(packets, [&](const Json& packet) { return packet.at("uid") == player.uid; }),
            "You have given a red packet today.");
    const Json rules = parsed(player.realm.constant("guildHongBao"));
    chargeDiamonds(player, rules.at("price"));
    // Packets are not removed during the day, even when empty, so ids run 1, 2, 3 and getHongBao
    // can use `id - 1` as the place in the list.
    packets.push_back({{"id", int(packets.size()) + 1},
                       {"uid", player.uid},
                       {"name", player.profile().value("name", "")},
                       {"left", rules.at("shares")},
                       {"takers", Json::array()}});
    return Json::object();
}

/// A share of another member's red packet of today, `type` its id; each packet once.
Json getHongBao(Call& call) {
    const Player player = call.player();
    Json& guild = ownGuild(player);
    Json& hongbao = packetsOf(player.realm, guild);
    const int id = call.integer("type");
    Json& packets = hongbao["list"];
    require(id >= 1 && id <= std::ssize(packets), "That red packet has gone.");
    Json& packet = packets.at(id - 1);
    require(packet.at("uid") != player.uid, "That red packet is your own.");
    require(!holds(packet.at("takers"), player.uid), "You have had a share of that red packet.");
    require(packet.at("left").get<int>() > 0, "That red packet is empty.");
    // One share fewer for everybody, and the taker is noted so that they cannot come back for
    // another.
    addTo(packet["left"], -1);
    packet["takers"].push_back(player.uid);
    const Json rules = parsed(player.realm.constant("guildHongBao"));
    // Every share is the same award from the rules, not a fraction of what the giver paid.
    Json reply = grant(player, {rules.at("share").get<Award>()});
    // Both are read after the grant and the count, so the client sees the packet with this taker
    // in it.
    reply["userGuild"] = memberRecord(player);
    reply["hongbao"] = hongbao;
    return reply;
}

// Replacing `data` and `boss` whole also drops `jifen` and `buyTime`, which opens the awards again
// and resets the price of fights. Boss damage, `lastJuanXian` and `juanxianZhi` last beyond the
// day.
void beginDay(const Player& player) {
    Json& member = membership(player);
    member["data"] = {{"fenglu", 0}, {"juanxianCishu", 0}};
    member["todayJuanXian"] = 0;
    member["boss"] = {{"totalTime", kBossFightsPerDay}, {"fightTime", 0}};
    member["todayRmbRefreshTimes"] = 0;
    stockShop(player);
}

/// Each player goes to the next of the guilds that takes their level and has room.
void shareOut(const Realm& realm, const std::vector<Player>& recruits, const std::vector<Json*>& guilds) {
    // Without a guild the remainder below would divide by zero.
    if (guilds.empty()) return;
    // Lives across the recruits, which is what spreads them over the guilds.
    std::size_t next = 0;
    for (const Player& recruit : recruits) {
        // One round at most; a recruit whom no guild takes stays without one.
        for (std::size_t tried = 0; tried < guilds.size(); ++tried) {
            // `next` moves on past guilds that refuse, too. With lowest levels of 0, 20 and 10 and
            // two recruits of level 5, the first enters guild 0, and the second passes guilds 1
            // and 2 and comes back to guild 0.
            Json& guild = *guilds[next++ % guilds.size()];
            // A recruit who has a guild is passed over here, because enrol would refuse and stop
            // the whole sharing. `needResponse` is not asked: these recruits enter without a
            // manager's word.
            if (recruit.level() < guild.at("joinCondition").at("lv").get<int>() ||
                int(guild.at("members").size()) >= levelRow(realm, guild).at("memberMax").get<int>() ||
                guildIdOf(recruit) != 0)
                continue;
            enrol(recruit, guild);
            break;
        }
    }
}

/// Founds the realm's own guilds, with their owners and managers. `recruits`, players whom the realm holds already,
/// are shared out among them in turn, each to the next guild that takes their level and has room.
void seedGuilds(const Realm& realm, const std::vector<Player>& recruits) {
    // Making them draws on the realm's chance; it is put back, so that what the realm deals to others stays the same.
    std::mt19937& chance = realm.transaction().world.random;
    // A copy of the generator's whole state, so assigning it back undoes however many draws were
    // made.
    const std::mt19937 kept = chance;
    std::vector<Json*> seeded;
    for (const SeededGuild& kind : kSeededGuilds) {
        std::vector<Player> founders;
        for (const Founder& founder : kind.founders) {
            const Player player = realm.reservePlayer();
            player.create(founder.name, {{"sex", founder.sex}});
            // They are met through their guilds only, and not as strangers or rivals elsewhere.
            eraseAll(realm.document("players", Json::array()), player.uid);
            player.profile()["level"] = founder.level;
            // Gives "1", "2" or "3": level 47 leaves 2 and so has icon "3".
            player.profile()["headIcon"] = std::to_string(1 + founder.level % 3);
            player.profile()["lastLogin"] = realm.now() - founder.awayHours * 3600;
            player.document("reportedPower") = {{"score", founder.power}, {"allscore", founder.power}};
            Json& member = membership(player);
            member["juanxianZhi"] = founder.donated;
            member["boss_damage"] = founder.damage;
            founders.push_back(player);
        }
        Json& guild = newGuild(founders.front(), kind.name, kind.icon);
        // The first founder is the owner and has been enrolled by newGuild; the rest become
        // managers.
        for (std::size_t other = 1; other < founders.size(); ++other) {
            enrol(founders[other], guild);
            guild["managers"].push_back(founders[other].uid);
        }
        // All of this must be in place before shareOut, which reads the level for the room and the
        // condition for the lowest level.
        guild["level"] = kind.level;
        guild["exp"] = kind.exp;
        guild["notice"] = kind.notice;
        guild["joinCondition"] = {{"lv", kind.joinLevel}, {"needResponse", kind.needResponse}};
        // The guild's total has to match its founders' own damage, as later fights add to both:
        // Silver Lances starts with 96000 + 61000 = 157000.
        std::int64_t damage = 0;
        for (const Founder& founder : kind.founders)
            damage += founder.damage;
        guild["damage"] = damage;
        // The pointer is used after further guilds are added, so it relies on the document not
        // moving its earlier entries.
        seeded.push_back(&guild);
    }
    shareOut(realm, recruits, seeded);
    chance = kept;
}

/// A seasoned veteran belongs to the first of the realm's guilds that takes them.
void seedVeteran(const Player& player) {
    if (!player.realm.transaction().world.seasonedVeterans) return;
    std::vector<Json*> guilds;
    for (Json& guild : allGuilds(player.realm))
        guilds.push_back(&guild);
    // With a single recruit the round starts at the first guild. A veteran who has a guild already
    // keeps it, since shareOut passes them over.
    shareOut(player.realm, {player}, guilds);
}

// Constructed during static initialisation, before `main`. It ties the action names to their
// functions and hands over the hooks; `seedRealm` founds the guilds without recruits, which can be
// added later through guild::recruit.
const Registration registration({
    .name = "guild",
    .actions = {{"UserGuild.getUserGuild", getUserGuild},
                {"UserGuild.createGuild", createGuild},
                {"UserGuild.searchGuild", searchGuild},
                {"UserGuild.getGuild", getGuild},
                {"UserGuild.joinGuild", joinGuild},
                {"UserGuild.doRequest", doRequest},
                {"UserGuild.cleanRequest", cleanRequest},
                {"UserGuild.setCondition", setCondition},
                {"UserGuild.setManager", setManager},
                {"UserGuild.unsetManager", unsetManager},
                {"UserGuild.kickOutGuild", kickOutGuild},
                {"UserGuild.leaveGuild", leaveGuild},
                {"UserGuild.setOwner", setOwner},
                {"UserGuild.changeGuildName", changeGuildName},
                {"UserGuild.changeFlag", changeFlag},
                {"UserGuild.changeNotice", changeNotice},
                {"UserGuild.getFengLu", getFengLu},
                {"UserGuild.juanxian", juanxian},
                {"UserGuild.levelUpOneScience", levelUpOneScience},
                {"UserGuild.buyOneItem", buyOneItem},
                {"UserGuild.getGuildRank", getGuildRank},
                {"UserGuild.getUserRank", getUserRank},
                {"UserGuild.finishBossFight", finishBossFight},
                {"UserGuild.createHongBao", createHongBao},
                {"UserGuild.getHongBao", getHongBao},
                {"UserGuild.refreshGuildShopByRmb", refreshGuildShopByRmb},
                {"UserGuild.refreshAllBoss", refreshAllBoss},
                {"UserGuild.getMemberProgress", getMemberProgress},
                {"UserGuild.getJiFenAward", getJiFenAward},
                {"UserGuild.buyOneFightTime", buyOneFightTime}},
    .seedVeteran = seedVeteran,
    .seedRealm = [](const Realm& realm) { seedGuilds(realm, {}); },
    .beginDay = beginDay,
    .controls = {{"gatherGuild", guild::gather}},
});

}  // namespace

namespace guild {

std::vector<Summary> summaries(const Realm& realm) {
    std::vector<Summary> all;
    for (const auto& [id, record] : allGuilds(realm).items()) {
        // The reference is used up before the next summary is added, as a growing vector may move
        // its elements. The name is the stored one, not translated.
        Summary& summary = all.emplace_back(Summary{.gid = record.at("id"),
                                                    .level = std::max(levelOf(record), 1),
                                                    .icon = record.at("icon"),
                                                    .name = record.at("name")});
        for (const int uid : record.at("members"))
            summary.members.push_back(realm.player(uid));
    }
    return all;
}

// Players' own guilds take part as well as the seeded ones, within their lowest level and their
// room.
void recruit(const Realm& realm, const std::vector<Player>& newcomers) {
    std::vector<Json*> guilds;
    for (auto& [id, record] : allGuilds(realm).items())
        guilds.push_back(&record);
    shareOut(realm, newcomers, guilds);
}

void gather(const Player& player) {
    // This name and flag skip the checks of createGuild, and nothing is charged.
    if (guildIdOf(player) == 0) newGuild(player, "Lantern Keepers", 23);
    Json& guild = ownGuild(player);
    // Makes the player owner of whatever guild they are in. Taking them off the managers keeps the
    // owner out of that list; a former owner stays as a plain member.
    guild["owner"] = player.uid;
    eraseAll(guild["managers"], player.uid);
    const auto newcomer = [&](const char* name, int level) {
        const Player other = player.realm.reservePlayer();
        // An odd level gives 2 and an even one 1.
        other.create(name, {{"sex", 1 + level % 2}});
        // Met through the guild only, as the realm's own founders are.
        eraseAll(player.realm.document("players", Json::array()), other.uid);
        other.profile()["level"] = level;
        other.profile()["lastLogin"] = player.realm.now();
        return other;
    };
    // Somebody to appoint, somebody to dismiss or send away, and somebody's request to answer.
    if (guild.at("members").size() < 3) {
        // Running this again adds nobody while the guild has three members or more.
        const Player manager = newcomer("Odile", 31), member = newcomer("Pell", 24);
        enrol(manager, guild);
        enrol(member, guild);
        guild["managers"].push_back(manager.uid);
    }
    // Written straight into the list, without the level and room checks of joinGuild.
    if (guild.at("joinRequest").empty()) guild["joinRequest"].push_back(newcomer("Quill", 19).uid);
    // No notice yet, so that any notice written is a new one.
    guild["notice"] = "";
    // Enough given to the guild for its science's next levels.
    membership(player)["lastJuanXian"] = std::max(membership(player).at("lastJuanXian").get<int>(), 100'000);
}

}  // namespace guild
}  // namespace velmora::server
