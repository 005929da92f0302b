/*
 * Plays a veteran's main character through break-throughs, feeding, changes of equipment and the
 * choice of a big skill, by posting actions to a local server and reading the JSON replies. Code
 * 11 marks an action that was carried out, while refusals are told apart by their message. Between
 * posts the tests also change the server's state directly, with control, grant and patchTable, and
 * then look at the effect through ordinary actions. Each test has a fresh folder, server and
 * client, and its body runs once the login has succeeded.
 */
#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

/// The veteran's main character stands at level 40, the cap of its two break-throughs, at grade 5.
class MainCharacterServer : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(client.logIn()["code"], 11); }

    json post(const std::string& action, WebForm form = {}) { return client.post(action, std::move(form)); }
    // Asks the server afresh at each call, so a copy kept from before a change, such as worn in
    // the tests below, still holds the old values to compare with.
    json role() { return post("UserRole.getUserRoles")["data"][0]; }
    std::string roleId() { return role()["id"].dump(); }
    std::string refusal(const std::string& action, WebForm form) { return post(action, std::move(form))["message"]; }

    // The order of these three matters: the server needs the folder's path and the client needs
    // the server. Destruction runs the other way, so the folder outlasts both.
    const TemporaryFolder folder;
    LocalServer server{{.dataFolder = folder.path(), .veteran = true}};
    WireClient client{server};
};

TEST_F(MainCharacterServer, ABreakThroughStartsTheLevelsAgainUnderAHigherCap) {
    const json broken = post("UserRole.breakThrough");
    ASSERT_EQ(broken["code"], 11) << broken["message"];
    // Two break-throughs were behind the character, so this one is the third; the level falls back
    // from 40 to 1 and the experience to 0.
    EXPECT_EQ(json({broken["data"]["breakThrough"], broken["data"]["level"], broken["data"]["exp"]}), json({3, 1, 0}));
    EXPECT_EQ(role()["level"], 1);

    // Sage's Elixirs: 1500 experience each, which the new cap of 50 lets through.
    const json fed = post("UserRole.levelUp", {{"newLevel", "9"}, {"exp", "0"}, {"itemId", "0"}, {"itemNum", "1"}});
    EXPECT_NE(fed["code"], 11) << "a stack must be named";
    const json items = post("UserItem.getUserItems")["data"];
    std::string elixirs;
    // Stacks are found by item type because their ids are the server's to give. If several match,
    // the last one stays; if none does, the text is left empty and the assertion below stops the
    // test.
    for (const json& stack : items)
        if (stack["itemType"] == 23) elixirs = stack["id"].dump();
    ASSERT_FALSE(elixirs.empty());
    // The form still names level 1 and no experience, yet the reply must show a higher level: it
    // is the two elixirs, 2 x 1500 = 3000 experience, that raise it.
    const json grown =
        post("UserRole.levelUp", {{"newLevel", "1"}, {"exp", "0"}, {"itemId", elixirs}, {"itemNum", "2"}});
    ASSERT_EQ(grown["code"], 11) << grown["message"];
    EXPECT_GT(grown["data"]["level"].get<int>(), 1);
}

// The sweep's way to the break-throughs: made ready, the main character and a hero below his cap break through once
// more each time, up to the last cap, past which nothing changes and the break-through is refused.
TEST_F(MainCharacterServer, AFighterMadeReadyBreaksThroughEachTimeUpToTheLastCap) {
    // One round for both fighters, packed into a single array so that a failure prints both codes
    // and both grades. The local role hides the fixture's role() in here.
    const auto breakThrough = [&] {
        const json role = post("UserRole.breakThrough");
        const json hero = post("UserHero.breakThrough", {{"heroId", "3007"}});
        return json({role["code"], role["data"]["breakThrough"], hero["code"], hero["data"]["breakThrough"]});
    };
    // Refused before the hero is made ready, which shows that the successes below come from the
    // control call.
    EXPECT_EQ(post("UserHero.breakThrough", {{"heroId", "3007"}})["message"], "Reach the highest level first.");
    for (int grade = 3; grade <= 6; ++grade) {
        server.control("readyToBreakThrough");
        EXPECT_EQ(breakThrough(), json({11, grade, 11, grade})) << grade;
    }
    // Made ready once more, so that the refusal is about the last cap and not about a level still
    // too low, which has a message of its own.
    server.control("readyToBreakThrough");
    EXPECT_EQ(role()["breakThrough"], 6);
    EXPECT_EQ(refusal("UserRole.breakThrough", {}), "It cannot be raised any further.");
}

TEST_F(MainCharacterServer, APowerIsToldInTheReplyOfTheActionThatChangedItAndOfNoOther) {
    const json worn = role();
    json bare = post("UserRole.changeEquip",
                     {{"roleId", roleId()}, {"upEquips", ""}, {"downEquips", worn["equipHair"].dump()}});
    ASSERT_EQ(bare["code"], 11);
    // Comparing the whole object, not just its r_ entry, also shows that no other score is told.
    EXPECT_EQ(bare["sys"]["score"], json({{"r_", bare["data"]["score"]}}));
    for (const char* quiet : {"User.getUser", "UserRole.getUserRoles", "UserHero.getUserHero", "User.getUser"})
        EXPECT_FALSE(post(quiet)["sys"].contains("score")) << quiet;

    // Nor is what changed between two actions: the experience granted to the heroes, or the worth of the weapon.
    server.grant(R"([{"type": 0, "id": 62, "count": 100000}])");
    EXPECT_FALSE(post("UserHero.getUserHero")["sys"].contains("score"));
    const json pieces = post("UserEquip.getUserEquips")["data"];
    int weaponType = 0;
    // The role names its weapon by the piece's id, but the patched table is keyed by equipment
    // type, so the type is looked up first.
    for (const json& piece : pieces)
        if (piece["id"] == worn["equipWeapon"]) weaponType = piece["equipType"];
    ASSERT_NE(weaponType, 0);
    server.patchTable("config_equip", json({{std::to_string(weaponType), {{"score", 99999}}}}).dump());
    json later = post("UserRole.getUserRoles");
    ASSERT_EQ(later["code"], 11);
    // Proves that the patch did reach the score; without it, the missing score entry in the next
    // check would say nothing.
    EXPECT_GT(later["data"][0]["score"].get<int>(), bare["data"]["score"].get<int>() + 50000);
    EXPECT_FALSE(later["sys"].contains("score"));
}

TEST_F(MainCharacterServer, OnlyTheMainCharacterChangesWhatItWears) {
    const json worn = role();
    const std::string weapon = worn["equipWeapon"].dump(), hair = worn["equipHair"].dump();
    // The same hair comes off without trouble further down, so it is the role id that is refused
    // here.
    EXPECT_EQ(refusal("UserRole.changeEquip", {{"roleId", "999999"}, {"upEquips", ""}, {"downEquips", hair}}),
              "That choice is not possible.");
    EXPECT_EQ(refusal("UserRole.changeEquip", {{"roleId", roleId()}, {"upEquips", ""}, {"downEquips", weapon}}),
              "That choice is not possible.")
        << "nobody goes unarmed";

    json bare = post("UserRole.changeEquip", {{"roleId", roleId()}, {"upEquips", ""}, {"downEquips", hair}});
    ASSERT_EQ(bare["code"], 11);
    // An empty place is told as 0, not left out.
    EXPECT_EQ(bare["data"]["equipHair"], 0);
    EXPECT_LT(bare["data"]["score"].get<int>(), worn["score"].get<int>());

    // A piece that is only ever fed to others is not worn, whatever its place.
    std::string fodder;
    const json pieces = post("UserEquip.getUserEquips")["data"];
    for (const json& piece : pieces)
        if (piece["equipType"] == 90001) fodder = piece["id"].dump();
    ASSERT_FALSE(fodder.empty());
    const std::string id = roleId();
    server.patchTable("config_equip", R"({"90001": {"type": 4}})");
    EXPECT_EQ(refusal("UserRole.changeEquip", {{"roleId", id}, {"upEquips", fodder}, {"downEquips", ""}}),
              "That choice is not possible.");
}

TEST_F(MainCharacterServer, TheBigSkillIsOneThatTheCharacterHasLearnt) {
    const json skills = post("UserSkill.getUserSkills")["data"];
    const std::string learnt = skills[0]["id"].dump();
    EXPECT_EQ(refusal("UserRole.changeBigSkill", {{"roleId", roleId()}, {"upSkill", "424242"}, {"downSkill", "0"}}),
              "That choice is not possible.");

    const json chosen =
        post("UserRole.changeBigSkill", {{"roleId", roleId()}, {"upSkill", learnt}, {"downSkill", "0"}});
    ASSERT_EQ(chosen["code"], 11);
    // The reply holds a number and learnt holds the text that went into the form, so they are
    // compared as text.
    EXPECT_EQ(chosen["data"]["bigSkill"].dump(), learnt);
    // The other way round: 0 goes up and the learnt skill comes down, which leaves the place at 0.
    // The reply is not looked at; the next read shows the effect.
    post("UserRole.changeBigSkill", {{"roleId", roleId()}, {"upSkill", "0"}, {"downSkill", learnt}});
    EXPECT_EQ(role()["bigSkill"], 0);
}

}  // namespace
}  // namespace velmora
