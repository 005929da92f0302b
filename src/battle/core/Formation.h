#pragma once

#include <array>

#include "battle/core/Forward.h"
#include "platform/base/Geometry.h"

// Where fighters stand. Each side has a grid of three by three slots, numbered from 1.
namespace velmora::formation {

inline constexpr int kMaxFighters = 9;

/// The slot of each fighter of a wave of that size, in line-up order.
std::array<int, kMaxFighters> getPos(int roleNum);
/// Depth equals height, so that whoever stands lower is in front.
Vec3 slotPosition(int slot, bool isLeft);
/// The size at which a fighter's figure is drawn.
float scaleOf(const FightRoleModel& fighter);

}  // namespace velmora::formation
