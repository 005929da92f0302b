/*
 * Gives scripts `AnchorMain`, the one constant of `GameConfig` that is listed here.
 */
#include "foundation/config/GameConfig.h"

#include "platform/script/ScriptClass.h"

namespace velmora {

VELMORA_SCRIPT_CLASS(GameConfig);

void GameConfig::describe(Members<GameConfig>& members) {
    VELMORA_FIELDS(members, AnchorMain);
}

}  // namespace velmora
