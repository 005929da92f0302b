/*
 * Drives the process-wide Device, HostBridge and Scene instances, so what one step sets, such as
 * the data folder, is what the next call sees. Bridge calls return at once, while posted messages
 * wait for the scene's step.
 */
#include <gmock/gmock.h>

#include "platform/engine/Folders.h"
#include "platform/engine/Scene.h"
#include "platform/host/Device.h"
#include "support/HostRecorder.h"
#include "support/TemporaryFolder.h"

namespace velmora {

using testing::ElementsAre;

TEST(Host, EachDataFolderIsOneDevice) {
    const TemporaryFolder first, second;
    folders::setData(first.path());
    const std::string identifier = Device::instance().uniqueIdentifier();
    EXPECT_EQ(Device::instance().uniqueIdentifier(), identifier);
    folders::setData(second.path());
    EXPECT_NE(Device::instance().uniqueIdentifier(), identifier);
}

TEST(Host, OpensOnlyWebAddresses) {
    const HostRecorder host;
    // Of the three, just the https address may reach the recorder; a file address and a
    // command-line option are dropped.
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.com/page"})
        Device::instance().openUrl(url);
    EXPECT_THAT(host.callsOf("openUrl"), ElementsAre(ElementsAre("https://example.com/page")));
}

TEST(Host, AnswersArriveInTheNextFrame) {
    HostBridge& bridge = HostBridge::instance();
    std::vector<std::string> heard;
    bridge.listen("game", [&](const std::string& message) { heard.push_back(message); });
    bridge.provide(hostClass::kPublisher, "login", [&](const HostCall&) {
        bridge.post("game", "welcome");
        return Value(true);
    });

    // Nobody provided "logout", so the call yields an absent value.
    EXPECT_TRUE(bridge.call(hostClass::kPublisher, "logout").isAbsent());
    EXPECT_TRUE(bridge.call(hostClass::kPublisher, "login").toBool());
    // The login handler has already posted "welcome", yet the listener hears it in step().
    EXPECT_TRUE(heard.empty());
    Scene::instance().step();
    EXPECT_THAT(heard, ElementsAre("welcome"));
}

}  // namespace velmora
