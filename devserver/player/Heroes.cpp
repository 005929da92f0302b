/*
 * Gives access to the saved main character, heroes, skills and party, creates new fighters, and
 * builds the records sent to the client. The power is not saved: roleRecord and heroRecord work it
 * out on each call and put it into a copy. Both kinds of fighter grow from untrainedFighter but
 * name their level and charms differently, which is why grownPower takes those two as arguments.
 */
#include "player/Heroes.h"

#include "core/Refusal.h"
#include "core/Text.h"
#include "game/Awards.h"
#include "player/Equipment.h"
#include "player/Runes.h"

namespace velmora::server {
namespace {

// Slots hold ids as texts, and one that matches no rune adds nothing. With "s" 3, "l" 5 and two
// entries in "e", a rune adds 3 * 20 + 20 = 80.
int runePower(const Player& player, const Json& fighter) {
    int power = 0;
    for (const Json& slot : fighter.at("runes")) {
        const Json* rune = findBy(runes(player), "i", toInt(slot.get<std::string>()));
        if (rune) power += rune->at("s").get<int>() * (10 + 2 * rune->at("l").get<int>()) + 10 * rune->at("e").size();
    }
    return power;
}

int equipmentPower(const Player& player, const Json& role) {
    int power = 0;
    for (const char* slot : kEquipmentSlots) {
        const Json* piece = findBy(pieces(player), "id", role.at(slot));
        if (!piece) continue;
        const int worth = player.realm.table("config_equip").row(piece->at("equipType")).value("score", 0);
        // Level 1 counts the plain score and each further level a twentieth more: a score of 100
        // at level 11 gives 100 * 30 / 20 = 150. Multiplying first keeps the whole-number division
        // from losing the fraction early.
        power += worth * (19 + piece->at("level").get<int>()) / 20;
    }
    return power;
}

/// A rough measure that rises with every step of growth. No fight reads it.
int grownPower(const Player& player, const Json& fighter, int level, const std::string& charms) {
    const auto number = [&](const char* key) { return fighter.at(key).get<double>(); };
    int power = 300 + 30 * level + 250 * number("breakThrough") + 120 * number("evolveLv") + 15 * toInts(charms).size();
    for (const Json& points : fighter.at("superStar").at("pro"))
        power += 15 * points.get<int>();
    // One star leaves the power as it is, and each further star adds a tenth of it. Rune power is
    // added afterwards, so stars do not multiply it.
    return int(power * (0.9 + 0.1 * number("star"))) + runePower(player, fighter);
}

}  // namespace

Json& roles(const Player& player) {
    return player.list("roles");
}

// The main character must stay first in the list; at(0) throws while the list is empty.
Json& mainRole(const Player& player) {
    return roles(player).at(0);
}

Json& roleSkills(const Player& player) {
    return player.list("skills");
}

Json& heroes(const Player& player) {
    return player.list("heroes");
}

Json& party(const Player& player) {
    return player.list("party");
}

Json* findHero(const Player& player, int heroType) {
    return findBy(heroes(player), "heroType", heroType);
}

Json& heroByType(const Player& player, int heroType) {
    Json* hero = findHero(player, heroType);
    require(hero, "You do not have that hero.");
    return *hero;
}

// Level and charms are left to the callers, since their keys differ between characters and heroes.
Json untrainedFighter(const Player& player) {
    return {{"uid", player.uid},
            {"exp", 0},
            {"star", 1.0},
            {"evolveLv", 0},
            {"breakThrough", 0},
            {"superStar", {{"lv", 0}, {"pro", Json::object()}}},
            {"runes", std::vector<std::string>(kRuneSlots, kNoRune)}};
}

// Sets no "name", so roleRecord shows the player's name until a caller adds one.
Json untrainedCharacter(const Player& player, const Json& sex, int position) {
    constexpr int kPhysical = 1;
    Json role = untrainedFighter(player);
    role.update({{"id", player.newRecordId()},
                 {"sex", sex},
                 {"hairColor", 0},
                 {"level", 1},
                 {"fuwen", ""},
                 {"strength", "{}"},
                 {"bigSkill", 0},
                 {"atkType", kPhysical},
                 {"position", position},
                 {"weight", 0}});
    return role;
}

bool giveHero(const Player& player, int heroType) {
    const Json& kind = player.realm.table("config_hero").row(heroType);
    if (findHero(player, heroType)) {
        grant(player, {{.id = kind.at("chipId"), .count = kind.at("fragment")}});
        return false;
    }
    // Adding to the list can move the heroes already in it, which ends earlier references to them.
    Json& hero = heroes(player).emplace_back(untrainedFighter(player));
    // This "star" replaces the 1.0 that untrainedFighter set.
    hero.update({{"heroType", heroType},
                 {"lv", 1},
                 {"star", kind.at("initialStar").get<double>()},
                 {"funwen", ""},
                 {"equips", Json::array()},
                 {"skills", Json::object()}});
    for (const std::string& skill : split(kind.value("skills", ""), ","))
        hero["skills"][skill] = 1;
    return true;
}

Json roleRecord(const Player& player, const Json& role) {
    int power = grownPower(player, role, role.at("level"), role.at("fuwen")) + equipmentPower(player, role);
    // Only levels above the first count: a skill at level 4 adds 60.
    for (const Json& skill : roleSkills(player))
        power += 20 * (skill.at("level").get<int>() - 1);

    // Works on a copy, because the save must keep "runes" and "superStar" as plain JSON for
    // runePower and the growth steps to read.
    Json record = role;
    // The main character goes by the player's name; one that was hired, by its own.
    record.update({{"name", role.value("name", player.profile().at("name").get<std::string>())},
                   {"runes", jsonText(role.at("runes"))},
                   {"superStar", jsonText(role.at("superStar"))},
                   {"score", power}});
    return record;
}

Json heroRecord(const Player& player, const Json& hero) {
    const int rank = player.realm.table("config_hero").row(hero.at("heroType")).at("rank");
    // Rank scales everything but the skills: at rank 3 the factor is 101, so 1000 becomes 1010.
    int power = grownPower(player, hero, hero.at("lv"), hero.at("funwen")) * (80 + 7 * rank) / 100;
    for (const Json& level : hero.at("skills"))
        power += 20 * (level.get<int>() - 1);

    // Unlike in roleRecord, "runes" and "superStar" stay plain JSON here.
    Json record = hero;
    record["score"] = power;
    return record;
}

Json heroRecords(const Player& player) {
    Json records = Json::array();
    for (const Json& hero : heroes(player))
        records.push_back(heroRecord(player, hero));
    return records;
}

}  // namespace velmora::server
