/*
 * Drives a LocalServer over HTTP and its socket, and judges it by its replies, its save and what
 * it publishes. A test prepares the server with calls such as patchSave, refuse or reshape, asks
 * through a WireClient, then looks at the reply's code, at saved() or at takeFaults(). RawLine
 * takes the client's place where the bytes themselves must be late, partial or malformed. Replies
 * depend on the login, serial, clock and arrangements before them, so steps within a test keep
 * their order. Codes seen here: 11 for success, 12 for a login without a character, 1 for a
 * refusal, 0 without a valid login.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <functional>
#include <set>

#include "platform/base/Encodings.h"
#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/engine/resources/Bundle.h"
#include "platform/network/TcpSocket.h"
#include "support/Journey.h"
#include "support/RawLine.h"
#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Members are built in this order and destroyed in reverse: the server needs the folder's path,
// the client needs the server, and the folder must outlive both.
class LocalServerTest : public testing::Test {
protected:
    const TemporaryFolder folder;
    LocalServer server{{folder.path()}};
    WireClient client{server};
};

// Takes one frame, a two-byte big-endian length and then that many ciphered bytes, and returns it
// deciphered and parsed. A closed socket gives a null JSON value. Pass the same `unread` for a
// socket each time: one receive may bring the end of one frame and the start of the next.
json nextMessage(TcpSocket& socket, std::string& unread, const WireClient& client) {
    // The casts keep a byte above 127 from being sign-extended: bytes 0x01 and 0x2C give 256 + 44
    // = 300. Call it only with two bytes at hand.
    const auto length = [&] { return std::size_t(std::uint8_t(unread[0]) << 8 | std::uint8_t(unread[1])); };
    // The first condition guards length(), which would otherwise index an empty or one-byte
    // string. A frame already complete is returned without touching the socket, even if that has
    // closed since.
    while (unread.size() < 2 || unread.size() < 2 + length()) {
        if (socket.poll() == TcpSocket::State::Closed) return nullptr;
        unread += socket.receive();
    }
    const std::string payload = unread.substr(2, length());
    // Uses the payload's size, not length(), and leaves whatever follows the frame for the next
    // call.
    unread.erase(0, 2 + payload.size());
    return json::parse(client.cipher(payload, "socketReceiveKey"));
}

// Reads the digits after the last colon; stoi stops at the first character that is no digit, so a
// root ending in ":8080/x" gives 8080.
int httpPortOf(const WireClient& client) {
    const std::string root = client.settings.at("accountRoot");
    return std::stoi(root.substr(root.rfind(':') + 1));
}

/// Lines that have each sent a part of a request.
std::vector<std::unique_ptr<RawLine>> slowSenders(int port, int count) {
    std::vector<std::unique_ptr<RawLine>> lines;
    for (int sender = 0; sender < count; ++sender) {
        lines.push_back(std::make_unique<RawLine>(port));
        // Odd senders finish their headers but bring 3 of 50 promised body bytes; even ones stop
        // within the request line. The server is thus kept waiting in both stages of reading.
        lines.back()->send(sender % 2 ? "POST /account HTTP/1.1\r\nContent-Length: 50\r\n\r\nabc" : "GET /cdn/Asset");
    }
    return lines;
}

/// Sends each line a byte whenever a while has passed without its answer, until the server has closed them all.
void trickleUntilClosed(const std::vector<std::unique_ptr<RawLine>>& lines) {
    // The tick is shared among the lines, so a round over 40 of them waits at most 40 times 6 ms,
    // about a quarter of a second. Sixty rounds end within about 15 seconds even if the server
    // closes nothing. An empty list never enters the loop, so nothing is divided by zero.
    constexpr auto kTick = std::chrono::milliseconds(250);
    constexpr int kMostTicks = 60;
    std::vector<bool> closed(lines.size());
    for (int tick = 0; tick < kMostTicks && std::ranges::count(closed, false) > 0; ++tick)
        for (std::size_t index = 0; index < lines.size(); ++index)
            if (!closed[index] && !(closed[index] = lines[index]->closesWithin(kTick / lines.size())))
                lines[index]->send("x");
}

}  // namespace

TEST_F(LocalServerTest, AccountsSurviveARestartAndKeepNoPassword) {
    const WebForm account{{"account", "ann & 安"}, {"password", "open sesame"}};
    EXPECT_EQ(client.postToAccountServer("Spp.sdkregister", account)["code"], 11);
    EXPECT_EQ(client.postToAccountServer("Spp.sdkregister", account)["message"], "That name is taken.");
    const std::string id = client.postToAccountServer("Spp.loginandcheckAccount", account)["data"]["sdkaccountid"];
    // The account has no character yet, hence 12 below. The same account on another game server
    // gets a player of its own, with another uid.
    const json first = client.logIn(id);
    EXPECT_EQ(first["code"], 12);
    EXPECT_NE(WireClient(server, "s1").logIn(id)["data"]["uid"], first["data"]["uid"]);

    // The files are searched while the server is down, and the same folder then serves the
    // restarted one, so what is found below must have come from disk.
    server.stop();
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        EXPECT_THAT(files::read(file), Not(HasSubstr("open sesame")));
    server.start();

    // The account's servers come back latest first: this client logged in before the one on s1, so
    // the list reads "s1,s2".
    const json list = client.postToAccountServer("Spp.loginAndGetServerList", {{"sid", json{{"uid", id}}.dump()}});
    EXPECT_EQ(list["data"]["lastLogin"], "s1,s2");
    EXPECT_EQ(list["data"]["serverList"].size(), 2u);
    // No login has been made since the restart, so the session itself must have survived it.
    EXPECT_EQ(client.post("Configs.getTablesLastChangeTimes")["code"], 11);
    EXPECT_EQ(
        client.postToAccountServer("Spp.loginandcheckAccount", {{"account", "ann & 安"}, {"password", "x"}})["code"],
        1);
}

TEST_F(LocalServerTest, ABoundSocialAccountIsTheGuest) {
    // The string given to logIn is the device's identity, the same that bindGuest takes as its
    // imei.
    const json guest = client.logIn("phone")["data"];
    EXPECT_EQ(client.postToAccountServer("Login.bindGuest", {{"sid", "fb7"}, {"imei", "phone"}})["code"], 11);
    EXPECT_EQ(client.post("Login.loginWithSid", {{"sid", "fb7"}})["data"], guest);
    // A social account stays with the guest it was first bound to; binding it to a second device
    // is refused.
    EXPECT_EQ(client.postToAccountServer("Login.bindGuest", {{"sid", "fb7"}, {"imei", "other"}})["code"], 1);
}

TEST_F(LocalServerTest, RefusesStrangersAndUnknownActions) {
    EXPECT_EQ(client.post("User.getUser")["code"], 0);
    EXPECT_EQ(client.post("Login.loginWithSid", {{"sid", "[]"}})["code"], 0);
    // Logged in first, so that the unknown action is reached and not turned away for want of a
    // login.
    client.logIn();
    EXPECT_EQ(client.post("User.fly")["code"], 500);
    // Exactly one fault is expected: the two refusals above are ordinary answers and must not be
    // recorded as faults.
    EXPECT_THAT(server.takeFaults(), ElementsAre(HasSubstr("User.fly")));
    client.post("Login.logout");
    EXPECT_EQ(client.post("User.getUser")["code"], 0);
}

TEST_F(LocalServerTest, SendsAnOutdatedClientToTheStoreBeforeAnythingElse) {
    // Nobody is logged in, which alone would give 0; -99 shows that the version is looked at
    // first.
    EXPECT_EQ(client.post("User.getUser", {{"version", "115"}})["code"], -99);
    client.logIn();
    // 115 is too old and 116 is just new enough. An empty version is let through like a current
    // one.
    for (const auto& [version, code] : {std::pair{"115", -99}, {"116", 11}, {"", 11}})
        EXPECT_EQ(client.post("Configs.getTablesLastChangeTimes", {{"version", version}})["code"], code) << version;
}

TEST(LocalServer, SpeaksToThoseWithoutALanguageInTheOneTheirClientShows) {
    // The value is copied at once, as setenv may invalidate the pointer that getenv returned. The
    // pointer is later used only to tell an unset variable from an empty one.
    const char* before = std::getenv("LC_ALL");
    const std::string kept = before ? before : "";
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    const TemporaryFolder folder;
    LocalServer server{{folder.path()}};
    // Restored before the first request, so the server must take its language from the environment
    // while it is constructed.
    before ? setenv("LC_ALL", kept.c_str(), 1) : unsetenv("LC_ALL");
    WireClient client{server};

    // Simplified, as the client reads any Chinese system until the player chooses.
    EXPECT_EQ(client.post("Login.loginWithSid", {{"sid", "[]"}})["message"], "该登录信息无效。");
    client.logIn();
    // The form names its own language, which wins over the server's: the refusal comes in
    // Traditional characters, while the one above was Simplified. The other choices are filled in
    // so that the blank name is what gets refused.
    WebForm blankName{{"name", " "}, {"language", "zh_TW"}, {"imei", "device"}, {"headIcon", 1}};
    for (const char* choice : {"sex", "skin", "hair", "face", "weapon"})
        blankName.AddField(choice, 1);
    EXPECT_EQ(client.post("Create.createUser", blankName)["message"], "該名字無法使用。");
}

TEST_F(LocalServerTest, RefusesFightsInTheLanguageThePlayerReads) {
    // Arranges one refusal of the action. Its text is given in English and reaches the player
    // translated, and it comes before the check for a login, which this client has not made.
    server.refuse("User.getUser", 1, "Not now.");
    EXPECT_EQ(client.post("User.getUser", {{"language", "zh_CN"}})["message"], "现在还不行。");
    // The same player as winner and loser, with an empty fight log, cannot be a real result.
    const WebForm draw{{"winner", 3}, {"loser", 3}, {"fightlog", "[]"}, {"language", "zh_TW"}};
    EXPECT_EQ(client.post("Arena.commitChallengeResult_outline", draw)["message"], "這不是有效的戰鬥結果。");
}

TEST_F(LocalServerTest, AnActionWhoseReplyWasLostHappensOnce) {
    client.logIn();
    const WebForm user{{"userName", "bo"}, {"passWord", "secret"}};
    // The server carries the action out but its reply never arrives, so post returns null.
    server.drop("UserPass.regUser");
    EXPECT_EQ(client.post("UserPass.regUser", user), nullptr);
    // Makes the next post carry the lost request's serial again, as a client's retry would. The
    // server then repeats its first answer, 11, instead of registering "bo" twice. The post after
    // that has a fresh serial, really runs, and finds the name taken.
    --client.serial;
    EXPECT_EQ(client.post("UserPass.regUser", user)["code"], 11);
    EXPECT_EQ(client.post("UserPass.regUser", user)["code"], 1);
    // Index 2 exists only if all three requests were recorded, the repeated one included.
    EXPECT_EQ(server.received("UserPass.regUser").at(2).at("userName"), "bo");
}

TEST(LocalServer, AwardsFillTheSaveWhollyOrNotAtAll) {
    const TemporaryFolder folder;
    LocalServer server({.dataFolder = folder.path(), .veteran = true});
    EXPECT_EQ(WireClient(server).logIn()["code"], 11);
    // Experience is a running total, not reset at a level: 35 passes the marks 10 and 30 but not
    // 70, which makes level 3 with exp still 35. Each level gained adds its energy, 5 + 6 = 11.
    server.patchTable("config_level", R"({"1": {"exp": 0}, "2": {"exp": 10, "gotEnergy": 5},
                                          "3": {"exp": 30, "gotEnergy": 6}, "4": {"exp": 70}})");
    server.patchTable("config_item", R"({"777": {"id": 777}})");
    // The coins start 647 below the 32-bit maximum, so the 1000 granted below would overflow; the
    // balance must stop at INT32_MAX.
    server.patchSave("user", R"({"level": 1, "exp": 0, "energy": 0, "coin": 2147483000})");
    // An emptied bag puts the first item granted at index 0, where the last check looks for it.
    server.patchSave("items", "[]");

    // An entry without a count is worth one, and equal items share a stack: 2 + 1 = 3.
    server.grant(R"([{"id": 3, "count": 35}, {"id": 4, "count": 1000}, {"id": 777, "count": 2}, {"id": 777}])");
    // The first entry is good and the second is not. Had the good one been kept, the stack checked
    // below would hold 4.
    EXPECT_THROW(server.grant(R"([{"id": 777}, {"id": -1}])"), IoError);

    const json profile = json::parse(server.saved("user"));
    // The patch named four members; the full count shows that it was merged into the profile and
    // did not replace it.
    EXPECT_EQ(profile.size(), 29u);
    EXPECT_EQ(json({profile["level"], profile["exp"], profile["energy"], profile["coin"]}),
              json({3, 35, 11, INT32_MAX}));
    EXPECT_EQ(server.saved("items", "/0/num"), "3");
}

TEST_F(VeteranJourney, TheServerFollowsTheVirtualClock) {
    // Moves the journey's virtual clock an hour on. The reply's time is compared for equality, so
    // it has to come from that clock and not from the system's.
    skip(3600);
    const json reply = WireClient(server()).logIn();
    EXPECT_EQ(reply["code"], 11);
    EXPECT_EQ(reply["currentTime"], LocalServer::kStartTime + 3600);
}

TEST_F(LocalServerTest, TableRepliesMatchTheirDigest) {
    client.logIn();
    // Members are deliberately out of sorted order, and one holds a non-ASCII character, so that
    // reordering or another way of escaping would show in the text and its digest.
    server.patchTable("config_sample", R"({"10": {"name": "金", "id": 10}, "2": {"id": 2}})");
    const json list = client.post("Configs.getTablesLastChangeTimes");
    client.post("Configs.getOneTableConfig", {{"table_name", "config_sample"}});
    // The exact bytes matter: parsing would sort the members and undo the escape, while the digest
    // is taken over this compact text. The raw reply is read before another post overwrites
    // lastReplyText.
    const std::string rows = R"({"10":{"name":"\u91d1","id":10},"2":{"id":2}})";
    EXPECT_THAT(client.lastReplyText, HasSubstr(R"("data":{"data":)" + rows + R"(,"lastChangeTime":"1"})"));
    EXPECT_EQ(list["data"]["config_sample"], "1");
    EXPECT_EQ(list["sys"]["config_sample_md5"], md5Hex(rows));

    // A name spoilt on the way is the asker's fault, not the server's.
    EXPECT_EQ(client.post("Configs.getOneTableConfig", {{"table_name", "cXnfig_sample"}})["code"], 1);
}

TEST_F(LocalServerTest, TimedEventsRenewRoundByRound) {
    constexpr int kWeek = 7 * 24 * 3600;
    // Asks for the table afresh each time, so a row shows the round at the moment of the call. A
    // row's "data" is itself JSON text and needs a second parse, while "endtime" is a plain string
    // member.
    const auto eventRow = [&](int id) {
        client.post("Configs.getOneTableConfig", {{"table_name", "config_activity"}});
        return json::parse(client.lastReplyText)["data"]["data"][std::to_string(id)];
    };
    const auto changeTime = [&] { return client.post("Configs.getTablesLastChangeTimes")["data"]["config_activity"]; };
    client.logIn();
    const json before = changeTime();
    // Start of the first round, from which the later rounds are reckoned.
    const int opens = json::parse(eventRow(33)["data"].get<std::string>())["start"];
    EXPECT_EQ(json::parse(eventRow(33)["data"].get<std::string>())["end"], opens + kWeek);
    EXPECT_EQ(changeTime(), before) << "the first round is under way";

    // Three weeks and a day on, the card flip (a week a round) is in its fourth round, the level gifts (four weeks)
    // still in their first, and the lucky wheel (eight) too; the client hears of it with the tables' next change.
    server.advance(opens + 3 * kWeek + 24 * 3600 - server.time());
    EXPECT_NE(changeTime(), before);
    const json flip = json::parse(eventRow(33)["data"].get<std::string>());
    EXPECT_EQ(json({flip["start"], flip["end"]}), json({opens + 3 * kWeek, opens + 4 * kWeek}));
    EXPECT_EQ(eventRow(3)["endtime"], std::to_string(opens + 4 * kWeek));
    // Day 36 now: past 28, so the gifts are in their second round and end at week 8, but short of
    // 56, so the wheel has not turned over.
    server.advance(2 * kWeek);
    // The answer is not needed, but the request is made before the rows are read again, as in the
    // step above.
    changeTime();
    EXPECT_EQ(eventRow(3)["endtime"], std::to_string(opens + 8 * kWeek));
    // The wheel's ranking opens for the last of its eight weeks, at week 7.
    const json wheel = json::parse(eventRow(28)["data"].get<std::string>());
    EXPECT_EQ(json({wheel["start"], wheel["rankstart"]}), json({opens, opens + 7 * kWeek}));
}

TEST_F(LocalServerTest, PublishesBundlesAndScrambledScripts) {
    const json before = json::parse(client.download("bundleInfo"));
    // A folder under "bundles" is published as one bundle, named by the folder's path with "ud"
    // added. Taking that one entry out must leave the earlier list, so no other bundle may change.
    server.setContent("bundles/Icons/Icons_gem/ruby.svg", "<svg/>");
    json after = json::parse(client.download("bundleInfo"));
    EXPECT_EQ(after.erase("Icons/Icons_gemud"), 1u);
    EXPECT_EQ(after, before);

    // Written to a file first because Bundle opens a path, not bytes in memory.
    files::write(folder.path() / "gems", client.download("Icons/Icons_gemud"));
    EXPECT_EQ(Bundle(folder.path() / "gems").read("ruby.svg"), "<svg/>");
    // The first two bytes of a published script are not part of the ciphered text and are dropped
    // before deciphering.
    EXPECT_THAT(client.cipher(client.download("scripts/edition.lua.txt").substr(2), "luaKey"), HasSubstr("return"));
}

TEST_F(LocalServerTest, SocketAnswersLoginsAndHeartbeatsAndCarriesPushes) {
    const int uid = client.logIn()["data"]["uid"];
    TcpSocket socket("127.0.0.1", client.settings["socketPort"]);
    // A login, a line of rubbish and a heartbeat. The rubbish must be neither answered nor
    // punished: the message after the welcome is the heartbeat's. The length's high byte is fixed
    // at zero, so a payload must stay below 256 bytes, and the cipher must keep its length.
    for (const std::string& payload : {json{{"id", 100001}, {"from", uid}}.dump(), std::string("not JSON"),
                                       json{{"id", 103001}, {"from", uid}}.dump()})
        socket.send(std::string{'\0', char(payload.size())} + client.cipher(payload, "socketSendKey"));

    std::string unread;
    EXPECT_TRUE(nextMessage(socket, unread, client).contains("uuid"));
    EXPECT_EQ(nextMessage(socket, unread, client)["id"], 103001);
    server.push(R"({"from": -4, "id": 102002, "c": ""})");
    EXPECT_EQ(nextMessage(socket, unread, client)["from"], -4);
    server.disconnectSockets();
    // Null here means closed, and shows that nothing else was waiting to be read.
    EXPECT_EQ(nextMessage(socket, unread, client), nullptr);
}

TEST(LocalServer, TheSocketCutsOffWhoeverDoesNotLogInByTheDeadlineOrFallsFarBehindInReading) {
    const TemporaryFolder folder;
    // A deadline of one second keeps the test short; the ten seconds allowed below are only slack
    // for a busy machine.
    LocalServer server({.dataFolder = folder.path(), .readingDeadline = std::chrono::seconds(1)});
    WireClient client{server};
    RawLine silent(client.settings["socketPort"]);
    EXPECT_TRUE(silent.closesWithin(std::chrono::seconds(10)));

    const int uid = client.logIn()["data"]["uid"];
    const std::string login = json{{"id", 100001}, {"from", uid}}.dump();
    RawLine deaf(client.settings["socketPort"], 4096);
    // Logs in properly, so that the deadline for logging in cannot be what closes this line later.
    deaf.send(std::string{'\0', char(login.size())} + client.cipher(login, "socketSendKey"));
    // More than the line itself holds.
    constexpr int kMessages = 120;
    // 120 messages of 60,000 bytes make over 7 MB for a line that is not being read, more than it
    // can take in. The server must drop that reader instead of waiting for it.
    const std::string large = server.frame(std::string(60'000, 'x'));
    for (int message = 0; message < kMessages; ++message)
        server.sendBytes(large);
    EXPECT_TRUE(deaf.closesWithin(std::chrono::seconds(10)));
    // Fewer bytes than were sent prove that the line was cut and not merely closed after a full
    // delivery.
    EXPECT_LT(deaf.received().size(), kMessages * large.size());
}

TEST(LocalServer, TheSocketGoesOnAcceptingWhenTheServerHasRunOutOfFiles) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizers need files of their own to check a type, and stop a server that has none to spare";
#endif
    rlimit kept{};
    getrlimit(RLIMIT_NOFILE, &kept);
    rlimit few = kept;
    // Only the soft limit is lowered: an ordinary process may raise that again, but not a lowered
    // hard limit.
    few.rlim_cur = 64;
    setrlimit(RLIMIT_NOFILE, &few);
    const TemporaryFolder folder;
    LocalServer server({.dataFolder = folder.path()});
    // The low limit holds just while the server is constructed. The test needs its own files back,
    // as it opens a hundred lines itself.
    setrlimit(RLIMIT_NOFILE, &kept);
    WireClient client{server};
    const int uid = client.logIn()["data"]["uid"];
    const std::string login = json{{"id", 100001}, {"from", uid}}.dump();
    const std::string loginFrame = std::string{'\0', char(login.size())} + client.cipher(login, "socketSendKey");
    std::vector<std::unique_ptr<RawLine>> flood;
    // A hundred lines against 64 files: the server cannot hold them all at once.
    for (int line = 0; line < 100; ++line)
        flood.push_back(std::make_unique<RawLine>(client.settings["socketPort"]));
    for (const auto& line : flood)
        line->send(loginFrame);
    // Welcomed, and the server has had a while to take the others, for most of which it had no file.
    EXPECT_FALSE(flood.front()->closesWithin(std::chrono::seconds(1)));
    EXPECT_FALSE(flood.front()->received().empty());
    // Closes the whole flood, which lets the server have its files back. The new line must then be
    // welcomed, so running out may not have ended the accepting for good.
    flood.clear();

    RawLine line(client.settings["socketPort"]);
    line.send(loginFrame);
    EXPECT_FALSE(line.closesWithin(std::chrono::seconds(3)));
    EXPECT_FALSE(line.received().empty()) << "no welcome";
}

TEST(LocalServer, SlowSendersHoldNoLoginUpAndGet408AtTheDeadline) {
    const TemporaryFolder folder;
    LocalServer server({.dataFolder = folder.path(), .readingDeadline = std::chrono::seconds(2)});
    WireClient client{server};
    // The slow lines are opened before the login, so they are already being read when it arrives.
    // It must succeed while they are still open, which the zero wait below checks.
    for (const int count : {16, 40}) {
        const auto slow = slowSenders(httpPortOf(client), count);
        EXPECT_EQ(client.logIn()["code"], 12) << count;
        for (const auto& line : slow)
            EXPECT_FALSE(line->closesWithin(std::chrono::milliseconds(0))) << "the login waited for them";
        // Bytes keep coming until the end, so the deadline has to run from the start of a request
        // and not from its latest byte. Two seconds allow some eight of them, far short of the 47
        // that a body still lacks.
        trickleUntilClosed(slow);
        for (const auto& line : slow)
            EXPECT_TRUE(line->received().starts_with("HTTP/1.1 408")) << count << ": " << line->received();
    }
}

TEST_F(LocalServerTest, ACompleteRequestIsAnsweredAfterItsSenderShutsItsSide) {
    // Whether the end of the sender's side is seen together with the request or after it varies
    // from run to run; repeating makes both orders likely. The check covers the answer's start and
    // end, so a truncated page fails too.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::string answer = RawLine(httpPortOf(client)).send("GET /store HTTP/1.1\r\n\r\n", true).everything();
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200") && answer.ends_with("store page.")) << attempt << ": " << answer;
    }
}

// A length that two servers could read in two ways would let the one in front pass a second request in the body.
TEST_F(LocalServerTest, ABodyOfDoubtfulLengthIsRefused) {
    // In turn: differing lengths, a length beside an encoding in either order, an encoding alone,
    // a space before the colon, a sign, a list, and a header continued on an indented line.
    // Without such a head the same page is served.
    for (const char* head :
         {"Content-Length: 4\r\nContent-Length: 5", "Content-Length: 4\r\nTransfer-Encoding: chunked",
          "Transfer-Encoding: chunked\r\nContent-Length: 4", "Transfer-Encoding: chunked", "Content-Length : 4",
          "Content-Length: +4", "Content-Length: 4, 5", "Host: a\r\n Content-Length: 4"}) {
        const std::string request = fmt::format("GET /store HTTP/1.1\r\n{}\r\n\r\nbody", head);
        EXPECT_TRUE(RawLine(httpPortOf(client)).send(request).everything().starts_with("HTTP/1.1 400")) << head;
    }
    // The same length given twice leaves no doubt, and names are compared without regard to case,
    // so this one is served.
    const std::string same = "GET /social HTTP/1.1\r\nContent-Length: 4\r\ncontent-length: 4\r\n\r\nbody";
    EXPECT_TRUE(RawLine(httpPortOf(client)).send(same).everything().ends_with("social page."));
}

TEST_F(LocalServerTest, WhatBodiesBeingReadHoldIsBoundedAndPastTheBoundNewOnesGet503) {
    // Only the head is sent, never a body, so the server has to decide from the declared length.
    // Expect makes it say whether it will take the body.
    const auto head = [](std::size_t length) {
        return fmt::format("POST /account HTTP/1.1\r\nContent-Length: {}\r\nExpect: 100-continue\r\n\r\n", length);
    };
    // 16 MiB, the longest body taken; one byte more gets 413 whatever else is being read.
    constexpr std::size_t kLongestBody = 16 << 20;
    EXPECT_TRUE(RawLine(httpPortOf(client)).send(head(kLongestBody + 1)).everything().starts_with("HTTP/1.1 413"));
    std::vector<std::unique_ptr<RawLine>> large;
    for (int body = 0; body < 3; ++body) {
        large.push_back(std::make_unique<RawLine>(httpPortOf(client)));
        // Waiting for "100 Continue" makes sure that this body has been counted before the next
        // line asks. Three of them claim 48 MiB, and a fourth of that size goes past the bound.
        EXPECT_THAT(large.back()->send(head(kLongestBody)).receiveUntil("\r\n\r\n"), HasSubstr("100 Continue"));
    }
    EXPECT_TRUE(RawLine(httpPortOf(client)).send(head(kLongestBody)).everything().starts_with("HTTP/1.1 503"));
    // Closing one line gives its share back, and an ordinary post gets through again.
    large.pop_back();
    EXPECT_EQ(client.logIn()["code"], 12);
}

namespace {

/// What a reply means, without the line's code, clock and serial.
json meaningOf(const json& reply) {
    return {{"data", reply.value("data", json())}, {"sys", reply.value("sys", json())}};
}

/// A veteran's server, logged in to, and the meaning of its roles' reply when nothing spoils it.
class VeteranServerTest : public testing::Test {
protected:
    // The first reply is thrown away because it carries news that later ones lack; kept as
    // `healthy`, it would differ from an unspoilt reply.
    void SetUp() override {
        client.logIn();
        client.post("UserRole.getUserRoles");
        healthy = meaningOf(client.post("UserRole.getUserRoles"));
    }

    const TemporaryFolder folder;
    LocalServer server{{.dataFolder = folder.path(), .veteran = true}};
    WireClient client{server};
    json healthy;
};

}  // namespace

// A shape fault keeps the reply JSON and changes what one place of its data or side channel means.
TEST(LocalServer, AShapeFaultChangesOnePlaceOfTheReplysMeaning) {
    const TemporaryFolder folder;
    LocalServer server({.dataFolder = folder.path(), .veteran = true});
    WireClient client(server);
    client.logIn();
    // Accepts a JSON Patch of exactly one operation of the given kind. An empty `value` function
    // skips the check of the new value, as "remove" has none; the default of null covers its
    // absence.
    const auto isOne = [](const char* op, const std::function<bool(const json&)>& value) {
        return [op, value](const json& patch) {
            return patch.size() == 1 && patch[0]["op"] == op && (!value || value(patch[0].value("value", json())));
        };
    };
    // `least` matters because all_of is true of an empty patch: without it, a reply left unchanged
    // would pass as emptied. A list of n elements shows up as n removals.
    const auto all = [](const char* op, std::size_t least) {
        return [op, least](const json& patch) {
            return patch.size() >= least && std::ranges::all_of(patch, [op](const json& o) { return o["op"] == op; });
        };
    };
    // The roles' records are too long to be copied 100,000 times; the bag's stacks are short.
    struct Fault {
        const char* name;
        std::function<bool(const json&)> isMade;
        const char* action = "UserRole.getUserRoles";
    };
    // Each row pairs a fault's name with the difference it must leave between two replies. 2^53 is
    // where doubles stop telling neighbouring whole numbers apart. For "repeated-id" one changed
    // place is enough, whatever its new value.
    const Fault faults[] = {
        {"null-element", isOne("replace", [](const json& v) { return v.is_null(); })},
        {"number-element", isOne("replace", [](const json& v) { return v.is_number(); })},
        {"missing-member", isOne("remove", {})},
        {"number-as-text", isOne("replace", [](const json& v) { return v.is_string(); })},
        {"text-as-object", isOne("replace", [](const json& v) { return v.is_object() && v.contains("text"); })},
        {"emptied-list", all("remove", 1)},
        {"long-list",
         [](const json& patch) {
             return std::ranges::count(patch, "add", [](const json& o) { return o["op"]; }) > 99'000;
         },
         "UserItem.getUserItems"},
        {"negative-count", isOne("replace", [](const json& v) { return v.is_number() && v < 0; })},
        {"huge-count", isOne("replace", [](const json& v) { return v == std::int64_t(1) << 53; })},
        {"repeated-id", [](const json& patch) { return patch.size() == 1; }},
    };
    for (const auto& [fault, isMade, asked] : faults) {
        // The first asking after a login has the side channel's news too.
        client.post(asked);
        // Taken anew for each fault, since the rows do not all ask for the same action.
        const json healthy = meaningOf(client.post(asked));
        for (const unsigned seed : {1u, 2u}) {
            // Applies to the next reply only, so nothing may be posted between this and the post
            // that is compared. Two seeds try the fault with two choices of place.
            server.reshape(asked, fault, seed);
            const json patch = json::diff(healthy, meaningOf(client.post(asked)));
            EXPECT_TRUE(isMade(patch)) << fault << " with seed " << seed << ": " << patch.dump().substr(0, 300);
        }
    }
}

// A refusal tells nothing of the shape of an action's replies: the sweep gives up an action's faults only after
// replies that came through and had no place for them.
TEST_F(LocalServerTest, ASweepOfShapeFaultsPassesOverRefusals) {
    const WebForm account{{"account", "ann"}, {"password", "open sesame"}};
    client.postToAccountServer("Spp.sdkregister", account);
    // Started after the registration, so that its reply is not the one that receives a fault.
    server.sweepShapes(1);
    for (int refused = 0; refused < 3; ++refused)
        EXPECT_EQ(
            client.postToAccountServer("Spp.loginandcheckAccount", {{"account", "ann"}, {"password", "x"}})["code"], 1);
    // The first reply that comes through, and so the only trial; the three refusals are listed
    // apart and use up no fault.
    client.postToAccountServer("Spp.loginandcheckAccount", account);
    const LocalServer::SweepNews news = server.takeSweepNews();
    EXPECT_THAT(news.noPlaceFor, testing::IsEmpty());
    EXPECT_THAT(news.refused,
                ElementsAre("Spp.loginandcheckAccount", "Spp.loginandcheckAccount", "Spp.loginandcheckAccount"));
    // Stops the test here if there is no trial, as the next line indexes the list.
    ASSERT_EQ(news.trials.size(), 1u);
    EXPECT_EQ(news.trials[0].action, "Spp.loginandcheckAccount");
}

// A reply arranged to pass goes through as it is, and the sweep's fault goes to the next one.
TEST_F(LocalServerTest, APassKeepsTheSweepsFaultForTheNextReply) {
    const WebForm account{{"account", "ann"}, {"password", "open sesame"}};
    client.postToAccountServer("Spp.sdkregister", account);
    // Taken before the sweep starts, so it is known to be unspoilt.
    const json healthy = client.postToAccountServer("Spp.loginandcheckAccount", account).at("data");
    server.sweepShapes(1);
    server.control("arrange", R"({"subject": "Spp.loginandcheckAccount", "kind": "pass", "times": 2})");
    for (int passed = 0; passed < 2; ++passed)
        EXPECT_EQ(client.postToAccountServer("Spp.loginandcheckAccount", account).at("data"), healthy);
    EXPECT_THAT(server.takeSweepNews().trials, testing::IsEmpty());
    // The passes are used up, so this third reply gets the fault. value() is used because the
    // fault may have removed "data", on which at() would throw.
    EXPECT_NE(client.postToAccountServer("Spp.loginandcheckAccount", account).value("data", json()), healthy);
    EXPECT_EQ(server.takeSweepNews().trials.size(), 1u);
}

// A mishap or a shape fault that the server does not know is refused when it is arranged, and nothing is spoilt: it
// went through before and failed the reply that it was to spoil, with a 500.
TEST_F(VeteranServerTest, AnArrangementOfAnUnknownFaultIsRefusedAndSpoilsNothing) {
    // A known kind with an unknown shape, then an unknown kind: both names are checked.
    for (const std::string_view fields : {R"({"subject": "UserRole.getUserRoles", "kind": "reshape", "text": "noise"})",
                                          R"({"subject": "UserRole.getUserRoles", "kind": "mangle"})"})
        EXPECT_THROW(server.control("arrange", fields), IoError) << fields;
    const json answer = client.post("UserRole.getUserRoles");
    EXPECT_EQ(answer["code"], 11);
    EXPECT_EQ(meaningOf(answer), healthy);
    // The same call with a known shape does spoil the reply, so the refusals above were due to the
    // names and not to the way of arranging.
    server.control("arrange", R"({"subject": "UserRole.getUserRoles", "kind": "reshape", "text": "null-element"})");
    EXPECT_NE(meaningOf(client.post("UserRole.getUserRoles")), healthy);
}

// The sweep's way to the character form: the account comes back as one who never played here, and the player it had
// stays.
TEST_F(LocalServerTest, AnAccountStartedAfreshMakesANewCharacterAtItsNextLogin) {
    const int first = client.logIn().at("data").at("uid");
    client.createCharacter();
    // With a character the login gives 11, so the 12 after startAfresh can only mean that the
    // account lost it.
    EXPECT_EQ(client.logIn().at("code"), 11);
    server.control("startAfresh");
    const json again = client.logIn();
    EXPECT_EQ(again.at("code"), 12);
    EXPECT_NE(again.at("data").at("uid"), first);
    // A part of a save that does not exist reads as the text "null"; the old player's profile must
    // still be there under its uid.
    EXPECT_NE(server.savedOf(first, "user"), "null");
}

// What was done once since the save was kept, and is now refused, can be done again once it is put back; what was
// written since goes, and the next request reads the save as it was.
TEST_F(LocalServerTest, ASaveKeptIsPutBackWhole) {
    // Nothing has been kept yet, and putting back must say so instead of clearing the save.
    EXPECT_THROW(server.putSaveBack(), IoError);
    client.logIn();
    const WebForm user{{"userName", "bo"}, {"passWord", "secret"}};
    const std::string profile = server.saved("user");
    server.keepSave();
    EXPECT_EQ(client.post("UserPass.regUser", user)["code"], 11);
    EXPECT_EQ(client.post("UserPass.regUser", user)["code"], 1);
    // One patch changes a part that the kept save has, the other adds a part that it lacks. The
    // first must return to its old text and the second must vanish.
    server.patchSave("user", R"({"coin": 5})");
    server.patchSave("notes", R"({"taken": true})");

    server.putSaveBack();
    EXPECT_EQ(server.saved("user"), profile);
    EXPECT_EQ(server.saved("notes"), "null");
    // This post has a new serial, so 11 means that the registration ran again and was not just
    // answered from memory.
    EXPECT_EQ(client.post("UserPass.regUser", user)["code"], 11);
}

// A bad line changes bytes, as it always did, makes shape faults, or does either; it knows no other way.
TEST_F(VeteranServerTest, ABadLineSpoilsBytesOrShapesOrBoth) {
    EXPECT_THROW(server.misbehave(0.5, 1, "noise"), IoError);

    // At a rate of 1 no reply may escape, so all five below must differ from the healthy one. The
    // code stays 11, as shape faults touch only the data and side channel.
    server.misbehave(1, 3, "shape");
    for (int times = 0; times < 5; ++times) {
        const json spoilt = client.post("UserRole.getUserRoles");
        // A lost or unreadable reply would be no object, and reading "code" from a constant null
        // would throw.
        ASSERT_TRUE(spoilt.is_object());
        EXPECT_EQ(spoilt["code"], 11);
        EXPECT_NE(meaningOf(spoilt), healthy);
    }
    // Either of them: delays too, which a test on the stopped clock would wait for.
    EXPECT_NO_THROW(server.misbehave(0.5, 3, "all"));
}

}  // namespace velmora
