/*
 * Plays a list of commands from standard input against a game driver and prints what each one
 * returns. main takes its own switches out of the arguments, lets Options parse the rest, and then
 * either prints the help or calls drive, which starts the driver, shows the login, feeds it the
 * commands and stops it. Errors travel up as exceptions to main, which prints the message and
 * returns a failing exit code.
 */
#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <iostream>

#include "driver/Commands.h"
#include "driver/Driver.h"
#include "driver/RandomPlay.h"
#include "platform/base/Log.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

constexpr std::string_view kVeteranHelp =
    "  --veteran        start far into the game, in a save of its own\n"
    "  --seasoned       start as a veteran further still, as random play's veteran does\n"
    "  --chapter-end    start as a new player two wins before the end of the campaign's first chapter\n"
    "  --trace          tell each action of random play on the standard error, with its moment on the game's clock\n";

/// Stops at the first command that fails.
void runCommands(Driver& driver, std::istream& commands) {
    std::string line;
    for (int number = 1; std::getline(commands, line); ++number) {
        try {
            // The flush lets a program at the other end of a pipe read one answer before it sends
            // the next command.
            std::cout << runCommand(driver, line) << std::flush;
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

void drive(Options options, Driver::Progress progress) {
    // The counter, the hook and the folder are declared before the driver, so they are destroyed
    // after it and still exist while it shuts down.
    std::atomic<int> faults = 0;
    const log::Hook faultCounter([&](const log::Entry& entry) { faults += entry.level >= log::Level::Missing; });
    const TemporaryFolder scratch;
    if (!options.dataFolder) options.dataFolder = scratch.path();

    Driver driver;
    driver.start(options, progress);
    driver.showLogin();
    runCommands(driver, std::cin);
    driver.stop();
    // Checked after stop(), so that errors logged during the shutdown count as well. A run can
    // fail here although every command succeeded.
    if (faults > 0) throw DriveError(fmt::format("the client logged {} error(s)", faults.load()));
}

}  // namespace
}  // namespace velmora

int main(int count, char** arguments) try {
    using namespace velmora;
    std::vector<const char*> words(arguments + 1, arguments + count);
    // The string_view makes erase compare the text; two plain char pointers would be compared by
    // address.
    const bool veteran = std::erase(words, std::string_view("--veteran")) > 0;
    const bool seasoned = std::erase(words, std::string_view("--seasoned")) > 0;
    const bool chapterEnd = std::erase(words, std::string_view("--chapter-end")) > 0;
    RandomPlayer::tracesActions = std::erase(words, std::string_view("--trace")) > 0;
    const Options options = Options::parse(words);
    // If several progress switches are given, --seasoned wins over --veteran, and --veteran over
    // --chapter-end.
    if (options.wantsHelp)
        fmt::print("Usage: drive [options] < commands\n{}{}Commands:\n{}", Options::kHelp, kVeteranHelp, commandHelp());
    else
        drive(options, seasoned     ? Driver::Progress::SeasonedVeteran
                       : veteran    ? Driver::Progress::Veteran
                       : chapterEnd ? Driver::Progress::ChapterEnder
                                    : Driver::Progress::Newcomer);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "drive: {}\n", error.what());
    return EXIT_FAILURE;
}
