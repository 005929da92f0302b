#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "driver/ChildProcess.h"

namespace velmora {

class WebRequest;

/// The real client, run as a fight service on a free port.
class LocalFightService {
public:
    using Exchange = std::shared_ptr<WebRequest>;

    LocalFightService(const std::filesystem::path& settingsFile, const std::filesystem::path& dataFolder);

    /// The five-against-five job of tests/fixtures.
    static std::string sampleJob();

    /// Posts all the bodies at once, and waits for every answer.
    std::vector<Exchange> post(const std::vector<std::string>& bodies) const;
    /// Posts all the bodies at once; `awaitAll` waits for their answers.
    std::vector<Exchange> send(const std::vector<std::string>& bodies) const;
    static void awaitAll(const std::vector<Exchange>& exchanges);

    ChildProcess process;
};

}  // namespace velmora
