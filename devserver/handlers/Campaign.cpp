// The campaign: the progress through its stages, their fights and sweeps, the tries bought, the chapters' and stages'
// star awards and the stages' fight records.

#include <fmt/format.h>

#include <algorithm>

#include "game/Feature.h"
#include "handlers/Friends.h"
#include "player/Drops.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

// A fight takes two requests: startFight admits the player, rolls the drops and keeps them in the
// player's campaign document, and finishFight takes them out again and grants them on a win.
// Energy is paid at admission, a try is counted at the win. A sweep runs through the same
// admission and counting in one request, without a stored fight. For normal and hard stages the
// document holds the next stage to pass, for activity stages a list of those passed.
// progressRecord turns the document into the text fields that the replies carry.
constexpr int kSweepTicket = 47;
constexpr int kFullStars = 3;
constexpr int kMostSweeps = 10;
// A chapter with this "tag" has activity stages in its "dungeon" column instead of normal ones.
constexpr int kActivityTag = 1;
constexpr std::size_t kRecordsPerStage = 5;
// These are the next stages to pass, so 1061 and 2033 are the highest ids that count as passed.
constexpr int kVeteranStage = 1062, kVeteranHardStage = 2034;
/// Hard stages have the numbers of the main stages, which are every fourth.
constexpr int kHardStep = 4;

// The numbers of these values go into the saved keys of the chapter awards, so changing the order
// would detach what players have collected.
enum class Track { Normal, Hard, Activity };

// The references point into the realm's tables, so a Stage must not outlive them.
struct Stage {
    int id;
    const Json& row;
    const Json& chapter;
    Track track;

    std::string key() const { return std::to_string(id); }
    // Activity stages have no progress field; callers deal with that track before they come here.
    const char* progressField() const { return track == Track::Hard ? "dungeon_hard" : "dungeon"; }
};

// Normal and activity stages share a column; the chapter's tag tells them apart. A missing column
// means no stages.
std::vector<int> stagesOf(const Json& chapter, Track track) {
    return toInts(chapter.value(track == Track::Hard ? "dungeonHard" : "dungeon", ""));
}

// Searches the chapters in table order and takes the first that lists the id. The track comes from
// the column where the id was found, not from the id itself.
Stage findStage(const Realm& realm, int id) {
    for (const Json& chapter : realm.table("config_chapter").rows())
        for (const Track track : {chapter.at("tag") == kActivityTag ? Track::Activity : Track::Normal, Track::Hard})
            if (std::ranges::count(stagesOf(chapter, track), id) > 0)
                return {id, realm.table("config_dungeon").row(id), chapter, track};
    throw Refusal("There is no such stage.");
}

/// "stars" has for each stage its "count", and the types of the conditions whose award is "collected" or "waiting".
/// "fight" is the one that has been started and not yet reported.
Json& campaign(const Player& player) {
    return player.document("campaign");
}

// The numbers 3 and 5 give "3,5", an empty list gives an empty text.
std::string commaList(const Json& numbers) {
    std::string list;
    for (const Json& number : numbers)
        list += (list.empty() ? "" : ",") + number.dump();
    return list;
}

// The fields read with at() must exist, which beginCampaign and resetTries see to.
Json progressRecord(const Player& player) {
    const Json& saved = campaign(player);
    Json stars = Json::object();
    // A count of 2 with type 1 collected and types 2 and 3 waiting becomes "2_1_2,3".
    for (const auto& [id, earned] : saved.at("stars").items())
        stars[id] =
            earned.at("count").dump() + "_" + commaList(earned.at("collected")) + "_" + commaList(earned.at("waiting"));

    return {{"uid", player.uid},
            {"dungeon", saved.at("dungeon")},
            {"dungeon_hard", saved.at("dungeon_hard")},
            {"yiji", commaList(saved.at("activitiesPassed"))},
            {"specialDungeon", jsonText(saved.at("activityTries"))},
            {"dungeon_hard_fight_times", jsonText(saved.at("hardTries"))},
            {"dungeon_star", jsonText(stars)},
            {"star_award", jsonText(saved.at("chapterAwards"))},
            {"dungeon_finish_round", jsonText(saved.at("bestRounds"))}};
}

// The progress field names the next stage, so the comparison is strict: at 1005, stage 1004 is
// passed and 1005 is not.
bool isPassed(const Player& player, const Stage& stage) {
    const Json& saved = campaign(player);
    return stage.track == Track::Activity ? holds(saved.at("activitiesPassed"), stage.id)
                                          : stage.id < saved.at(stage.progressField());
}

int starsOf(const Player& player, int stageId) {
    return campaign(player).at("stars").value(std::to_string(stageId), Json::object()).value("count", 0);
}

// A bought try takes one off the day's fights, which is how the client works out what is left.
Json& hardTries(const Player& player, int stageId) {
    // "f" counts the fights and "b" the tries bought. An entry is made at zero when first asked
    // for. The reference holds until another entry is appended, which may move the array.
    Json& counters = campaign(player)["hardTries"];
    Json* found = findBy(counters, "i", stageId);
    return found ? *found : counters.emplace_back(Json{{"i", stageId}, {"f", 0}, {"b", 0}});
}

// Counted by chapter, so all stages of an activity chapter draw on the same daily allowance.
Json& activityTries(const Player& player, const Json& chapter) {
    Json& counters = campaign(player)["activityTries"];
    Json* found = findBy(counters, "cid", chapter.at("id"));
    return found ? *found : counters.emplace_back(Json{{"cid", chapter.at("id")}, {"ft", 0}, {"b", 0}});
}

/// Counts so many wins against the day's allowance, and gives how many are left.
int useTries(const Player& player, const Stage& stage, int wins) {
    switch (stage.track) {
        // The "clean_up_score" column holds a hard stage's daily allowance.
        case Track::Hard: return stage.row.value("clean_up_score", 0) - addTo(hardTries(player, stage.id)["f"], wins);
        case Track::Activity:
            return stage.chapter.value("dailyTimes", 0) - addTo(activityTries(player, stage.chapter)["ft"], wins);
        default: return INT32_MAX;
    }
}

bool isOpenToday(const Realm& realm, const Json& chapter) {
    constexpr int kFirstWeekday = 4, kEveryDay = 7;
    const std::vector<int> days = toInts(chapter.value("week", ""));
    // Day 0, 1 January 1970, was a Thursday and gives 4, so Sunday is 0. The remainder stays below
    // 7, which leaves 7 free to mean every day. A chapter without "week" is closed.
    return std::ranges::count(days, kEveryDay) + std::ranges::count(days, (realm.today() + kFirstWeekday) % 7) > 0;
}

// Energy is charged last, after every check, so a refused attempt costs none here. Passed stages
// stay open, as their ids lie below the progress field.
void admit(const Player& player, const Stage& stage) {
    if (stage.track == Track::Activity) {
        require(isOpenToday(player.realm, stage.chapter), "That chapter is closed today.");
        // A level to reach, or a normal stage to have passed.
        const std::vector<int> condition = toInts(stage.row.value("openCondition", ""), "_");
        constexpr int kByLevel = 1;
        // "1_20" asks for level 20; with another first number the second is held against the
        // normal progress. An empty condition lets everybody in.
        const int reached = condition.empty()             ? 0
                            : condition.at(0) == kByLevel ? player.level()
                                                          : campaign(player).at("dungeon").get<int>();
        require(condition.empty() || reached >= condition.at(1), "That stage is still locked.");
    } else {
        require(stage.id <= campaign(player).at(stage.progressField()), "That stage is still locked.");
    }
    // Asks without counting. The win counts the try later, so a lost fight costs energy but no
    // try.
    require(useTries(player, stage, 0) > 0, "There are no tries left today.");
    chargeEnergy(player, stage.row.at("needEnergy"));
}

std::vector<Award> rollColumn(const Realm& realm, const Stage& stage, const char* column) {
    return rollDrop(realm, toInt(stage.row.value(column, "0")));
}

// Replaces the party, keeping the order sent. Types the player has no hero for and repeated types
// are dropped.
void setParty(const Player& player, const std::vector<int>& units) {
    party(player) = Json::array();
    for (const int type : units)
        if (findHero(player, type) && !holds(party(player), type)) party(player).push_back(type);
}

Json getProgress(Call& call) {
    return {{"userDungeon", progressRecord(call.player())}};
}

// Nothing rolled here is granted yet. Starting again overwrites the stored fight, and the earlier
// one can no longer be reported because its "kord" differs.
Json startFight(Call& call) {
    const Player player = call.player();
    const Stage stage = findStage(player.realm, call.integer("dungeonId"));
    admit(player, stage);
    // A missing or zero uid means that no friend helps.
    if (const int helper = call.integer("helpFriendUid", 0)) takeHelp(player, helper);
    if (call.has("useHeros")) setParty(player, call.integers("useHeros"));

    // First-pass awards are rolled only while the stage is not passed. They are added to the
    // common awards, which are what finishFight grants; "firstPass" just lists them separately, so
    // granting it as well would pay twice.
    const auto firstPass =
        isPassed(player, stage) ? std::vector<Award>() : rollColumn(player.realm, stage, "firstDropId");
    std::vector<Award> drops = rollColumn(player.realm, stage, "dropId");
    drops.insert(drops.end(), firstPass.begin(), firstPass.end());
    return campaign(player)["fight"] = {{"dungeonId", stage.id},
                                        {"kord", "k" + std::to_string(player.newRecordId())},
                                        {"commonAward", merged(drops)},
                                        {"firstPass", firstPass}};
}

// Call this only for a stage not yet passed: otherwise an activity would be listed twice and the
// progress could move back.
void passForTheFirstTime(const Player& player, const Stage& stage) {
    if (stage.track == Track::Activity) return campaign(player)["activitiesPassed"].push_back(stage.id);
    // Admission refuses stages beyond the progress field, so an unpassed one is exactly the next.
    // Passing 1005 opens 1006, passing hard stage 2034 opens 2038.
    campaign(player)[stage.progressField()] = stage.id + (stage.track == Track::Hard ? kHardStep : 1);
    for (const int type : parsed(player.realm.constant("stageRecruits")).value(stage.key(), Json::array()))
        giveHero(player, type);
}

// A missing or non-array column counts as no conditions, and such a stage records no stars.
Json conditionsOf(const Stage& stage) {
    const Json conditions = parsed(stage.row.value("starCondition", ""));
    return conditions.is_array() ? conditions : Json::array();
}

/// Tells whether the stage has all its stars for the first time.
bool recordStars(const Player& player, const Stage& stage, int stars, const std::vector<int>& met) {
    Json conditions = conditionsOf(stage);
    if (conditions.empty()) return false;
    // Read before the count is overwritten, since the result depends on the old value.
    const int before = starsOf(player, stage.id);
    Json& earned = campaign(player)["stars"][stage.key()];
    if (earned.is_null()) earned = {{"collected", Json::array()}, {"waiting", Json::array()}};

    // The count stays between 1 and 3 and does not fall: a reported 0 counts as 1, and one star
    // after two leaves two.
    earned["count"] = std::max(before, std::clamp(stars, 1, kFullStars));
    // Only types that the stage really has are kept, and one already waiting or collected is not
    // added again, so each award can be had once.
    for (const int type : met)
        if (findBy(conditions, "type", type) && !holds(earned["collected"], type) && !holds(earned["waiting"], type))
            earned["waiting"].push_back(type);
    return before < kFullStars && stars >= kFullStars;
}

void recordRounds(const Player& player, const Stage& stage, int rounds) {
    Json& best = campaign(player)["bestRounds"][stage.key()];
    // Fewer rounds are better; a stage without an entry takes the first number reported.
    if (best.is_null() || rounds < best) best = rounds;
}

// Kept by the realm, not the player: everybody's fights at a stage share one list.
Json& fightRecords(const Realm& realm, int stageId) {
    return realm.document("stageRecords/" + std::to_string(stageId), Json::array());
}

/// A record is known by its name, whose "_"-separated fields say what the list shows: the stage, the result, the time,
/// who fought, with which portrait, under which name and head.
std::string recordName(const Call& call, const Stage& stage) {
    const Player player = call.player();
    std::string name = player.profile().at("name");
    // An underscore in a player's name would shift the fields behind it.
    std::ranges::replace(name, '_', ' ');
    const Json head = player.profile().value("headIcon", Json(0));
    // A head icon saved as text is taken as it is, because dump() would put quotes around it.
    return fmt::format("dungeon_{}_{}_{}_{}_{}_{}_{}", stage.id, call.integer("win"), player.realm.now(), player.uid,
                       call.integer("typeAtt"), name, head.is_string() ? head.get<std::string>() : head.dump());
}

void keepRecord(const Call& call, const Stage& stage) {
    Json& records = fightRecords(call.realm(), stage.id);
    // The newest record goes in front, so the one cut off beyond five is the oldest.
    records.insert(records.begin(), Json{{"name", recordName(call, stage)}, {"fightlog", call.text("fightlog")}});
    if (records.size() > kRecordsPerStage) records.erase(kRecordsPerStage);
}

Json rewardWin(Call& call, const Stage& stage, const Json& drops) {
    const Player player = call.player();
    useTries(player, stage, 1);
    // This has to come after the question whether the stage is passed and before the hero records
    // below, so that new recruits appear in them.
    if (!isPassed(player, stage)) passForTheFirstTime(player, stage);
    recordRounds(player, stage, call.integer("totalRound"));
    if (call.has("fightlog")) keepRecord(call, stage);

    Json reply = grant(player, drops);
    // recordStars is true only when the count first reaches three, so this award comes once per
    // stage.
    if (recordStars(player, stage, call.integer("star"), call.integers("achievement")))
        reply["starawards"] = grant(player, parsed(player.realm.constant("fullStarAward"))).at("del");
    // Read after the grants, so the records show what those changed.
    reply["changeHeros"] = heroRecords(player);
    reply["changeRole"] = roleRecord(player, mainRole(player));
    return reply;
}

Json finishFight(Call& call) {
    const Player player = call.player();
    // Taking the fight out leaves null behind, so a second report of the same fight finds no
    // object and is refused.
    const Json fight = std::exchange(campaign(player)["fight"], nullptr);
    require(fight.is_object() && fight["kord"] == call.text("kord") && fight["dungeonId"] == call.integer("dungeonId"),
            "That fight is over.");

    const Stage stage = findStage(player.realm, fight["dungeonId"]);
    // Any "win" other than 1 is a loss: the reply has only the progress, and no try is used.
    Json reply = call.integer("win") == 1 ? rewardWin(call, stage, fight["commonAward"]) : Json::object();
    reply["dungeon"] = progressRecord(player);
    return reply;
}

Json sweep(Call& call) {
    const Player player = call.player();
    const Stage stage = findStage(player.realm, call.integer("dungeonId"));
    // recordStars caps the count at three, so equality is enough. Stages without star conditions
    // have no stars and cannot be swept.
    require(starsOf(player, stage.id) == kFullStars, "Only a stage with three stars can be swept.");

    Json rounds = Json::array();
    for (int left = call.count("times", kMostSweeps); left > 0; --left) {
        // Each round is admitted, charged and counted by itself, so five sweeps take five tickets
        // and five times the energy.
        admit(player, stage);
        chargeItem(player, kSweepTicket, 1);
        useTries(player, stage, 1);
        // Nobody fights, so nobody learns.
        std::vector<Award> drops = rollColumn(player.realm, stage, "dropId");
        std::erase_if(
            drops, [](const Award& drop) { return drop.type == AwardType::Item && drop.id == item::kHeroExperience; });
        rounds.push_back({{"startRet", {{"commonAward", drops}}}, {"finishRet", grant(player, drops)}});
    }
    return {{"saodangData", rounds}, {"dungeon", progressRecord(player)}};
}

Json buyHardTry(Call& call) {
    const Player player = call.player();
    const Stage stage = findStage(player.realm, call.integer("dungeonId"));
    const Json& vip = player.realm.table("config_vip").row(player.document("vip").value("level", 0));
    // One price for each purchase of the day, and the length of the list is the limit: with [20,
    // 40] the first costs 20, the second 40, and a third is refused.
    const Json prices = parsed(vip.at("dungeon_hard_buy_time"));
    Json& tries = hardTries(player, stage.id);
    const std::size_t bought = tries["b"];
    require(stage.track == Track::Hard && bought < prices.size(), "No more tries can be bought today.");

    chargeDiamonds(player, prices[bought]);
    addTo(tries["b"], 1);
    // With three of three fights used, the count falls to 2 and one try is left.
    addTo(tries["f"], -1);
    return progressRecord(player);
}

Json buyActivityTry(Call& call) {
    const Player player = call.player();
    const Json& chapter = player.realm.table("config_chapter").row(call.integer("chapterId"));
    Json& tries = activityTries(player, chapter);
    require(addTo(tries["b"], 1) <= chapter.value("buyTime", 0), "No more tries can be bought today.");

    // Every extra try of a chapter costs the same, unlike the price list of the hard stages.
    chargeDiamonds(player, chapter.at("buyTimePrice"));
    addTo(tries["ft"], -1);
    return {{"specialDungeon", progressRecord(player).at("specialDungeon")}};
}

Json grantWithProgress(const Player& player, const Json& awards) {
    Json reply = grant(player, awards);
    reply["dungeon"] = progressRecord(player);
    return reply;
}

// Adds up the stars of the chapter's stages on one track and compares them with the chosen tier.
// Each tier is collected separately, and collecting spends no stars.
Json collectChapterAward(Call& call) {
    const Player player = call.player();
    const Json& chapter = player.realm.table("config_chapter").row(call.integer("chapterId"));
    const Track track = call.integer("normalOrHard") == 0 ? Track::Normal : Track::Hard;
    const Json tiers = parsed(chapter.value(track == Track::Normal ? "normalStarAwards" : "hardStarAwards", ""));
    const std::string tier = std::to_string(call.integer("star"));

    int stars = 0;
    for (const int id : stagesOf(chapter, track))
        stars += starsOf(player, id);
    // Chapter 3, hard track, tier 12 has the key "3_1_12". Looking it up creates a null entry,
    // which means not collected.
    Json& collected =
        campaign(player)["chapterAwards"][chapter.at("id").dump() + "_" + std::to_string(int(track)) + "_" + tier];
    require(tiers.contains(tier) && stars >= call.integer("star") && collected.is_null(),
            "There is no award to collect.");
    collected = 1;
    return grantWithProgress(player, tiers[tier]);
}

Json collectStageAward(Call& call) {
    const Player player = call.player();
    const Stage stage = findStage(player.realm, call.integer("dungeonId"));
    const int type = call.integer("achievementId");
    Json& earned = campaign(player)["stars"][stage.key()];
    require(holds(earned["waiting"], type), "There is no award to collect.");

    // The type moves from one list to the other before the reply is built, so the progress sent
    // back shows it as collected.
    eraseAll(earned["waiting"], type);
    earned["collected"].push_back(type);
    Json conditions = conditionsOf(stage);
    // Types get into the waiting list only after recordStars has found them among the stage's
    // conditions, which is why the result is used without a test.
    return grantWithProgress(player, findBy(conditions, "type", type)->at("awards"));
}

/// Names only: a log is fetched by its name when it is to be replayed.
Json getFightRecords(Call& call) {
    Json names = Json::array();
    // findStage refuses unknown ids, so no record list is created for them.
    for (const Json& record : fightRecords(call.realm(), findStage(call.realm(), call.integer("dungeonId")).id))
        names.push_back(record.at("name"));
    return names;
}

// Emptying the lists is enough, as the counters are made again at zero on demand. Tries bought but
// not used go with them.
void resetTries(const Player& player) {
    campaign(player).update({{"hardTries", Json::array()}, {"activityTries", Json::array()}});
}

void beginCampaign(const Player& player) {
    const Json& first = player.realm.table("config_chapter").rows().front();
    campaign(player) = {{"dungeon", stagesOf(first, Track::Normal).at(0)},
                        {"dungeon_hard", stagesOf(first, Track::Hard).at(0)},
                        {"activitiesPassed", Json::array()},
                        {"stars", Json::object()},
                        {"chapterAwards", Json::object()},
                        {"bestRounds", Json::object()}};
    // Must follow the assignment above, which replaces the whole document and would drop these two
    // lists.
    resetTries(player);
}

/// Every stage behind a veteran has all its stars, with their awards still to collect.
void advanceVeteran(const Player& player) {
    // Set first, because isPassed measures the stages below against it. The document must already
    // have been seeded by beginCampaign.
    campaign(player).update({{"dungeon", kVeteranStage}, {"dungeon_hard", kVeteranHardStage}});
    for (const Json& row : player.realm.table("config_dungeon").rows()) {
        const Stage stage = findStage(player.realm, row.at("id"));
        // Activity stages count as passed only when listed, so moving the two progress fields
        // gives them no stars.
        if (!isPassed(player, stage)) continue;
        std::vector<int> types;
        for (const Json& condition : conditionsOf(stage))
            types.push_back(condition.at("type"));
        // The result is ignored, so the full-star award is not granted here.
        recordStars(player, stage, kFullStars, types);
    }
}

const Registration registration({
    .name = "campaign",
    .actions = {{"UserDungeon.gudarp", getProgress},
                {"UserDungeon.startFight", startFight},
                {"UserDungeon.finishFight", finishFight},
                {"UserDungeon.saoDang", sweep},
                {"UserDungeon.buyOneHardDungonTime", buyHardTry},
                {"UserDungeon.buyOneDungeonTime", buyActivityTry},
                {"UserDungeon.getChapterStartAward", collectChapterAward},
                {"UserDungeon.getDungeonStarAward", collectStageAward},
                {"UserDungeon.getDungeonFightRecord", getFightRecords}},
    .seedPlayer = beginCampaign,
    .seedVeteran = advanceVeteran,
    .beginDay = resetTries,
});

}  // namespace
}  // namespace velmora::server
