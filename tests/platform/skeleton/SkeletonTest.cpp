/*
 * Writes small skeletons to a temporary folder, loads them through Resources and steps a
 * SkeletonAnimation by exact times. The tests then compare the hand's position, the attachment
 * shown and the events heard with values worked out from the rig. The fixture registers the folder
 * and builds the puppet before each test, and its handlers collect events in one list, in order.
 * Other tests cover replaced parts, drawing, rebuilding and the messages for malformed files.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <future>

#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Atlas.h"
#include "platform/engine/graphics/Image.h"
#include "platform/engine/resources/Resources.h"
#include "platform/skeleton/PartAtlas.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/format/SkeletonDescription.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The numbers are chosen for sums done by hand: the hand rests at (10, 100). The star in "idle*"
// is filled in by the variant of the including file, so the puppet plays "idle7", while names
// without a star stay as they are.
constexpr std::string_view kRig = R"(<skeleton>
  <bone name="arm" at="0 100"><bone name="hand" at="10 0"/></bone>
  <slot name="arm"/>
  <slot name="hand"/>
  <pose name="guard" arm="x4"/>
  <animation name="idle*" length="1" rest="guard"><wave arm="y8"/><key time="0" event="breath"/></animation>
  <animation name="swing" length="1">
    <key time="0.5" ease="linear" arm="r90 s2" hand="=fist a0.5" event="blow"/>
  </animation>
  <animation name="point" length="1"><key time="1" ease="linear" arm="x20"/></animation>
</skeleton>)";

// The mitten answers to the key "fist" under the skin "winter", so the same animation key shows
// another picture once that skin is set.
constexpr std::string_view kPuppet = R"(<skeleton>
  <include skeleton="rig" variant="7"/>
  <attachment slot="arm" name="w_equip_top_sleeve"><svg viewBox="0 0 4 4"/></attachment>
  <attachment slot="hand" name="w_body_skin_palm"><svg viewBox="0 -6 8 6"/></attachment>
  <attachment slot="hand" name="fist"><svg viewBox="0 0 4 4"/></attachment>
  <attachment slot="hand" name="mitten" key="fist" skin="winter"><svg viewBox="0 0 4 4"/></attachment>
</skeleton>)";

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before Reset() reads puppet and, through it, rig.
        std::ofstream(folder.path() / "rig.skeleton") << kRig;
        std::ofstream(folder.path() / "puppet.skeleton") << kPuppet;
        // Includes itself, for the test of nesting that goes too deep.
        std::ofstream(folder.path() / "ring.skeleton") << R"(<skeleton><include skeleton="ring"/></skeleton>)";
        Resources::instance().addRoot(folder.path());
        puppet.source = "puppet";
        puppet.Reset();
        puppet.state().onEvent = [this](int, const std::string& name) { heard.push_back(name); };
        puppet.state().onComplete = [this](int) { heard.push_back("complete"); };
        puppet.state().onEnd = [this](int) { heard.push_back("end"); };
    }

    // The hand hangs from the arm, so its position shows the arm's shift, turn and scale together.
    // The tolerance takes up rounding.
    void expectHandAt(float x, float y) const {
        const Vec2 hand = puppet.skeleton().bonePosition("hand").value();
        EXPECT_NEAR(hand.x, x, 0.001f);
        EXPECT_NEAR(hand.y, y, 0.001f);
    }

    std::string shownIn(std::string_view slot) const {
        // An unknown slot throws at value(), so an empty result means that a known slot shows
        // nothing.
        const AttachmentData* shown = puppet.skeleton().shownIn(puppet.skeleton().data().findSlot(slot).value());
        return shown ? shown->name : "";
    }

    TemporaryFolder folder;
    SkeletonAnimation& puppet = SceneObject::create("puppet").add<SkeletonAnimation>();
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, KeysWavesAndTracksMoveTheBones) {
    puppet.play("swing", false);
    puppet.step(0.5f);
    // The hand's offset (10, 0) is doubled by s2 and turned by r90 into (0, 20), on top of the arm
    // at (0, 100).
    expectHandAt(0, 120);
    EXPECT_EQ(shownIn("hand"), "fist");
    puppet.skeleton().setSkin("winter");
    EXPECT_EQ(shownIn("hand"), "mitten");

    puppet.play("idle7", true);
    puppet.step(1.25f);
    // 1.25 is a quarter into the second round, where the wave is at its top: x is 4 from the guard
    // pose plus 10, y is 100 + 8.
    expectHandAt(14, 108);
    EXPECT_EQ(shownIn("hand"), "w_body_skin_palm");

    puppet.state().setAnimation(1, "point", false);
    puppet.skeleton().flipX = true;
    puppet.step(1.5f);
    // The idle is now at 2.75, with the wave at its lowest, so y is 100 - 8. Track 1 replaces the
    // guard's x4 by its own x20 and holds it past its end; 20 + 10 is mirrored to -30.
    expectHandAt(-30, 92);
    puppet.reserve = true;
    puppet.step(0.5f);
    // Time now runs backwards: point goes from its end at 1 back to 0.5, which gives x10, and the
    // idle from 2.75 to 2.25, where the wave is at its top again.
    expectHandAt(-20, 108);
}

TEST_F(SkeletonTest, AQueueFollowsOnAndALongStepSkipsNoEvent) {
    puppet.play("swing", false);
    puppet.state().addAnimation(0, "idle7", true);
    puppet.step(2.25f);
    // One step crosses both animations. The swing uses 1 of the 2.25, the idle gets the other
    // 1.25, and so its breath at time 0 is heard once in each of two rounds.
    EXPECT_THAT(heard, ElementsAre("blow", "complete", "end", "breath", "complete", "breath"));
    EXPECT_EQ(puppet.AnimationName(), "idle7");
    expectHandAt(14, 108);

    heard.clear();
    puppet.loop = true;
    // Naming the animation that already plays does not start it again; a restart would be heard as
    // a breath in the next step.
    puppet.setAnimationName("idle7");
    // The delay counts from the idle's start, not from now. The idle is at 1.25 and gives way at
    // 1.5, before its next round at 2 could add a complete and a breath.
    puppet.state().addAnimation(0, "point", false, 1.5f);
    puppet.step(0.125f);
    EXPECT_THAT(heard, IsEmpty());
    puppet.step(5);
    puppet.step(5);
    // The first end is the idle's, the rest is point's. The extra time repeats nothing, and the
    // hand stays where point left it, at 20 + 10.
    EXPECT_THAT(heard, ElementsAre("end", "complete", "end"));
    expectHandAt(30, 100);
}

TEST_F(SkeletonTest, HandlersMayRemoveThemselvesRebuildOrDestroyTheSkeleton) {
    CallbackOf<int> once = [&](int) {
        // The handler takes itself off the list while it is being called, and the animation it
        // starts must survive the step that is still under way.
        puppet.state().onEnd.remove(once);
        puppet.play("swing", false);
    };
    puppet.state().onEnd = once;
    puppet.play("point", false);
    puppet.step(1);
    EXPECT_EQ(puppet.AnimationName(), "swing");

    heard.clear();
    // The blow at 0.5 rebuilds the skeleton in the middle of a step of 1, so the swing's
    // completion must not be reported afterwards.
    puppet.state().onEvent = [&](int, const std::string&) { puppet.Reset(); };
    puppet.step(1);
    EXPECT_THAT(heard, IsEmpty());

    const Ref<SkeletonAnimation> handle = puppet;
    // Destroys the puppet from within its own step. The handle is checked after a scene step, by
    // which time it must be empty.
    puppet.state().onEnd = [&](int) { puppet.object().destroy(); };
    puppet.step(1);
    Scene::instance().step();
    EXPECT_FALSE(handle);
}

TEST_F(SkeletonTest, TheFrameAdvancesItUnlessPausedOrInAFight) {
    const auto clock = std::make_shared<ManualClock>();
    Time::useClock(clock);
    const auto frame = [&] {
        clock->advance(0.25);
        Scene::instance().step();
    };
    // A frame before anything plays, so that point starts with the manual clock already in use.
    frame();
    puppet.play("point", false);
    puppet.SetTimeScale(2);
    for (bool* hold : {&puppet.pause, &puppet.isFightRole}) {
        *hold = true;
        // With either flag set, a frame leaves point at its start, and the hand is still at x 10
        // after both.
        frame();
        *hold = false;
    }
    expectHandAt(10, 100);
    frame();
    // One frame of 0.25 at double speed is half of point: x10 plus the hand's 10.
    expectHandAt(20, 100);
}

TEST_F(SkeletonTest, PartsReplaceShiftAndHideAttachments) {
    const auto parts = std::make_shared<MySkeletonDataDic>();
    puppet.Reset(parts);
    EXPECT_EQ(puppet.skeleton().msdd(), parts);
    // Without an atlas for its part the sleeve is not shown, whereas the palm falls back on the
    // puppet's own picture.
    EXPECT_EQ(shownIn("arm"), "");
    EXPECT_EQ(shownIn("hand"), "w_body_skin_palm");

    const auto atlas = PartAtlas::decode(
        {"shirt", ".atlas", R"(<atlas><region name="w_equip_top_sleeve"><svg viewBox="1 2 10 20"/></region></atlas>)"});
    parts->atlasAssetDic = {{"w_equip_top", atlas}, {"w_body_skin", atlas}};
    parts->positionDic["w_equip_top"] = std::make_shared<PartOffsets>(PartOffsets{{"w_equip_top_sleeve", {5, 7}}});
    puppet.Reset(parts);
    // The view box spans x 1 to 11 and y 2 to 22 downwards, which is -22 to -2 upwards. The offset
    // (5, 7) moves this to x 6 to 16 and y -15 to 5.
    EXPECT_EQ(puppet.skeleton().shownIn(0)->art.area, (Rect{{6, -15}, {16, 5}}));
    // The atlas given for the skin has no palm, and once a part has an atlas the puppet's own
    // picture no longer stands in.
    EXPECT_EQ(shownIn("hand"), "");

    parts->hideParts = {"w_equip_top"};
    puppet.Reset(parts);
    EXPECT_EQ(shownIn("arm"), "");
}

TEST_F(SkeletonTest, APartAtlasLingersWhileItsDrawnPicturesAreStillRendered) {
    const auto atlas = PartAtlas::decode({"shirt", ".atlas",
                                          R"(<atlas><region name="w_equip_top_sleeve"><svg viewBox="0 0 10 20">)"
                                          R"(<rect width="10" height="20" fill="red"/></svg></region></atlas>)"});
    EXPECT_FALSE(PartAtlas::lingers(*atlas));
    // Asking for the region renders the picture, and from here on the atlas lingers.
    atlas->regions.at("w_equip_top_sleeve").image->region();
    EXPECT_TRUE(PartAtlas::lingers(*atlas));
    // The test holds the atlas throughout, so what ends the lingering is the run of frames in
    // which the picture goes unused.
    for (std::uint64_t frame = 0; frame <= Atlas::kIdleFrames + 30; ++frame)
        Atlas::instance().beginFrame();
    EXPECT_FALSE(PartAtlas::lingers(*atlas));
}

TEST_F(SkeletonTest, DrawsWhatIsNotHiddenAtItsObject) {
    const auto parts = std::make_shared<MySkeletonDataDic>();
    parts->atlasAssetDic["w_body_skin"] = std::make_shared<PartAtlas>();
    parts->atlasAssetDic["w_body_skin"]->regions["w_body_skin_palm"] = {
        Image::fromPixels("palm", Pixels(2, 2, {255, 255, 255, 255})), {{0, 0}, {8, 6}}};
    puppet.Reset(parts);
    puppet.object().setLocalPosition({50, 0});
    puppet.redStr = "w_body_";
    DrawList list;
    Drawable::drawAll(list);
    // Four vertices are one quad, the palm; the sleeve has no part and adds none.
    ASSERT_EQ(list.vertices().size(), 4u);
    // The corner opposite the first: the object's 50, the hand's 10 and the picture's 8 give 68,
    // and 100 + 6 gives 106.
    EXPECT_EQ(list.vertices()[2].position, (Vec2{68, 106}));
    EXPECT_EQ(list.vertices()[2].color, (Pixel{255, 50, 70, 255}));

    // A comma separates the entries, and the beginning of a name is enough to match. The list must
    // be empty afterwards although it held four vertices, so drawAll() starts it afresh.
    puppet.hideStr = "boss_p1_b,w_body_sk";
    Drawable::drawAll(list);
    EXPECT_THAT(list.vertices(), IsEmpty());
}

TEST_F(SkeletonTest, ADescriptionParsedOnAWorkerRebuildsIt) {
    puppet.play("point", false);
    puppet.step(0.5f);
    const std::string text = SkeletonDescription::textOf("rig");
    // The text is read beforehand and the worker only parses it; get() waits for the result, and
    // the rebuild happens on the test's own thread.
    puppet.Reset(std::async(std::launch::async, [&] { return SkeletonDescription("rig", text); }).get());
    // The rig alone has slots but no attachments.
    EXPECT_EQ(shownIn("hand"), "");
    puppet.step(0.25f);
    // Point was at 0.5 and starts over with the rebuild: 0.25 gives x5, so the hand is at 15.
    // Carrying on would have given 25.
    expectHandAt(15, 100);
}

TEST_F(SkeletonTest, AMissingAnimationIsLoggedAndChangesNothing) {
    const LogCapture log;
    puppet.play("idle7", true);
    puppet.play("dance", false);
    EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("dance")));
    // The refused call asked for no looping, so this shows that the idle still plays as it was
    // started.
    EXPECT_TRUE(puppet.state().isLooping(0));
}

TEST_F(SkeletonTest, AMalformedFileIsRefusedByName) {
    // Each body is read after an include of the rig, so "arm" is a known bone and slot, while
    // "leg", "hip" and "sleep" are not.
    const std::pair<std::string, std::string> cases[]{
        {"<bone", "at byte"},
        {"<limb/>", "<limb> is unknown"},
        {R"(<include skeleton="ring"/>)", "too deep"},
        {R"(<include skeleton="../rig"/>)", "no skeleton"},
        {R"(<bone name="leg" parent="hip"/>)", "no bone \"hip\""},
        {R"(<bone name="leg" at="NaN 0"/>)", "not a number"},
        {R"(<slot name="arm" color="#12"/>)", "not a colour"},
        {R"(<attachment slot="leg" name="boot"/>)", "no slot \"leg\""},
        {R"(<slot name="arm"><svg viewBox="0 0 4"/></slot>)", "four numbers"},
        {R"(<animation name="a" length="0"/>)", "too short"},
        {R"(<animation name="a" length="1" rest="sleep"/>)", "no pose"},
        {R"(<animation name="a" length="1"><key time="2"/></animation>)", "outside"},
        {R"(<animation name="a" length="1"><key time="1" arm="q3"/></animation>)", "means nothing"},
        {R"(<animation name="a" length="1"><wave period="0" arm="r3"/></animation>)", "too short"},
    };
    for (const auto& [body, complaint] : cases) {
        const AssetFile file{"broken", ".skeleton", R"(<skeleton><include skeleton="rig"/>)" + body + "</skeleton>"};
        // The message has to name the file as well as the fault.
        EXPECT_THAT([&] { SkeletonData::decode(file); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("broken"), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace velmora
