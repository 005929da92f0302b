#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/engine/Folders.h"
#include "support/SavePages.h"
#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

constexpr int kDiamonds = 574'888;

struct Damage {
    const char* name;
    /// What it does to the bytes of the save; false where it found nothing to do.
    bool (*apply)(std::string& save);
    /// What the server says of it.
    const char* said;
};

/// A save with one player who has many diamonds, whole in its file, as it is after a start; and a copy beside it.
class SaveServerTest : public testing::Test {
protected:
    void SetUp() override {
        LocalServer server{{folder.path()}};
        WireClient client{server};
        client.logIn();
        ASSERT_EQ(client.createCharacter()["code"], 11);
        server.patchSave("user", json{{"rmb", kDiamonds}}.dump());
        // The next start checks the save, moves its journal into the file and keeps a copy.
        server.stop();
        server.start();
    }

    /// What the server says when it runs with these options, and whether it ended with success.
    std::pair<bool, std::string> runServer(const std::string& options) const {
        const fs::path output = folder.path() / "output.txt";
        const std::string line =
            fmt::format("'{}' --data '{}' {} > '{}' 2>&1", (folders::program() / "velmora-devserver").string(),
                        folder.path().string(), options, output.string());
        const bool succeeded = std::system(line.c_str()) == 0;
        return {succeeded, files::read(output)};
    }

    /// Whether a server on the save knows the player and their diamonds.
    void expectThePlayer() const {
        LocalServer server{{folder.path()}};
        WireClient client{server};
        EXPECT_EQ(client.logIn()["code"], 11) << "an old player, not a new one";
        EXPECT_EQ(server.saved("user", "/rmb"), std::to_string(kDiamonds));
    }

    const TemporaryFolder folder;
    const fs::path save = folder.path() / "save.sqlite";
};

const Damage kDamages[] = {
    {"AnIndexThatLostAPlayer",
     [](std::string& save) { return changeInPages(save, kIndexLeaf, "/10001/user", "/10001/usex") > 0; },
     "SQLite finds it damaged"},
    {"ADocumentThatIsNoLongerJson",
     [](std::string& save) { return changeInPages(save, kTableLeaf, "574888", "57x888") > 0; }, "is no longer JSON"},
    {"ADocumentThatIsNoLongerUtf8",
     [](std::string& save) { return changeInPages(save, kTableLeaf, R"("Mira")", "\"Mir\xE1\"") > 0; },
     "is no longer JSON"},
    {"NotADatabase", [](std::string& save) { return save.replace(0, 16, "Not a save here.").size() > 0; },
     "file is not a database"},
    {"AnEmptyFile", [](std::string& save) { return save.erase().empty(); }, "holds no documents"},
};

class DamagedSave : public SaveServerTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSave, IsRefusedAsItIsAndTheLastGoodOneRestoresThePlayer) {
    std::string bytes = files::read(save);
    ASSERT_TRUE(GetParam().apply(bytes)) << "the save's pages are not as this test knows them";
    files::write(save, bytes);

    ASSERT_THROW(LocalServer({folder.path()}), IoError) << "a damaged save is never served";
    const auto [started, said] = runServer("--port 0");
    EXPECT_FALSE(started);
    EXPECT_THAT(said, HasSubstr(GetParam().said));
    EXPECT_THAT(said, HasSubstr(fmt::format("--data '{}' --restore", folder.path().string()))) << said;
    EXPECT_EQ(files::read(save), bytes) << "nor changed";

    const auto [restored, told] = runServer("--restore");
    ASSERT_TRUE(restored) << told;
    expectThePlayer();
    const auto kept = std::ranges::count_if(fs::directory_iterator(folder.path()), [&](const auto& entry) {
        const fs::path name = entry.path().filename();
        return name.string().starts_with("save.before-restore-") && name.extension() == ".sqlite" &&
               files::read(entry) == bytes;
    });
    EXPECT_EQ(kept, 1) << "the damaged save is kept aside";
}

INSTANTIATE_TEST_SUITE_P(SaveServer, DamagedSave, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveServerTest, ASoundSaveServesItsPlayersAcrossRestarts) {
    expectThePlayer();
    expectThePlayer();
    EXPECT_TRUE(fs::exists(folder.path() / "save.last-good.sqlite"));
}

TEST_F(SaveServerTest, AJournalThatWouldDropWhatWasWrittenIsRefused) {
    {
        LocalServer server{{folder.path()}};
        WireClient client{server};
        client.logIn();
        ASSERT_EQ(client.post("User.changeSign", {{"sign", "Slow and steady."}})["code"], 11);
    }
    const fs::path journal = save.string() + "-wal";
    std::string bytes = files::read(journal);
    constexpr std::size_t kHeader = 32, kFrameHeader = 24, kPage = 4096;
    ASSERT_GE(bytes.size(), kHeader + 2 * (kFrameHeader + kPage)) << "the journal holds two frames at least";
    // A byte in the first frame's page: SQLite would take the journal to end before it.
    bytes[kHeader + kFrameHeader + kPage / 2] ^= 0x10;
    files::write(journal, bytes);

    ASSERT_THROW(LocalServer({folder.path()}), IoError);
    EXPECT_THAT(runServer("--port 0").second, HasSubstr("journal is damaged"));
    EXPECT_EQ(files::read(journal), bytes);
}

TEST(SaveServer, OnlyAMissingSaveStartsANewWorld) {
    const TemporaryFolder folder;
    LocalServer server{{folder.path()}};
    WireClient client{server};
    EXPECT_EQ(client.logIn()["code"], 12);
    server.stop();
    fs::remove(folder.path() / "save.sqlite");
    EXPECT_THROW(server.start(), IoError) << "its journal alone is no new world";
}

}  // namespace
}  // namespace velmora
