#pragma once

#include "foundation/json/JsonMapper.h"
#include "lineup/FightParterModel.h"
#include "platform/base/Geometry.h"
#include "player/records/UserHeroVO.h"

namespace velmora {

/// Where the line-up's controls stand on the screen, in design units.
namespace lineup {

/// The first card of the list of units to choose from.
inline constexpr Vec2 kFirstCard{-256, 164};
inline constexpr Vec2 kStart{475, -257};
inline constexpr Vec2 kAddFriend{319, -245};

/// The places of the bottom row, the leader's first.
constexpr Vec2 place(int index) {
    return {-280 + 120 * float(index), -246};
}

/// What a damaged reply may leave the chosen heroes: a skill of no known kind, with which no fight can be built. The
/// log names it by this id.
inline constexpr std::string_view kUnknownSkill = "999999";
inline void spoilTheChosenHeroesSkills() {
    for (const Unit& unit : FightParterModel::instance().selectHeros())
        unit->skills = JsonMapper::ToObject(R"({"999999": 1})");
}

}  // namespace lineup
}  // namespace velmora
