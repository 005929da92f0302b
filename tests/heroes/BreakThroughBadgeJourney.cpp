#include "player/UserModel.h"
#include "screen/badges/RedPointModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

// The veteran's main character has broken through twice and stands at level 40 and evolve grade 5, which is what its
// third break-through asks for; it holds the motes and gold that it costs.
class BreakThroughBadgeJourney : public VeteranJourney {
protected:
    static bool isLit() {
        RedPointModel::instance().Update(RedPointFunction::role_breakthrough);
        return RedPointModel::instance().GetState(RedPointFunction::role_breakthrough);
    }

    UserRoleVO& role() { return UserModel::instance().mainRole(); }
};

TEST_F(BreakThroughBadgeJourney, LightsOnlyAtTheExactLevelAndGradeOfTheNextStep) {
    logIn();
    EXPECT_TRUE(isLit());

    const UserRoleVO before = role();
    const std::pair<const char*, std::function<void(UserRoleVO&)>> kCases[] = {
        {"a level above", [](UserRoleVO& role) { role.level += 1; }},
        {"a grade above", [](UserRoleVO& role) { role.evolveLv += 1; }},
        {"a grade below", [](UserRoleVO& role) { role.evolveLv -= 1; }},
        {"every break-through done", [](UserRoleVO& role) { role.breakThrough = 7; }},
    };
    for (const auto& [what, change] : kCases) {
        change(role());
        EXPECT_FALSE(isLit()) << what;
        role().level = before.level;
        role().evolveLv = before.evolveLv;
        role().breakThrough = before.breakThrough;
    }
    EXPECT_TRUE(isLit());
}

TEST_F(BreakThroughBadgeJourney, AStepWithoutMaterialsOrPriceAsksForNothing) {
    server().patchTable("config_role", R"({"1": {"breakThrough":
        "[{\"lv\": 3, \"limit\": 5, \"needCoin\": 0, \"need\": []}]"}})");
    logIn();
    UserModel::instance().profile().coin = 0;
    EXPECT_TRUE(isLit());
    role().breakThrough = 3;
    EXPECT_FALSE(isLit()) << "no step follows";
}

}  // namespace
}  // namespace velmora
