/*
 * Walks through the login from the start of the game to the point where a new player would create
 * a role, against a test server whose replies can be replaced or refused. Signing in first asks
 * for the list of servers and then logs in to one of them, so the tests count and inspect both
 * requests. Role creation is swapped for a hook that records its outcome, and an empty record
 * means that nobody got in. The whole log is captured as well, to check that passwords and ids do
 * not appear in it.
 */
#include "foundation/text/Lan.h"
#include "login/Login.h"
#include "login/PreLoaderController.h"
#include "login/SocialLogin.h"
#include "net/UrlConfig.h"
#include "net/http/Response.h"
#include "platform/base/Files.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/graphics/Display.h"
#include "platform/host/Device.h"
#include "platform/widgets/controls/InputField.h"
#include "support/HostRecorder.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kServerList = "Spp.loginAndGetServerList", kLogin = "Login.loginWithSid";

/// Stops where role creation would begin, and notes the outcome that it would be given.
class LoggingIn : public Journey {
protected:
    // The hook is set before the login is shown, so no entry can slip past it into the real role
    // creation.
    void SetUp() override {
        Journey::SetUp();
        PreLoaderController::instance().openRoleCreation = [this](int outcome) { entries.push_back(outcome); };
        showLogin();
    }

    void tapAndWait(std::string_view target) {
        until(target);
        tap(target);
        untilIdle();
    }
    // Typing adds to what the field already holds. Filling in "hunte" and later "r2" gives
    // "hunter2".
    void fill(std::string_view field, std::string text) {
        tap(field);
        type(std::move(text));
        step(2);
    }
    void expectNotice(std::string_view key) { until(fmt::format("\"{}\"", lan(key))); }
    // Waits for the old button to vanish first. Otherwise the button of the screen being left
    // would end the wait at once.
    void reload() {
        PreLoaderController::instance().reloadGame();
        untilGone("btn_guest");
        until("btn_guest");
    }
    // Replaces the reply to later list requests. Each server's name equals its id, so labels can
    // be compared with ids, and the addresses all lead to the test server. The last login may name
    // several ids, separated by commas.
    void answerListWith(std::string_view lastLogin, const std::vector<std::string>& ids) {
        JsonData list = JsonData::array();
        for (const std::string& id : ids)
            list.Add(JsonData::object({{"sid", id}, {"name", id}, {"status", 1}, {"url", UrlConfig::SERVER_ROOT}}));
        const JsonData data = JsonData::object({{"serverList", list}, {"lastLogin", lastLogin}});
        server().replace(kServerList, JsonData::object({{"code", 11}, {"data", data}}).ToJson());
    }

    std::vector<int> entries;
    // Captures from the debug level up and is created with the fixture, before the login is shown,
    // so it covers the test from its start.
    LogCapture wholeLog{log::Level::Debug};
};

TEST_F(LoggingIn, AGuestsFirstVisitEntersByItself) {
    HostRecorder host;
    // The button must still be missing after 5.5 seconds and appear within about one more.
    wait(5.5);
    EXPECT_FALSE(sees("btn_guest"));
    until("btn_guest", 1);
    EXPECT_FALSE(canTap("btn_login_platform") || canTap("btn_change"));
    tapAndWait("btn_guest");

    EXPECT_THAT(entries, ElementsAre(Response::kNewPlayer));
    EXPECT_FALSE(sees("Texture_back") || sees("LoginNew"));
    const std::string device = Device::instance().uniqueIdentifier();
    // A guest is identified by the device's id, wrapped in a small JSON text. The last check of
    // this test makes sure that the id does not reach the log.
    EXPECT_EQ(server().received(kLogin).at(0).at("sid"), R"({"uid":")" + device + R"("})");
    EXPECT_FALSE(server().received("Configs.getOneTableConfig").empty());
    EXPECT_EQ(server().received("bundleInfo").size(), 1u);
    EXPECT_EQ(host.callsOf("trackRichEvent").size(), 3u);
    EXPECT_THAT(wholeLog.messages(), Each(Not(HasSubstr(device))));
}

TEST_F(LoggingIn, ARegisteredAccountIsRememberedAndChoosesAnotherServer) {
    tapAndWait("btn_login");
    expectNotice("UI_name_must_valid");
    tap("btn_reg");
    fill("Label_user", "ann");
    // Five characters are too few. The repeated password then differs from the first, and the
    // register button sends nothing until "r2" completes it.
    fill("Label_pass", "hunte");
    EXPECT_EQ(text("Label_tip"), lan("UI_pw_length_small"));
    fill("Label_pass1", "hunter2");
    EXPECT_EQ(text("Label_tip"), lan("UI_pw_must_same"));
    tapAndWait("btn_reg");
    EXPECT_THAT(server().received("Spp.sdkregister"), ElementsAre());
    fill("Label_pass", "r2");
    tapAndWait("btn_reg");
    EXPECT_THAT(entries, ElementsAre(Response::kNewPlayer));
    // Noted to show that the second login, after the reload, does not fetch the tables again.
    const std::size_t tablesFetched = server().received("Configs.getOneTableConfig").size();

    reload();
    tapAndWait("btn_login");
    EXPECT_EQ(text("label_login"), "S2 Emberfall");
    tap("btn_change_svr");
    EXPECT_THAT(texts("Grid_before"), ElementsAre("S2 Emberfall"));
    tap("Grid_all/bg");
    EXPECT_EQ(text("label_login"), "S1 Dawnreach");
    tapAndWait("btn_login_platform_1");
    // Index 0 is the login that followed the registration, and index 1 is this one, on the server
    // chosen from the list.
    EXPECT_EQ(server().received(kLogin).at(1).at("loginServerId"), "s1");
    EXPECT_EQ(server().received("Configs.getOneTableConfig").size(), tablesFetched);

    EXPECT_THAT(wholeLog.messages(), Each(Not(HasSubstr("hunter2"))));
    // The account is remembered across the reload, so something is stored, but the password must
    // not be readable in the files of the data folder.
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.path()))
        EXPECT_THAT(files::tryRead(file).value_or(""), Not(HasSubstr("hunter2"))) << file;

    reload();
    tap("btn_record");
    tap("btn_record");
    reload();
    // The two values are joined, so the result is empty just when both fields are. After the taps
    // on btn_record the account is forgotten, not merely hidden.
    EXPECT_EQ(find("Label_user").require<InputField>().value() + find("Label_pass").require<InputField>().value(), "");
}

// A list of servers far longer than any built as many rows.
TEST_F(LoggingIn, AListOfServersFarLongerThanAnyDrawsABoundedNumberOfRows) {
    answerListWith("s1", std::vector<std::string>(1000, "s1"));
    tapAndWait("btn_guest");
    tap("btn_change_svr");
    // The limit of 100 rows holds for both grids together, out of 1000 entries.
    EXPECT_EQ(count("Grid_before/render") + count("Grid_all/render"), 100);
    tap("btn_close_list");
}

TEST_F(LoggingIn, TheListStartsOnTheLastServerOrElseItsLastEntry) {
    answerListWith("s3,s1", {"s1", "s2", "s3", "s4"});
    tapAndWait("btn_guest");
    // The first id of the last login is the one chosen. Both of its ids appear among the earlier
    // servers, in the order of the list: s1 before s3.
    EXPECT_EQ(UrlConfig::server, "s3");
    tap("btn_change_svr");
    EXPECT_THAT(texts("Grid_before"), ElementsAre("s1", "s3"));
    EXPECT_THAT(texts("Grid_all"), ElementsAre("s2", "s4"));
    tap("btn_close_list");

    answerListWith("closed", {"s5", "s6"});
    tap("btn_change");
    tapAndWait("btn_guest");
    // The last login is not in this list, so the choice falls on the last entry, s6.
    EXPECT_EQ(text("label_login"), "s6");
    tap("btn_change_svr");
    EXPECT_THAT(texts("label_server"), ElementsAre("s5", "s6"));
    tap("btn_close_list");

    answerListWith("", {});
    UrlConfig::SPP_ROOT = "http://unused.invalid";
    // Corners 0, 1, 3 are a broken run and lead to nothing. The full run 0, 1, 2, 3 after it asks
    // for the list again, which makes three requests together with the two guest logins.
    for (const char* corner : {"corner0", "corner1", "corner3", "corner0", "corner1", "corner2", "corner3"})
        tapAndWait(corner);
    EXPECT_EQ(server().received(kServerList).size(), 3u);
    EXPECT_EQ(text("label_login"), lan("UI_server_none"));
    // With an empty list there is no server to enter, so the button is disabled and no login is
    // sent.
    EXPECT_FALSE(canTap("btn_login_platform_1"));
    EXPECT_THAT(server().received(kLogin), ElementsAre());
}

TEST_F(LoggingIn, AnEntryWhoseAddressDoesNotReadIsLeftOut) {
    // A changed byte in a port or a host would have sent every request nowhere, with no way out but a restart.
    JsonData list = JsonData::array();
    // One good address, then a letter in the port, a broken scheme, a letter inside the host and a
    // host of five numbers.
    const std::vector<std::pair<std::string, std::string>> entries{{"s1", UrlConfig::SERVER_ROOT},
                                                                   {"s2", "http://127.0.0.1:36B45/s2"},
                                                                   {"s3", "httpQ//127.0.0.1/s3"},
                                                                   {"s5", "http://127m0.0.1:36545/s5"},
                                                                   {"s6", "http://127.0.0.1.9:36545/s6"}};
    for (const auto& [id, url] : entries)
        list.Add(JsonData::object({{"sid", id}, {"name", id}, {"status", 1}, {"url", url}}));
    // The address of s4 is good and just its cdn_root is not, which is enough to leave the entry
    // out. With the four above this makes the five refusals counted below.
    list.Add(JsonData::object(
        {{"sid", "s4"}, {"name", "s4"}, {"status", 1}, {"url", UrlConfig::SERVER_ROOT}, {"cdn_root", "ht!p://x:9z/"}}));
    const JsonData data = JsonData::object({{"serverList", list}, {"lastLogin", "s2"}});
    server().replace(kServerList, JsonData::object({{"code", 11}, {"data", data}}).ToJson());

    tapAndWait("btn_guest");
    // The last login, s2, is among the refused, so the choice falls on the one entry left.
    EXPECT_EQ(UrlConfig::server, "s1");
    tap("btn_change_svr");
    EXPECT_THAT(texts("label_server"), ElementsAre("s1"));
    const auto refused = std::ranges::count_if(
        wholeLog.messages(), [](const std::string& message) { return message.find("does not read") != message.npos; });
    EXPECT_EQ(refused, 5);
}

TEST_F(LoggingIn, RefusalsLeaveAWayOnAndAFatalReplyQuits) {
    server().refuse(kServerList, 5, "Busy", 2);
    tapAndWait("btn_guest");
    tapAndWait("btn_login_platform");
    tapAndWait("btn_login_platform");
    // Three taps but two requests: the third tap sends nothing. After the wait the same button
    // works again and gets as far as the login.
    EXPECT_EQ(server().received(kServerList).size(), 2u);

    wait(10);
    server().refuse(kLogin, 13, "Full");
    tapAndWait("btn_login_platform");
    until("\"Full\"");
    // The two codes differ in what they allow. After 13 the player stays on the screen and can try
    // again, while -2 leads to a message whose button quits the game.
    server().refuse(kLogin, -2, "Banned");
    tapAndWait("btn_login_platform_1");
    EXPECT_EQ(text("label_message"), "Banned");
    tap("btn_ok");
    EXPECT_TRUE(Device::instance().isQuitting());
    EXPECT_THAT(entries, ElementsAre());
}

TEST_F(LoggingIn, TheSocialLoginNeedsTheHostAndAUserId) {
    tapAndWait("btn_facebook");
    expectNotice("UI_login_no_social");

    HostBridge& host = HostBridge::instance();
    // The host's answers read these two variables by reference, so assigning them changes what the
    // next request is told.
    std::string state, authorisation = "{}";
    for (const char* request : {"authorize", "getUserInfo"})
        host.provide(SocialLogin::kHostClass, request, [&](const HostCall& call) {
            host.post(SocialLogin::kHostClass, JsonData::object({{"request", call.method}, {"state", state}}).ToJson());
            return Value(true);
        });
    host.provide(SocialLogin::kHostClass, "getAuthInfo", [&](const HostCall&) { return Value(authorisation); });
    // None of these may reach the server: even "success" leads nowhere while the authorisation
    // holds no user id.
    for (const char* each : {"cancel", "failure", "success"}) {
        state = each;
        tapAndWait("btn_facebook");
    }
    EXPECT_THAT(server().received(kServerList), ElementsAre());

    authorisation = R"({"userID": 7, "id": "4x2"})";
    tapAndWait("btn_facebook");
    // The id is taken from "id", not from "userID", and gets the prefix "fb". It is neither stored
    // in the preferences nor logged.
    EXPECT_EQ(server().received(kLogin).at(0).at("sid"), "fb4x2");
    EXPECT_FALSE(Preferences::instance().has("fbUid"));
    EXPECT_THAT(wholeLog.messages(), Each(Not(HasSubstr("4x2"))));
}

TEST_F(LoggingIn, AReloadDuringAnUnseenFightCapsTheFrameRateAgain) {
    // Any value other than the default would do: the check passes because the reload sets the rate
    // anew.
    Display::instance().targetFrameRate = 0;
    reload();
    EXPECT_EQ(Display::instance().targetFrameRate, Display::kDefaultFrameRate);
}

TEST_F(LoggingIn, TheAccountPanelLeadsToTheDirectFormsWhichRegisterOnTheGameServer) {
    tapAndWait("btn_direct");
    // The account panel hides the guest button while it is open, and closing it brings the button
    // back.
    EXPECT_FALSE(sees("btn_guest"));
    tap("direct_account/loginPanel/btn_close");
    until("btn_guest");
    EXPECT_FALSE(sees("direct_account/loginPanel"));
    tap("btn_direct");
    tap("btn_reg");
    fill("Label_user", "ann");
    tapAndWait("btn_testUserName");
    expectNotice("UI_valid_name");
    fill("Label_pass", "hunter2");
    fill("Label_pass1", "hunter2");
    tapAndWait("btn_create");
    EXPECT_THAT(entries, ElementsAre(Response::kNewPlayer));
}

// Uses the plain fixture, because LoggingIn shows the login in its SetUp, before the host's
// methods could be provided.
TEST_F(Journey, AMissingExpansionFileIsFetchedBeforeAnythingStarts) {
    HostRecorder calls;
    // Bound to the recorder, the host's methods end with this test.
    HostBridge::instance().provide(hostClass::kExpansionFiles, "isAvailable",
                                   bind(&calls, [](const HostCall&) { return Value(true); }));
    HostBridge::instance().provide(hostClass::kExpansionFiles, "folder",
                                   bind(&calls, [](const HostCall&) { return Value("files"); }));
    showLogin();
    // On a normal start the guest button appears within about 6.5 seconds, so ten are enough to
    // show that the start is held back by the fetch.
    wait(10);
    EXPECT_EQ(calls.callsOf("fetch").size(), 1u);
    EXPECT_FALSE(sees("btn_guest"));
}

}  // namespace
}  // namespace velmora
