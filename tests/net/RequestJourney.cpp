/*
 * Follows requests from the moment they are posted to the callback that takes the reply, and
 * checks both the client's side and the server's record of what arrived. The server is told
 * beforehand to drop, delay, hold, refuse or replace a reply, and frames then run until the HTTP
 * client is idle. Around this core the tests cover the loading veil, the message boxes, the extra
 * data that replies carry, crash and operation reports, and requests made by scripts. The fixture
 * logs in first, so each test starts from the same sequence number.
 */
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "net/CrashReportLog.h"
#include "net/Post.h"
#include "net/SideChannel.h"
#include "net/UrlConfig.h"
#include "net/bridge/PlatformInterface.h"
#include "net/http/HttpClient.h"
#include "net/http/LoadRequest.h"
#include "platform/base/Files.h"
#include "platform/host/HostBridge.h"
#include "platform/script/ScriptState.h"
#include "screen/loading/LoadingController.h"
#include "support/Journey.h"

namespace velmora {

namespace {

using testing::HasSubstr;

constexpr std::string_view kAction = "Configs.getTablesLastChangeTimes";

class Requests : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        // The login uses up the first sequence numbers, which is why a test's own first request
        // carries 3. Code 12 is accepted here as a success too.
        post(ActionConfig::LOGIN_LOGINWITHSID, {{"imei", "device"}, {"sid", R"({"uid":"device"})"}},
             {.alsoSuccess = 12}, [](const Response&) {});
        settle();
    }

    // The note holds an ampersand, a space and a character beyond ASCII, so it arrives whole only
    // if the form is encoded and decoded properly.
    void ask(PostOptions options = {}) {
        post(ActionConfig::CONFIGS_GETTABLESLASTCHANGETIMES, {{"note", "a&b 中"}}, std::move(options),
             [this](const Response& reply) { replies.push_back(reply); });
    }
    void settle() {
        // Returns when no request is queued or running, which includes the client's own repeats.
        until([] { return HttpClient::Instance().isIdle(); }, 60);
    }
    static bool isVeiled() { return LoadingController::instance().isLoading(); }

    std::vector<Response> replies;
};

TEST_F(Requests, ArriveInOrderUnderTheVeil) {
    ask();
    ask();
    EXPECT_TRUE(isVeiled());
    settle();
    EXPECT_FALSE(isVeiled());
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].request_SID, 3);
    EXPECT_EQ(replies[1].request_SID, 4);
    EXPECT_NEAR(TimeFormatUtil::serverTime(), server().time(), 1);
    const LocalServer::Fields sent = server().received(kAction).at(0);
    EXPECT_EQ(sent.at("note"), "a&b 中");
    EXPECT_EQ(sent.at("version"), "116");
    EXPECT_EQ(sent.at("loginServerId"), "s2");
}

// A changed byte in a reply's time set the clock to 1970: the days went wrong, and two purchases on either side of a
// good reply shared an order id, so that one payment was never credited.
TEST_F(Requests, AReplyWithoutATimeLeavesTheClockAsItWas) {
    ask();
    settle();
    // The key is one letter off, so the reply still succeeds with code 11 but brings no time under
    // the name the client reads.
    server().replace(kAction, R"({"code":11,"currentTiWe":1704067200,"data":{}})");
    ask();
    settle();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_NEAR(TimeFormatUtil::serverTime(), server().time(), 1);
}

TEST_F(Requests, QuestionsAskedTogetherGoOnceAfterTheRest) {
    std::vector<std::string> heard;
    const auto hear = [&heard](std::string who) {
        // Notes the asker with the sequence number of the reply, so askers who shared a request
        // show the same number.
        return [&heard, who](const Response& reply) { heard.push_back(fmt::format("{} {}", who, reply.request_SID)); };
    };
    {
        // Questions put with postOnce are held until the outermost scope ends, and equal ones are
        // then sent as one request.
        const AskingTogether together;
        postOnce(ActionConfig::CONFIGS_GETTABLESLASTCHANGETIMES, {{"note", "a"}}, hear("first"));
        // A plain post is not held back: it leaves at once and takes number 3, although "first"
        // was asked before it.
        ask();
        {
            // The end of this inner scope must not send anything, since the outer one is still
            // open.
            const AskingTogether inner;
            postOnce(ActionConfig::CONFIGS_GETTABLESLASTCHANGETIMES, {{"note", "b"}}, hear("other"));
        }
        // Throws after noting its reply, to show that "third", which shares the same request, is
        // answered all the same.
        postOnce(ActionConfig::CONFIGS_GETTABLESLASTCHANGETIMES, {{"note", "a"}}, [&](const Response& reply) {
            hear("second")(reply);
            throw StateError("a faulty asker");
        });
        postOnce(ActionConfig::CONFIGS_GETTABLESLASTCHANGETIMES, {{"note", "a"}}, hear("third"));
        until([this] { return !server().received(kAction).empty(); });
        // Gives the held questions a few frames in which they could leave too early.
        step(3);
        EXPECT_EQ(server().received(kAction).size(), 1u) << "only the plain post has left";
    }
    settle();
    expectLogged("a faulty asker");
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].request_SID, 3);
    // The three askers of note "a" share request 4 in the order they asked. Note "b" follows as
    // request 5, since its place is set by when it was first asked.
    EXPECT_THAT(heard, testing::ElementsAre("first 4", "second 4", "third 4", "other 5"));
    const std::vector<LocalServer::Fields> sent = server().received(kAction);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].at("note"), "a");
    EXPECT_EQ(sent[2].at("note"), "b");

    postOnce(ActionConfig::CONFIGS_GETTABLESLASTCHANGETIMES, {{"note", "a"}}, hear("alone"));
    EXPECT_FALSE(HttpClient::Instance().isIdle()) << "outside a scope it goes at once";
    settle();
    EXPECT_EQ(server().received(kAction).size(), 4u);
}

TEST_F(Requests, LostRepliesEndInTheRetryBox) {
    // Three lost replies use up the attempts made before the box appears; tapping OK sends the
    // fourth, which is answered.
    server().drop(kAction, 3);
    ask();
    until("label_message");
    EXPECT_EQ(text("label_message"), lan("UI_net_error"));
    expectLogged("give up");
    tap("btn_ok");
    settle();
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_FALSE(isVeiled());
    // All four attempts carry the same number, so a repeat can be told from a new request.
    EXPECT_THAT(
        server().received(kAction),
        testing::AllOf(testing::SizeIs(4), testing::Each(testing::Contains(testing::Pair("request_SID", "3")))));
}

TEST_F(Requests, AServerThatStaysOutOfReachOffersToLogInAgain) {
    int reloads = 0;
    // Stands in for the real reload and clears the veil, as no reply will come to lift it.
    reloadGameHook = [&] {
        ++reloads;
        LoadingController::instance().clear();
    };
    const auto failAgain = [&](std::string_view caption) {
        until("label_message");
        EXPECT_EQ(text("label_message"), lan("UI_net_error"));
        EXPECT_EQ(text("MessageBox1/btn_ok"), caption);
        tap("btn_ok");
        untilGone("label_message");
    };
    // Three attempts before the first box, and two more before each next.
    server().drop(kAction, 9);
    ask();
    for (int box = 0; box < 3; ++box)
        failAgain("OK");
    failAgain("Log in again");
    EXPECT_EQ(reloads, 1);

    // A reply in between starts the count again.
    server().drop(kAction, 3);
    ask();
    failAgain("OK");
    settle();
    EXPECT_EQ(replies.size(), 1u);
    // Without the reply in between, the failures would add up over both requests; the caption is
    // still OK because the count began again.
    server().drop(kAction, 3);
    ask();
    failAgain("OK");
    settle();
    EXPECT_EQ(replies.size(), 2u);
    expectLogged("give up");
}

TEST_F(Requests, StalledAndDamagedRepliesAreFetchedAgain) {
    bool damaged = true;
    HttpClient::Instance().Request(UrlConfig::SERVER_ROOT + "?act=" + std::string(kAction), {},
                                   [&](const Response& reply) {
                                       // Throws on the first call and takes the reply on the
                                       // second. This kind of error makes the client fetch the
                                       // reply again, unlike other exceptions from a callback.
                                       if (std::exchange(damaged, false)) throw DamagedReply("cut short");
                                       replies.push_back(reply);
                                   });
    settle();
    // Shortened so that the held request is given up quickly; it is set back before settling, so
    // that a slow machine does not lose the repeat as well.
    patience = std::chrono::milliseconds(200);
    server().hold(kAction);
    ask();
    wait(16);
    server().release();
    patience = std::chrono::seconds(20);
    settle();
    EXPECT_EQ(replies.size(), 2u);
    // Two requests for the damaged reply and two for the stalled one.
    EXPECT_EQ(server().received(kAction).size(), 4u);
}

TEST_F(Requests, ADelayedReplyComesOnTheGameClockWhileTheVeilWaits) {
    server().delay(kAction, 5);
    ask();
    // The reply is due after 5 seconds: nothing may have come after 4, and it must be there after
    // 6. A single request at the end shows that the delay caused no repeat.
    wait(4);
    EXPECT_TRUE(replies.empty());
    EXPECT_TRUE(isVeiled());
    wait(2);
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_FALSE(isVeiled());
    EXPECT_EQ(server().received(kAction).size(), 1u);
}

TEST_F(Requests, FailuresShowTheServersMessage) {
    std::string calls;
    PlatformInterface::instance().init();
    // Notes that a link was opened, in the same string as the reloads and refusals, so that their
    // order can be checked.
    HostBridge::instance().provide(hostClass::kDevice, "openUrl", [&](const HostCall&) {
        calls += "store ";
        return Value();
    });
    reloadGameHook = [&] { calls += "reload "; };
    const auto answer = [&](std::string_view shown) {
        ask({.onRefused = [&](const Response&) { calls += "refused "; }});
        settle();
        EXPECT_THAT(text("label_message"), HasSubstr(shown));
        EXPECT_FALSE(isVeiled());
        tap("btn_ok");
        untilGone("label_message");
    };
    for (const int code : {105, 0, -199}) {
        server().refuse(kAction, code, "Not today");
        answer("Not today");
    }
    // Not JSON at all, so the raw text itself is shown to the player.
    server().replace(kAction, "Bad gateway");
    answer("Bad gateway");
    // The record covers all four failures: the caller's own refusal step ran once, while the
    // reload ran twice and the store was opened once.
    EXPECT_EQ(calls, "refused reload store reload ");
    EXPECT_TRUE(replies.empty());
}

TEST_F(Requests, SideChannelRunsFirstAndKeepsSomeKeys) {
    std::string calls;
    SideChannel& channel = SideChannel::instance();
    // The channel is a shared instance, so it is reset to drop listeners set earlier.
    channel = {};
    channel.beforeLevelUp = [&] { calls += "level "; };
    // One listener that throws must not keep the ones after it from running.
    channel.user = [](const JsonData&) { throw StateError("broken listener"); };
    channel.tasksChanged = [&] { calls += "tasks "; };
    channel.runes = [&](const JsonData& runes) { calls += runes[0].toText(); };
    channel.luckyShopStocked = [&](const JsonData& items, int closes) {
        calls += fmt::format(" {} {}", items.Count(), closes);
    };
    TimeFormatUtil::timeZone = "3600";
    // The runes and the shop's items are JSON text inside JSON and reach their listeners already
    // parsed. "levelUp" stands behind other keys but must be handled before them.
    server().replace(kAction, R"({"code":111,"sys":{"runes":"[7]","task":false,"user":{},"levelUp":1,"score":{},
        "evolveActivity":1,"userSkillPoint":3,"luckyShopOpen":1,
        "luckShopData":{"shopItems":"{\"items\":[1,2]}","closeTime":9}}})");
    ask();
    settle();
    expectLogged("broken listener");
    // The level step comes first, then rune 7, then 2 items with closing time 9. The task flag is
    // false, so "tasks" does not appear.
    EXPECT_EQ(calls, "level 7 2 9");
    // These keys stay in the reply for its caller; the other five have been taken out.
    EXPECT_THAT(replies.at(0).sys.Keys(),
                testing::ElementsAre("runes", "evolveActivity", "luckyShopOpen", "luckShopData"));
    EXPECT_EQ(TimeFormatUtil::timeZone, "3600");
}

TEST_F(Requests, APowerChangeIsSavedAndShown) {
    struct Case {
        std::string score, url, shown;
    };
    // The starting total is 240: 100 for the main character and 140 for the four heroes.
    SideChannel::Powers held{100, {50, 40, 30, 20}};
    std::string shown;
    SideChannel& channel = SideChannel::instance();
    channel.powers = [&] { return held; };
    channel.setMainPower = [&](int power) { held.mainCharacter = power; };
    // Stores the power and returns true for types 0 to 3. The test of the type comes first, so
    // type 9 is turned down without touching the heroes.
    channel.setHeroPower = [&](int type, int power) { return type < 4 && (held.heroes[type] = power, true); };
    channel.showPowerChange = [&](const std::string& text, float, int y) { shown = fmt::format("{} {}", text, y); };
    server().replace("User.saveFightScore", R"({"code":11})", 2);

    // The first case gains 10 for the main character and 240 for hero 9, who is not held, which
    // makes 250. The second takes hero 0 from 50 to 10, a loss of 40. The third changes nothing,
    // so it shows no text and saves nothing.
    for (const Case& each :
         {Case{R"({"r_":110,"h_9":240})", "?act=UserRunes.strengthRunes", "Power [00ff00]+250[-] -170"},
          Case{R"({"h_0":10})", "?act=UserRunes.strengthRunes", "Power [ff0000]-40[-] 0"}, Case{"{}", "", ""}}) {
        shown.clear();
        channel.apply(JsonMapper::ToObject(R"({"score":)" + each.score + "}"), each.url);
        EXPECT_EQ(shown, each.shown);
    }
    settle();
    const auto saved = server().received("User.saveFightScore");
    ASSERT_EQ(saved.size(), 2u);
    // The full sum is 110 + 240 + 50 + 40 + 30 + 20 = 490, and the score of 470 leaves out the
    // smallest hero, 20.
    EXPECT_EQ(saved[0].at("score"), "470");
    EXPECT_EQ(saved[0].at("allscore"), "490");
}

TEST_F(Requests, OperationsAreReportedInBatches) {
    CrashReportLog::takeOperations = [] { return std::vector{std::string(1500, 'x')}; };
    // The numbers are totals so far. The first save is kept in the file, the second makes it long
    // enough to be sent, and the third starts a new file without another report.
    for (const std::size_t reports : {0u, 1u, 1u}) {
        CrashReportLog::saveOperations();
        settle();
        EXPECT_EQ(server().received("CrashLog.reportCrash").size(), reports);
    }
    // What remains is the third save alone: 1500 characters and 2 more that are written with them.
    EXPECT_EQ(files::read(dataFolder.path() / "userOperations.txt").size(), 1502u);
}

TEST_F(Requests, AThrowingCallbackIsReportedAndNotRepeated) {
    // Has to come before the request, so that the exception is written to the file read further
    // down.
    CrashReportLog::addExceptionLog();
    post(ActionConfig::CONFIGS_GETTABLESLASTCHANGETIMES, {},
         [](const Response&) { throw StateError("broken screen"); });
    // Long enough for a repeat to be sent, if an ordinary exception were treated like a damaged
    // reply.
    wait(20);
    expectLogged("broken screen");
    EXPECT_EQ(server().received(kAction).size(), 1u);

    const auto file = dataFolder.path() / CrashReportLog::LAST_EXCEPTION;
    // Refuses one report. The file stays after that first try, so the exception is not lost, and
    // goes once the second is accepted.
    server().refuse("CrashLog.reportCrash", 1, "No");
    for (const bool stays : {true, false}) {
        CrashReportLog::logLastException();
        settle();
        EXPECT_EQ(exists(file), stays);
    }
    // Index 1 is the second report, the one that was accepted.
    EXPECT_THAT(server().received("CrashLog.reportCrash").at(1).at("msg"), HasSubstr("broken screen"));
}

// A success step that throws fails like a refusal: the veil goes, the player is told, the failure steps run once with
// a code that is no success and without the data, and nothing is asked again. Before, the veil went and nothing else
// happened, so that a screen that had left for the reply's was never brought back.
TEST_F(Requests, ASuccessStepThatThrowsFailsLikeARefusal) {
    // Tracked lets a bound callback notice that its owner has been destroyed, after which calling
    // it does nothing.
    struct Asker : Tracked {};
    struct Case {
        std::string_view name;
        bool refused, throws, askerGone;
        std::string shown, heard;
    };
    const std::string notTaken = lan("UI_reply_not_taken");
    for (const Case& each :
         {Case{"a refusal", true, false, false, "Not today", "refused 105, failed 105, the screen's failure"},
          Case{"a throw before anything is stored", false, true, false, notTaken,
               "refused 1, failed 1, the screen's failure"},
          Case{"a throw once the screen has gone", false, true, true, notTaken, "refused 1, failed 1"}}) {
        if (each.refused) server().refuse(kAction, 105, "Not today");
        // The server's record grows over the three cases, so each one is measured from its own
        // start.
        const std::size_t sent = server().received(kAction).size();
        auto asker = std::make_unique<Asker>();
        std::string heard;
        bool stored = false;
        const auto hear = [&heard](std::string_view what, int code) {
            heard += fmt::format("{}{} {}", heard.empty() ? "" : ", ", what, code);
        };
        const Callback screensFailure = bind(asker.get(), [&heard] { heard += ", the screen's failure"; });
        const Callback screensSuccess = bind(asker.get(), [&heard] { heard += "the screen's success"; });
        post(ActionConfig::CONFIGS_GETTABLESLASTCHANGETIMES, {},
             {.onRefused =
                  [&](const Response& reply) {
                      // A reply that still held its data would be noted differently and fail the
                      // comparison with the expected text.
                      hear(reply.data.isPresent() ? "refused with data" : "refused", reply.code);
                  },
              .onFailed =
                  [&](const Response& reply) {
                      hear("failed", reply.code);
                      screensFailure();
                  }},
             [&](const Response&) {
                 // Throws before anything is stored, so the mark and the screen's success step
                 // below must not be reached.
                 if (each.throws) throw FormatError("a number past any integer");
                 stored = true;
                 screensSuccess();
             });
        // The screen goes after the request was posted and before the reply comes. Its own failure
        // step is then skipped, while the rest of the failure steps still run.
        if (each.askerGone) asker.reset();
        settle();
        EXPECT_FALSE(isVeiled()) << each.name;
        EXPECT_EQ(text("label_message"), each.shown) << each.name;
        EXPECT_EQ(heard, each.heard) << each.name;
        EXPECT_FALSE(stored) << each.name;
        EXPECT_EQ(server().received(kAction).size(), sent + 1) << each.name << ": asked once";
        if (each.throws) expectLogged("The reply to Configs.getTablesLastChangeTimes could not be taken");
        tap("btn_ok");
        untilGone("label_message");
    }
}

// A callback that the success step and the failure steps share, as a screen's "done" often is, runs once even when it
// throws: the failure steps that follow do not call it a second time.
TEST_F(Requests, ASharedCallbackThatThrowsIsNotCalledAgain) {
    int calls = 0;
    // Both steps below hold a copy of this callback, so the copies must share the mark that it has
    // been used. That mark has to be set before the call, or the throw would leave it open for the
    // failure step.
    const Callback done = atMostOnce(Callback([&calls] {
        ++calls;
        throw StateError("a screen that breaks");
    }));
    post(ActionConfig::CONFIGS_GETTABLESLASTCHANGETIMES, {}, {.onFailed = [done](const Response&) { done(); }},
         [done](const Response&) { done(); });
    settle();
    EXPECT_EQ(calls, 1);
    expectLogged("a screen that breaks");
    tap("MessageBox1/btn_ok");
    untilGone("label_message");
}

TEST_F(Requests, ScriptsPostAndReadReplies) {
    ScriptState lua;
    // The script reads the list from index 0, as the game does, and not from 1 like a Lua table.
    server().replace(kAction, R"({"code":11,"data":{"list":[{"id":62}]}})");
    lua.run(R"(
        HttpClient.Instance:Request(UrlConfig.SERVER_ROOT .. "?act=Configs.getTablesLastChangeTimes", nil, function(reply)
            TimeDelayUtil.instance:delaySeconds(1, function()
                shown = reply.data["list"][0]["id"]:ToString() .. Lan.instance:getLan("UI_time_day")
            end)
        end, false))");
    // Covers both the reply and the delay of one second that starts after it. The script state is
    // local to the test, so the script must finish before the test ends.
    wait(2);
    EXPECT_EQ(lua.global("shown").toText(), "62" + lan("UI_time_day"));
}

}  // namespace

}  // namespace velmora
