#pragma once

#include "wire/Controls.h"
#include "wire/Listener.h"

namespace velmora::server {

/// The account, game, asset and push servers, on two loopback ports.
class Server {
public:
    struct Options {
        std::filesystem::path contentFolder;
        /// 0 for any free one.
        int port = 0;
        int socketPort = 0;
        bool withControls = false;
        /// A request not whole this long after its connection gets status 408; a socket not logged in by then is
        /// closed.
        std::chrono::milliseconds readingDeadline = Listener::Options().readingDeadline;
    };

    /// Takes the ports, and points the addresses in the world's settings at them.
    Server(World& world, const Options& options);
    ~Server();

    /// Serves until the process is ended.
    void run();

private:
    using Request = Listener::Request;
    using Response = Listener::Response;

    void takeAddresses();
    void route();
    void servePost(const Request& request, Response& response);
    void serveFile(const Request& request, Response& response);
    void serveControl(const std::string& body, Response& response);
    void hearMessage(int uid, const Json& message);

    Reply replyTo(const Post& post, const Mishap& mishap);
    Mishap note(const std::string& subject, const Form& fields, bool isAnswered);
    void send(std::string body, const Mishap& mishap, std::unique_lock<std::mutex>& lock, Response& response);
    /// Waits, without the world, until the messages that the request pushed are in their sockets.
    void awaitPushes(std::unique_lock<std::mutex>& lock);

    World& world_;
    Dispatcher dispatcher_;
    Content content_;
    PushServer sockets_;
    std::optional<Controls> controls_;
    Listener http_;
};

}  // namespace velmora::server
