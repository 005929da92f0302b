#include <gtest/gtest.h>

#include "net/Settings.h"
#include "platform/base/Files.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

constexpr std::string_view kKeys = R"("accountRoot": "http://127.0.0.1:1/account", "replyKey": "r", "requestKey": "q",
    "socketSendKey": "s", "socketReceiveKey": "t", "luaKey": "l")";

// The designers' test server is a setting of the deployment, and one that does not name it keeps the usual one.
TEST(SettingsTest, TheTestServerIsASettingWithItsUsualValue) {
    const TemporaryFolder folder;
    const auto settingsWith = [&](std::string_view more) {
        files::write(folder.path() / "settings.json", fmt::format("{{{}{}}}", kKeys, more));
        return Settings::read(folder.path() / "settings.json");
    };
    EXPECT_EQ(settingsWith("").testServer, "s90001");
    EXPECT_EQ(settingsWith(R"(, "testServer": "s12345")").testServer, "s12345");
}

}  // namespace
}  // namespace velmora
