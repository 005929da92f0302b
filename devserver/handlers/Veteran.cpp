// What the --veteran player owns.

#include "core/Text.h"
#include "game/Feature.h"
#include "player/Equipment.h"
#include "player/Fighter.h"
#include "player/Gems.h"
#include "player/Heroes.h"
#include "player/Runes.h"

namespace velmora::server {
namespace {

/// Past every feature's unlock.
constexpr int kLevel = 40;
/// Past the inheritance of equipment attributes too, which asks for more than any feature.
constexpr int kSeasonedLevel = 55;
// seedVeteran writes this into the profile as `tutorialStep`, the number that
// User.finishTutorialStep raises by one.
constexpr int kPastTheTutorial = 100;
constexpr int kGold = 500'000, kDiamonds = 5000;
constexpr int kPieceLevel = 20;
constexpr int kSkillLevel = 3;

/// The knight's set and two rings, in the order of `kEquipmentSlots`.
constexpr std::array kWornPieces{40011, 50011, 60011, 10002, 80002, 80001};
// fillBag adds one piece for each entry, so 90001, which stands here twice, gives two separate
// pieces.
constexpr std::array kSparePieces{10003, 20002, 20003, 30002, 30003, 40001, 40012, 40013, 40021, 50012, 50013,
                                  50021, 50121, 60012, 60013, 60021, 80003, 90001, 90001, 90002, 90003};

/// Four runes of the first set and two of the second.
struct RuneSets {
    int first, second;
};
constexpr RuneSets kStriking{2, 5}, kGuarding{1, 3}, kQuick{4, 7};

// `level` does more than set the hero's own level: growHeroes also derives the skill levels from
// it, and wearRunes the stars and levels of the runes.
struct GrownHero {
    int type, level, evolveGrade;
    double stars;
    RuneSets runes;
};
// The size is written out, so a thirteenth row needs it raised. With fewer rows than the size, the
// rest would be zeroed, and growHeroes would still try to give a hero of type 0.
constexpr std::array<GrownHero, 12> kHeroes{{{3013, 40, 5, 4.0, kStriking},
                                             {3007, 38, 5, 3.5, kQuick},
                                             {2005, 38, 4, 3.2, kGuarding},
                                             {3006, 36, 4, 3.0, kStriking},
                                             {3014, 34, 3, 2.6, kGuarding},
                                             {3003, 32, 3, 2.4, kQuick},
                                             {2001, 30, 3, 2.5, kGuarding},
                                             {2009, 28, 2, 2.0, kStriking},
                                             {1001, 26, 2, 3.0, kGuarding},
                                             {1002, 24, 2, 2.3, kStriking},
                                             {1005, 20, 1, 1.8, kQuick},
                                             {1008, 15, 1, 1.2, kQuick}}};

// The numbers are those of the "type" column in `config_item`, which fillBag reads straight into
// this enum.
enum class ItemKind { Usable = 1, Shard = 2, Material = 3 };

// Everything about the six or so runes follows from the level of their wearer. At level 40 each
// has 1 + 40 / 12 = 4 stars and level 40 / 6 = 6; at level 15 it has 2 stars and level 2.
void wearRunes(const Player& player, Json& fighter, RuneSets sets, int level) {
    for (int slot = 1; slot <= kRuneSlots; ++slot) {
        const int stars = 1 + level / 12;
        // Slots up to 4 take the first set and the others the second. Odd slots get one extra
        // fewer than their stars, so at 4 stars slot 1 has 3 extras and slot 2 has 4.
        const RuneOrder order{slot <= 4 ? sets.first : sets.second, stars, slot, stars - slot % 2, level / 6};
        wearRune(player, fighter, addRune(player, order).at("i"));
    }
}

/// The level of a skill that has grown that far, or as far as the skill goes.
int grownSkillLevel(const Player& player, const std::string& skillId, int level) {
    // A skill without a row has no known limit and takes the level asked for.
    const Json* row = player.realm.table("config_skill").find(toInt(skillId));
    return row ? std::min(level, row->value("level", level)) : level;
}

/// Better grades need more experience for each level.
int experienceAt(const Player& player, const Json& piece, int level) {
    // The grade counts from 1 and the list of multiples from 0. A grade that the list doesn't
    // reach throws instead of passing for another.
    const int grade = player.realm.table("config_equip").row(piece.at("equipType").get<int>()).at("lv");
    const double multiple = std::stod(split(player.realm.constant("equipExpMultile"), ",").at(grade - 1));
    return int(multiple * player.realm.table("config_level").row(level).at("equipExp").get<double>());
}

// The profile and the main character both take their level from here, which keeps the two equal.
int levelOf(const Player& player) {
    return player.realm.transaction().world.seasonedVeterans ? kSeasonedLevel : kLevel;
}

void growMainCharacter(const Player& player) {
    const int level = levelOf(player);
    Fighter::mainCharacter(player).skipTo(level, 5, 3.4);
    for (std::size_t slot = 0; slot < kWornPieces.size(); ++slot) {
        Json& piece = addPiece(player, kWornPieces[slot]);
        // Level and experience are set together, so that the piece holds the experience that
        // belongs to its level.
        piece.update({{"level", kPieceLevel}, {"exp", experienceAt(player, piece, kPieceLevel)}});
        // Pieces and slots are matched by index alone: reordering `kWornPieces` or
        // `kEquipmentSlots` by itself would put pieces in the wrong slots.
        mainRole(player)[kEquipmentSlots[slot]] = piece.at("id");
    }
    // dump() turns the numeric `skillType` into the digits that grownSkillLevel expects.
    for (Json& skill : roleSkills(player))
        skill["level"] = grownSkillLevel(player, skill.at("skillType").dump(), kSkillLevel);
    wearRunes(player, mainRole(player), kStriking, level);
}

void growHeroes(const Player& player) {
    for (const GrownHero& grown : kHeroes) {
        // The hero has to be given first, because the calls below find it by its type.
        giveHero(player, grown.type);
        Fighter::hero(player, grown.type).skipTo(grown.level, grown.evolveGrade, grown.stars);
        Json& hero = heroByType(player, grown.type);
        // Skills are stored as levels under their ids, and `level` refers to the stored value. The
        // cap is a tenth of the hero's level, at most 3: the hero of level 28 gets 2, the one of
        // level 15 gets 1.
        for (auto& [skill, level] : hero.at("skills").items())
            level = grownSkillLevel(player, skill, std::min(kSkillLevel, grown.level / 10));
        wearRunes(player, hero, grown.runes, grown.level);
    }
}

int stockOf(ItemKind kind) {
    switch (kind) {
        case ItemKind::Usable: return 12;
        case ItemKind::Shard: return 25;
        case ItemKind::Material: return 40;
    }
    // Reached by item types outside the enum, including the 0 that fillBag assumes for a row
    // without one. A stock of 0 makes fillBag skip the item.
    return 0;
}

void fillBag(const Player& player) {
    for (const Json& item : player.realm.table("config_item").rows())
        if (const int stock = stockOf(item.value("type", ItemKind())))
            grant(player, {{.id = item.at("id"), .count = stock}});
    for (const int kind : kSparePieces)
        addPiece(player, kind);
    // Whole division thins out the better gems: 12 of level 1, 3 of level 2 and 1 of level 3.
    for (const Json& gem : player.realm.table("config_gem").rows())
        for (int level = 1; level <= 3; ++level)
            addGems(player, gem.at("id"), level, 12 / level / level);
    // Each set gives a weak rune of 1 to 3 stars and a strong one of 4 to 6, varied by its id so
    // that the bag shows many combinations. Set 7 gives one of 2 stars, and one of 5 stars with 2
    // extras at level 9.
    for (const Json& set : player.realm.table("config_runes").rows()) {
        const int kind = set.at("id");
        addRune(player, {.kind = kind, .stars = 1 + kind % 3});
        addRune(player, {.kind = kind, .stars = 4 + kind % 3, .extras = kind % 5, .level = kind % 4 * 3});
    }
}

void seedVeteran(const Player& player) {
    const int level = levelOf(player);
    // update() replaces these keys alone and leaves the rest of the profile as it was.
    player.profile().update(
        {{"level", level}, {"coin", kGold}, {"rmb", kDiamonds}, {"specialFT", 1}, {"tutorialStep", kPastTheTutorial}});
    player.profile()["exp"] = player.realm.table("config_level").row(level).at("exp");
    player.profile()["energy"] = fullEnergy(player);
    growMainCharacter(player);
    growHeroes(player);
    fillBag(player);
}

const Registration registration({.name = "veteran", .order = kVeteranOrder, .seedVeteran = seedVeteran});

}  // namespace
}  // namespace velmora::server
