#pragma once

#include "game/Player.h"

namespace velmora::server {

enum class AwardType { Item = 0, Equipment = 1, Skill = 2, Rune = 3, Gem = 5 };

/// The items that stand for a number, and never lie in the bag.
namespace item {
inline constexpr int kExperience = 3;
inline constexpr int kGold = 4;
inline constexpr int kDiamonds = 5;
inline constexpr int kEnergy = 6;
/// Goes to the main character and to each hero of the `party` (player/Heroes.h).
inline constexpr int kHeroExperience = 62;
}  // namespace item

/// Something given to a player. It converts to and from the JSON of the client's award and drop lists.
struct Award {
    AwardType type = AwardType::Item;
    /// The row in the table of that type.
    int id = 0;
    int count = 1;
    int star = 0;
    int evolve = 0;
    /// A gem's level or a rune's quality.
    int level = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Award, type, id, count, star, evolve, level)

/// Gives the awards, and returns the two members by which replies tell of them: "awards", the changed records that the
/// client stores, and "del", the list that it shows.
Json grant(const Player& player, std::vector<Award> awards);

/// Raises the level as far as the experience reaches, with the energy that each level brings.
void gainExperience(const Player& player, int experience);

/// These take the cost or refuse the action.
void chargeGold(const Player& player, int amount);
void chargeDiamonds(const Player& player, int amount);
void chargeEnergy(const Player& player, int amount);
void chargeItem(const Player& player, int itemId, int count);

int countOfItem(const Player& player, int itemId);
/// The item in the stack with that record id. Refuses when the player has no such stack.
int itemOfStack(const Player& player, int stackId);
/// Energy comes back by itself up to here.
int fullEnergy(const Player& player);

}  // namespace velmora::server
