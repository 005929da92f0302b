/*
 * Plays canned server answers to the guild model and checks what it holds once the requests have
 * settled. An answer is set before the call that needs it, and the count behind counted adds up
 * over a whole test, so an expected count includes the earlier calls.
 */
#include "guild/TeamGroupModel.h"
#include "support/ModelJourney.h"

namespace velmora {
namespace {

using Guild = ModelJourney;

TeamGroupModel& model() {
    return TeamGroupModel::instance();
}

TEST_F(Guild, JoiningFetchesTheGuildAndLeavingKeepsItsRecord) {
    answer("UserGuild.joinGuild", "{}");
    model().JoinGuild(7, counted);
    untilIdle();
    EXPECT_EQ(posted("UserGuild.getGuild"), 0u);

    // The first join was answered without a userGuild, and no getGuild followed. This one carries
    // the record, whose data is JSON text inside JSON.
    answer("UserGuild.joinGuild", R"({"userGuild":{"guildId":7,"data":"{\"juanxianCishu\":2}"}})", 112);
    answer("UserGuild.getGuild", R"({"id":7,"name":"Dawn"})");
    model().JoinGuild(7, counted);
    untilIdle();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(model().userGuild->juanxianCishu(), 2);

    answer("UserGuild.getFengLu", R"({"del":[{"type":0,"id":3,"count":50}]})");
    answer("UserGuild.leaveGuild", "{}");
    model().GetFengLu();
    model().LeaveGuild();
    untilIdle();
    EXPECT_EQ(model().userGuild->fenglu(), 1);
    EXPECT_FALSE(sees("items_drop"));
    EXPECT_FALSE(model().isInGuild());
    EXPECT_EQ(model().guild->name, "Dawn");
}

TEST_F(Guild, OnlyRefusedAndStaleRequestsLeaveTheList) {
    answer("UserGuild.createGuild", R"({"id":7})");
    answer("UserGuild.getGuild", R"({"id":7,"joinRequest":[{"uid":1},{"uid":"2"},{"uid":3}]})");
    model().CreateGuild("Dawn", 11, counted);
    untilIdle();
    EXPECT_EQ(calls, 1);

    const auto decide = [&](int uid, int agree, int code) {
        answer("UserGuild.doRequest", "{}", code);
        model().DoRequest(uid, agree, counted);
        untilIdle();
    };
    decide(1, 1, 11);
    decide(2, 0, 11);
    decide(3, 1, 16);
    // Uid 1 was accepted with code 11 and stays, uid 2 was turned down and goes, and uid 3 goes
    // because code 16 came back. Three decisions raise the count from 1 to 3, not to 4.
    EXPECT_EQ(model().guild->joinRequest.ToJson(), R"([{"uid":1}])");
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(text("label_message"), "Said the server.");
}

}  // namespace
}  // namespace velmora
