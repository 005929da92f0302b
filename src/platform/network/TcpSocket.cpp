/*
 * Runs a TCP connection that never blocks its owner and moves forward only when polled. Name
 * lookup and connecting finish in handlers that run inside poll; after that, each poll, send or
 * receive moves bytes between the socket and two buffers. A failure closes the line and keeps its
 * reason, while bytes already received can still be fetched.
 */
#include "platform/network/TcpSocket.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <array>
#include <utility>

namespace velmora {
namespace {

using asio::ip::tcp;

/// Reading pauses here until the owner has taken the bytes.
constexpr std::size_t kMaxUnread = 1 << 20;

}  // namespace

class TcpSocket::Line {
public:
    Line(const std::string& host, int port) {
        asio::error_code notAnAddress;
        const auto address = asio::ip::make_address_v4(host, notAnAddress);
        // Checked before the cast, which would turn 65536 into port 0.
        if (!std::in_range<std::uint16_t>(port)) {
            close("The port is out of range");
        } else if (notAnAddress) {
            resolve(host, port);
        } else {
            socket_.async_connect({address, std::uint16_t(port)}, [this](auto failure) { connected(failure); });
        }
    }

    void poll() {
        if (state == State::Connecting) context_.poll();
        read();
        write();
    }

    // The first reason stays, as later calls return at once. Bytes still in outgoing are not sent.
    void close(std::string reason) {
        if (state == State::Closed) return;
        state = State::Closed;
        error = std::move(reason);
        asio::error_code ignored;
        socket_.close(ignored);
    }

    State state = State::Connecting;
    std::string incoming, outgoing, error;

private:
    void resolve(const std::string& host, int port) {
        resolver_.async_resolve(tcp::v4(), host, std::to_string(port), [this](auto failure, const auto& endpoints) {
            if (failure) return close(failure.message());
            asio::async_connect(socket_, endpoints, [this](auto outcome, const auto&) { connected(outcome); });
        });
    }

    void connected(asio::error_code failure) {
        // Without this, read_some would hold up the caller whenever nothing has come.
        if (!failure) socket_.non_blocking(true, failure);
        if (!failure) socket_.set_option(tcp::no_delay(true), failure);
        if (failure) return close(failure.message());
        state = State::Connected;
    }

    void read() {
        std::array<char, 16 << 10> chunk;
        asio::error_code failure;
        // The bound is checked before each read, so incoming may pass it by up to one chunk less a
        // byte: 1048575 unread bytes still allow 16384 more.
        while (mayGoOn(failure) && incoming.size() < kMaxUnread)
            incoming.append(chunk.data(), socket_.read_some(asio::buffer(chunk), failure));
    }

    void write() {
        asio::error_code failure;
        // Only what the socket took is erased: if it takes 4 of 10 bytes, the other 6 are tried
        // next.
        while (mayGoOn(failure) && !outgoing.empty())
            outgoing.erase(0, socket_.write_some(asio::buffer(outgoing), failure));
    }

    // would_block ends the loop but leaves the line open; other failures, the far side's end among
    // them, close it.
    bool mayGoOn(asio::error_code failure) {
        if (failure && failure != asio::error::would_block) close(failure.message());
        return !failure && state == State::Connected;
    }

    asio::io_context context_;
    tcp::resolver resolver_{context_};
    tcp::socket socket_{context_};
};

TcpSocket::TcpSocket(const std::string& host, int port) : line_(std::make_unique<Line>(host, port)) {}

TcpSocket::~TcpSocket() = default;

TcpSocket::State TcpSocket::poll() {
    line_->poll();
    return line_->state;
}

void TcpSocket::send(std::string_view bytes) {
    // Bytes given while connecting wait in outgoing; once closed, they are dropped.
    if (line_->state != State::Closed) line_->outgoing += bytes;
    line_->poll();
}

std::string TcpSocket::receive() {
    line_->poll();
    return std::exchange(line_->incoming, {});
}

void TcpSocket::close() {
    line_->close({});
}

const std::string& TcpSocket::error() const {
    return line_->error;
}

}  // namespace velmora
