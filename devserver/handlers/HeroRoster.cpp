#include "game/Feature.h"
#include "handlers/Growth.h"
#include "player/Equipment.h"
#include "player/Fighter.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

constexpr int kBooks = 3;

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
    const std::size_t raised = studyLowestSkill(player, book, levels);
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

/// By the keys of the side channel.
Json powersOf(const Player& player) {
    Json powers{{"r_", roleRecord(player, mainRole(player)).at("score")}};
    for (const Json& hero : heroRecords(player))
        powers["h_" + hero.at("heroType").dump()] = hero.at("score");
    return powers;
}

void notePowers(const Player& player) {
    player.document("powers") = powersOf(player);
}

void reportPowerChanges(Call& call) {
    Json& noted = call.player().document("powers");
    const Json powers = powersOf(call.player());
    for (const auto& [fighter, power] : powers.items())
        if (noted[fighter] != power) call.sys["score"][fighter] = power;
    noted = powers;
}

const Registration registration({
    .name = "heroRoster",
    .actions = {{"UserHero.getUserHero", getHeroes},
                {"UserHero.composeOneHero", recruit},
                {"UserHero.levelUp", HeroGrowth::levelUp},
                {"UserHero.composeRune", HeroGrowth::setCharm},
                {"UserHero.doEvolve", HeroGrowth::evolve},
                {"UserHero.breakThrough", HeroGrowth::breakThrough},
                {"UserHero.sublimation", HeroGrowth::sublimate},
                {"UserHero.addOneSublimationAtta", HeroGrowth::placePoint},
                {"UserHero.resetSublimation", HeroGrowth::resetSublimation},
                {"UserHero.levelupOneSkill", levelUpSkill},
                {"UserHero.changeHeroEquips", changeEquipment}},
    .refresh = notePowers,
    .afterAction = reportPowerChanges,
    .items = {{item::kHeroExperience, trainParty}},
});

}  // namespace
}  // namespace velmora::server
