#pragma once

#include <memory>

namespace velmora {

class HttpListener;

/// The door of the fight service: it takes jobs as posts and answers each with its fight's outcome.
///
/// Its threads only read and queue. Each holds one request until that is answered, which bounds the queue.
class HttpServer {
public:
    static HttpServer& instance();
    ~HttpServer();

    /// Listens at the settings' service address; port 0 is any free one. Throws `IoError`.
    void startServer(int port);
    /// Requests that are still open get status 503.
    void stopServer();
    int port() const;

private:
    HttpServer();

    std::unique_ptr<HttpListener> httpListener_;
};

}  // namespace velmora
