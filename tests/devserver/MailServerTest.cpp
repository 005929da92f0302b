/*
 * Sends private mails from one player to another and checks that the sender's head number arrives
 * only if it is a plausible whole number, and as 1 otherwise.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

TEST(MailServer, APrivateMailCarriesTheSendersHeadOnlyWhenItIsOne) {
    const TemporaryFolder folder;
    LocalServer server{{.dataFolder = folder.path()}};
    WireClient reader{server}, writer{server};
    for (auto [client, name] : {std::pair{&reader, "Mira"}, {&writer, "Tam"}}) {
        client->logIn(name);
        ASSERT_EQ(client->createCharacter({{"name", name}})["code"], 11);
    }
    const std::string to = std::to_string(reader.post("User.getUser")["data"]["uid"].get<int>());

    // 4294967299 is 2^32 + 3: cut to 32 bits it would pass as 3, so the range must be checked
    // before narrowing.
    const std::pair<const char*, int> kHeads[] = {{"3", 3},  {R"("3")", 1}, {"2.5", 1},  {"1e300", 1},
                                                  {"-4", 1}, {"true", 1},   {"null", 1}, {"4294967299", 1}};
    for (const auto& [sent, kept] : kHeads) {
        const WebForm form{
            {"toUid", to}, {"content", "Hello"}, {"items", fmt::format(R"([{{"weaponType": {}}}])", sent)}};
        ASSERT_EQ(writer.post("UserMail.addOneMail", form)["code"], 11) << sent;
        // The newest mail has to come first, as each round reads index 0.
        const json box = reader.post("UserMail.getUserMails")["data"];
        EXPECT_EQ(json::parse(box[0]["items"].get<std::string>())[0]["weaponType"], kept) << sent;
    }
    EXPECT_TRUE(server.takeFaults().empty());
}

}  // namespace
}  // namespace velmora
