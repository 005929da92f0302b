/*
 * Tests the push connection over a real socket to the local server: framing, floods, heartbeats,
 * logging in again and a change of player. The fixture connects as player 7 and collects the "c"
 * text of each message in the order of arrival, and the tests compare this list with what the
 * server sent. Game time runs with the frames while the server works on its own thread, so waits
 * for the server go through a helper that sleeps a little in each frame.
 */
#include <chrono>
#include <thread>

#include "net/UrlConfig.h"
#include "net/push/TcpClient1.h"
#include "support/Journey.h"

namespace velmora {

namespace {

using testing::ElementsAre;

class PushSocket : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        client = TcpClient1::createClient();
        // Added before connecting, so that no early message is missed.
        client->onMessage.add([this](const JsonData& message) { heard.push_back(message["c"].toText()); });
        connectAs(7);
    }

    // Also called on a client that is already connected, to change the player without creating a
    // new client.
    void connectAs(int uid) {
        client->connect(UrlConfig::SOCKET_SERVER_ROOT, UrlConfig::SOCKET_PROT, uid);
        untilPatiently([this] { return client->isAlive(); });
    }
    /// The server reads and writes the socket on a thread of its own, which a busy machine may keep waiting for longer
    /// than the game's clock, which runs as fast as the frames go, takes to run out: each frame leaves it a moment.
    void untilPatiently(const std::function<bool()>& condition) {
        until([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        });
    }
    void untilServerHeard(std::string_view id, std::size_t times) {
        untilPatiently([&] { return server().received(id).size() >= times; });
    }
    std::string frameSaying(std::string_view content) {
        return server().frame(JsonData::object({{"from", -1}, {"id", 1}, {"c", content}}).ToJson());
    }

    Ref<TcpClient1> client;
    std::vector<std::string> heard;
};

TEST_F(PushSocket, CarriesOnThroughSplitJoinedLargeAndUnreadableFrames) {
    const std::string large(60'000, 'x');
    // Four odd frames stand between the good ones. Together they add one empty text to the list,
    // and none of them may end the connection or hide the frames behind it.
    const std::string stream = frameSaying("a") + server().frame("garbage") + server().frame("") +
                               server().frame(R"({"id":1})") + server().frame(R"({"id":1,"c":null})") +
                               frameSaying(large) + frameSaying("z");
    // Sends one byte, then 999, then the rest, with frames in between, so the client has to keep
    // an incomplete frame until its remainder arrives.
    for (const std::string& piece : {stream.substr(0, 1), stream.substr(1, 999), stream.substr(1000)}) {
        server().sendBytes(piece);
        step(3);
    }
    wait(25);
    EXPECT_THAT(heard, ElementsAre("a", "", large, "z"));
}

// Messages are given out one a frame: a flood waits in the line, and none is lost.
TEST_F(PushSocket, AFloodWaitsInTheLineAndArrivesWholeAndInOrder) {
    constexpr int kFlood = 400;
    std::string flood;
    std::vector<std::string> sent;
    for (int index = 0; index < kFlood; ++index) {
        sent.push_back(std::to_string(index));
        flood += frameSaying(sent.back());
    }
    server().sendBytes(flood);
    until([this] { return !heard.empty(); });
    // Read before the loop too, since the line may be longest right after the first message.
    std::size_t mostWaiting = client->waitingMessages();
    until([&] {
        mostWaiting = std::max(mostWaiting, client->waitingMessages());
        return heard.size() == sent.size();
    });
    // At most 100 of the 400 messages may wait in the client at one time; the comparison below
    // shows that the others were held back and not dropped.
    EXPECT_LE(mostWaiting, 100u);
    EXPECT_EQ(heard, sent);
    EXPECT_TRUE(client->isAlive());
}

TEST_F(PushSocket, HeartbeatsKeepItAliveAndACutLineLogsInAgain) {
    // Past the length limit, so it is logged and not sent, and the line stays up: the login count
    // below is still 1.
    client->sendData(JsonData::object({{"id", 1}, {"c", std::string(70'000, 'x')}}));
    wait(65);
    untilServerHeard("103001", 3);
    expectLogged("too long");
    // The helper waits for at least three, so the exact count is checked separately to catch a
    // beat too many.
    EXPECT_EQ(server().received("103001").size(), 3u);
    EXPECT_EQ(server().received("100001").size(), 1u);

    server().disconnectSockets();
    // Gives the client time to notice the cut and connect by itself; the test makes no call to
    // reconnect.
    wait(45);
    untilServerHeard("100001", 2);
    EXPECT_TRUE(client->isAlive());
    EXPECT_EQ(server().received("100001").size(), 2u);
}

TEST_F(PushSocket, TheNextPlayerHearsNothingOfTheLast) {
    server().sendBytes(frameSaying("first") + frameSaying("private"));
    // One message is given out per frame, so when "first" is heard, "private" is still waiting in
    // the line and has to be discarded when the player changes.
    untilPatiently([this] { return !heard.empty(); });
    // No frame passes before the next connect, so this message is still unsent and must not go out
    // under player 8.
    client->sendData(JsonData::object({{"id", 1}, {"c", "unsent"}}));
    connectAs(8);
    // Leaves time for anything kept from player 7 to surface before the lists are checked.
    wait(25);
    untilServerHeard("100001", 2);
    EXPECT_THAT(heard, ElementsAre("first"));
    EXPECT_THAT(server().received("1"), ElementsAre());
    EXPECT_EQ(server().received("100001").back().at("from"), "8");
}

}  // namespace

}  // namespace velmora
