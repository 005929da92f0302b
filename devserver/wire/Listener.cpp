#include "wire/Listener.h"

#include <asio.hpp>
#include <asio/experimental/as_tuple.hpp>
#include <asio/experimental/awaitable_operators.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <regex>
#include <thread>

#include "core/Text.h"
#include "wire/Accepting.h"

namespace velmora::server {
namespace {

using asio::ip::tcp;
using namespace asio::experimental::awaitable_operators;
using Request = Listener::Request;
using Response = Listener::Response;

constexpr auto kNoThrow = asio::experimental::as_tuple(asio::use_awaitable);

constexpr std::size_t kLongestHead = 64 << 10;
/// A longer body gets status 413.
constexpr std::size_t kLongestBody = 16 << 20;
/// What all the requests being read or answered may hold together; a request past it gets status 503.
constexpr std::size_t kMostHeld = 64 << 20;
/// A held or delayed reply keeps its thread until it goes, so there may be more of them than processors.
constexpr std::size_t kMostHandlers = 32;
/// How long a refused sender may go on sending before the line is closed, so that it still reads the refusal.
constexpr auto kDrainTime = std::chrono::seconds(2);
/// Whatever a slow reader leaves after this is dropped.
constexpr auto kWritePatience = std::chrono::seconds(5);
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kTimedOut = 408;
constexpr int kTooLarge = 413;
constexpr int kServerError = 500;
constexpr int kUnavailable = 503;
/// The line closed before the request was whole: there is nobody to answer.
constexpr int kGone = 0;

std::string_view reasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case kBadRequest: return "Bad Request";
        case kNotFound: return "Not Found";
        case kTimedOut: return "Request Timeout";
        case kTooLarge: return "Payload Too Large";
        case kServerError: return "Internal Server Error";
        case kUnavailable: return "Service Unavailable";
        default: return "Status";
    }
}

/// The head, and the body unless the line is to be cut before it.
std::string responseText(const Response& response) {
    std::string text = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nConnection: close\r\n", response.status,
                                   reasonOf(response.status), response.body.size());
    for (const auto& [name, value] : response.headers)
        text += name + ": " + value + "\r\n";
    return text + "\r\n" + (response.cutBeforeBody ? "" : response.body);
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });
    return lower;
}

/// "%41" is "A"; a "%" without two hex digits stays as it is.
std::string decoded(std::string_view path) {
    std::string text;
    for (std::size_t index = 0; index < path.size(); ++index) {
        unsigned value = 0;
        const char* digits = path.data() + index + 1;
        if (path[index] == '%' && index + 2 < path.size() &&
            std::from_chars(digits, digits + 2, value, 16).ptr == digits + 2) {
            text += char(value);
            index += 2;
        } else {
            text += path[index];
        }
    }
    return text;
}

/// A connection whose request is being read.
struct Reading {
    std::string buffer;
    std::optional<std::size_t> bodyStart;
    std::size_t bodyLength = 0;
    Request request;
    /// Of the bound on what requests may hold: what has come, or, once the head has, what the whole request will.
    std::size_t reserved = 0;

    bool isWhole() const { return bodyStart && buffer.size() >= *bodyStart + bodyLength; }
};

/// Takes the request line and the headers from the head. A refusal's status, or none while all is well.
std::optional<int> readHead(std::string_view head, Reading& reading) {
    const std::vector<std::string> lines = split(head, "\r\n");
    const std::vector<std::string> parts = split(lines.empty() ? "" : lines.front(), " ");
    if (parts.size() != 3 || (parts[0] != "GET" && parts[0] != "POST") || !parts[2].starts_with("HTTP/1."))
        return kBadRequest;
    Request& request = reading.request;
    request.method = parts[0];
    request.path = decoded(std::string_view(parts[1]).substr(0, parts[1].find('?')));
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::size_t colon = lines[index].find(':');
        if (colon == std::string::npos) return kBadRequest;
        // A name with blanks, or a line folded onto the last, may be read otherwise by a server in front of this one.
        const std::string_view name = std::string_view(lines[index]).substr(0, colon);
        if (name.empty() || trimmed(name) != name) return kBadRequest;
        const std::string key = lowerCase(name);
        const std::string value(trimmed(std::string_view(lines[index]).substr(colon + 1)));
        const auto [known, isNew] = request.headers.emplace(key, value);
        if (!isNew && key == "content-length" && known->second != value) return kBadRequest;
    }
    // The length of the body must leave no doubt, or a server in front of this one might take a part of it for the
    // next request.
    if (request.headers.contains("transfer-encoding")) return kBadRequest;
    const std::string length = request.headers.contains("content-length") ? request.header("content-length") : "0";
    if (length.empty() || !std::ranges::all_of(length, [](char letter) { return letter >= '0' && letter <= '9'; }))
        return kBadRequest;
    std::size_t bodyLength = 0;
    const auto [end, failure] = std::from_chars(length.data(), length.data() + length.size(), bodyLength);
    if (failure != std::errc() || bodyLength > kLongestBody) return kTooLarge;
    reading.bodyStart = head.size() + 4;
    reading.bodyLength = bodyLength;
    return std::nullopt;
}

tcp::acceptor openAcceptor(asio::io_context& context, int port) {
    try {
        return {context, {asio::ip::address_v4::loopback(), std::uint16_t(port)}};
    } catch (const asio::system_error&) {
        throw std::runtime_error(fmt::format("Cannot listen on port {}", port));
    }
}

}  // namespace

std::string Listener::Request::header(std::string_view name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
}

void Listener::Response::setContent(std::string content, std::string_view type) {
    body = std::move(content);
    headers.emplace_back("Content-Type", type);
}

class Listener::Service {
public:
    explicit Service(const Options& options)
        : acceptor_(openAcceptor(context_, options.port)), readingDeadline_(options.readingDeadline) {}

    ~Service() {
        {
            const std::lock_guard lock(jobsMutex_);
            stopping_ = true;
            jobsChanged_.notify_all();
        }
        for (std::thread& handler : handlers_)
            handler.join();
        context_.stop();
    }

    int port() const { return acceptor_.local_endpoint().port(); }

    void route(std::string method, const std::string& pattern, Handler handler) {
        routes_.push_back({std::move(method), std::regex(pattern), std::move(handler)});
    }

    void run() {
        asio::co_spawn(context_, accept(), asio::detached);
        context_.run();
    }

private:
    struct Route {
        std::string method;
        std::regex pattern;
        Handler handler;
    };

    /// A whole request, for a handler thread.
    struct Job {
        tcp::socket socket;
        Request request;
        std::size_t reserved;
    };

    asio::awaitable<void> accept() {
        for (;;) {
            tcp::socket socket = co_await nextConnection(acceptor_);
            asio::co_spawn(context_, serve(std::move(socket)), asio::detached);
        }
    }

    /// Reads the request, and hands it on once it is whole; refuses it if it does not come whole by the deadline.
    asio::awaitable<void> serve(tcp::socket socket) {
        Reading reading;
        asio::steady_timer deadline(context_, readingDeadline_);
        const auto outcome = co_await (read(socket, reading) || deadline.async_wait(kNoThrow));
        const std::optional<int> refusal = outcome.index() == 0 ? std::get<0>(outcome) : kTimedOut;
        if (!refusal) {
            handOver({std::move(socket), std::move(reading.request), reading.reserved});
            co_return;
        }
        held_ -= reading.reserved;
        if (*refusal != kGone) co_await refuse(socket, *refusal);
    }

    /// None once the request is whole, else why it is not.
    asio::awaitable<std::optional<int>> read(tcp::socket& socket, Reading& reading) {
        while (!reading.isWhole()) {
            const auto [failure] = co_await socket.async_wait(tcp::socket::wait_read, kNoThrow);
            asio::error_code error;
            const std::size_t arrived = failure ? 0 : socket.available(error);
            // Readable with nothing to read: the sender has shut its side, or the line has failed.
            if (arrived == 0 || error) co_return kGone;
            const std::size_t had = reading.buffer.size();
            const std::size_t taken =
                reading.bodyStart ? std::min(arrived, *reading.bodyStart + reading.bodyLength - had) : arrived;
            if (!reading.bodyStart && !reserve(reading, had + taken)) co_return kUnavailable;
            reading.buffer.resize(had + taken);
            reading.buffer.resize(had + socket.read_some(asio::buffer(reading.buffer.data() + had, taken), error));
            if (error) co_return kGone;
            if (reading.bodyStart) continue;

            const std::size_t headEnd = reading.buffer.find("\r\n\r\n", had < 3 ? 0 : had - 3);
            if (headEnd == std::string::npos) {
                if (reading.buffer.size() > kLongestHead) co_return kBadRequest;
                continue;
            }
            if (const auto refusal = readHead(std::string_view(reading.buffer).substr(0, headEnd), reading))
                co_return refusal;
            if (!reserve(reading, *reading.bodyStart + reading.bodyLength)) co_return kUnavailable;
            reading.buffer.reserve(*reading.bodyStart + reading.bodyLength);
            if (lowerCase(reading.request.header("expect")) == "100-continue")
                co_await write(socket, "HTTP/1.1 100 Continue\r\n\r\n");
        }
        reading.request.body = reading.buffer.substr(*reading.bodyStart, reading.bodyLength);
        co_return std::nullopt;
    }

    /// Holds `bytes` of the bound for the request, in place of what it held before. False, holding nothing more, when
    /// the bound is reached.
    bool reserve(Reading& reading, std::size_t bytes) {
        if (bytes > reading.reserved && held_ + (bytes - reading.reserved) > kMostHeld) return false;
        held_ += bytes;
        held_ -= std::exchange(reading.reserved, bytes);
        return true;
    }

    asio::awaitable<void> refuse(tcp::socket& socket, int status) {
        // Temporaries in an awaited expression are not safe with this compiler.
        const std::string refusal = responseText({.status = status});
        co_await write(socket, refusal);
        asio::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_send, ignored);
        asio::steady_timer drained(context_, kDrainTime);
        co_await (dropAll(socket) || drained.async_wait(kNoThrow));
    }

    /// Reads and drops what comes until the line closes.
    static asio::awaitable<void> dropAll(tcp::socket& socket) {
        std::array<char, 4096> dropped{};
        while (!std::get<0>(co_await socket.async_read_some(asio::buffer(dropped), kNoThrow))) {
        }
    }

    asio::awaitable<void> write(tcp::socket& socket, std::string_view bytes) {
        asio::steady_timer patience(context_, kWritePatience);
        co_await (asio::async_write(socket, asio::buffer(bytes), kNoThrow) || patience.async_wait(kNoThrow));
    }

    void handOver(Job job) {
        const std::lock_guard lock(jobsMutex_);
        jobs_.push_back(std::move(job));
        // Every job waiting has a thread of its own to take it, since the one before may be held for as long as the
        // test likes, and the test's word to let it go may be the next job.
        if (jobs_.size() > idleHandlers_ && handlers_.size() < kMostHandlers)
            handlers_.emplace_back([this] { work(); });
        jobsChanged_.notify_one();
    }

    void work() {
        std::unique_lock lock(jobsMutex_);
        for (;;) {
            ++idleHandlers_;
            jobsChanged_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idleHandlers_;
            if (stopping_) return;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            Response response = respond(job.request);
            asio::post(context_, [this, job = std::move(job), response = std::move(response)]() mutable {
                held_ -= job.reserved;
                asio::co_spawn(context_, answer(std::move(job.socket), std::move(response)), asio::detached);
            });
            lock.lock();
        }
    }

    Response respond(Request& request) const {
        for (const Route& route : routes_) {
            std::smatch matched;
            if (route.method != request.method || !std::regex_match(request.path, matched, route.pattern)) continue;
            request.matches.assign(matched.begin(), matched.end());
            Response response;
            try {
                route.handler(request, response);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{} {}: {}\n", request.method, request.path, error.what());
                return {.status = kServerError};
            }
            return response;
        }
        return {.status = kNotFound};
    }

    asio::awaitable<void> answer(tcp::socket socket, Response response) {
        const std::string text = responseText(response);
        co_await write(socket, text);
        asio::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_send, ignored);
    }

    asio::io_context context_;
    tcp::acceptor acceptor_;
    std::chrono::milliseconds readingDeadline_;
    std::vector<Route> routes_;
    /// What the requests being read or answered hold, or will once they have come whole. Only the I/O thread uses it.
    std::size_t held_ = 0;
    std::mutex jobsMutex_;
    std::condition_variable jobsChanged_;
    std::deque<Job> jobs_;
    std::vector<std::thread> handlers_;
    std::size_t idleHandlers_ = 0;
    bool stopping_ = false;
};

Listener::Listener(const Options& options) : service_(std::make_unique<Service>(options)) {}

Listener::~Listener() = default;

int Listener::port() const {
    return service_->port();
}

void Listener::route(std::string method, const std::string& pattern, Handler handler) {
    service_->route(std::move(method), pattern, std::move(handler));
}

void Listener::run() {
    service_->run();
}

}  // namespace velmora::server
