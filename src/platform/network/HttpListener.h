#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/network/HttpHeaders.h"

namespace velmora {

/// A small HTTP server for GET and POST, whose answers may come long after the request and from another thread. A
/// request must be read whole within a few seconds of its connection, else it gets status 408; requests are read side
/// by side, so slow senders hold nobody else up.
class HttpListener {
public:
    struct Request {
        std::string path;
        /// Names are in lower case.
        HttpHeaders headers;
        std::string body;
    };

    struct Answer {
        int status = 200;
        HttpHeaders headers;
        std::string body;
    };

    /// Sends the answer; only the first call counts. A request whose last `Responder` is dropped gets status 500.
    using Responder = std::function<void(Answer)>;
    /// Runs on the listener's threads, for one request at a time.
    using Handler = std::function<void(const Request&, Responder)>;

    struct Options {
        std::string address = "127.0.0.1";
        /// 0 for any free one.
        int port = 0;
        /// A longer request gets status 413.
        std::size_t maxBodySize = 4 << 20;
        /// What all the requests being read or answered may hold together; a request past it gets status 503.
        std::size_t maxHeldBytes = 64 << 20;
        /// A request not read whole this long after its connection gets status 408.
        std::chrono::milliseconds readingDeadline{5000};
    };

    /// Listens at once. Throws `IoError` when the port cannot be had.
    HttpListener(const Options& options, Handler handler);
    /// Answers the open requests, those still being read among them, with status 503 and ends the threads.
    ~HttpListener();

    int port() const;

private:
    class Server;
    std::unique_ptr<Server> server_;
};

}  // namespace velmora
