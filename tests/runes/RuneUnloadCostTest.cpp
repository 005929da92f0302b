/*
 * Checks what taking out a rune costs: its star count picks a place, counted from one, in a
 * comma-separated constant.
 */
#include <gtest/gtest.h>

#include "player/records/RuneVO.h"
#include "runes/RuneRender.h"
#include "support/InstallTable.h"

namespace velmora {
namespace {

TEST(RuneUnloadCost, GoesByStarsAndIsDearestBeyondTheList) {
    installTable("config_base", R"([{"id": "runesUnloadCost", "value": "100,200,500"}])");
    // Three prices serve stars 1 to 3, so 3 costs 500; 4 and 6 run past the list and cost 50000.
    const std::pair<int, int> cases[] = {{1, 100}, {3, 500}, {4, 50000}, {6, 50000}};
    for (const auto& [stars, cost] : cases)
        EXPECT_EQ(RuneRender::GetRuneUnloadCost(RuneVO{.s = stars}), cost) << stars << " stars";
}

TEST(RuneUnloadCost, IsFreeWithoutItsConstant) {
    tables().clearDic();
    installTable("config_base", R"([{"id": "runesPosition", "value": "1,2,3,4,5,6"}])");
    EXPECT_EQ(RuneRender::GetRuneUnloadCost(RuneVO{.s = 2}), 0);
}

}  // namespace
}  // namespace velmora
