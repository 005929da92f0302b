#include <gtest/gtest.h>

#include "foundation/json/JsonMapper.h"
#include "pvp/mine/MineRecords.h"

namespace velmora {
namespace {

TEST(MineRecords, APitComesFromItsJson) {
    const auto pit =
        JsonMapper::ToObject<pit_info>(R"({"id": 1023, "uid": 7, "heros": "1,3013", "plunder": "{\"num\":2}"})");
    ASSERT_TRUE(pit);
    EXPECT_EQ(pit->id, 1023);
    EXPECT_EQ(pit->uid, 7);
    EXPECT_EQ(pit->GetRobTimes(), 2);
}

}  // namespace
}  // namespace velmora
