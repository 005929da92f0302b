#pragma once

#include "player/records/RuneVO.h"

// What worn runes add to a fighter. Replays depend on the order of the sums and of the buffs.
namespace velmora {

/// The attribute set of the runes: main, prefix and extras, slot by slot. Absent when there is nothing to add.
JsonData RunesToAtt(const RuneList& someRunes);

/// The completed sets, in the order in which their kinds first appear: "buffers" (buff ids split by ","), "desc" (a
/// line for each), "coord_1", "coord_2"... (their kinds) and an empty "att". Absent for a list without slots.
JsonData RunesCoordToAtt(const RuneList& someRunes);
/// The same without "desc".
JsonData RunesSuitToAtt(const RuneList& someRunes);

/// A slot's entry in the constant "runesPosition"; later slots share the last one.
int GetRuneColor(int pos);

}  // namespace velmora
