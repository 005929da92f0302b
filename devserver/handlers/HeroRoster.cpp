// The heroes: the roster, recruiting from shards, levels, charms, evolving, break-throughs, sending one back,
// sublimation, skills and equipment.

#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "core/Text.h"
#include "game/Awards.h"
#include "game/Feature.h"
#include "handlers/EvolveActivity.h"
#include "handlers/Growth.h"
#include "player/Equipment.h"
#include "player/Fighter.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

constexpr int kBooks = 3;
/// Sending a hero back takes it to level 1, from level 10 on.
constexpr int kLeastLevelToSendBack = 10;
constexpr int kDiamondsPerSendBackStep = 30;
/// What pays for a send-back in place of diamonds.
constexpr int kRecallCharm = 73;
enum class SendBackPayment { Diamonds = 0, Charms = 1 };

Json getHeroes(Call& call) {
    return {{"heros", heroRecords(call.player())}};
}

Json recruit(Call& call) {
    const Player player = call.player();
    const int type = call.integer("heroId");
    const Json& kind = player.realm.table("config_hero").row(type);
    chargeItem(player, kind.at("chipId"), kind.at("fragment"));
    require(giveHero(player, type), "You have that hero already.");
    return heroRecord(player, heroByType(player, type));
}

Fighter namedHero(Call& call) {
    return Fighter::hero(call.player(), call.integer("heroId"));
}

using HeroGrowth = Growth<namedHero>;

Json evolve(Call& call) {
    Json record = HeroGrowth::evolve(call);
    offerEvolveGifts(call, call.integer("heroId"));
    return record;
}

/// A break-through lifts the level cap and starts the hero again from level 1.
Json breakThrough(Call& call) {
    HeroGrowth::breakThrough(call);
    const Player player = call.player();
    Json& hero = heroByType(player, call.integer("heroId"));
    hero["lv"] = 1;
    hero["exp"] = player.realm.table("config_level").row(1).at("heroExp");
    return heroRecord(player, hero);
}

void addCount(Json& counts, int item, int count) {
    if (count != 0) addTo(counts[std::to_string(item)], count);
}

/// What the hero's growth cost in gold and items, and its experience as experience items, largest first.
Json refundOf(const Player& player, const Json& hero) {
    const Json& row = player.realm.table("config_hero").row(hero.at("heroType"));
    Json refund{{"coin", 0}, {"btItem", Json::object()}, {"evItem", Json::object()}, {"expItem", Json::object()}};

    for (const Json& step : parsed(row.at("breakThrough"))) {
        if (step.at("lv") > hero.at("breakThrough")) continue;
        addTo(refund["coin"], step.at("needCoin"));
        for (const Json& need : step.at("need"))
            addCount(refund["btItem"], need.at("itemId"), need.at("count"));
    }
    const int grade = hero.at("evolveLv");
    const std::vector<int> inserted = toInts(hero.at("funwen").get<std::string>());
    for (const Json& step : parsed(row.at("advanced"))) {
        const int lv = step.at("lv");
        if (lv > grade + 1) continue;
        for (int slot = 1; slot <= std::ssize(step.at("rune")); ++slot) {
            const Json& charm = step.at("rune")[slot - 1];
            if (lv <= grade || std::ranges::count(inserted, slot) > 0)
                addCount(refund["evItem"], charm.at("id"), charm.at("num"));
        }
    }
    std::vector<std::pair<int, int>> tonics;
    for (const std::string& entry : split(player.realm.constant("itemExp"), ",")) {
        const std::vector<int> pair = toInts(entry, "_");
        tonics.emplace_back(pair.at(1), pair.at(0));
    }
    std::ranges::sort(tonics, std::greater<>());
    int experience = hero.at("exp");
    for (const auto& [amount, item] : tonics) {
        addCount(refund["expItem"], item, experience / amount);
        experience %= amount;
    }
    return refund;
}

/// Pays in diamonds, 30 for each step of growth, or in recall charms, one for each step.
void chargeSendBack(const Player& player, const Json& hero, SendBackPayment payment) {
    const float growth = hero.at("lv").get<float>() / 10 + hero.at("breakThrough").get<float>() +
                         hero.at("evolveLv").get<float>() * 0.5f;
    const int steps = int(std::nearbyint(growth));
    if (payment == SendBackPayment::Charms) return chargeItem(player, kRecallCharm, steps);
    chargeDiamonds(player, steps * kDiamondsPerSendBackStep);
}

/// With `noSave` 1 only tells what would come back.
Json sendBack(Call& call) {
    const Player player = call.player();
    Json& hero = heroByType(player, call.integer("heroType"));
    require(hero.at("lv") >= kLeastLevelToSendBack, "A hero must reach level 10 before it can be sent back.");
    const auto payment = static_cast<SendBackPayment>(call.integer("itemType"));
    require(payment == SendBackPayment::Diamonds || payment == SendBackPayment::Charms, "That choice is not possible.");
    Json refund = refundOf(player, hero);
    if (call.integer("noSave") != 0) return refund;

    chargeSendBack(player, hero, payment);
    std::vector<Award> given{{.id = item::kGold, .count = refund.at("coin")}};
    for (const char* kind : {"btItem", "evItem", "expItem"})
        for (const auto& [item, count] : refund.at(kind).items())
            given.push_back({.id = toInt(item), .count = count});
    std::erase_if(given, [](const Award& award) { return award.count == 0; });
    grant(player, given);
    hero.update({{"lv", 1},
                 {"exp", player.realm.table("config_level").row(1).at("heroExp")},
                 {"evolveLv", 0},
                 {"breakThrough", 0},
                 {"funwen", ""}});
    refund["hero"] = heroRecord(player, hero);
    return refund;
}

/// The hero's own book, the one made for its rank and element, and the universal one.
std::array<int, kBooks> booksFor(const Realm& realm, int heroType) {
    const Json& row = realm.table("config_hero").row(heroType);
    const Json recipes = Json::parse(realm.constant("normalCompose")).at("skillbook");
    const Json recipe = recipes.value(row.at("rank").dump() + "_" + row.at("attrType").dump(), Json::object());
    return {row.at("skillbookId").get<int>(), recipe.value("produceId", 0), kUniversalBook};
}

Json levelUpSkill(Call& call) {
    const Player player = call.player();
    Json& hero = heroByType(player, call.integer("heroId"));

    std::vector<int> ids;
    std::vector<Json*> levels;
    for (auto& [id, level] : hero.at("skills").items()) {
        ids.push_back(toInt(id));
        levels.push_back(&level);
    }
    const int book = booksFor(player.realm, hero.at("heroType")).at(call.count("useItemType", kBooks) - 1);
    const std::size_t raised = studyLowestSkill(player, book, levels, ids);
    return {{"hero", heroRecord(player, hero)}, {"skillId", ids[raised]}};
}

/// A piece that another hero wears changes hands.
Json changeEquipment(Call& call) {
    const Player player = call.player();
    Json& wearer = heroByType(player, call.integer("heroId"));
    wearer["equips"] = Json::array();
    for (const int id : call.integers("equips")) {
        if (id == 0) continue;
        pieceById(player, id);
        for (Json& hero : heroes(player))
            eraseAll(hero.at("equips"), id);
        require(!isPieceWorn(player, id), "Take it off first.");
        wearer["equips"].push_back(id);
    }
    return heroRecords(player);
}

void trainParty(const Player& player, int experience) {
    Fighter::mainCharacter(player).gainExperience(experience);
    for (const int type : party(player))
        if (findHero(player, type)) Fighter::hero(player, type).gainExperience(experience);
}

/// What the powers are counted from: these documents of the player's, and the tables. A power that comes to depend on
/// anything else must name it here, or a change of it is told late.
constexpr std::array kPowerDocuments{"roles", "heroes", "skills", "runes", "equips"};
constexpr std::array kPowerTables{"config_hero", "config_equip"};

/// The documents as last written (a document written again is a new one) and the tables' versions.
struct PowerSources {
    std::vector<std::shared_ptr<const Json>> documents;
    std::vector<std::int64_t> tableVersions;
    bool operator==(const PowerSources&) const = default;
};

/// None while the request holds one of the documents, which it may have changed.
std::optional<PowerSources> powerSources(const Player& player) {
    PowerSources sources;
    for (const char* name : kPowerDocuments) {
        if (player.holds(name)) return std::nullopt;
        sources.documents.push_back(player.saved(name));
    }
    for (const char* name : kPowerTables)
        sources.tableVersions.push_back(player.realm.table(name).changeTime());
    return sources;
}

/// What a player's powers were last counted from, and those powers: most actions change no fighter, and counting
/// takes in the largest documents of the save.
struct CountedPowers {
    std::optional<PowerSources> sources;
    Json powers;
};

CountedPowers& countedPowers(const Player& player) {
    static std::map<std::pair<std::string, int>, CountedPowers> counted;
    return counted[{player.realm.id(), player.uid}];
}

/// By the keys of the side channel.
Json powersOf(const Player& player) {
    Json powers{{"r_", roleRecord(player, mainRole(player)).at("score")}};
    for (const Json& hero : heroRecords(player))
        powers["h_" + hero.at("heroType").dump()] = hero.at("score");
    return powers;
}

void notePowers(const Player& player) {
    CountedPowers& counted = countedPowers(player);
    std::optional<PowerSources> sources = powerSources(player);
    if (!sources || counted.sources != sources) counted = {std::move(sources), powersOf(player)};
    player.document("powers") = counted.powers;
}

void reportPowerChanges(Call& call) {
    // An action that took in none of the documents that the powers are counted from changed none of them.
    const Player player = call.player();
    if (std::ranges::none_of(kPowerDocuments, [&](const char* name) { return player.holds(name); })) return;
    Json& noted = player.document("powers");
    const Json powers = powersOf(player);
    for (const auto& [fighter, power] : powers.items())
        if (noted[fighter] != power) call.sys["score"][fighter] = power;
    noted = powers;
}

/// The main character and every hero can break through once more, if they can at all.
void readyToBreakThrough(const Player& player) {
    Fighter::mainCharacter(player).readyToBreakThrough();
    std::vector<int> types;
    for (const Json& hero : heroes(player))
        types.push_back(hero.at("heroType"));
    for (const int type : types)
        Fighter::hero(player, type).readyToBreakThrough();
}

const Registration registration({
    .name = "heroRoster",
    .actions = {{"UserHero.getUserHero", getHeroes},
                {"UserHero.composeOneHero", recruit},
                {"UserHero.levelUp", HeroGrowth::levelUp},
                {"UserHero.composeRune", HeroGrowth::setCharm},
                {"UserHero.doEvolve", evolve},
                {"UserHero.breakThrough", breakThrough},
                {"UserHero.backOneHero", sendBack},
                {"UserHero.sublimation", HeroGrowth::sublimate},
                {"UserHero.addOneSublimationAtta", HeroGrowth::placePoint},
                {"UserHero.resetSublimation", HeroGrowth::resetSublimation},
                {"UserHero.levelupOneSkill", levelUpSkill},
                {"UserHero.changeHeroEquips", changeEquipment}},
    .refresh = notePowers,
    .afterAction = reportPowerChanges,
    .items = {{item::kHeroExperience, trainParty}},
    .controls = {{"readyToBreakThrough", readyToBreakThrough}},
});

}  // namespace
}  // namespace velmora::server
