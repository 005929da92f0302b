/*
 * Checks the guild rules of the local server over its wire protocol, with three players who each
 * have a character and a client of their own. Most tests let the first found a guild and the
 * second join it, while the third stays outside as an applicant or stranger. Replies carry a code:
 * 11 for a request that was carried out, 1 for one that was refused, 12 for an application that
 * has to wait and 16 for one already settled. Money is put straight into a save, and days pass by
 * moving the server's clock, so daily limits can be tested without waiting.
 */
#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

class GuildServer : public testing::Test {
protected:
    void SetUp() override {
        // Every test needs all three characters; a failed assertion here keeps the test body from
        // running.
        for (auto [client, name] : {std::pair{&owner, "Mira"}, {&second, "Tam"}, {&third, "Ode"}}) {
            client->logIn(name);
            ASSERT_EQ(client->createCharacter({{"name", name}})["code"], 11);
        }
    }

    // Values travel as form text, so callers turn numbers into strings first, while the JSON
    // replies mostly hold real numbers.
    static json post(WireClient& client, const std::string& action, std::map<std::string, std::string> fields = {}) {
        WebForm form;
        for (const auto& [name, value] : fields)
            form.AddField(name, value);
        return client.post(action, form);
    }

    static int uidOf(WireClient& client) { return client.post("User.getUser")["data"]["uid"]; }

    /// The owner founds a guild that the second player joins; gives its id.
    int foundAndJoin() {
        // patchSave names no player. Here and below it follows a request by the player whose save
        // is meant, so keep the two together and put no other client's request between them.
        owner.post("User.getUser");
        server.patchSave("user", R"({"rmb": 1000})");
        const json founded = post(owner, "UserGuild.createGuild", {{"name", "Wolves"}, {"icon", "35"}});
        EXPECT_EQ(founded["code"], 11) << founded;
        const int id = founded["data"]["id"];
        // The second player's request comes last, which is why tests patch that player's save
        // right after this helper. A new guild lets players in at once, without approval.
        EXPECT_EQ(post(second, "UserGuild.joinGuild", {{"guildId", std::to_string(id)}})["code"], 11);
        return id;
    }

    // The order of these members matters: they are destroyed in reverse, so the clients go before
    // the server they refer to, and the folder outlives the server that keeps its data there.
    const TemporaryFolder folder;
    LocalServer server{{.dataFolder = folder.path()}};
    WireClient owner{server}, second{server}, third{server};
};

TEST_F(GuildServer, TheOwnerIsAManagerAndTheGuildKeepsItsIdsApartFromUids) {
    const int id = foundAndJoin();
    const int ownerUid = uidOf(owner), secondUid = uidOf(second);
    EXPECT_NE(id, ownerUid);
    EXPECT_NE(id, secondUid);
    const json guild = post(owner, "UserGuild.getGuild", {{"guildId", std::to_string(id)}})["data"];
    EXPECT_EQ(guild["members"]["owner"], ownerUid);
    // The owner stands in both lists, as a manager and as a member, and the members come in the
    // order in which they joined.
    EXPECT_EQ(guild["members"]["manager"], json::array({ownerUid}));
    EXPECT_EQ(guild["members"]["members"], json::array({ownerUid, secondUid}));
    EXPECT_EQ(guild["members"]["infos"].size(), 2u);
    EXPECT_EQ(post(second, "UserGuild.getUserGuild")["data"]["guildId"], id);
}

TEST_F(GuildServer, RolesAreCheckedOnTheServer) {
    const int id = foundAndJoin();
    const std::string ownerUid = std::to_string(uidOf(owner)), secondUid = std::to_string(uidOf(second));
    EXPECT_EQ(post(second, "UserGuild.kickOutGuild", {{"targetUid", ownerUid}})["code"], 1) << "a member cannot kick";
    // From here on the second player is a manager, so the next two refusals show the limits of
    // that role and no longer those of a plain member.
    EXPECT_EQ(post(owner, "UserGuild.setManager", {{"targetUid", secondUid}})["code"], 11);
    EXPECT_EQ(post(second, "UserGuild.setOwner", {{"targetUid", secondUid}})["code"], 1) << "nor a manager hand over";
    EXPECT_EQ(post(second, "UserGuild.kickOutGuild", {{"targetUid", ownerUid}})["code"], 1);
    EXPECT_EQ(post(owner, "UserGuild.leaveGuild")["code"], 1) << "the owner hands over before leaving";
    EXPECT_EQ(post(owner, "UserGuild.setOwner", {{"targetUid", secondUid}})["code"], 11);
    // The same request was refused twice above; the handover alone makes the difference.
    EXPECT_EQ(post(second, "UserGuild.kickOutGuild", {{"targetUid", ownerUid}})["code"], 11);
    // A guildId of 0 means that the player is in no guild.
    EXPECT_EQ(post(owner, "UserGuild.getUserGuild")["data"]["guildId"], 0);
    const json guild = post(second, "UserGuild.getGuild", {{"guildId", std::to_string(id)}})["data"];
    EXPECT_EQ(guild["members"]["members"], json::array({uidOf(second)}));
}

TEST_F(GuildServer, ApplicationsWaitForAManagerAndGoStaleWhenTheApplicantJoinsElsewhere) {
    const int id = foundAndJoin();
    const std::string guildId = std::to_string(id);
    // The condition is sent as level but comes back as lv.
    ASSERT_EQ(post(owner, "UserGuild.setCondition", {{"level", "0"}, {"needResponse", "1"}})["data"],
              json({{"lv", 0}, {"needResponse", 1}}));
    EXPECT_EQ(post(third, "UserGuild.joinGuild", {{"guildId", guildId}})["code"], 12);
    // Part of a name is enough to find the guild: Wol finds Wolves.
    const json found = post(third, "UserGuild.searchGuild", {{"name", "Wol"}})["data"];
    ASSERT_EQ(found.size(), 1u);
    // The search lists applicants as uids in text, while getGuild, read next, gives objects with a
    // numeric uid.
    EXPECT_EQ(found[0]["joinRequest"], json::array({std::to_string(uidOf(third))}));
    const json requests = post(owner, "UserGuild.getGuild", {{"guildId", guildId}})["data"]["joinRequest"];
    EXPECT_EQ(requests[0]["uid"], uidOf(third));

    // Meanwhile the applicant founds a guild of their own.
    third.post("User.getUser");
    server.patchSave("user", R"({"rmb": 1000})");
    ASSERT_EQ(post(third, "UserGuild.createGuild", {{"name", "Foxes"}, {"icon", "11"}})["code"], 11);
    EXPECT_EQ(post(owner, "UserGuild.doRequest", {{"targetUid", std::to_string(uidOf(third))}, {"agree", "1"}})["code"],
              16)
        << "answered in the founding already";
}

TEST_F(GuildServer, DonationsAreDailyAndBossDamageRanksBeyondThirtyTwoBits) {
    foundAndJoin();
    // Reaches the second player, whose joining was the last request.
    server.patchSave("user", R"({"coin": 100000})");
    const json donated = post(second, "UserGuild.juanxian", {{"priceType", "0"}});
    ASSERT_EQ(donated["code"], 11) << donated;
    EXPECT_EQ(donated["data"]["userGuild"]["lastJuanXian"], 10);
    // The coins would have lasted for another donation of this kind; it is the day's limit that
    // refuses it.
    EXPECT_EQ(post(second, "UserGuild.juanxian", {{"priceType", "0"}})["code"], 1);

    server.advance(10 * 3600);
    const json guild = post(
        second, "UserGuild.getGuild",
        {{"guildId", std::to_string(post(second, "UserGuild.getUserGuild")["data"]["guildId"].get<int>())}})["data"];
    // The boss changes with the day, so its id is read after the clock has moved.
    const std::string bossId = std::to_string(guild["boss"]["bossId"].get<int>());
    // 5,000,000,000 is above 4,294,967,295, the largest unsigned 32-bit number, so a narrower
    // field anywhere on the way would change it.
    const json fought =
        post(second, "UserGuild.finishBossFight", {{"bossid", bossId}, {"damage", "5000000000"}, {"fightlog", "eJw="}});
    ASSERT_EQ(fought["code"], 11) << fought;
    EXPECT_EQ(fought["data"]["userGuild"]["boss_damage"], 5'000'000'000LL);
    // Ranks count from zero: 0 is the first place, matching the first entry of the list.
    EXPECT_EQ(fought["data"]["userGuild"]["boss_rank"], 0);
    const json members = post(second, "UserGuild.getUserRank")["data"];
    EXPECT_EQ(members["myRank"], 0);
    EXPECT_EQ(members["list"][0]["damage"], 5'000'000'000LL);
    // The damage lifts the guild above those the realm begins with.
    EXPECT_EQ(post(owner, "UserGuild.getGuildRank")["data"]["list"][0]["name"], "Wolves");
}

TEST_F(GuildServer, TheRealmBeginsWithGuildsToJoinThatFaceTodaysBoss) {
    const json found = post(third, "UserGuild.searchGuild", {{"name", ""}})["data"];
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]["name"], "Silver Lances");
    EXPECT_EQ(found[1]["joinCondition"], json({{"lv", 20}, {"needResponse", 1}})) << "one asks for approval";
    const std::string lances = std::to_string(found[0]["id"].get<int>());
    ASSERT_EQ(post(third, "UserGuild.joinGuild", {{"guildId", lances}})["code"], 11);
    // shopItems is a string that itself holds JSON, hence the second parse.
    const json shelf = json::parse(post(third, "UserGuild.getUserGuild")["data"]["shopItems"].get<std::string>());
    EXPECT_EQ(shelf["items"].size(), 5u) << "the shelf of a guild whose shop is at level 2";

    const json guild = post(owner, "UserGuild.getGuild", {{"guildId", lances}})["data"];
    // The owner and the manager it began with, and the third player who has just joined.
    EXPECT_EQ(guild["members"]["infos"].size(), 3u);
    EXPECT_EQ(guild["members"]["manager"].size(), 2u) << "its owner and one manager";
    EXPECT_GT(guild["members"]["infos"][0]["level"], 1);
    EXPECT_EQ(post(owner, "UserGuild.getGuildRank")["data"]["list"][0]["name"], "Silver Lances");

    // A day later its boss is that day's, though none of its members has come back yet.
    server.advance(24 * 3600);
    const json later = post(owner, "UserGuild.getGuild", {{"guildId", lances}})["data"];
    // Seven bosses take turns, from 97000 to 97006. After 97002 comes 97000 + (2 + 1) % 7 = 97003,
    // and after 97006 comes 97000 + 7 % 7 = 97000 again.
    EXPECT_EQ(later["boss"]["bossId"], 97000 + (guild["boss"]["bossId"].get<int>() - 97000 + 1) % 7);
}

TEST_F(GuildServer, TheArenasRivalsJoinTheRealmsGuildsWhenTheyArrive) {
    // Adds up the members of the guilds found, asking the server anew at every call, so the count
    // before and the count after can differ.
    const auto members = [&] {
        std::size_t count = 0;
        const json found = post(third, "UserGuild.searchGuild", {{"name", ""}})["data"];
        for (const json& guild : found)
            count += guild["members"]["members"].size();
        return count;
    };
    const std::size_t before = members();
    // Asked for its effect and not its reply: this ranking brings the rivals into the realm, and
    // some of them into its guilds.
    post(third, "UserRank.getRank", {{"type", "1"}});
    EXPECT_GT(members(), before);
    const json ranked = post(third, "UserRank.getRank", {{"type", "31"}})["data"];
    // The whole reply is searched as text, so the name would be found in whichever field it stood.
    EXPECT_EQ(ranked.dump().find("Iron Vanguard"), std::string::npos) << "the ranking lists the realm's own guilds";
    EXPECT_NE(ranked.dump().find("Silver Lances"), std::string::npos);
}

TEST_F(GuildServer, PaidShopRefreshesAndBoughtFightsFollowTheVipPricesAndEndWithTheDaysAllowance) {
    foundAndJoin();
    second.post("User.getUser");
    server.patchSave("user", R"({"rmb": 1000})");
    // A level 0 player may refresh once, and buy one fight, for 20 diamonds each.
    const json refreshed = post(second, "UserGuild.refreshGuildShopByRmb");
    ASSERT_EQ(refreshed["code"], 11) << refreshed;
    EXPECT_EQ(refreshed["data"]["todayRmbRefreshTimes"], 1);
    EXPECT_TRUE(refreshed["data"].contains("shopItems")) << "the whole record of the member";
    // 980 diamonds are left at this point, so the refusal comes from the day's allowance and not
    // from the price.
    EXPECT_EQ(post(second, "UserGuild.refreshGuildShopByRmb")["code"], 1);

    const json bought = post(second, "UserGuild.buyOneFightTime");
    ASSERT_EQ(bought["code"], 11) << bought;
    // Two fights a day and the one bought.
    EXPECT_EQ(bought["data"]["boss"]["totalTime"], 3);
    EXPECT_EQ(post(second, "UserGuild.buyOneFightTime")["code"], 1);
    // 1000 - 20 - 20: the two refused requests cost nothing.
    EXPECT_EQ(server.saved("user", "/rmb"), "960");

    // A new day brings back both, and the fights to their number.
    server.advance(24 * 3600);
    // Read before the next purchase, which would raise the number again.
    EXPECT_EQ(post(second, "UserGuild.getUserGuild")["data"]["boss"]["totalTime"], 2);
    EXPECT_EQ(post(second, "UserGuild.buyOneFightTime")["code"], 11);
    EXPECT_EQ(post(second, "UserGuild.refreshGuildShopByRmb")["code"], 11);
    EXPECT_EQ(post(third, "UserGuild.buyOneFightTime")["code"], 1) << "nor outside a guild";
}

TEST_F(GuildServer, AManagerRenewsEveryMembersFightsOnceADay) {
    const int id = foundAndJoin();
    server.advance(10 * 3600);
    const json guild = post(second, "UserGuild.getGuild", {{"guildId", std::to_string(id)}})["data"];
    const std::map<std::string, std::string> fight{
        {"bossid", std::to_string(guild["boss"]["bossId"].get<int>())}, {"damage", "100"}, {"fightlog", "eJw="}};
    // One fight is used up first, so that the renewal has something to set back: fightTime must be
    // 0 afterwards.
    ASSERT_EQ(post(second, "UserGuild.finishBossFight", fight)["code"], 11);
    EXPECT_EQ(post(second, "UserGuild.refreshAllBoss")["code"], 1) << "a member may not";

    owner.post("User.getUser");
    // Set again after the founding, so that the balance below shows the price of the renewal
    // alone: 1000 - 300 = 700.
    server.patchSave("user", R"({"rmb": 1000})");
    const json renewed = post(owner, "UserGuild.refreshAllBoss");
    ASSERT_EQ(renewed["code"], 11) << renewed;
    EXPECT_EQ(server.saved("user", "/rmb"), "700");
    EXPECT_EQ(post(second, "UserGuild.getUserGuild")["data"]["boss"]["fightTime"], 0);
    // The 700 left would pay for another renewal, so it is the daily limit that answers.
    EXPECT_EQ(post(owner, "UserGuild.refreshAllBoss")["code"], 1) << "once a day";
}

TEST_F(GuildServer, MembersProgressListsEveryMemberOfTheGuild) {
    foundAndJoin();
    server.patchSave("user", R"({"coin": 100000})");
    // This kind of donation counts 40 points, where priceType 0 counts 10.
    ASSERT_EQ(post(second, "UserGuild.juanxian", {{"priceType", "1"}})["code"], 11);
    const json progress = post(owner, "UserGuild.getMemberProgress");
    ASSERT_EQ(progress["code"], 11) << progress;
    const json& list = progress["data"]["list"];
    ASSERT_EQ(list.size(), 2u);
    // The second player stands second because the list follows the order of joining.
    EXPECT_EQ(list[1]["uid"], uidOf(second));
    EXPECT_EQ(list[1]["name"], "Tam");
    EXPECT_EQ(list[1]["todayJuanXian"], 40);
    EXPECT_EQ(list[1]["totalTime"], 2);
    // The third player is in no guild and so has no progress to list.
    EXPECT_EQ(post(third, "UserGuild.getMemberProgress")["code"], 1);
}

TEST_F(GuildServer, TodaysContributionEarnsEachBandOnce) {
    foundAndJoin();
    server.patchSave("user", R"({"coin": 100000})");
    ASSERT_EQ(post(second, "UserGuild.juanxian", {{"priceType", "1"}})["code"], 11);
    // The reply is returned whole, so a caller can check the code alone or look into the reward
    // too.
    const auto claim = [&](const char* points) { return post(second, "UserGuild.getJiFenAward", {{"jifen", points}}); };
    const json first = claim("40");
    ASSERT_EQ(first["code"], 11) << first;
    EXPECT_EQ(first["data"]["del"][0]["id"], 63);
    EXPECT_EQ(first["data"]["del"][0]["count"], 40);
    // The lower band can still be claimed after the higher one: 40 points reach both, and the
    // bands are kept apart.
    EXPECT_EQ(claim("10")["code"], 11);
    EXPECT_EQ(claim("40")["code"], 1) << "once a day";
    // 40 points were given today, too few for this band.
    EXPECT_EQ(claim("100")["code"], 1) << "more than was given";
    EXPECT_EQ(claim("7")["code"], 1) << "no such band";
    server.advance(24 * 3600);
    // A new donation comes first, since a band is measured against the points of the current day.
    ASSERT_EQ(post(second, "UserGuild.juanxian", {{"priceType", "1"}})["code"], 11);
    EXPECT_EQ(claim("40")["code"], 11) << "again the next day";
}

TEST_F(GuildServer, ARedPacketIsSharedByTheOtherMembersOnceEach) {
    const int id = foundAndJoin();
    ASSERT_EQ(post(third, "UserGuild.joinGuild", {{"guildId", std::to_string(id)}})["code"], 11);
    // The third player joined last, so the owner has to make a request before the patch.
    owner.post("User.getUser");
    server.patchSave("user", R"({"rmb": 1000})");
    const json given = post(owner, "UserGuild.createHongBao");
    ASSERT_EQ(given["code"], 11) << given;
    // The packet costs its giver 100 diamonds, and the 900 left show that the next refusal is not
    // about money.
    EXPECT_EQ(server.saved("user", "/rmb"), "900");
    EXPECT_EQ(post(owner, "UserGuild.createHongBao")["code"], 1) << "once a day";
    EXPECT_EQ(post(owner, "UserGuild.getHongBao", {{"type", "1"}})["code"], 1) << "not one's own";

    const json shared = post(second, "UserGuild.getHongBao", {{"type", "1"}});
    ASSERT_EQ(shared["code"], 11) << shared;
    EXPECT_EQ(shared["data"]["del"][0]["id"], 5);
    EXPECT_EQ(shared["data"]["userGuild"]["guildId"], id);
    // Ten shares to begin with: 9 are left after the second player's and 8 after the third's.
    EXPECT_EQ(shared["data"]["hongbao"]["list"][0]["left"], 9);
    EXPECT_EQ(post(second, "UserGuild.getHongBao", {{"type", "1"}})["code"], 1) << "one share each";
    // Tried while the third player still has a share to take, so the refusal can only concern the
    // packet asked for.
    EXPECT_EQ(post(third, "UserGuild.getHongBao", {{"type", "2"}})["code"], 1) << "no such packet";
    EXPECT_EQ(post(third, "UserGuild.getHongBao", {{"type", "1"}})["code"], 11);
    EXPECT_EQ(
        post(third, "UserGuild.getGuild", {{"guildId", std::to_string(id)}})["data"]["hongbao"]["list"][0]["left"], 8);

    // Packets last the day.
    server.advance(24 * 3600);
    // The packet is gone although eight shares of it were left.
    EXPECT_EQ(post(third, "UserGuild.getGuild", {{"guildId", std::to_string(id)}})["data"]["hongbao"]["list"].size(),
              0u);
}

TEST_F(GuildServer, AGatheredGuildHasNoNoticeSoThatAnyNoticeWrittenIsNew) {
    const std::string guildId = std::to_string(foundAndJoin());
    ASSERT_EQ(post(owner, "UserGuild.changeNotice", {{"notice", "Gather at dusk"}})["code"], 11);
    // Read back first, so that the missing notice below is known to come from the gathering and
    // not from a failed change.
    EXPECT_EQ(post(owner, "UserGuild.getGuild", {{"guildId", guildId}})["data"]["notice"], "Gather at dusk");
    // Sent through the server's control and not by a client. The guild keeps its id and its owner
    // and loses its notice.
    server.control("gatherGuild");
    const json guild = post(owner, "UserGuild.getGuild", {{"guildId", guildId}})["data"];
    EXPECT_EQ(guild["notice"], "");
    EXPECT_EQ(guild["members"]["owner"], uidOf(owner));
}

}  // namespace
}  // namespace velmora
