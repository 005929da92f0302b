#pragma once

#include "game/Player.h"

namespace velmora::server {

inline constexpr int kRuneSlots = 6;
/// What a fighter's "runes" holds for an empty slot. A worn rune's id is a text there too.
inline constexpr const char* kNoRune = "0";

struct RuneOrder {
    /// Its `config_runes` row.
    int kind = 0;
    int stars = 1;
    /// From 1; 0 leaves it to chance.
    int slot = 0;
    /// How many extra attributes it has, which is its quality.
    int extras = 0;
    int level = 0;
};

/// The document "runes": the client's records, worn or not. Replies carry it as `jsonText`.
Json& runes(const Player& player);
/// Refuses when the player has no such rune.
Json& runeById(const Player& player, int id);

/// A new rune with its attributes rolled. The reference lasts until the list changes.
Json& addRune(const Player& player, const RuneOrder& order);
/// Gives the rune's record. Refuses one that is worn.
Json removeRune(const Player& player, int id);

/// The slot of the main character or of a hero that holds the rune; null for a free one.
Json* slotHolding(const Player& player, int id);
/// Puts a free rune into its slot of a fighter's record, in place of any that is there.
void wearRune(const Player& player, Json& fighter, int id);

}  // namespace velmora::server
