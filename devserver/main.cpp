/*
 * Starts the development server from its command line, or restores its save and stops. The words
 * become an Arguments, by which main chooses between printing the help, restoring and serving.
 * Serving opens the world first, which also renews the copy of the last sound save, then reads the
 * settings, settles the two ports and constructs the server. Only then are the settings written to
 * the data folder and their path printed, so a program waiting for that line finds the server
 * constructed. Failures travel as exceptions to main, which prints them and returns a failing
 * status.
 */
#include <fmt/chrono.h>
#include <fmt/format.h>

#include <csignal>
#include <fstream>
#include <span>

#include "wire/Server.h"

namespace velmora::server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHelp = R"(Usage: velmora-devserver --data DIR [options]
  --data DIR        keep the save in this folder
  --settings FILE   the keys and ports (default: settings/development.json)
  --port N          the HTTP port in place of the settings'; with 0, both ports are any free ones
  --socket-port N   the same for the push socket
  --reading-deadline MS
                    a request not whole this long after its connection gets status 408, and a push socket
                    not logged in by then is closed (default: 5000)
  --veteran         new players start far into the game
  --controls        obey a test driver, and draw the same random numbers on every run
  --restore         put back the save as it was when the server last started with a sound one, and stop
Only a missing save starts a new world; a damaged one is refused, and the last sound one stays beside it.
Once it listens, it prints the path of a settings file that leads a client to it.
)";

// Fixed when the program is compiled; the default settings file and the sample data are found from
// here.
const fs::path kProject = VELMORA_PROJECT_DIR;
const fs::path kSampleData = kProject / "devserver/data";

// An empty optional means that the option was not given, which differs from a port of 0: that one
// asks for any free port.
struct Arguments {
    fs::path dataFolder;
    fs::path settingsFile = kProject / "settings/development.json";
    std::optional<int> port, socketPort;
    std::optional<std::chrono::milliseconds> readingDeadline;
    bool veterans = false, withControls = false, restores = false, wantsHelp = false;
};

int portFrom(std::string_view text) {
    const int port = toInt(text);
    // Accepts 0 to 65535. The check is made on the whole int, so 70000 is refused and not cut down
    // to 4464.
    if (!std::in_range<std::uint16_t>(port)) throw std::invalid_argument(fmt::format("{} is not a port", port));
    return port;
}

Arguments parse(std::span<char*> words) {
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Copied before `value` moves on, so that the message about a missing value still names
        // the option.
        const std::string option = *word;
        // Moves the loop's own iterator to the next word, so the loop doesn't read the value as an
        // option afterwards. It must be called just once for an option, and it takes the next word
        // whatever it looks like.
        const auto value = [&] {
            if (++word == words.end()) throw std::invalid_argument(option + " needs a value");
            return *word;
        };
        if (option == "--data") {
            arguments.dataFolder = value();
        } else if (option == "--settings") {
            arguments.settingsFile = value();
        } else if (option == "--port") {
            arguments.port = portFrom(value());
        } else if (option == "--socket-port") {
            arguments.socketPort = portFrom(value());
        } else if (option == "--reading-deadline") {
            arguments.readingDeadline = std::chrono::milliseconds(toInt(value()));
            // A deadline of 0 is refused as well as a negative one.
            if (arguments.readingDeadline->count() <= 0) throw std::invalid_argument("The deadline must be positive");
        } else if (option == "--veteran") {
            arguments.veterans = true;
        } else if (option == "--controls") {
            arguments.withControls = true;
        } else if (option == "--restore") {
            arguments.restores = true;
        } else if (option == "--help") {
            arguments.wantsHelp = true;
        } else {
            // An unknown word stops the start, so a mistyped option can't pass unnoticed.
            throw std::invalid_argument("Unknown option " + option);
        }
    }
    return arguments;
}

Json readSettings(const fs::path& file) {
    const Json settings = Json::parse(readFile(file));
    // A key that is absent and one that is empty are refused alike, before the server is
    // constructed. The message names the key and doesn't show its value.
    for (const char* key : {"replyKey", "requestKey", "socketSendKey", "socketReceiveKey", "luaKey"})
        if (settings.value(key, "").empty()) throw std::invalid_argument(fmt::format("The settings lack {}", key));
    return settings;
}

/// The port of "http://host:port/path".
int portOf(const std::string& address) {
    const std::string rest = address.substr(address.rfind(':') + 1);
    return portFrom(rest.substr(0, rest.find('/')));
}

void announce(const Json& settings, const fs::path& file) {
    // std::endl flushes, so a failed write shows in the stream's state when it is tested. The
    // temporary stream closes with the condition, before the path is printed.
    if (!(std::ofstream(file) << settings.dump(2) << std::endl))
        throw std::runtime_error("Cannot write " + file.string());
    // The path is absolute because its reader may be running in another folder.
    fmt::print("{}\n", fs::absolute(file).string());
    // Output to a pipe is buffered, and run() follows: without the flush a waiting program might
    // not see the line while the server runs.
    std::fflush(stdout);
}

fs::path saveIn(const fs::path& dataFolder) {
    return dataFolder / "save.sqlite";
}

/// The save as it was when the server last started with a sound one.
fs::path lastGoodSaveIn(const fs::path& dataFolder) {
    return dataFolder / "save.last-good.sqlite";
}

/// Opens the save, or refuses to start with what to do about it.
std::unique_ptr<World> worldOn(const fs::path& dataFolder) try {
    // A DamagedSave thrown here goes to the handler below, which adds advice; other exceptions
    // pass on to main unchanged.
    auto world = std::make_unique<World>(VELMORA_TABLES_DIR, kSampleData / "messages", saveIn(dataFolder));
    // A new world is not copied. If the save was moved away, the copy from an earlier start would
    // otherwise be replaced by an empty world.
    if (!world->database.isNew()) world->database.copyTo(lastGoodSaveIn(dataFolder));
    return world;
} catch (const DamagedSave& damage) {
    // Restoring is suggested only when there is a copy to restore.
    const std::string whatToDo = fs::exists(lastGoodSaveIn(dataFolder))
                                     ? fmt::format(
                                           "To go back to the save as it was when this server last started, run\n"
                                           "  velmora-devserver --data '{}' --restore\n"
                                           "which moves the damaged one aside first.",
                                           dataFolder.string())
                                     : "There is no earlier save beside it.";
    throw std::runtime_error(
        fmt::format("The save {} is damaged, and is not served: {}\nIt is left as it is. {}\n"
                    "To start a new world instead, move it and its journal away.",
                    saveIn(dataFolder).string(), damage.what(), whatToDo));
}

/// Moves the save aside and puts the last good one in its place.
void restore(const fs::path& dataFolder) {
    // The time in the name, down to the second, keeps the saves set aside by separate restores
    // apart.
    const fs::path aside =
        dataFolder / fmt::format("save.before-restore-{:%Y%m%d-%H%M%S}.sqlite", fmt::localtime(std::time(nullptr)));
    Database::restore(lastGoodSaveIn(dataFolder), saveIn(dataFolder), aside);
    fmt::print("The save is back as it was at the server's last sound start.\n");
    // Names the file only if it is there.
    if (fs::exists(aside)) fmt::print("The one it replaced is kept as {}\n", aside.string());
}

void serve(const Arguments& arguments) {
    // Creates missing parent folders too, and accepts a folder that already exists.
    fs::create_directories(arguments.dataFolder);
    // Declared before the server, so it is destroyed after it: the server works on a reference to
    // this world.
    const std::unique_ptr<World> owned = worldOn(arguments.dataFolder);
    World& world = *owned;
    world.settings = readSettings(arguments.settingsFile);
    world.veterans = arguments.veterans;
    if (arguments.withControls) world.random.seed();

    // The address is read only when no port was given, so "accountRoot" may be absent with --port.
    // value_or would evaluate portOf in either case.
    const int port = arguments.port ? *arguments.port : portOf(world.settings.at("accountRoot"));
    // With --port 0 alone, the socket takes any free port too; --port 0 --socket-port 9000 keeps
    // 9000. Otherwise the settings decide, and 0 stands in if they name no port.
    const int socketPort = arguments.socketPort.value_or(port == 0 ? 0 : world.settings.value("socketPort", 0));
    Server::Options options{kSampleData / "content", port, socketPort, arguments.withControls};
    if (arguments.readingDeadline) options.readingDeadline = *arguments.readingDeadline;
    Server server(world, options);
    // The settings are written as they stand once the server has been constructed, so this must
    // not move above it.
    announce(world.settings, arguments.dataFolder / "settings.json");
    server.run();
}

}  // namespace
}  // namespace velmora::server

// Every request is saved whole or not at all, so any signal may end the process.
int main(int count, char** words) try {
    using namespace velmora::server;
    // Writing to a connection that the client has closed raises this signal, which would end the
    // process. Ignored, it leaves the write to fail with an error.
    std::signal(SIGPIPE, SIG_IGN);
    // The first word is the program's own name.
    const Arguments arguments = parse({words + 1, words + count});
    if (arguments.wantsHelp) {
        fmt::print("{}", kHelp);
    } else if (arguments.dataFolder.empty()) {
        // Tested after the help, so that --help works without a folder, and before the two
        // branches that need one.
        throw std::invalid_argument("--data is needed; see --help");
    } else if (arguments.restores) {
        restore(arguments.dataFolder);
    } else {
        serve(arguments);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // Errors go to stderr, so a program reading stdout for the settings path doesn't mistake them
    // for it.
    fmt::print(stderr, "velmora-devserver: {}\n", error.what());
    return EXIT_FAILURE;
}
