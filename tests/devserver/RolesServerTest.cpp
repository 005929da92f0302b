/*
 * Covers the points of sublimation, the hiring of companions and the weights set on the roles. The
 * fixture logs in and creates the default character, Mira, whom the companions then join. Refusals
 * are checked by their message, and state is read again afterwards to show what an action changed
 * or left alone.
 */
#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

class RolesServer : public testing::Test {
protected:
    void SetUp() override {
        client.logIn();
        ASSERT_EQ(client.createCharacter()["code"], 11);
    }
    std::string refusal(const std::string& action, WebForm form = {}) {
        return client.post(action, std::move(form))["message"];
    }
    json data(const std::string& action, WebForm form = {}) { return client.post(action, std::move(form))["data"]; }
    int diamonds() { return data("User.getUser")["rmb"]; }

    const TemporaryFolder folder;
    LocalServer server{{.dataFolder = folder.path()}};
    WireClient client{server};
};

TEST_F(RolesServer, AnAttributeTakesTwentyPointsAndAResetCostsTenDiamondsAPoint) {
    server.grant(R"([{"id": 45, "count": 500}, {"id": 5, "count": 1000}])");
    // Climbs to the last star, at which the post is refused. Sublimation is refused until then, so
    // this has to come first.
    while (client.post("UserRole.addStar")["code"] == 11) {
    }
    // 21 points are spent below, and a single sublimation opens no more than five.
    for (int level = 0; level < 5; ++level)
        client.post("UserRole.sublimation");
    for (int point = 0; point < 20; ++point)
        ASSERT_EQ(client.post("UserRole.addOneSublimationAtta", {{"att", "atkR"}})["code"], 11);
    EXPECT_EQ(refusal("UserRole.addOneSublimationAtta", {{"att", "atkR"}}), "It cannot be raised any further.");
    // A point is still left for another attribute, so the refusal above was about atkR being full
    // at 20 and not about having run out of points.
    EXPECT_EQ(client.post("UserRole.addOneSublimationAtta", {{"att", "hpMaxR"}})["code"], 11);

    const int before = diamonds();
    EXPECT_EQ(json::parse(data("UserRole.resetSublimation")["superStar"].get<std::string>())["pro"], json::object());
    // 20 points in atkR and 1 in hpMaxR make 21, at 10 diamonds each.
    EXPECT_EQ(diamonds(), before - 210);
    EXPECT_EQ(refusal("UserRole.resetSublimation"), "There is nothing to take back.");
}

TEST_F(RolesServer, CompanionsAreHiredUnderTheirOwnNamesAndCarryWeightPoints) {
    EXPECT_EQ(refusal("EmployRole.employOneRole", {{"randomId", "0"}, {"name", "  "}}), "That name cannot be used.");
    EXPECT_EQ(refusal("EmployRole.employOneRole", {{"randomId", "99"}, {"name", "Alia"}}),
              "Nobody is looking for work.");
    const json hired = data("EmployRole.employOneRole", {{"randomId", "0"}, {"name", "Alia"}});
    // The reply lists the main character as well as the one just hired, the main character first.
    ASSERT_EQ(hired["roles"].size(), 2u);
    EXPECT_EQ(json({hired["roles"][0]["name"], hired["roles"][1]["name"]}), json({"Mira", "Alia"}));
    EXPECT_EQ(hired["equips"].size(), data("UserEquip.getUserEquips").size());
    data("EmployRole.employOneRole", {{"randomId", "2"}, {"name", "Bo"}});
    data("EmployRole.employOneRole", {{"randomId", "3"}, {"name", "Cy"}});
    // Two more hires have made it three companions beside Mira, and that is the most there can be.
    EXPECT_EQ(refusal("EmployRole.employOneRole", {{"randomId", "0"}, {"name", "Di"}}), "You cannot hire anyone else.");

    const json roles = data("UserRole.getUserRoles");
    const std::string first = roles[0]["id"].dump(), second = roles[1]["id"].dump();
    EXPECT_EQ(refusal("SetPoint.setPoints", {{"roles", first}, {"weights", "-1"}}), "That choice is not possible.");
    EXPECT_EQ(refusal("SetPoint.setPoints", {{"roles", "12345"}, {"weights", "1"}}), "That choice is not possible.");
    // Neither the negative weight nor the unknown role has left a trace.
    EXPECT_EQ(data("UserRole.getUserRoles")[0]["weight"], 0) << "a refusal keeps nothing";

    // The two lists are matched by position: the first role gets 20 and the second 10.
    data("SetPoint.setPoints", {{"roles", first + "," + second}, {"weights", "20,10"}});
    EXPECT_EQ(json({data("UserRole.getUserRoles")[0]["weight"], data("UserRole.getUserRoles")[1]["weight"]}),
              json({20, 10}));
    data("SetPoint.resetAllWeight");
    EXPECT_EQ(data("UserRole.getUserRoles")[1]["weight"], 0);
}

}  // namespace
}  // namespace velmora
