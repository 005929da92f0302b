#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/ChildProcess.h"

namespace velmora {

class WebRequest;

/// The real client, run as a fight service on a free port.
class LocalFightService {
public:
    using Exchange = std::shared_ptr<WebRequest>;

    /// A job's line to the service, from the sender's side.
    class Line {
    public:
        explicit Line(int socket) : socket_(socket) {}
        Line(Line&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
        Line& operator=(Line&&) = delete;
        ~Line();

        /// Blocks until the line has taken all of it.
        void write(std::string_view bytes);
        /// Blocks until the service has closed the line: its status, 0 when the line broke, and its body.
        std::pair<int, std::string> answer();

    private:
        int socket_;
    };

    LocalFightService(const std::filesystem::path& settingsFile, const std::filesystem::path& dataFolder);

    /// The five-against-five job of tests/fixtures.
    static std::string sampleJob();

    /// Posts all the bodies at once, and waits for every answer.
    std::vector<Exchange> post(const std::vector<std::string>& bodies) const;
    /// Posts all the bodies at once, each on a line of its own written whole, and returns at once; each line's
    /// `answer` waits for its own. This sender blocks on its sockets and does nothing else, so that the time between a
    /// post and its answer is the service's, with as little of the sender's own in it as a line can have.
    std::vector<Line> send(const std::vector<std::string>& bodies) const;

    ChildProcess process;
};

}  // namespace velmora
