/*
 * Follows the two meals through one day and into the next by reading the task list, eating and
 * moving the server's clock. The clock starts at noon and each advance adds to the one before, so
 * the steps hold only in the order written.
 */
#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr int kLunch = 100001, kSupper = 100002;
constexpr double kHour = 3600;

// The day's two meals are served from their hours until the day ends, once each, and again the next day.
class MealsServer : public testing::Test {
protected:
    void SetUp() override {
        client.logIn();
        ASSERT_EQ(client.createCharacter()["code"], 11);
    }

    /// The statuses of lunch and supper in the task list.
    std::pair<int, int> meals() {
        // No meal is expected at -2, so one that is missing from the list cannot pass for 0, not
        // served yet. The others are 1 for ready to eat and -1 for eaten.
        std::pair<int, int> statuses{-2, -2};
        const json reply = client.post("UserTask.getUserTasks");
        for (const json& task : reply.at("data")) {
            if (task.at("taskId") == kLunch) statuses.first = task.at("status");
            if (task.at("taskId") == kSupper) statuses.second = task.at("status");
        }
        return statuses;
    }

    json eat(int meal) {
        WebForm form;
        form.AddField("taskId", meal);
        return client.post("UserTask.finishTask", form);
    }

    const TemporaryFolder folder;
    LocalServer server{{.dataFolder = folder.path()}};
    WireClient client{server};
};

TEST_F(MealsServer, EachIsServedFromItsHourOnceADay) {
    using Statuses = std::pair<int, int>;
    EXPECT_EQ(meals(), Statuses(1, 0)) << "noon";
    EXPECT_EQ(eat(kSupper)["message"], "It is not time to eat yet.");
    const json lunch = eat(kLunch);
    ASSERT_EQ(lunch["code"], 11) << lunch;
    EXPECT_FALSE(lunch["data"]["awards"]["del"].empty());
    EXPECT_EQ(meals(), Statuses(-1, 0));
    EXPECT_NE(eat(kLunch)["code"], 11) << "one lunch a day";

    // Noon plus 6 hours is 18:00; 17 more make 35, which is 11:00 the next day, and the last hour
    // brings noon again.
    server.advance(6 * kHour);
    EXPECT_EQ(meals(), Statuses(-1, 1)) << "six in the evening";
    server.advance(17 * kHour);
    EXPECT_EQ(meals(), Statuses(0, 0)) << "eleven the next morning: a new day, and nothing served yet";
    server.advance(kHour);
    EXPECT_EQ(meals(), Statuses(1, 0));
}

}  // namespace
}  // namespace velmora
