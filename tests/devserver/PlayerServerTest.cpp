/*
 * Checks what a new player starts with and how energy, awards, stars and sublimation change the
 * character. The fixture logs in and creates the default character, and each test then posts
 * actions through that client or through further clients on the same server. Some states are set
 * directly, with patchSave, grant or the clock, and outcomes are read from replies or from the
 * save itself.
 */
#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

class PlayerServer : public testing::Test {
protected:
    void SetUp() override {
        client.logIn();
        ASSERT_EQ(client.createCharacter()["code"], 11);
    }
    json data(const std::string& action, WebForm form = {}) { return client.post(action, std::move(form))["data"]; }

    const TemporaryFolder folder;
    LocalServer server{{.dataFolder = folder.path()}};
    WireClient client{server};
};

TEST_F(PlayerServer, ANewCharacterIsWhatThePlayerChose) {
    const json role = data("UserRole.getUserRoles").at(0);
    const json weapon = data("UserEquip.getUserEquips").at(0);
    EXPECT_EQ(json({role["name"], role["sex"], role["hair"], role["equipWeapon"], weapon["equipType"]}),
              json({"Mira", 2, 22, weapon["id"], 20001}));

    WireClient other(server);
    other.logIn("other");
    EXPECT_EQ(other.createCharacter()["message"], "That name is taken.");
    // Each round spoils one field of an otherwise usable form, so the refusal is that field's
    // doing. Since each round is refused, the name Nell stays free for the next.
    for (const auto& [field, value] : std::map<std::string, std::string>{
             {"name", "Fifteen letters"}, {"weapon", "10003"}, {"hair", "11"}, {"sex", "3"}, {"headIcon", "0"}}) {
        std::map<std::string, std::string> changes{{"name", "Nell"}};
        changes[field] = value;
        EXPECT_EQ(other.createCharacter(changes)["code"], 1) << field;
    }
    // The limit counts characters, not bytes: these 14 take 42 bytes in UTF-8 and pass, while the
    // 15 of "Fifteen letters" were refused.
    EXPECT_EQ(other.createCharacter({{"name", "十四个字的名字十四个字的名字"}})["code"], 11);
}

TEST_F(PlayerServer, ANewPlayerKeepsTheLanguageOfTheCreationAndOfEachChange) {
    // The client names simplified Chinese for any Chinese system at creation, and the system beside it.
    const struct {
        // The system has a say only where Chinese was named: zh_CN on a traditional system is kept
        // as zh_TW, but en_US on the same system stays en_US.
        const char *name, *named, *system, *kept;
    } cases[] = {{"Ana", "zh_CN", "ChineseTraditional", "zh_TW"},
                 {"Bo", "zh_CN", "ChineseSimplified", "zh_CN"},
                 {"Cy", "en_US", "English", "en_US"},
                 {"Di", "en_US", "ChineseTraditional", "en_US"}};
    for (const auto& [name, named, system, kept] : cases) {
        WireClient other(server);
        other.logIn(name);
        other.createCharacter({{"name", name}, {"language", named}, {"systemLanguage", system}});
        EXPECT_EQ(other.post("User.getUser")["data"]["language"], kept) << named << " on " << system;
    }
    client.post("User.changeLanguage", {{"language", "zh_TW"}});
    EXPECT_EQ(data("User.getUser")["language"], "zh_TW");
}

TEST_F(PlayerServer, EnergyComesBackUpToItsLimit) {
    server.patchSave("user", R"({"energy": 50})");
    // 750 seconds at one point per 300 give 2 points, 50 to 52. The time kept moves on by 600 and
    // not 750, so the 150 seconds left over count towards the next point.
    server.advance(2.5 * 300);
    const json profile = data("User.getUser");
    EXPECT_EQ(json({profile["energy"], profile["lastEnergyTime"]}), json({52, LocalServer::kStartTime + 600}));
    // 18000 seconds would be worth 60 points, but only 8 are needed to reach the limit of 60.
    server.advance(3600 * 5);
    EXPECT_EQ(data("User.getUser")["energy"], 60);
}

TEST_F(PlayerServer, EveryKindOfAwardIsKept) {
    server.grant(R"([{"id": 6, "count": 20}, {"id": 62, "count": 9999999}, {"type": 1, "id": 10003, "count": 2},
        {"type": 3, "id": 4, "star": 5, "level": 3}, {"type": 5, "id": 1, "count": 2}, {"type": 5, "id": 1}])");
    // The limit of 60 holds for energy that comes back with time; an award goes past it.
    EXPECT_EQ(data("User.getUser")["energy"], 80);
    EXPECT_EQ(data("UserRole.getUserRoles")[0]["level"], 20);
    // randomAtt is JSON written as text inside the reply, so it has to be parsed a second time.
    // The runes below are the same.
    EXPECT_EQ(json::parse(data("UserEquip.getUserEquips").at(4)["randomAtt"].get<std::string>()).size(), 2u);
    const json rune = json::parse(data("UserRunes.getUserRunes")["runes"].get<std::string>()).at(0);
    EXPECT_EQ(json({rune["t"], rune["s"], rune["e"].size()}), json({4, 5, 3}));
    // Both awards of gem 1 end in one stack: 2, and 1 for the entry without a count, make 3.
    EXPECT_EQ(server.saved("gems"), R"([{"l":1,"n":3,"t":1}])");
}

TEST_F(PlayerServer, SublimationBeginsWhereTheStarsEnd) {
    server.grant(R"([{"id": 45, "count": 300}])");
    EXPECT_EQ(client.post("UserRole.sublimation")["message"], "Earn every star first.");
    int steps = 0;
    // Climbs until the first refusal, which ends the loop and is not counted.
    while (client.post("UserRole.addStar")["code"] == 11)
        ++steps;
    EXPECT_EQ(steps, 40);

    client.post("UserRole.sublimation");
    int points = 0;
    while (client.post("UserRole.addOneSublimationAtta", {{"att", "atkR"}})["code"] == 11)
        ++points;
    // One sublimation opens five points, and the sixth is refused.
    EXPECT_EQ(points, 5);
    // The reset empties the points in pro but leaves lv at 1, so the sublimation itself is not
    // undone.
    EXPECT_EQ(data("UserRole.resetSublimation")["superStar"], R"({"lv":1,"pro":{}})");
    EXPECT_EQ(server.saved("items", "/0/num"), "40");
}

}  // namespace
}  // namespace velmora
