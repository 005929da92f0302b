#include "game/Feature.h"
#include "player/Equipment.h"
#include "player/Fighter.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

/// The picker names a book by its place; the hero's own comes first.
constexpr int kOwnBook = 1;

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

/// Takes a step of growth, and answers with the hero.
template <class Step, class... Arguments>
Json grow(Call& call, Step step, const Arguments&... arguments) {
    Fighter hero = Fighter::hero(call.player(), call.integer("heroId"));
    std::invoke(step, hero, arguments...);
    return hero.record();
}

Json levelUp(Call& call) {
    return grow(call, &Fighter::feed, call.integer("itemId"), call.count("itemNum"));
}

Json setCharm(Call& call) {
    return grow(call, &Fighter::setCharm, call.integer("index"));
}

Json placePoint(Call& call) {
    return grow(call, &Fighter::placeSublimationPoint, call.text("att"));
}

Json levelUpSkill(Call& call) {
    const Player player = call.player();
    Json& hero = heroByType(player, call.integer("heroId"));
    require(call.integer("useItemType") == kOwnBook, "That item cannot be used here.");

    std::vector<int> ids;
    std::vector<Json*> levels;
    for (auto& [id, level] : hero.at("skills").items()) {
        ids.push_back(toInt(id));
        levels.push_back(&level);
    }
    const int book = player.realm.table("config_hero").row(hero.at("heroType")).at("skillbookId");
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
                {"UserHero.levelUp", levelUp},
                {"UserHero.addStar", [](Call& call) { return grow(call, &Fighter::addStar); }},
                {"UserHero.composeRune", setCharm},
                {"UserHero.doEvolve", [](Call& call) { return grow(call, &Fighter::evolve); }},
                {"UserHero.breakThrough", [](Call& call) { return grow(call, &Fighter::breakThrough); }},
                {"UserHero.sublimation", [](Call& call) { return grow(call, &Fighter::sublimate); }},
                {"UserHero.addOneSublimationAtta", placePoint},
                {"UserHero.resetSublimation", [](Call& call) { return grow(call, &Fighter::resetSublimation); }},
                {"UserHero.levelupOneSkill", levelUpSkill},
                {"UserHero.changeHeroEquips", changeEquipment}},
    .refresh = notePowers,
    .afterAction = reportPowerChanges,
    .items = {{item::kHeroExperience, trainParty}},
});

}  // namespace
}  // namespace velmora::server
