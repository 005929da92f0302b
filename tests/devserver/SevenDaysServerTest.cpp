#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr double kDay = 24 * 3600;

class SevenDaysServer : public testing::Test {
protected:
    void SetUp() override {
        client.logIn();
        ASSERT_EQ(client.createCharacter()["code"], 11);
        server.advance(60);
        ASSERT_EQ(client.post("UserSevenDayActivity.getUserSevenDayActivity")["code"], 11);
    }

    json claim(int taskId) {
        WebForm form;
        form.AddField("taskId", taskId);
        return client.post("UserSevenDayActivity.finisiSevenDayActivityTask", form);
    }

    const TemporaryFolder folder;
    LocalServer server{{.dataFolder = folder.path()}};
    WireClient client{server};
};

// The event pays for its own tasks, on the days that have come, and not again for what the task screen pays.
TEST_F(SevenDaysServer, PaysOnlyTheTasksOfTheDaysThatHaveCome) {
    // A growth task of the task screen, done once the campaign has passed its stage.
    server.patchSave("campaign", R"({"dungeon": 1030})");
    EXPECT_EQ(claim(1)["message"], "That task is not one of the event's.");

    // Strengthening five times finishes a task of the second day.
    server.patchSave("sevenDays", R"({"counts": {"4": 5}})");
    EXPECT_EQ(claim(20064)["message"], "That day's tasks are not open yet.");

    const json signIn = claim(20005);
    ASSERT_EQ(signIn["code"], 11) << signIn;
    EXPECT_FALSE(signIn["data"]["awards"]["del"].empty());

    server.advance(kDay);
    const json strengthened = claim(20064);
    EXPECT_EQ(strengthened["code"], 11) << strengthened;
}

// The sweep's way to a hero's gifts: the week begins anew for the veteran's hero at the gifts' grade, the seven days'
// reply tells of it, and today's gift can be claimed once each time.
TEST(EvolveGiftsServer, AWeekBegunAnewOffersTodaysGiftAgain) {
    const TemporaryFolder folder;
    LocalServer server({.dataFolder = folder.path(), .veteran = true});
    WireClient client(server);
    ASSERT_EQ(client.logIn()["code"], 11);
    const WebForm today{{"heroid", "2005"}, {"awardid", "0"}};
    EXPECT_EQ(client.post("UserEvolveActivity.getEvolveActAward", today)["message"], "This gift is no longer offered.");
    for (int week = 0; week < 2; ++week) {
        server.control("beginEvolveGifts");
        EXPECT_TRUE(
            client.post("UserSevenDayActivity.getUserSevenDayActivity")["data"]["evolveActData"].contains("2005"));
        EXPECT_EQ(client.post("UserEvolveActivity.getEvolveActAward", today)["code"], 11) << week;
        EXPECT_EQ(client.post("UserEvolveActivity.getEvolveActAward", today)["message"],
                  "This gift cannot be claimed today.");
    }
}

}  // namespace
}  // namespace velmora
