// A new player near the end of the first chapter, where the lesson that closes the chapter is two wins away.

#include "handlers/ChapterEnd.h"

#include "core/Refusal.h"
#include "core/Text.h"
#include "game/Awards.h"
#include "game/Realm.h"
#include "player/Drops.h"
#include "player/Fighter.h"
#include "player/Heroes.h"
#include "player/Runes.h"

namespace velmora::server {
namespace {

constexpr int kFirstStage = 1011, kNextStage = 1029;
constexpr int kSummoningScroll = 14, kFirstLeader = 3013;
/// The stages after whose first win the lessons advance the first leader and give him his first runes.
constexpr int kAdvanceLesson = 1022, kRunesLesson = 1026;
constexpr std::size_t kRunesOfTheLesson = 2;
constexpr int kFullStars = 3, kRoundsOfAWin = 4;
constexpr std::size_t kPartySize = 5;
/// The lessons that came before, each counted as it began (the first four count their steps on the server too).
constexpr int kLessonSteps = 12;
constexpr const char* kLessonFlags = "dungeon_1014,zuzi_lead,dungeon_1022,dungeon_1026";

void join(const Player& player, int heroType) {
    giveHero(player, heroType);
    if (party(player).size() < kPartySize && !holds(party(player), heroType)) party(player).push_back(heroType);
}

/// The first lesson's summons, the chest's free one and the hero summon's by the first stage's scroll, call its two
/// heroes. The second leads since the lesson at the line-up.
void summonTheFirstHeroes(const Player& player) {
    Json& summoned = player.list("firstSummons");
    const Json heroes = parsed(player.realm.constant("firstSummons"));
    for (const auto& [draw, hero] : heroes.items()) {
        if (holds(summoned, hero)) continue;
        summoned.push_back(hero);
        join(player, hero);
    }
    chargeItem(player, kSummoningScroll, 1);
    Json& lineUp = party(player);
    std::ranges::stable_partition(lineUp, [](const Json& hero) { return hero == kFirstLeader; });
}

/// Sets what charms the player holds into the first leader's slots, the first last as the lesson does, and evolves him
/// when they are all set.
void advanceTheFirstLeader(const Player& player) {
    Fighter leader = Fighter::hero(player, kFirstLeader);
    for (const int slot : {2, 3, 4, 5, 1}) {
        try {
            leader.setCharm(slot);
        } catch (const Refusal&) {
            if (slot == 1) return;
        }
    }
    try {
        leader.evolve();
    } catch (const Refusal&) {
        // A slot stayed empty.
    }
}

/// The first leader wears the first runes that the player won.
void wearTheFirstRunes(const Player& player) {
    std::vector<int> free;
    for (const Json& rune : runes(player))
        if (!slotHolding(player, rune.at("i"))) free.push_back(rune.at("i"));
    for (std::size_t worn = 0; worn < free.size() && worn < kRunesOfTheLesson; ++worn)
        wearRune(player, heroByType(player, kFirstLeader), free[worn]);
}

void winWithAllStars(const Player& player, int id) {
    const Json& row = player.realm.table("config_dungeon").row(id);
    std::vector<Award> drops = rollDrop(player.realm, toInt(row.value("firstDropId", "0")));
    const std::vector<Award> common = rollDrop(player.realm, toInt(row.value("dropId", "0")));
    drops.insert(drops.end(), common.begin(), common.end());

    Json& campaign = player.document("campaign");
    campaign["dungeon"] = id + 1;
    campaign["bestRounds"][std::to_string(id)] = kRoundsOfAWin;
    const Json conditions = parsed(row.value("starCondition", ""));
    if (conditions.is_array() && !conditions.empty()) {
        Json waiting = Json::array();
        for (const Json& condition : conditions)
            waiting.push_back(condition.at("type"));
        campaign["stars"][std::to_string(id)] = {
            {"count", kFullStars}, {"collected", Json::array()}, {"waiting", waiting}};
        drops.push_back(parsed(player.realm.constant("fullStarAward")).at(0).get<Award>());
    }
    for (const Json& hero : parsed(player.realm.constant("stageRecruits")).value(std::to_string(id), Json::array()))
        join(player, hero);
    grant(player, merged(drops));
}

}  // namespace

void bringToChapterEnd(const Player& player) {
    for (int id = kFirstStage; id < kNextStage; ++id) {
        winWithAllStars(player, id);
        if (id == kFirstStage) summonTheFirstHeroes(player);
        if (id == kAdvanceLesson) advanceTheFirstLeader(player);
        if (id == kRunesLesson) wearTheFirstRunes(player);
    }
    player.profile()["tutorialStep"] = kLessonSteps;
    player.document("tutorial")["flags"] = kLessonFlags;
}

}  // namespace velmora::server
