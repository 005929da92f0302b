#pragma once

#include <asio.hpp>
#include <asio/experimental/as_tuple.hpp>

#include <chrono>

namespace velmora::server {

/// The next line that comes, with no delay on what is sent on it. With no file to spare, the line waits in the queue
/// until another has closed, and the acceptor tries again a little later.
inline asio::awaitable<asio::ip::tcp::socket> nextConnection(asio::ip::tcp::acceptor& acceptor) {
    constexpr auto noThrow = asio::experimental::as_tuple(asio::use_awaitable);
    constexpr auto pauseWithoutFiles = std::chrono::milliseconds(50);
    for (;;) {
        auto [failure, socket] = co_await acceptor.async_accept(noThrow);
        if (!failure) {
            asio::error_code ignored;
            socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            co_return std::move(socket);
        }
        asio::steady_timer pause(acceptor.get_executor(), pauseWithoutFiles);
        co_await pause.async_wait(noThrow);
    }
}

}  // namespace velmora::server
