/*
 * Sets two players against each other over a mine and in the arena, and checks rankings and the
 * fights computed by a separate service. A fight takes two posts: one opens it, and a later one
 * reports how it ended, so the tests can put another player's action, or a wait, between the two.
 * A win changes something only when its report is accepted. Both clients share one server and one
 * clock, so what one player does shows in the other's replies.
 */
#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

/// Two players on one local server, each with a character of their own.
class PvpServer : public testing::Test {
protected:
    void SetUp() override {
        // Pointers are listed so that the loop works on the fixture's own clients and not on
        // copies.
        for (auto [client, name] : {std::pair{&ann, "Ann"}, {&bo, "Bo"}}) {
            client->logIn(name);
            ASSERT_EQ(client->createCharacter({{"name", name}})["code"], 11);
        }
    }

    static json post(WireClient& client, const std::string& action, std::map<std::string, std::string> fields = {}) {
        WebForm form;
        for (const auto& [name, value] : fields)
            form.AddField(name, value);
        return client.post(action, form);
    }

    static int uidOf(WireClient& client) { return client.post("User.getUser")["data"]["uid"]; }

    // Opens the fight, while the pit keeps its holder until report() is accepted. Guards are unit
    // ids parted by commas, and the tests here leave holder at 0.
    static json attack(WireClient& client, int pit, const std::string& guards = "1", int holder = 0) {
        return post(client, "UserKuangWar.doAttackKuang",
                    {{"kuangid", std::to_string(pit)},
                     {"type", "1"},
                     {"leader", "2"},
                     {"heroids", guards},
                     {"duid", std::to_string(holder)},
                     {"revenge", "1"},
                     {"defence", "40"}});
    }

    // Ends a fight opened by attack(), with result 1 for a win; the shared fields repeat what the
    // attack sent.
    static json report(WireClient& client, int pit, int result) {
        return post(client, "UserKuangWar.finishAttackKuang",
                    {{"kuangid", std::to_string(pit)},
                     {"type", "1"},
                     {"leader", "2"},
                     {"heroids", "1"},
                     {"revenge", "1"},
                     {"result", std::to_string(result)},
                     {"defence", "40"},
                     {"fightlog", ""}});
    }

    const TemporaryFolder folder;
    LocalServer server{{.dataFolder = folder.path()}};
    WireClient ann{server}, bo{server};
};

constexpr int kFreePit = 1012;

TEST_F(PvpServer, APitTakenWhileAnotherFightForItRanStaysWithWhoeverTookItFirst) {
    ASSERT_EQ(attack(ann, kFreePit)["code"], 11);
    ASSERT_EQ(attack(bo, kFreePit)["code"], 11);
    // Both fights are open by now, and Bo's report comes in first, which settles the pit.
    ASSERT_EQ(report(bo, kFreePit, 1)["code"], 11);

    const json late = report(ann, kFreePit, 1);
    EXPECT_NE(late["code"], 11);
    EXPECT_EQ(late["message"], "The mine has changed hands.");
    // Asked as Ann, so that the loser too is shown the new holder.
    const json pit = post(ann, "UserKuangWar.getKuangInfo", {{"kuangid", std::to_string(kFreePit)}})["data"];
    EXPECT_EQ(pit["uid"], uidOf(bo));
    EXPECT_EQ(post(bo, "UserKuangWar.getUserKuangData")["data"]["kuangdata"].size(), 1u);
    EXPECT_EQ(post(ann, "UserKuangWar.getUserKuangData")["data"]["kuangdata"].size(), 0u);
    EXPECT_EQ(post(ann, "UserKuangWar.getUserKuangData")["data"]["user"]["occupy"], "5")
        << "the lost race costs no hold";
}

TEST_F(PvpServer, APitIsGuardedOnlyByThePlayersOwnUnits) {
    // Unit 1 alone is accepted on the next line, so a single id that is not hers is enough to
    // refuse the whole list.
    EXPECT_EQ(attack(ann, kFreePit, "1,3013")["message"], "You have no such hero.");
    ASSERT_EQ(attack(ann, kFreePit)["code"], 11);
    ASSERT_EQ(report(ann, kFreePit, 1)["code"], 11);
    const auto guard = [&](const std::string& guards) {
        return post(ann, "UserKuangWar.setHeroOnKuang",
                    {{"kuangid", std::to_string(kFreePit)}, {"leader", "2"}, {"heroids", guards}, {"defence", "40"}});
    };
    // The pit is Ann's by now, so only the unit can be at fault.
    EXPECT_EQ(guard("3013")["message"], "You have no such hero.");
    EXPECT_EQ(guard("1")["code"], 11);
    const auto othersGuard = [&] {
        return post(bo, "UserKuangWar.setHeroOnKuang",
                    {{"kuangid", std::to_string(kFreePit)}, {"leader", "2"}, {"heroids", "1"}, {"defence", "40"}});
    };
    // Bo sends a unit that was good enough for Ann, and is refused over the pit's holder.
    EXPECT_EQ(othersGuard()["message"], "This mine is not yours.");
    // patchSave names no player. The change lands on Bo, who posted last, as his next refusal
    // shows.
    server.patchSave("user", R"({"language": "zh_TW"})");
    EXPECT_EQ(othersGuard()["message"], "這不是你的礦坑。") << "in the player's language";
}

TEST_F(PvpServer, AChallengeWaitsOutTheArenasRestAndItsTokenIsGoodForOneResult) {
    const int target = uidOf(bo);
    // The reply's data is the token that commit() has to hand back as kord.
    const auto start = [&] { return post(ann, "Arena.startChallenge", {{"targetId", std::to_string(target)}}); };
    const auto commit = [&](const std::string& token) {
        return post(ann, "Arena.commitChallengeResult",
                    {{"targetId", std::to_string(target)},
                     {"kord", token},
                     {"result", "1"},
                     {"typeAtt", "1"},
                     {"typeDef", "1"},
                     {"hardType", "1"},
                     {"targetRank", "1"},
                     {"fightlog", "CHpqAAAAAABqdW5r"}});
    };
    post(bo, "Arena.getChallengeList");
    const std::string token = start()["data"];
    ASSERT_EQ(commit(token)["code"], 11);
    // The first commit used the token up, so the same one now counts as no fight at all.
    EXPECT_EQ(commit(token)["message"], "That fight was not started.");

    EXPECT_EQ(start()["message"], "Rest a little before the next challenge.");
    // The rest lasts 60 seconds: still refused at 59, allowed at 59 + 1. The refused starts in
    // between do not make it any longer.
    server.advance(59);
    EXPECT_NE(start()["code"], 11);
    server.advance(1);
    EXPECT_EQ(start()["code"], 11);
}

TEST_F(PvpServer, AStagesRankingRewardWaitsUntilThatStageIsCleared) {
    // These are ids of rewards, to be sent to getRankAward, and not stage numbers.
    constexpr int kClear1013 = 2321, kClearHard2014 = 2331;
    const auto rank = [&](int kind) { return post(ann, "UserRank.getRank", {{"type", std::to_string(kind)}}); };
    // What can be claimed comes beside the ranking, in the sys part of the same reply.
    const auto claimable = [&](int kind) { return rank(kind)["sys"]["canGetAward"]; };
    // The player's own value in the list, or 0 if the list does not hold the player.
    const auto own = [&](int kind) {
        const int uid = uidOf(ann);
        const json list = rank(kind)["data"];
        for (const json& entry : list)
            if (entry["info"]["uid"] == uid) return entry["v"].get<int>();
        return 0;
    };

    // The reply is not used. It makes Ann the last to have posted, after Bo ended the set-up, so
    // that the patch below goes to her save.
    rank(11);
    server.patchSave("campaign", R"({"dungeon": 1013, "dungeon_hard": 2014})");
    EXPECT_EQ(claimable(11), json::array()) << "1013 is open, not yet cleared";
    EXPECT_EQ(own(11), 1013) << "one more than the last stage cleared, 1012";
    EXPECT_EQ(claimable(12), json::array()) << "no hard stage cleared";
    EXPECT_EQ(post(ann, "UserRank.getRankAward", {{"id", std::to_string(kClear1013)}})["message"],
              "That reward cannot be taken.");

    // The save holds the stage now open, not the last one cleared. Normal stages go up by one, so
    // 1014 means 1013 is cleared; hard ones go up by four, so 2018 means 2014 is.
    server.patchSave("campaign", R"({"dungeon": 1014, "dungeon_hard": 2018})");
    EXPECT_EQ(claimable(11), json::array({kClear1013}));
    EXPECT_EQ(claimable(12), json::array({kClearHard2014}));
    EXPECT_EQ(own(12), 2018) << "four more than the last hard stage cleared";
    EXPECT_EQ(post(ann, "UserRank.getRankAward", {{"id", std::to_string(kClear1013)}})["code"], 11);
    // A reward that has been taken is no longer offered.
    EXPECT_EQ(claimable(11), json::array());
}

// The fight service's reports carry no login: only a match that was handed out and waits for its record is taken.
TEST_F(PvpServer, AComputedFightIsTakenOnlyForAMatchThatWasHandedOutAndOnlyOnce) {
    WireClient service{server};
    const json jobs = service.post("SkyArena.getFightJobs")["data"];
    ASSERT_FALSE(jobs.empty());
    // A job's info holds the two fighters of the match, whose ids the report must name.
    const int left = jobs[0]["info"][0]["id"], right = jobs[0]["info"][1]["id"];
    const auto commit = [&](int winner, int loser) {
        return post(service, "Arena.commitChallengeResult_outline",
                    {{"winner", std::to_string(winner)}, {"loser", std::to_string(loser)}, {"fightlog", "AAAA"}});
    };
    // Ann and Bo both exist, but no job paired them.
    EXPECT_EQ(commit(uidOf(ann), uidOf(bo))["message"], "No such fight was handed out.");
    EXPECT_EQ(commit(right, left)["code"], 11);
    // Turning winner and loser round does not make it another match.
    EXPECT_EQ(commit(left, right)["message"], "No such fight was handed out.") << "a match is decided once";
}

}  // namespace
}  // namespace velmora
