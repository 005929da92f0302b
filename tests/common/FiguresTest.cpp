/*
 * Checks how figures are dressed, animated and moved. Dressing turns a role record into skeleton
 * parts and takes their resources from a shared cache that counts its users, so several tests read
 * those counts to see that each part is held once for each wearer and given back. The rest cover
 * parsing of part offsets, strolling under a name plate and the timed glide of a fighter. Time
 * moves only when a test steps the scene or ticks the glide.
 */
#include <gtest/gtest.h>

#include "common/figures/ChangeSkin.h"
#include "common/figures/GameRoleAction.h"
#include "common/figures/MoveRole.h"
#include "common/figures/SkeletonResManager.h"
#include "platform/engine/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "player/records/UserRoleVO.h"
#include "support/InstallTable.h"

namespace velmora {
namespace {

class Figures : public testing::Test {
protected:
    void SetUp() override {
        installTable("config_equip", R"([
            {"id": 1, "type": 1, "maleRes": "m_body_skin_001", "femaleRes": "w_body_skin_001"},
            {"id": 2, "type": 2, "maleRes": "m_body_hair_001", "femaleRes": "w_body_hair_001"},
            {"id": 4, "type": 4, "maleRes": "m_equip_hair_202", "hideRes": "m_body_hair"},
            {"id": 7, "type": 7, "detailType": 3, "maleRes": "m_equip_weapon_301", "femaleRes": "w_equip_weapon_301"}
        ])");
        // Skin and hair are ids in the table above, while -1 names no piece for the face.
        role.skin = 1;
        role.hair = 2;
        role.face = -1;
    }

    // Refers to objects that belong to the scene, so it is good only as long as the figure stands.
    struct Stroller {
        SceneObject& figure;
        SceneObject& plate;
        GameRoleAction& action;
    };

    /// The role's figure walking about the town under its name plate.
    Stroller makeStroller() {
        SceneObject& figure = RoleCreate::createRole(role, nullptr);
        SceneObject& plate = SceneObject::create("widgetName", &figure);
        plate.add<Panel>();
        for (const char* name : {"label_name", "label_sign", "Sprite"})
            SceneObject::create(name, &plate).add<Label>();
        auto& action = figure.add<GameRoleAction>();
        action.Init(true, nullptr, "Ash", "");
        return {figure, plate, action};
    }

    UserRoleVO role;
    SkeletonResManager& cache = SkeletonResManager::instance();
};

TEST_F(Figures, ACharacterWearsItsPiecesOrElsePlainClothes) {
    role.sex = 1;
    role.equipHair = 4;
    role.equipWeapon = 7;
    const auto& man = RoleCreate::createRole(role, nullptr).require<SkeletonAnimation>();
    const auto& worn = *man.skeleton().msdd();
    EXPECT_EQ(man.AnimationName(), "Idle3");
    EXPECT_TRUE(worn.atlasAssetDic.at("m_equip_weapon"));
    // The key for the top is there with nothing behind it, since at would throw for a missing one.
    EXPECT_FALSE(worn.atlasAssetDic.at("m_equip_top"));
    EXPECT_EQ(worn.hideParts, std::vector<std::string>{"m_body_hair"});

    // With a list, the record's numbers name pieces, and she owns none.
    role.sex = 2;
    const auto& woman = RoleCreate::createRole(role, {}, nullptr).require<SkeletonAnimation>();
    EXPECT_EQ(woman.AnimationName(), "Idle7");
    // Owning no pieces, she is dressed in the plain top, and the weapon that the record still
    // names is not loaded for her.
    EXPECT_EQ(cache.atlasUseCount("w_equip_top_011"), 1);
    EXPECT_EQ(cache.atlasUseCount("w_equip_weapon_301"), 0);
}

TEST_F(Figures, PartsAreCountedOnceForEachWearerHoweverItGoes) {
    SceneObject& first = RoleCreate::createRole(role, nullptr);
    SceneObject& second = RoleCreate::createRole(role, nullptr);
    // Dressing again must first give back what the figure held, or the count would be 3 with only
    // two wearers.
    first.require<ChangeSkin>().changeSkin();
    EXPECT_EQ(cache.atlasUseCount("m_body_hair_001"), 2);

    // One figure goes through releaseRole and the other is simply destroyed; either way the parts
    // must be given back.
    RoleCreate::releaseRole(first);
    Scene::instance().step();
    EXPECT_EQ(cache.positionUsecount("m_body_hair_001"), 1);
    second.destroy();
    Scene::instance().step();
    EXPECT_EQ(cache.atlasUseCount("m_body_hair_001"), 0);
}

TEST_F(Figures, RedressingHidesTheListedPartsHairFirstAndKeepsSkinWithoutOffsets) {
    role.sex = 1;
    SceneObject& man = RoleCreate::createRole(role, nullptr);
    auto& dresser = man.require<ChangeSkin>();
    // The fields with w_ in their names dress the man too, and the keys that come out are checked
    // to start with m_.
    dresser.w_body_skin = {"m_body_skin_001", {"m_body_face"}};
    dresser.w_body_hair.hideParts = {"m_equip_hair"};
    dresser.w_body_face.resource.reset();
    dresser.w_equip_low.hideParts = {"m_equip_top"};
    dresser.changeSkin();

    const auto& worn = *man.require<SkeletonAnimation>().skeleton().msdd();
    // Hair comes first although the skin was set before it, so the order is that of the dressing
    // and not of the assignments.
    EXPECT_EQ(worn.hideParts, (std::vector<std::string>{"m_equip_hair", "m_body_face", "m_equip_top"}));
    EXPECT_TRUE(worn.atlasAssetDic.contains("m_body_skin"));
    // The skin has an atlas but no offsets, while the hair has both.
    EXPECT_FALSE(worn.positionDic.contains("m_body_skin"));
    EXPECT_TRUE(worn.positionDic.contains("m_body_hair"));
    for (const auto& [key, atlas] : worn.atlasAssetDic)
        EXPECT_TRUE(key.starts_with("m_")) << key;
    // Dressed twice, the skin and hair are each held once.
    EXPECT_EQ(cache.atlasUseCount("m_body_skin_001"), 1);
    EXPECT_EQ(cache.positionUsecount("m_body_hair_001"), 1);
    dresser.releaseAllRes();
    EXPECT_EQ(cache.atlasUseCount("m_body_skin_001"), 0);
    EXPECT_EQ(cache.positionUsecount("m_body_hair_001"), 0);
}

TEST_F(Figures, OnlyWellFormedOffsetsCount) {
    // Only the first line counts. The second repeats its name, b lacks the _del ending, c lacks
    // the closing comma and x is no number. The ending is cut off the name that is kept.
    const auto offsets =
        SkeletonResManager::parseOffsets("a_del:1,2.5,\na_del:7,7,\nb:1,2,\nc_del:1,2\nd_del:x,2,", "");
    EXPECT_EQ(offsets, (PartOffsets{{"a", {1, 2.5f}}}));
}

TEST_F(Figures, AStrollerFacesWhereItWalksAndKeepsItsPlateReadable) {
    auto [figure, plate, stroller] = makeStroller();

    stroller.SetDestination({-58, 275});
    for (int frame = 0; frame < 5; ++frame)
        Scene::instance().step();
    EXPECT_EQ(figure.localPosition().x, -58);
    // Walking left mirrors the figure with a negative scale. The plate is its child and would be
    // mirrored along with it, so it has to be turned back to stay readable.
    EXPECT_LT(figure.worldScale().x, 0);
    EXPECT_GT(plate.worldScale().x, 0);
    EXPECT_EQ(figure.require<SkeletonAnimation>().AnimationName(), "Idle7");
}

TEST_F(Figures, LowerStrollersDrawTheirPlatesInFront) {
    auto [figure, plate, stroller] = makeStroller();

    // The queue falls by one for every 18 units of height: 3151 at 0, 3146 at 90 and 3141 at 180.
    // A lower figure gets the higher number and is drawn later.
    for (const auto& [y, queue] : {std::pair{0.f, 3151}, {180.f, 3141}, {360.f, 3131}, {90.f, 3146}}) {
        figure.setLocalPosition({0, y, 0});
        stroller.SetDestination({3, y});
        Scene::instance().step();
        EXPECT_EQ(plate.require<Panel>().startingRenderQueue(), queue) << y;
    }
}

TEST(MoveRole, GlidesInStepWithTheClockAndArrivesOnce) {
    SceneObject& fighter = SceneObject::create("fighter");
    int arrivals = 0;
    // The way takes 0.25, so 0.1 covers two fifths of it, x = 4, and 0.2 covers four fifths, y =
    // 16. The third tick goes past the end and lands exactly on the goal.
    MoveRole move(fighter, 0.25f, {10, 20, 0}, [&] { ++arrivals; });
    EXPECT_FALSE(move.tick(0.1f));
    EXPECT_FLOAT_EQ(fighter.localPosition().x, 4);
    EXPECT_FALSE(move.tick(0.1f));
    EXPECT_FLOAT_EQ(fighter.localPosition().y, 16);
    EXPECT_TRUE(move.tick(0.1f));
    EXPECT_EQ(fighter.localPosition(), (Vec3{10, 20, 0}));
    // Another tick after the arrival still says it is done but does not call back again.
    EXPECT_TRUE(move.tick(0.1f));
    EXPECT_EQ(arrivals, 1);
    fighter.destroy();
}

}  // namespace
}  // namespace velmora
