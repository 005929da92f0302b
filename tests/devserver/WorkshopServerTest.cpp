/*
 * Breaks items down by request and checks the outcome against the save that the server keeps as
 * well as against its reply. The fixture grants four of each item, and the saved stacks are parsed
 * afresh on each call, so that counts taken around a request show what it changed.
 */
#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr int kShards = 1, kBooks = 2;
constexpr int kShardEssence = 87, kBookEssence = 86;
constexpr int kRowansShard = 1001, kSkillBook = 30, kSummoningScroll = 14, kUniversalShard = 131;

class WorkshopServer : public testing::Test {
protected:
    void SetUp() override {
        client.logIn();
        ASSERT_EQ(client.createCharacter()["code"], 11);
        server.grant(json::array({{{"id", kRowansShard}, {"count", 4}},
                                  {{"id", kSkillBook}, {"count", 4}},
                                  {{"id", kSummoningScroll}, {"count", 4}},
                                  {{"id", kUniversalShard}, {"count", 4}}})
                         .dump());
    }

    // The pointer leads into the array passed in, so callers keep that array in a local while they
    // use it; null means no stack of the item.
    const json* stackOf(const json& stacks, int item) {
        for (const json& stack : stacks)
            if (stack.at("itemType") == item) return &stack;
        return nullptr;
    }
    int held(int item) {
        const json stacks = json::parse(server.saved("items"));
        const json* stack = stackOf(stacks, item);
        return stack ? stack->at("num").get<int>() : 0;
    }
    // The request names a stack by its own id, not by its item type: three from the stack with id
    // 5 go out as 5_3. The item must be held.
    json breakDown(int type, int item, int count) {
        const json stacks = json::parse(server.saved("items"));
        WebForm form;
        form.AddField("type", type);
        form.AddField("consume",
                      std::to_string(stackOf(stacks, item)->at("id").get<int>()) + "_" + std::to_string(count));
        return client.post("UserItem.decomposePatchAndBook", form);
    }

    const TemporaryFolder folder;
    LocalServer server{{.dataFolder = folder.path()}};
    WireClient client{server};
};

TEST_F(WorkshopServer, OnlyShardsAndSkillBooksBreakDownAndEachIntoItsOwnEssence) {
    struct Case {
        int type, item;
        bool breaks;
        int essence;
    };
    for (const Case& c :
         {Case{kShards, kSummoningScroll, false, kShardEssence}, Case{kShards, kSkillBook, false, kShardEssence},
          Case{kBooks, kRowansShard, false, kBookEssence}, Case{kShards, kRowansShard, true, kShardEssence},
          Case{kShards, kUniversalShard, true, kShardEssence}, Case{kBooks, kSkillBook, true, kBookEssence}}) {
        // The cases share one server, so essence won by an earlier case stays; each is measured
        // from its own start.
        const int before = held(c.item), essence = held(c.essence);
        const json reply = breakDown(c.type, c.item, 1);
        // Only the last two digits decide: 11 and 211 would both count as broken down.
        EXPECT_EQ(reply["code"].get<int>() % 100 == 11, c.breaks) << c.item << " as " << c.type << ": " << reply;
        EXPECT_EQ(held(c.item), before - int(c.breaks)) << c.item;
        EXPECT_EQ(held(c.essence) > essence, c.breaks) << c.item;
    }
}

}  // namespace
}  // namespace velmora
