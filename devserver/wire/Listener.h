#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::server {

/// HTTP on loopback, one request to a connection. Requests are read side by side on one thread, so that a slow sender
/// holds nobody up; a request not whole by the deadline gets status 408. Each whole request is answered on one of the
/// handler threads, whose answers may take as long as they like.
class Listener {
public:
    struct Request {
        std::string method;
        /// Decoded, and without the query.
        std::string path;
        /// What the route's pattern matched: the whole path, and then each group.
        std::vector<std::string> matches;
        /// Names in lower case.
        std::map<std::string, std::string, std::less<>> headers;
        std::string body;

        /// Empty when there is none.
        std::string header(std::string_view name) const;
    };

    struct Response {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        /// Only the head is sent, and the line is cut where the body would begin.
        bool cutBeforeBody = false;

        void setContent(std::string content, std::string_view type);
    };

    using Handler = std::function<void(const Request&, Response&)>;

    struct Options {
        /// 0 for any free one.
        int port = 0;
        std::chrono::milliseconds readingDeadline{5000};
    };

    /// Listens at once. Throws when the port cannot be had.
    explicit Listener(const Options& options);
    ~Listener();

    int port() const;
    /// A request whose method is this and whose whole path the pattern matches goes to the handler; one that no route
    /// takes gets status 404.
    void route(std::string method, const std::string& pattern, Handler handler);
    /// Serves on this thread until the process is ended.
    void run();

private:
    class Service;
    std::unique_ptr<Service> service_;
};

}  // namespace velmora::server
