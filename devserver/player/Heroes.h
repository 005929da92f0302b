#pragma once

#include "game/Player.h"

// The main character and the heroes as the save holds them, and as the client reads them.
namespace velmora::server {

/// The document "roles", in which "runes" and "superStar" are plain JSON and there is no power.
Json& roles(const Player& player);
Json& mainRole(const Player& player);
/// The document "skills": the client's records of the main character's skills.
Json& roleSkills(const Player& player);

/// The document "heroes".
Json& heroes(const Player& player);
Json* findHero(const Player& player, int heroType);
/// Refuses when the player has no such hero.
Json& heroByType(const Player& player, int heroType);
/// False, and the shards that would recruit it instead, when the player has that hero already.
bool giveHero(const Player& player, int heroType);

/// The document "party": the types of the heroes who share in awarded hero experience. A fight sets it.
Json& party(const Player& player);

/// A saved fighter as the client reads it, with its power as "score".
Json roleRecord(const Player& player, const Json& role);
Json heroRecord(const Player& player, const Json& hero);
Json heroRecords(const Player& player);

/// What both kinds of fighter start with.
Json untrainedFighter(const Player& player);
/// A new main character or hired fellow with a fresh id, at level 1 and standing `position` in the line-up; the
/// caller gives the looks and the pieces.
Json untrainedCharacter(const Player& player, const Json& sex, int position);

}  // namespace velmora::server
