/*
 * Puts the driver's text commands to a form of buttons, then tests how a frame waits for work done
 * outside it. The fixture is itself the driver that the commands act on, and the form's buttons
 * note their sibling index in one list, which tells the taps that landed and their order.
 */
#include <atomic>
#include <thread>

#include "driver/Commands.h"
#include "platform/base/Files.h"
#include "platform/base/PendingWork.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/graphics/Image.h"
#include "platform/widgets/controls/Button.h"
#include "support/Journey.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

class DriverTest : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        for (Button* button : open("Drive/Form").getAllInChildren<Button>())
            button->onClick.add([this, button] { clicked.push_back(button->object().siblingIndex()); });
    }
    std::string run(std::string_view line) { return runCommand(*this, line); }

    std::vector<int> clicked;
};

TEST_F(DriverTest, TapsByNamePathIndexTextAndPosition) {
    // Of the three rows, row[-1] counts from the end and gives 2, the quoted text gives 1, and the
    // position lands on row 0 again.
    for (const char* line : {"tap row", "tap Form/row[1]/caption", "tap row[-1]", "tap \"Row 1/2\"", "tap -300 100"})
        run(line);
    EXPECT_THAT(clicked, testing::ElementsAre(0, 1, 2, 1, 0));
}

TEST_F(DriverTest, FailsAtWhatAPlayerCouldNotDo) {
    // row[3] is one past the last row, and some lines lack an argument or name no command; none
    // may click on its way to the error.
    for (const char* line : {"tap covered", "tap disabled", "tap hidden", "tap outside", "tap row[3]", "tap", "release",
                             "type hello", "until hidden 1", "gone row 1", "text cover", "wait 1 2", "dance",
                             "misbehave 0.1 1 noise"})
        EXPECT_THROW(run(line), DriveError) << line;
    EXPECT_TRUE(clicked.empty());
}

TEST_F(DriverTest, ReportsWhatIsOnTheScreen) {
    EXPECT_EQ(run("text row[2]"), "Row 2/2\n");
    EXPECT_THAT(run("tree Form"), testing::HasSubstr("  covered at 0 100 size 200 50 (blocked)\n"));
    EXPECT_THAT(run("tree"), testing::Not(testing::HasSubstr("hidden")));

    const auto file = dataFolder.path() / "form.png";
    run("shot " + file.string());
    EXPECT_EQ(Image::fromBytes("shot", files::read(file))->size(), (Vec2{1136, 640}));
}

TEST_F(DriverTest, RefusesWithTheMessageAsGivenQuotedOrNot) {
    WireClient client{server()};
    for (const char* message : {"\"Not now.\"", "Not now."}) {
        run(std::string("refuse User.getUser 1 ") + message);
        EXPECT_EQ(client.post("User.getUser")["message"], "Not now.") << message;
    }
}

// A skip to a moment goes there once: from then on the moment has come, and the clock stays.
TEST_F(DriverTest, SkipsToAMomentOnlyWhileItIsToCome) {
    const int start = server().time();
    run(fmt::format("skip to {}", start + 3600));
    EXPECT_EQ(server().time(), start + 3600);
    // This moment lies 3540 s behind the clock by now, so the command must leave the clock alone
    // without throwing.
    run(fmt::format("skip to {}", start + 60));
    EXPECT_EQ(server().time(), start + 3600);
    EXPECT_THROW(run("skip to"), DriveError);
}

TEST_F(DriverTest, StartsNoFrameWhileOutsideWorkIsPending) {
    std::atomic<int> polls = 0;
    std::atomic<bool> isDone = false;
    // The work ends only after three polls, so step must keep polling while it waits. If step came
    // back early, the thread's destructor would request a stop and join, and the test would fail
    // instead of hanging.
    const std::jthread worker([&, work = PendingWork::begin([&] { ++polls; })](std::stop_token stop) mutable {
        while (polls < 3 && !stop.stop_requested())
            std::this_thread::yield();
        // Set before the work ends: the other way round, step could return while this is still
        // false.
        isDone = true;
        work.end();
    });
    step();
    EXPECT_TRUE(isDone);

    const PendingWork endless = PendingWork::begin();
    // With no patience left, step must come back although the work is still pending.
    patience = {};
    step();
}

TEST_F(DriverTest, PicksUpWhatHasArrivedWhileAReplyWaitsForTheClock) {
    // The first waits for the clock, as a reply that the server holds does; the second, as a socket's answer, is
    // picked up only when it is turned to.
    const PendingWork held = PendingWork::begin();
    bool isPickedUp = false;
    // Declared before it is begun, so that the callback can end the very work it belongs to.
    PendingWork answer;
    answer = PendingWork::begin([&] {
        isPickedUp = true;
        answer.end();
    });
    PendingWork::awaitAll(std::chrono::seconds(3), [] { return 1; });
    EXPECT_TRUE(isPickedUp);
}

}  // namespace
}  // namespace velmora
