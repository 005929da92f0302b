/*
 * Runs the program as a child process that computes fights, and sends it jobs over HTTP in two
 * ways. `post` goes through `WebRequest` and waits for the answers; `send` opens a blocking socket
 * for each job, writes the request and leaves the reading to the line's `answer`. Both take the
 * address from the first line that the process prints, because it picks its port itself.
 */
#include "driver/LocalFightService.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/engine/Folders.h"
#include "platform/network/WebRequest.h"

namespace velmora {
namespace {

/// "Computing fights at http://127.0.0.1:42209/"
sockaddr_in addressOf(const std::string& firstLine) {
    // In the example "//" is at 25, so `start` is 27 and `colon` 36. Without "//", npos + 2 wraps
    // round to 1, which the test `start < 2` below catches.
    const std::size_t start = firstLine.find("//") + 2, colon = firstLine.find(':', start);
    int port = 0;
    // Reading stops at the first character that is no digit, here the closing slash, so the port
    // is 42209.
    std::from_chars(firstLine.data() + colon + 1, firstLine.data() + firstLine.size(), port);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {}, .sin_zero = {}};
    if (start < 2 || colon == std::string::npos ||
        ::inet_pton(AF_INET, firstLine.substr(start, colon - start).c_str(), &address.sin_addr) != 1)
        throw IoError("The fight service said no address: " + firstLine);
    return address;
}

/// A blocking line.
int connectTo(const sockaddr_in& address) {
    const int line = ::socket(AF_INET, SOCK_STREAM, 0);
    if (line < 0) throw IoError("Cannot reach the fight service");
    // Without this option the kernel may hold back small packets to join them, and that delay
    // would count as the service's time.
    const int on = 1;
    ::setsockopt(line, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // No `Line` owns the socket yet, so it has to be closed by hand before the throw.
    if (::connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(line);
        throw IoError("Cannot reach the fight service");
    }
    return line;
}

}  // namespace

LocalFightService::Line::~Line() {
    // The socket is -1 after a move and after `answer`, so it is not closed twice.
    if (socket_ >= 0) ::close(socket_);
}

void LocalFightService::Line::write(std::string_view bytes) {
    while (!bytes.empty()) {
        // `send` may take just a part, hence the loop. MSG_NOSIGNAL makes a closed line an error
        // return; otherwise SIGPIPE would end the driver.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) throw IoError("The fight service closed a line before its job was sent");
        bytes.remove_prefix(std::size_t(sent));
    }
}

// Reads until the service closes the line and does not look at a length, so a line kept open would
// block here. It gives up the socket at the end: a second call finds none and returns status 0
// with an empty body.
std::pair<int, std::string> LocalFightService::Line::answer() {
    std::string response;
    char chunk[1 << 16];
    for (ssize_t got; (got = ::recv(socket_, chunk, sizeof chunk, 0)) > 0;)
        response.append(chunk, std::size_t(got));
    ::close(std::exchange(socket_, -1));
    // "HTTP/1.1 200 OK\r\n...\r\n\r\nbody"
    const std::size_t bodyStart = response.find("\r\n\r\n");
    int status = 0;
    // The status starts after the 9 characters of "HTTP/1.1 ". It stays 0 when the headers did not
    // come whole.
    if (response.starts_with("HTTP/1.1 ") && bodyStart != std::string::npos)
        std::from_chars(response.data() + 9, response.data() + response.size(), status);
    return {status, bodyStart == std::string::npos ? "" : response.substr(bodyStart + 4)};
}

LocalFightService::LocalFightService(const std::filesystem::path& settingsFile, const std::filesystem::path& dataFolder)
    : process({folders::program() / "velmora", "-port", "0", "--settings", settingsFile, "--data", dataFolder}) {}

std::string LocalFightService::sampleJob() {
    return files::read(folders::project() / "tests/fixtures/fight_job.json");
}

std::vector<LocalFightService::Exchange> LocalFightService::post(const std::vector<std::string>& bodies) const {
    // Takes everything from "http" to the end of the first line as the address.
    const std::string address = process.firstLine().substr(process.firstLine().find("http"));
    std::vector<Exchange> exchanges;
    for (const std::string& body : bodies)
        exchanges.push_back(WebRequest::post(address, body));
    // Waiting on the lines, not on the clock, each answer is taken as soon as it has come.
    while (!std::ranges::all_of(exchanges, &WebRequest::isDone))
        WebRequest::waitForAny(std::chrono::milliseconds(100));
    return exchanges;
}

std::vector<LocalFightService::Line> LocalFightService::send(const std::vector<std::string>& bodies) const {
    const sockaddr_in address = addressOf(process.firstLine());
    std::vector<Line> lines;
    // Room for all the lines up front, so that growing the vector does not move open lines about.
    lines.reserve(bodies.size());
    for (const std::string& body : bodies) {
        // The line owns its socket before anything is written, so if a write throws, the vector
        // closes this line and the earlier ones.
        Line& line = lines.emplace_back(connectTo(address));
        // In one write, as a sender that has its job ready would.
        line.write(fmt::format("POST / HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
    }
    return lines;
}

}  // namespace velmora
