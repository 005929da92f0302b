#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/World.h"

namespace velmora::server {

/// The socket for chat and pushes, served on a thread of its own. It answers logins and heartbeats itself. A login
/// carries nothing but a uid, which is why it listens on loopback only. A client that has not logged in by the
/// deadline, or that falls far behind in reading, is cut off. Usable from any thread.
class PushServer {
public:
    /// Hears every readable message of a client that has logged in.
    using Listener = std::function<void(int uid, const Json& message)>;

    static constexpr int kLoginId = 100'001;
    static constexpr int kWelcomeId = 100'002;
    static constexpr int kHeartbeatId = 103'001;

    /// Port 0 is any free one. The deadline counts from the connection.
    PushServer(const Json& settings, int port, std::chrono::milliseconds loginDeadline);
    ~PushServer();

    int port() const;
    void start(Listener listener);

    void send(const Push& push);
    /// To every client, with no framing or cipher.
    void sendBytes(std::string bytes);
    void disconnectAll();
    /// How many of the messages sent are not yet written into their sockets. Once none is, a client on this machine
    /// finds them all when it next reads.
    int unwritten() const;
    /// How many messages the clients' lines have brought, each dealt with and its answers counted among the unwritten.
    int heard() const;

    /// Any text with the length and cipher of a message.
    std::string frame(std::string payload) const;

private:
    class Service;
    std::unique_ptr<Service> service_;
};

}  // namespace velmora::server
