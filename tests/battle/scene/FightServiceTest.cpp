/*
 * Runs the fight service as a process of its own and checks what it answers over HTTP, which
 * results it reports and what it logs. Each test starts the service from settings that a local
 * server wrote, then posts jobs made by changing one sample job. The answers carry a fight record,
 * which is read and checked again in the test's own process. Tables, refusals and settings have to
 * be prepared before start(), and post() needs a service that has been started.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <thread>

#include "battle/core/record/FightRecord.h"
#include "battle/core/setup/ComputedFight.h"
#include "driver/LocalFightService.h"
#include "driver/LocalServer.h"
#include "driver/SampleFights.h"
#include "platform/base/Encodings.h"
#include "platform/base/Files.h"
#include "platform/network/TcpSocket.h"
#include "platform/network/WebRequest.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using nlohmann::json;
using testing::HasSubstr;

class FightService : public testing::Test {
protected:
    // emplace destroys a service that is already there before it makes the new one, so a test may
    // start again with other settings. The service's folder stays the same between starts.
    void start(const std::filesystem::path& settings) { service.emplace(settings, folder.path() / "service"); }
    void start() { start(server.settingsFile()); }
    LocalFightService::Exchange post(const std::string& body) { return service->post({body}).front(); }
    // Works on a copy, so the change lasts for one job, while a direct change to job carries over
    // into the jobs made after it. A key that is missing, such as commitResultUrl, is added by the
    // pointer.
    std::string jobWith(const char* pointer, json value) const {
        json changed = job;
        changed[json::json_pointer(pointer)] = std::move(value);
        return changed.dump();
    }

    // Members are destroyed in reverse order, so the service goes first, then the server it talks
    // to, and last the folder that both write into.
    const TemporaryFolder folder;
    LocalServer server{{folder.path() / "server"}};
    std::optional<LocalFightService> service;
    json job = json::parse(LocalFightService::sampleJob());
};

TEST_F(FightService, FiftyJobsAtOnceEachGetTheirOwnAnswer) {
    start();
    std::vector<std::string> jobs;
    for (int number = 0; number < 50; ++number) {
        // The uids and the seed all carry the job's number, so an answer handed to the wrong job
        // shows up: job 7 has the seed 7 and the players 1007 and 2007.
        job["info"][0]["userInfo"]["uid"] = 1000 + number;
        job["info"][1]["userInfo"]["uid"] = 2000 + number;
        jobs.push_back(jobWith("/seed", number));
    }
    const auto answers = service->post(jobs);

    // The fights ran in the service's process, while checkRecord runs in this one, so the rules
    // are installed here before the records are checked.
    installSampleRules();
    for (int number = 0; number < 50; ++number) {
        const WebRequest& answer = *answers[std::size_t(number)];
        // An assertion rather than an expectation, because the lines below parse the answer and
        // would throw on one of another form.
        ASSERT_THAT(answer.bytes(), testing::MatchesRegex(R"(\{"w":[0-9]+,"l":[0-9]+,"fl":"[A-Za-z0-9+/=]+"\})"));
        EXPECT_EQ(answer.responseHeader("Content-type"), "text/html;charset=utf-8");
        const json result = json::parse(answer.bytes());
        const std::string record = fromBase64(result["fl"].get<std::string>());
        EXPECT_EQ(std::get<FightLogFightStart>(FightRecord::readFightLog(record).front()).seed, number);
        // The outcome is told from the left side's view: Won puts the left player's uid under "w"
        // and the right player's under "l", and otherwise they change places.
        const bool leftWon =
            std::get<FightLogFightFinish>(FightRecord::readFightLog(record).back()).result == FightOutcome::Won;
        EXPECT_EQ(result[leftWon ? "w" : "l"], 1000 + number);
        EXPECT_EQ(result[leftWon ? "l" : "w"], 2000 + number);
        EXPECT_EQ(checkRecord(record).mismatches, 0);
    }
    // The same job posted alone has to give the same bytes as it did among fifty, so an answer
    // depends on its job and not on what runs beside it.
    EXPECT_EQ(post(jobs[7])->bytes(), answers[7]->bytes());
    EXPECT_TRUE(service->process.stop(SIGTERM));
}

TEST_F(FightService, BadAndEndlessJobsAreRefusedAndHoldNobodyUp) {
    // With no speed, this hero never gets a turn.
    server.patchTable("config_hero", R"({"1008": {"attid": "{\"baseAtt\": {\"hpMaxV\": 9}, \"grow\": []}"}})");
    // The extra braces around the hero make "heros" a list holding one object. Two such teams face
    // each other below, and neither side can ever act.
    const json statue{
        {"defence", "1008"}, {"heros", {{{"heroType", 1008}, {"lv", 1}, {"star", 1}}}}, {"userInfo", {{"uid", 5}}}};
    start();
    // Each row holds a body, the status expected and a part of the answer's text. An empty text is
    // found in every answer, so the row with five mebibytes of spaces checks the status alone.
    const std::tuple<std::string, int, const char*> cases[] = {
        {"{\"info\": [", 400, "Json"},
        {jobWith("/info", {job["info"][0]}), 400, "two players"},
        {jobWith("/seed", "soon"), 400, "seed"},
        {jobWith("/info/0/defence", "1001,x"), 400, "x"},
        {jobWith("/info/1", json::object()), 400, "main character"},
        {jobWith("/info/1/userInfo", json::object()), 400, "uid"},
        {jobWith("/info", {statue, statue}), 422, "does not come to an end"},
        {std::string(5 << 20, ' '), 413, ""},
        {job.dump(), 200, "\"fl\""},
    };
    // The rows go to one running service in order, so the good job at the end also shows that the
    // refused ones, the endless fight among them, have not blocked it.
    for (const auto& [body, status, reason] : cases) {
        const auto answer = post(body);
        EXPECT_EQ(answer->status(), status) << reason;
        EXPECT_THAT(answer->bytes(), HasSubstr(reason));
    }
}

TEST_F(FightService, AJobIsAnsweredWhileSlowSendersHoldConnectionsOpen) {
    start();
    const std::string address = service->process.firstLine();
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    // The sockets are kept in the list until the test ends, since one destroyed earlier would
    // close its connection and stop holding the service up.
    std::vector<std::unique_ptr<TcpSocket>> slow;
    for (int sender = 0; sender < 32; ++sender) {
        slow.push_back(std::make_unique<TcpSocket>("127.0.0.1", port));
        // The header promises 100 bytes and one is sent, so the request stays incomplete for as
        // long as the connection is open.
        slow.back()->send("POST / HTTP/1.1\r\nContent-Length: 100\r\n\r\n{");
    }
    EXPECT_EQ(post(job.dump())->status(), 200);
}

TEST_F(FightService, PostsAResultOnlyToTheGameServersHost) {
    start();
    const std::string root = json::parse(files::read(server.settingsFile()))["serverRoot"];
    std::string sameMachine = root;
    sameMachine.replace(root.find("127.0.0.1"), 9, "localhost");
    job["seed"] = 1;
    // The job is still answered with 200, as the address it names decides about the report and not
    // about the fight.
    EXPECT_EQ(post(jobWith("/commitResultUrl", sameMachine))->status(), 200);
    job["seed"] = 2;
    const json answer = json::parse(post(jobWith("/commitResultUrl", root))->bytes());

    // Posts go in order, so the first to arrive tells whether the other was sent.
    std::vector<LocalServer::Fields> reports;
    // The answer may be back before the report has reached the server, so the test waits for the
    // report.
    while ((reports = server.received("Arena.commitChallengeResult_outline")).empty())
        std::this_thread::yield();
    // The two jobs differ in their seeds, so a log equal to the second job's answer shows that the
    // first report came from that job. Reports carry their fields as text, hence the dump of the
    // number.
    EXPECT_EQ(reports[0].at("fightlog"), answer["fl"]);
    EXPECT_EQ(reports[0].at("winner"), answer["w"].dump());
}

TEST_F(FightService, LogsALinePerJobAndTheJobItselfOnlyWhenDebugEntriesAreAskedFor) {
    const std::string fought = jobWith("/seed", 41), refused = jobWith("/info/1/userInfo", json::object());
    const std::filesystem::path settingsFile = folder.path() / "service.json",
                                logFile = folder.path() / "service/velmora.log";
    for (const bool debug : {false, true}) {
        json settings = json::parse(files::read(server.settingsFile()));
        settings["serviceDebugLog"] = debug;
        files::write(settingsFile, settings.dump());
        // Starting again replaces the service of the round before, which has already been stopped.
        start(settingsFile);
        post(fought);
        post(refused);
        // The service is stopped before its log is read, so that what it had to write is in the
        // file.
        EXPECT_TRUE(service->process.stop(SIGTERM));

        const std::string logged = files::read(logFile);
        EXPECT_THAT(logged, HasSubstr(fmt::format("info: A job of {} bytes with the seed 41 was answered with",
                                                  fought.size())));
        EXPECT_THAT(logged, HasSubstr(fmt::format("info: A job of {} bytes was refused with 400: each player needs a",
                                                  refused.size())));
        // The body of the job has to be in the log exactly when debug is set: found and true
        // agree, as do missing and false.
        EXPECT_EQ(logged.find(fought) != std::string::npos, debug) << debug;
        // Without this the second round would also read the lines of the first.
        std::filesystem::remove(logFile);
    }
}

TEST_F(FightService, DoesNotStartWithoutItsTables) {
    // The service asks for the tables' change times while it starts, so the refusal has to be in
    // place before start().
    server.refuse("Configs.getTablesLastChangeTimes", 1, "Closed.");
    EXPECT_THROW(start(), IoError);
}

}  // namespace
}  // namespace velmora
