#include "driver/LocalFightService.h"

#include <algorithm>

#include "platform/base/Files.h"
#include "platform/engine/Folders.h"
#include "platform/network/WebRequest.h"

namespace velmora {

LocalFightService::LocalFightService(const std::filesystem::path& settingsFile, const std::filesystem::path& dataFolder)
    : process({folders::program() / "velmora", "-port", "0", "--settings", settingsFile, "--data", dataFolder}) {}

std::string LocalFightService::sampleJob() {
    return files::read(folders::project() / "tests/fixtures/fight_job.json");
}

std::vector<LocalFightService::Exchange> LocalFightService::post(const std::vector<std::string>& bodies) const {
    const auto exchanges = send(bodies);
    awaitAll(exchanges);
    return exchanges;
}

std::vector<LocalFightService::Exchange> LocalFightService::send(const std::vector<std::string>& bodies) const {
    const std::string address = process.firstLine().substr(process.firstLine().find("http"));
    std::vector<Exchange> exchanges;
    for (const std::string& body : bodies)
        exchanges.push_back(WebRequest::post(address, body));
    return exchanges;
}

void LocalFightService::awaitAll(const std::vector<Exchange>& exchanges) {
    // Waiting on the lines, not on the clock, each answer is taken as soon as it has come.
    while (!std::ranges::all_of(exchanges, &WebRequest::isDone))
        WebRequest::waitForAny(std::chrono::milliseconds(100));
}

}  // namespace velmora
