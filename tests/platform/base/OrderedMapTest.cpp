/*
 * Checks that insertion order survives replacing, erasing and adding again, and that lookups hold
 * as the map grows and empties.
 */
#include <gmock/gmock.h>

#include "platform/base/OrderedMap.h"

namespace velmora {
namespace {

TEST(OrderedMap, ReplacesInPlaceAndAppendsNewKeys) {
    OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}, {"c", 3}};
    map.set("b", 4);
    map.erase("a");
    // The erased key comes back at the end with a fresh 0, so the sum is 5.
    map["a"] += 5;
    EXPECT_THAT(map.keys(), testing::ElementsAre("b", "c", "a"));
    EXPECT_THAT(map.values(), testing::ElementsAre(4, 3, 5));
    EXPECT_THROW(map.at("d"), KeyError);
    EXPECT_THROW(map.add("a", 0), ArgumentError);
}

TEST(OrderedMap, FindsEveryKeyWhileGrowingAndShrinking) {
    OrderedMap<int, int> map;
    // Multiples of 1024 share their low ten bits, which crowds any table indexed by those bits.
    for (int number = 0; number < 200; ++number)
        map.add(number * 1024, number);
    for (int number = 0; number < 200; ++number) {
        ASSERT_EQ(map.at(number * 1024), number);
        ASSERT_TRUE(map.erase(number * 1024));
        ASSERT_FALSE(map.contains(number * 1024));
    }
}

}  // namespace
}  // namespace velmora
