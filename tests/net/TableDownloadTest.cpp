/*
 * Drives the download of the config tables against the journey's test server, from the list of
 * change times through the single tables to the finished lookups. `runPass` starts a pass with
 * `begin`, waits for its completion and reports which tables the server was asked for. Files kept
 * in the data folder carry over from one pass to the next within a test, which is why a second
 * pass can fill the lookups without a download. The tests then change, spoil or refuse the
 * server's replies to see what is fetched again and what ends in a message box.
 */
#include "foundation/config/ConfigManager.h"
#include "net/Post.h"
#include "net/bridge/PlatformInterface.h"
#include "net/tables/PreLoaderModel.h"
#include "platform/base/Files.h"
#include "platform/engine/Folders.h"
#include "screen/loading/LoadingController.h"
#include "support/Journey.h"
#include "support/SampleTables.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr const char* kList = "Configs.getTablesLastChangeTimes";
constexpr const char* kTable = "Configs.getOneTableConfig";

class TableDownload : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        // A first login may be answered with `kNewPlayer` instead of plain success, so that code
        // has to count as success too.
        post(ActionConfig::LOGIN_LOGINWITHSID, {{"imei", "tester"}, {"sid", loginTokenOf("tester")}},
             {.alsoSuccess = Response::kNewPlayer}, {});
        untilIdle();
    }

    // The lookups are emptied first, so rows found after a pass were put there by that pass,
    // whether from disk or from the server. `completions` is not reset: it counts over the whole
    // test.
    void begin() {
        progress.clear();
        tables().clearDic();
        PreLoaderModel::instance().loadConfig2([this] { ++completions; },
                                               [this](float done) { progress.push_back(done); });
    }

    /// Gives the tables that had to be downloaded.
    std::vector<std::string> runPass() {
        // The server's record of requests keeps growing, so the number already there marks where
        // this pass begins, and the result is the part after it.
        const std::size_t earlier = server().received(kTable).size();
        const int before = completions;
        begin();
        until([&] { return completions > before; });

        std::vector<std::string> names;
        for (const auto& fields : server().received(kTable))
            names.push_back(fields.at("table_name"));
        return {names.begin() + std::ptrdiff_t(earlier), names.end()};
    }

    std::vector<float> progress;
    int completions = 0;
};

TEST_F(TableDownload, FetchesOnlyWhatChangedOrIsDamaged) {
    const auto tableCount = std::size_t(std::distance(std::filesystem::directory_iterator(sampleTableFolder()), {}));
    EXPECT_EQ(runPass().size(), tableCount);
    EXPECT_EQ(progress.size(), tableCount);
    EXPECT_EQ(progress.back(), 1);

    // Nothing is downloaded, yet item 62 is there again after `begin` emptied the lookups: the
    // rows came from the kept files.
    EXPECT_THAT(runPass(), IsEmpty());
    EXPECT_TRUE(tables().itemDic.contains(62));

    server().advance(60);
    server().patchTable("config_item", R"({"62": {"rank": 4}})");
    const std::string levels = files::read(folders::data() / "config_level");
    // Half of the text no longer parses, so this table is fetched although it did not change on
    // the server.
    files::write(folders::data() / "config_level", levels.substr(0, levels.size() / 2));
    EXPECT_THAT(runPass(), UnorderedElementsAre("config_item", "config_level"));
    EXPECT_EQ(tables().itemDic.at(62)->rank, 4);
    EXPECT_THAT(runPass(), IsEmpty());
    expectLogged("ct config_level parse error");
}

TEST_F(TableDownload, RowsThatAreNotTheListedOnesAreFetchedAgainAndNeverKept) {
    runPass();
    server().advance(60);
    server().patchTable("config_item", R"({"62": {"rank": 4}})");
    // The rows still read, but one of them went missing on the way.
    server().reshape(kTable, "emptied-list");
    // The name appears twice because the first reply lacked a row and was asked for again. The
    // empty pass at the end shows that the good reply is what was kept.
    EXPECT_THAT(runPass(), ElementsAre("config_item", "config_item"));
    EXPECT_EQ(tables().itemDic.at(62)->rank, 4);
    EXPECT_THAT(runPass(), IsEmpty());
}

TEST_F(TableDownload, SkipsNullsAndHostileNamesAndAlwaysFetchesATableWithoutDigest) {
    // Of the three entries only `config_item` leads to a request: one name would leave the data
    // folder and one value is null. It is requested in both passes, as its entry gives nothing to
    // check the kept copy against.
    server().replace(kList, R"({"code":11,"data":{"../escape":"1","config_vip":null,"config_item":"1"}})", 2);
    EXPECT_THAT(runPass(), ElementsAre("config_item"));
    EXPECT_THAT(runPass(), ElementsAre("config_item"));
    expectLogged("../escape");

    server().replace(kList, R"({"code":11,"data":{}})");
    EXPECT_THAT(runPass(), IsEmpty());
}

TEST_F(TableDownload, EveryFailureEndsInOneBoxThatReloads) {
    int reloads = 0;
    reloadGameHook = [&] { ++reloads; };
    // Runs one failing pass up to its message box. The extra wait gives further failures time to
    // open a second box, and `ElementsAre` with a single matcher then demands exactly one message.
    // The tap closes the case by triggering the reload that is counted.
    const auto expectBox = [&](std::string_view message) {
        LoadingController::instance().showLoading();
        begin();
        until("label_message");
        wait(1);
        EXPECT_THAT(texts("label_message"), ElementsAre(testing::HasSubstr(message)));
        tap("btn_ok");
    };

    server().refuse(kList, 1, "Closed for the night.");
    expectBox("Closed for the night.");
    server().refuse(kTable, 0, "Who are you?", 2);
    expectBox("Who are you?");
    server().replace(kTable, "");
    expectBox("could not be read");

    const auto listOneTable = [&] { server().replace(kList, R"({"code":11,"data":{"config_lonely":"1"}})"); };
    listOneTable();
    server().replace(kTable, R"({"code":11,"data":{"data":[{"id":1},{"id":1}]}})");
    expectBox("could not be read");
    expectLogged("e is ");

    listOneTable();
    server().replace(kTable, R"({"code":11,"data":{"da)", 3);
    // With no kept copy on disk, the cut-off reply is all this pass has to read. `remove` returns
    // false for a file that does not exist, so it does not matter whether the case before left
    // one.
    std::filesystem::remove(folders::data() / "config_lonely");
    expectBox("could not be read");
    expectLogged("ct config_lonely parse error");

    // Five boxes give five reloads, and a pass that fails does not report completion.
    EXPECT_EQ(reloads, 5);
    EXPECT_EQ(completions, 0);
}

TEST_F(TableDownload, ANewPassIgnoresTheOneItInterrupts) {
    begin();
    // Leaves the first pass part-way, with three or more reports made, before `runPass` starts
    // another.
    until([&] { return progress.size() >= 3; });
    runPass();
    wait(1);
    EXPECT_EQ(completions, 1);
    // `begin` cleared the list, so a late report from the interrupted pass would show up here as a
    // step backwards.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
}

}  // namespace
}  // namespace velmora
