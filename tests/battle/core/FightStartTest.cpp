#include "battle/core/Field.h"

namespace velmora {
namespace {

using FightStart = Field;

TEST_F(FightStart, OnlyEnemyMonstersCarryTheirOpeningBuffs) {
    const int opening = buff();
    const std::string members = fmt::format(R"("initBuff":"{}")", opening);
    start({hero(), monster(members)}, {monster(members), hero()});
    EXPECT_EQ(left(1).frm->getBuffCount(opening), 0);
    EXPECT_EQ(right(0).frm->getBuffCount(opening), 1);
    EXPECT_EQ(right(1).frm->getBuffCount(opening), 0);
}

}  // namespace
}  // namespace velmora
