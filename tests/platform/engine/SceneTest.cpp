/*
 * Runs the scene frame by frame on a hand-driven clock and checks what happens in which order.
 * Witness components append their hooks to the shared events list, and takeEvents() hands the list
 * over and empties it, so a check sees only what came since the last one. Routines write to the
 * same list. Other cases cover moving objects between parents, finding colliders under a point and
 * reading preferences back from their file.
 */
#include <gmock/gmock.h>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> events;

std::vector<std::string> takeEvents() {
    return std::exchange(events, {});
}

struct Witness : Component {
    // Called on every update, even when unset. The exception case expects a single log message
    // although b has no callback, so calling an empty Callback must do nothing.
    Callback whenUpdated;

    void note(const std::string& event) { events.push_back(object().name() + " " + event); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override {
        note("update");
        whenUpdated();
    }
    void onLateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onQuit() override { note("quit"); }

    static void describe(Members<Witness>& members) {
        members.inherit<Component>();
        VELMORA_METHODS(members, note);
    }
};
VELMORA_COMPONENT(Witness);

struct Host : Component {};

class SceneTest : public testing::Test {
protected:
    // With a manual clock a frame lasts 0.1 unscaled seconds, however fast the machine is.
    SceneTest() { Time::useClock(clock_); }

    void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            clock_->advance(0.1);
            Scene::instance().step();
        }
    }

private:
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
};

TEST_F(SceneTest, RunsTheHooksInOrder) {
    SceneObject& parent = SceneObject::create("parent");
    SceneObject::create("a", &parent).add<Witness>();
    // Create and enable run inside add(), while start waits for the first step.
    EXPECT_THAT(takeEvents(), ElementsAre("a create", "a enable"));
    step(2);
    EXPECT_THAT(takeEvents(), ElementsAre("a start", "a update", "a late", "a update", "a late"));
    parent.setActive(false);
    step();
    parent.setActive(true);
    step();
    // Start does not run a second time when the object is enabled again.
    EXPECT_THAT(takeEvents(), ElementsAre("a disable", "a enable", "a update", "a late"));
    EXPECT_TRUE(parent.child("a")->sendMessage("note", Value::List{"message"}));
    Scene::instance().shutDown();
    EXPECT_THAT(takeEvents(), ElementsAre("a message", "a quit", "a disable", "a destroy"));
    EXPECT_EQ(Scene::instance().objectCount(), 0u);
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnScreenAndALateCallbackIsSkipped) {
    SceneObject& screen = SceneObject::create("screen");
    Witness& button = SceneObject::create("button", &screen).add<Witness>();
    const Ref<Witness> handle = button;
    // The lambda holds a bare reference to the button, so bind() has to drop the call once the
    // button is gone.
    const Callback reply = bind(&button, [&] { button.note("reply"); });
    button.whenUpdated = [&] {
        // The running closure is stored in the button itself, so destruction has to wait until the
        // handler returns. The screen is hidden from findActive() at once, yet its children can
        // still be reached.
        screen.destroy();
        EXPECT_EQ(SceneObject::findActive("screen"), nullptr);
        screen.find("button")->require<Witness>().note("carries on");
    };
    takeEvents();

    step();
    reply();
    EXPECT_THAT(takeEvents(),
                ElementsAre("button start", "button update", "button carries on", "button disable", "button destroy"));
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->note("dead"), DeadReference);
}

TEST_F(SceneTest, AnExceptionIsLoggedWithItsStackAndTheFrameGoesOn) {
    LogCapture log;
    SceneObject::create("a").add<Witness>().whenUpdated = [] { throw IndexError("no such row"); };
    SceneObject::create("b").add<Witness>();
    step();
    // The create and enable events are still in the list, hence a superset.
    EXPECT_THAT(takeEvents(), testing::IsSupersetOf({"b update", "a late", "b late"}));
    ASSERT_THAT(log.messages(), ElementsAre(HasSubstr("no such row")));
    EXPECT_FALSE(log.entries[0].stack.empty());
}

Routine inner() {
    co_await seconds(0.3f);
    events.push_back("inner");
}

Routine outer() {
    events.push_back("begun");
    co_await nextFrame();
    events.push_back("next");
    co_await inner();
    events.push_back("ended");
}

TEST_F(SceneTest, RoutinesWaitForFramesScaledSecondsAndEachOther) {
    Host& host = SceneObject::create("host").add<Host>();
    const RoutineHandle first = host.startRoutine(outer());
    // The closure is passed uncalled. A coroutine lambda keeps its captures in the closure, not in
    // its frame, so startRoutine() has to hold the closure while the routine waits, or word would
    // dangle.
    host.startRoutine([first, word = std::string("followed")]() -> Routine {
        co_await first;
        events.push_back(word);
    });
    EXPECT_THAT(takeEvents(), ElementsAre("begun"));
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("next"));
    Time::setScale(0.5f);
    // At half speed a frame adds 0.05 scaled seconds: five make 0.25, and the sixth reaches the
    // 0.3 that inner() waits for.
    step(5);
    EXPECT_THAT(takeEvents(), IsEmpty());
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("inner", "ended", "followed"));
}

TEST_F(SceneTest, RoutinesStopSinglyOrWithTheirHost) {
    const auto start = [] {
        Host& host = SceneObject::create("host").add<Host>();
        return std::pair{&host, host.startRoutine(inner())};
    };
    // A routine ends through its handle, with its object, with its component, or by deactivation,
    // which activating again does not undo.
    start().second.stop();
    start().first->object().destroy();
    start().first->remove();
    SceneObject& hidden = start().first->object();
    hidden.setActive(false);
    hidden.setActive(true);
    step(10);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(SceneTest, ReparentingKeepsThePlacementInTheWorld) {
    SceneObject& mirrored = SceneObject::create("mirrored");
    mirrored.setLocalPosition({100, 50});
    mirrored.setLocalRotation({0, 180, 0});
    mirrored.setLocalScale(Vec3::all(2));
    SceneObject& object = SceneObject::create("object");
    object.setLocalPosition({120, 60});
    object.setLocalRotation({0, 0, 30});
    const Vec3 corner = object.localToWorld({10, 5});

    object.setParent(&mirrored);
    // The world offset is (20, 10); the scale of 2 halves it and the half turn about y flips x,
    // giving (-10, 5).
    EXPECT_LT((object.localPosition() - Vec3(-10, 5)).length(), 1e-3);
    EXPECT_LT((object.localToWorld({10, 5}) - corner).length(), 1e-3);
    EXPECT_THROW(mirrored.setParent(&object), ArgumentError);
}

TEST_F(SceneTest, ARayFindsEveryColliderNearestFirst) {
    const auto place = [](Vec3 position, Vec3 size) {
        BoxCollider& collider = SceneObject::create("box").add<BoxCollider>();
        collider.object().setLocalPosition(position);
        collider.size = size;
        return &collider;
    };
    // Made first but placed deeper, far must come second. Its negative width still spans -20 to
    // 20, so x = 25 misses it, while near reaches from -10 to 30.
    BoxCollider* far = place({0, 0, 5}, {-40, 40});
    BoxCollider* near = place({10, 0, -5}, {40, 40});
    place({0, 0}, {40, 40})->setEnabled(false);
    EXPECT_THAT(BoxCollider::hitsAt({5, 5}), ElementsAre(near, far));
    EXPECT_THAT(BoxCollider::hitsAt({25, 5}), ElementsAre(near));
}

TEST(Preferences, SurviveARestartWithAnyText) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "store";
    Preferences before(file);
    before.setInt("speed", -2);
    before.setString("odd \"key\"", "two\nlines \\ 二");
    before.setInt("gone", 1);
    before.remove("gone");

    // The first object is still alive, so its changes must already be in the file without waiting
    // for its destructor.
    const Preferences after(file);
    EXPECT_EQ(after.getInt("speed"), -2);
    EXPECT_EQ(after.getString("speed", "none"), "none");
    EXPECT_EQ(after.getString("odd \"key\""), "two\nlines \\ 二");
    EXPECT_FALSE(after.has("gone"));
}

}  // namespace
}  // namespace velmora
