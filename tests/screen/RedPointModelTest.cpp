/*
 * Checks that badge states are found by key, that several keys can share one state which still
 * answers per key, and that a key keeps its first state.
 */
#include <gtest/gtest.h>

#include "screen/badges/RedPointModel.h"

namespace velmora {
namespace {

using enum RedPointFunction;

class OnlyTheTopSlot : public RedPointState {
    void Update() override { state_ = true; }
    bool isLit(RedPointFunction what) const override { return state_ && what != forge_weapon; }
};

TEST(RedPointModel, SharesOneStateBetweenKeysAndKeepsTheFirst) {
    RedPointModel model;
    model.Regiest(std::make_shared<OnlyTheTopSlot>(), {forge, forge_weapon, forge_top});
    model.AddRed(forge_top, std::make_shared<RedPointState>());
    EXPECT_FALSE(model.GetState(forge_top));

    // Updating through one key lights the shared state for forge_top too, which the plain state
    // added later would not do.
    model.Update(forge);
    model.Update(none);
    EXPECT_TRUE(model.GetState(forge_top));
    EXPECT_FALSE(model.GetState(forge_weapon));
    EXPECT_FALSE(model.GetState(none));
}

}  // namespace
}  // namespace velmora
