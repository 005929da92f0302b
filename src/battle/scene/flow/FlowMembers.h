#pragma once

#include "platform/base/TypeInfo.h"

namespace velmora {

class FightSceneVL;

/// Lets scripts reach the fight's ending, its room and its replay as methods of the scene.
void describeFlow(Members<FightSceneVL>& members);

}  // namespace velmora
