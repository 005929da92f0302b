/*
 * Starts fights on the shared Field fixture, then reads the fighters' buff counts and the globals
 * that a Lua script computed from a fighter handed to it.
 */
#include "battle/core/Field.h"
#include "platform/base/ValueTraits.h"
#include "platform/script/ScriptState.h"

namespace velmora {
namespace {

using FightStart = Field;

TEST_F(FightStart, OnlyEnemyMonstersCarryTheirOpeningBuffs) {
    const int opening = buff();
    const std::string members = fmt::format(R"("initBuff":"{}")", opening);
    // The same monster stands on both sides, so its side alone decides whether the buff is there,
    // and the hero at right(1) shows that being an enemy is not enough.
    start({hero(), monster(members)}, {monster(members), hero()});
    EXPECT_EQ(left(1).frm->getBuffCount(opening), 0);
    EXPECT_EQ(right(0).frm->getBuffCount(opening), 1);
    EXPECT_EQ(right(1).frm->getBuffCount(opening), 0);
}

TEST_F(FightStart, ScriptsMakeTargetsAndEmptySets) {
    start();
    ScriptState lua;
    lua.setGlobal("fighter", toValue(&left()));
    lua.run(R"(
        local set = CoordinateModel()
        parts = set.haveParts + set.totalNeed + set.cuilian
        local target = FightTarget(fighter, -1)
        part = target.part
        aimed = target.rsm == fighter)");
    EXPECT_EQ(lua.global("parts").toInt(), 0);
    EXPECT_EQ(lua.global("part").toInt(), -1);
    EXPECT_TRUE(lua.global("aimed").toBool());
}

}  // namespace
}  // namespace velmora
