#pragma once

#include "game/Player.h"

namespace velmora::server {

/// The main character's members that hold the id of a worn piece, or 0.
inline constexpr std::array kEquipmentSlots{"equipHair",   "equipTop",   "equipLow",
                                            "equipWeapon", "equipRing1", "equipRing2"};

/// The document "equips": the client's records, whose "baseAtt", "randomAtt" and "gems" are JSON texts.
Json& pieces(const Player& player);
/// Refuses when the player has no such piece.
Json& pieceById(const Player& player, int id);

/// A new piece of that `config_equip` row, with its attributes rolled. The reference lasts until the list changes.
Json& addPiece(const Player& player, int equipType);
/// By the main character or by a hero.
bool isPieceWorn(const Player& player, int id);
/// Gives the piece's record. Refuses one that is worn.
Json removePiece(const Player& player, int id);

}  // namespace velmora::server
