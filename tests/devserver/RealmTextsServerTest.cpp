/*
 * Checks that the realm's own words are shown in the language of whoever reads them. Three players
 * on one server differ in their language setting, and the tests ask for the same guild, letter or
 * signature as different readers and compare the texts. Matching goes by the words themselves, so
 * a player who writes one of the realm's sentences has it translated too.
 */
#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

/// What the realm itself wrote, such as its first guilds, their notices and the letters and signatures of its own
/// players, reads in each player's language; words the server has no translation of stay as they were written.
class RealmTexts : public testing::Test {
protected:
    void SetUp() override {
        for (auto [client, name, language] :
             {std::tuple{&english, "Mira", "en_US"}, {&simplified, "Tam", "zh_CN"}, {&traditional, "Ode", "zh_TW"}}) {
            client->logIn(name);
            ASSERT_EQ(client->createCharacter({{"name", name}})["code"], 11);
            // The language is set by an action of its own once the character exists, so it does
            // not depend on what the creation form said.
            ASSERT_EQ(post(*client, "User.changeLanguage", {{"language", language}})["code"], 11);
        }
    }

    static json post(WireClient& client, const std::string& action, std::map<std::string, std::string> fields = {}) {
        WebForm form;
        for (const auto& [name, value] : fields)
            form.AddField(name, value);
        return client.post(action, form);
    }

    static int uidOf(WireClient& client) { return client.post("User.getUser")["data"]["uid"]; }

    const TemporaryFolder folder;
    LocalServer server{{.dataFolder = folder.path()}};
    WireClient english{server}, simplified{server}, traditional{server};
};

TEST_F(RealmTexts, TheFirstGuildsGoByTheReadersNamesEverywhereAndTheirNamesStayTaken) {
    // An empty name lists guilds without narrowing them down, and the checks rely on the same
    // guild coming first for each reader.
    const json found = post(simplified, "UserGuild.searchGuild", {{"name", ""}})["data"];
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0]["name"], "银枪骑士团");
    EXPECT_EQ(found[0]["notice"], "每晚一起打首领，欢迎所有人加入！");
    EXPECT_EQ(post(english, "UserGuild.searchGuild", {{"name", ""}})["data"][0]["name"], "Silver Lances");

    // Two characters of the traditional name are enough to find the guild, so the search works on
    // the name as this reader sees it, and on parts of it.
    const json byName = post(traditional, "UserGuild.searchGuild", {{"name", "銀槍"}})["data"];
    ASSERT_EQ(byName.size(), 1u);
    const std::string lances = std::to_string(byName[0]["id"].get<int>());
    EXPECT_EQ(post(traditional, "UserGuild.getGuild", {{"guildId", lances}})["data"]["name"], "銀槍騎士團");
    // The whole reply is searched as text, so the check does not depend on the guild's place in
    // the ranking.
    EXPECT_NE(post(simplified, "UserRank.getRank", {{"type", "31"}})["data"].dump().find("银枪骑士团"),
              std::string::npos);

    // The reply is dropped; the post makes this player the last one heard from, and patchSave,
    // which names no player, then works on that save.
    english.post("User.getUser");
    server.patchSave("user", R"({"rmb": 1000})");
    // The player reads English, yet the Chinese names are refused as well: a name is taken in each
    // language, not just in the one its reader sees.
    for (const char* taken : {"银枪骑士团", "銀槍騎士團"}) {
        const json refused = post(english, "UserGuild.createGuild", {{"name", taken}, {"icon", "35"}});
        EXPECT_EQ(refused["message"], "That name is taken.") << taken;
    }
}

TEST_F(RealmTexts, ASampleLetterIsReadInTheReadersLanguageAndAPlayersOwnAsWritten) {
    const std::string to = std::to_string(uidOf(simplified));
    // The server has a translation of the first sentence and none of the second.
    for (const char* words : {"Shall we take on the tower tonight?", "See you at the mine."}) {
        const json sent = post(english, "UserMail.addOneMail",
                               {{"toUid", to}, {"content", words}, {"items", R"([{"weaponType": 1}])"}});
        ASSERT_EQ(sent["code"], 11) << sent;
    }
    const json box = post(simplified, "UserMail.getUserMails")["data"];
    ASSERT_EQ(box.size(), 2u);
    // The box starts with the newest letter, so the second one sent comes first.
    EXPECT_EQ(box[0]["content"], "See you at the mine.");
    EXPECT_EQ(box[1]["content"], "今晚一起去爬塔吗？");
}

TEST_F(RealmTexts, ASignatureOfTheRealmsOwnPlayersReadsInTheReadersLanguage) {
    ASSERT_EQ(post(english, "User.changeSign", {{"sign", "Slow and steady."}})["code"], 11);
    const std::string card = std::to_string(uidOf(english));
    const json seen = post(traditional, "UserDungeon.getOneUserDetailInfo", {{"targetId", card}})["data"];
    // The reply carries the signature in two places, and both have to be translated.
    EXPECT_EQ(seen["userinfo"]["sign"], "穩紮穩打。");
    EXPECT_EQ(seen["user"]["sign"], "穩紮穩打。");
    // The author still reads the English words, so the translation is made for the reply and does
    // not replace what was saved.
    EXPECT_EQ(post(english, "UserDungeon.getOneUserDetailInfo", {{"targetId", card}})["data"]["userinfo"]["sign"],
              "Slow and steady.");
}

}  // namespace
}  // namespace velmora
