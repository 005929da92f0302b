/*
 * Checks small helpers for cell layout, JSON sums, child search and noise against worked values.
 */
#include <gtest/gtest.h>

#include "foundation/json/JsonParse.h"
#include "foundation/util/CT.h"
#include "foundation/util/PerlinNoise.h"
#include "platform/engine/SceneObject.h"

namespace velmora {

namespace {

TEST(Helpers, CellsAreCentredLineByLine) {
    // Four cells in lines of three leave one for the second line. It is centred by itself at x 0,
    // and the two lines lie 50 above and below the middle.
    EXPECT_EQ(CT::GetPosWithZero(100, 100, 3, 4, 0), (Vec3{-100, 50, 0}));
    EXPECT_EQ(CT::GetPosWithZero(100, 100, 3, 4, 3), (Vec3{0, -50, 0}));
    // Two stars 45 apart would start at -22.5, and the half is dropped.
    EXPECT_EQ(CT::GetStarsPos(45, 2, 0).x, -22);
    EXPECT_EQ(CT::GetStarsPos(40, 3, 2).x, 40);
}

TEST(Helpers, SumsJsonNumbersOfAnyKind) {
    using JsonParse::decode;
    // The first number is too large for a 32-bit integer, so the sum must be made in a wider type.
    EXPECT_EQ(CT::JsonSum(decode("3000000000"), decode("2147483647")), 5147483647.0);
    EXPECT_EQ(CT::JsonSum(decode("2.5"), decode(R"("12")")), 14.5);
    // True counts as 1 and empty data as 0.
    EXPECT_EQ(CT::JsonSum(decode("true"), JsonData()), 1);
}

TEST(Helpers, SearchTriesChildrenThenTheFirstSubtree) {
    SceneObject& root = SceneObject::create("root");
    SceneObject& deep = SceneObject::create("x", &SceneObject::create("inner", &SceneObject::create("first", &root)));
    SceneObject::create("x", &SceneObject::create("second", &root));
    // Both branches hold an "x" at different depths, and the branch added first wins.
    EXPECT_EQ(CT::DeepChildSearch(root, "x"), &deep);
    SceneObject& direct = SceneObject::create("x", &root);
    // A direct child is preferred, even though it was added last.
    EXPECT_EQ(CT::DeepChildSearch(root, "x"), &direct);
    EXPECT_EQ(CT::DeepChildSearch(root, "inner/x"), &deep);
}

TEST(Helpers, NoiseIsFixed) {
    EXPECT_NEAR(PerlinNoise1D::noise(0), -0.28179, 1e-5);
    EXPECT_EQ(PerLinNoise2D::noise(3, 2), PerlinNoise1D::noise(117));
    // At a whole number there is nothing to blend, so the smoothed value comes back as it is.
    EXPECT_EQ(PerlinNoise1D::InterpolateNoise(4), PerlinNoise1D::smoothNoise(4));
    EXPECT_FALSE(std::isnan(PerLinNoise2D::genPerlinNoise(-0.3f, 0.7f)));
}

}  // namespace

}  // namespace velmora
