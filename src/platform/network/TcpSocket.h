#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

/// One TCP connection over IPv4. No call blocks or throws: a failure closes it. For one thread at a time.
class TcpSocket {
public:
    enum class State { Connecting, Connected, Closed };

    /// Begins to connect.
    TcpSocket(const std::string& host, int port);
    ~TcpSocket();

    /// Moves the connection on, as `send` and `receive` do.
    State poll();
    /// What the line cannot take at once is kept and follows in order.
    void send(std::string_view bytes);
    /// The bytes that have arrived since the last call, also those that came just before the line closed.
    std::string receive();
    void close();

    /// Why it closed; empty after `close`.
    const std::string& error() const;

private:
    class Line;
    std::unique_ptr<Line> line_;
};

}  // namespace velmora
