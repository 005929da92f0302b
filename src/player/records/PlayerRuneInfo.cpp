/*
 * Copies another player's rune reply into plain fields and keeps its runes both raw and as
 * records.
 */
#include "player/records/PlayerRuneInfo.h"

#include "foundation/json/JsonMapper.h"

namespace velmora {

player_rune_info::player_rune_info(const JsonData& json)
    : uid(json["uid"].toInt()),
      runes(json["runes"]),
      divineLevel(json["divineLevel"].toInt()),
      divineExp(json["divineExp"].toInt()),
      divineStatus(json["divineStatus"].toInt()),
      divineTimes(json["divineTimes"].toInt()) {
    // Filled here because `myRune` is declared before `runes`, whose initializer has to run first.
    myRune = recordsOf<RuneVO>(runes);
}

}  // namespace velmora
