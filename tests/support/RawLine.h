#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

namespace velmora {

/// A blocking connection on loopback that sends `request`, shuts its sending side at once when asked to, and gives
/// back all that the server sends before it closes the line.
class RawLine {
public:
    /// With a receive buffer of that many bytes, when not 0, so that the line fills soon when nothing is read.
    explicit RawLine(int port, int receiveBuffer = 0) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (receiveBuffer > 0) ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {}, .sin_zero = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawLine() { ::close(socket_); }
    RawLine(const RawLine&) = delete;
    RawLine& operator=(const RawLine&) = delete;

    RawLine& send(std::string_view bytes, bool thenShut = false) {
        EXPECT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
        if (thenShut) ::shutdown(socket_, SHUT_WR);
        return *this;
    }

    /// Waits until the text has come.
    std::string receiveUntil(std::string_view text) {
        while (received_.find(text) == std::string::npos && receiveSome()) {
        }
        return received_;
    }

    std::string everything() {
        while (receiveSome()) {
        }
        return received_;
    }

    /// Takes what comes until the server closes the line, and says whether it did; gives up once it has been silent for
    /// so long.
    bool closesWithin(std::chrono::milliseconds patience) {
        pollfd waiting{.fd = socket_, .events = POLLIN, .revents = 0};
        while (::poll(&waiting, 1, int(patience.count())) > 0)
            if (!receiveSome()) return true;
        return false;
    }

    /// What has come so far.
    const std::string& received() const { return received_; }

private:
    bool receiveSome() {
        char chunk[4096];
        const ssize_t got = ::recv(socket_, chunk, sizeof chunk, 0);
        if (got > 0) received_.append(chunk, std::size_t(got));
        return got > 0;
    }

    int socket_;
    std::string received_;
};

}  // namespace velmora
