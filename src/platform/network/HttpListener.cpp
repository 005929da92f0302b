#include "platform/network/HttpListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <unordered_set>

#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

using Answer = HttpListener::Answer;
using Clock = std::chrono::steady_clock;

/// Requests are read side by side on one thread, so a slow sender holds nobody up; each whole request is then handled
/// on one of these.
constexpr std::size_t kThreads = 16;
/// How long a refused sender may go on sending before the line is closed, so that it still reads the refusal.
constexpr auto kDrainTime = std::chrono::seconds(2);
constexpr auto kWritePatience = std::chrono::seconds(5);
constexpr std::size_t kLongestHead = 64 << 10;
constexpr int kBacklog = 128;
constexpr int kBadRequest = 400;
constexpr int kTimedOut = 408;
constexpr int kTooLarge = 413;
constexpr int kServerError = 500;
constexpr int kUnavailable = 503;

std::string responseText(const Answer& answer);

/// What became of one open request; under the room's mutex.
struct Outcome {
    int socket = -1;
    /// The whole response, once there is one.
    std::optional<std::string> response;
    /// Of the response, what the giver has sent already.
    std::size_t sent = 0;
    /// The listener's count of held bytes, and what the request holds of it until its answer has gone.
    std::atomic<std::size_t>* held = nullptr;
    std::size_t reserved = 0;
    /// Wakes the one listener's thread that holds the request, not all that hold one.
    std::condition_variable answered;
};

/// Where open requests wait. Responders share it, since they may outlive the listener.
struct WaitingRoom {
    std::mutex mutex;
    bool closed = false;
    /// The outcomes that the listener's threads wait for, each to be woken when the listener stops.
    std::unordered_set<Outcome*> awaited;
};

class OpenRequest {
public:
    OpenRequest(std::shared_ptr<WaitingRoom> room, std::shared_ptr<Outcome> outcome)
        : room_(std::move(room)), outcome_(std::move(outcome)) {}
    ~OpenRequest() { give({.status = kServerError}); }

    /// The giver sends what the line takes at once, so that the sender need not wait until the listener's thread is
    /// woken; that thread sends the rest and closes the line.
    void give(Answer answer) {
        {
            const std::lock_guard lock(room_->mutex);
            if (outcome_->response) return;
            outcome_->response = responseText(answer);
            if (!room_->closed) {
                const ssize_t sent = ::send(outcome_->socket, outcome_->response->data(), outcome_->response->size(),
                                            MSG_NOSIGNAL | MSG_DONTWAIT);
                outcome_->sent = sent > 0 ? std::size_t(sent) : 0;
                // The answer is whole, and nothing follows it on this line: a sender that reads to the line's end has
                // it now, not once the listener's thread has been woken to close the line. What the request held is
                // given back first, so that the sender's next request finds it free.
                if (outcome_->sent == outcome_->response->size()) {
                    *outcome_->held -= std::exchange(outcome_->reserved, 0);
                    ::shutdown(outcome_->socket, SHUT_WR);
                }
            }
        }
        // Woken with the lock held, the listener's thread would only wait for it again.
        outcome_->answered.notify_one();
    }

private:
    std::shared_ptr<WaitingRoom> room_;
    std::shared_ptr<Outcome> outcome_;
};

std::string_view reasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case kBadRequest: return "Bad Request";
        case 404: return "Not Found";
        case kTimedOut: return "Request Timeout";
        case kTooLarge: return "Payload Too Large";
        case kServerError: return "Internal Server Error";
        case kUnavailable: return "Service Unavailable";
        default: return "Status";
    }
}

std::string responseText(const Answer& answer) {
    std::string text = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nConnection: close\r\n", answer.status,
                                   reasonOf(answer.status), answer.body.size());
    for (const auto& [name, value] : answer.headers)
        text += name + ": " + value + "\r\n";
    return text + "\r\n" + answer.body;
}

/// Whatever a slow reader leaves after the patience is dropped.
void writeAll(int socket, std::string_view bytes) {
    const auto until = Clock::now() + kWritePatience;
    while (!bytes.empty() && Clock::now() < until) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(std::size_t(sent));
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            pollfd waiting{.fd = socket, .events = POLLOUT, .revents = 0};
            ::poll(&waiting, 1, 100);
        } else {
            return;
        }
    }
}

void makeNonBlocking(int socket) {
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
}

/// A connection whose request is being read, or whose refusal is being given.
struct Reading {
    int socket = -1;
    Clock::time_point deadline;
    std::string buffer;
    std::optional<std::size_t> bodyStart;
    std::size_t bodyLength = 0;
    HttpListener::Request request;
    /// Of the listener's bound on what requests may hold: what has come, or what the head says will.
    std::size_t reserved = 0;
    /// Refused: what is still sent is read and dropped until the deadline.
    bool draining = false;
    /// The sender has shut its side: what it sent is all there will be.
    bool ended = false;

    /// Enough has come to look at the head or the body.
    bool hasEnough() const {
        return bodyStart ? buffer.size() >= *bodyStart + bodyLength : buffer.size() > kLongestHead;
    }
};

struct Ready {
    int socket = -1;
    HttpListener::Request request;
    std::size_t reserved = 0;
};

bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

/// The head of a request: its line and its headers. A refusal's status, or none while all is well.
std::optional<int> readHead(Reading& reading, std::size_t maxBodySize) {
    const std::size_t end = reading.buffer.find("\r\n\r\n");
    const auto lines = text::split(std::string_view(reading.buffer).substr(0, end), "\r\n");
    const auto parts = text::split(lines.at(0), ' ');
    if (parts.size() != 3 || (parts[0] != "GET" && parts[0] != "POST") || !parts[2].starts_with("HTTP/1."))
        return kBadRequest;
    reading.request.path = parts[1].substr(0, parts[1].find('?'));
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::size_t colon = lines[index].find(':');
        if (colon == std::string::npos) return kBadRequest;
        // A name with blanks, or a line folded onto the last, may be read otherwise by a server in front of this one.
        const std::string_view name = std::string_view(lines[index]).substr(0, colon);
        if (name.empty() || text::trim(name) != name) return kBadRequest;
        const std::string key = text::toLower(name);
        std::string value(text::trim(lines[index].substr(colon + 1)));
        if (key == "content-length" && reading.request.headers.contains(key) &&
            reading.request.headers.valueOr(key) != value)
            return kBadRequest;
        reading.request.headers.set(key, std::move(value));
    }
    // The length of the body must leave no doubt, or a server in front of this one might take a part of it for the
    // next request.
    const auto& headers = reading.request.headers;
    if (headers.contains("transfer-encoding")) return kBadRequest;
    if (text::contains(headers.valueOr("content-type"), "multipart/form-data")) return kBadRequest;
    const std::string length = headers.valueOr("content-length", "0");
    const auto bodyLength = isDigits(length) ? tryParseLong(length) : std::nullopt;
    if (!bodyLength) return kBadRequest;
    if (std::size_t(*bodyLength) > maxBodySize) return kTooLarge;
    reading.bodyLength = std::size_t(*bodyLength);
    reading.bodyStart = end + 4;
    if (text::equalsIgnoreCase(headers.valueOr("expect"), "100-continue"))
        writeAll(reading.socket, "HTTP/1.1 100 Continue\r\n\r\n");
    return std::nullopt;
}

}  // namespace

class HttpListener::Server {
public:
    Server(const Options& options, Handler handler)
        : handler_(std::move(handler)),
          maxBodySize_(options.maxBodySize),
          maxHeld_(options.maxHeldBytes),
          readingDeadline_(options.readingDeadline) {
        listen(options);
        if (::pipe(wake_) != 0) throw IoError("Cannot make the listener's wake-up line");
        makeNonBlocking(wake_[0]);
        reader_ = std::thread([this] { read(); });
        for (std::size_t index = 0; index < kThreads; ++index)
            workers_.emplace_back([this] { work(); });
    }

    ~Server() {
        {
            const std::lock_guard lock(room_->mutex);
            room_->closed = true;
            for (Outcome* outcome : room_->awaited)
                outcome->answered.notify_one();
        }
        {
            const std::lock_guard lock(readyMutex_);
            stopping_ = true;
            readyChanged_.notify_all();
        }
        const char wake = 1;
        [[maybe_unused]] const auto written = ::write(wake_[1], &wake, 1);
        reader_.join();
        for (std::thread& worker : workers_)
            worker.join();
        // Requests read whole but never taken up are open ones too.
        for (const Ready& ready : readyQueue_)
            refuse(ready.socket, kUnavailable);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }

    int port = 0;

private:
    void listen(const Options& options) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        // Not SO_REUSEPORT: a second process must not share the port.
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        const bool inRange = std::in_range<std::uint16_t>(options.port);
        if (inRange) address.sin_port = htons(std::uint16_t(options.port));
        const bool parsed = ::inet_pton(AF_INET, options.address.c_str(), &address.sin_addr) == 1;
        if (listener_ < 0 || !inRange || !parsed ||
            ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, kBacklog) != 0) {
            if (listener_ >= 0) ::close(listener_);
            throw IoError(fmt::format("Cannot listen on {}:{}", options.address, options.port));
        }
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        makeNonBlocking(listener_);
    }

    /// Reads every connection side by side, and hands each whole request on.
    void read() {
        std::list<Reading> readings;
        while (true) {
            std::vector<pollfd> polled{{.fd = wake_[0], .events = POLLIN, .revents = 0},
                                       {.fd = listener_, .events = POLLIN, .revents = 0}};
            auto next = Clock::now() + std::chrono::seconds(1);
            for (const Reading& reading : readings) {
                polled.push_back({.fd = reading.socket, .events = POLLIN, .revents = 0});
                next = std::min(next, reading.deadline);
            }
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now());
            ::poll(polled.data(), polled.size(), int(std::max<std::int64_t>(wait.count(), 0)) + 1);
            if (isStopping()) break;
            if (polled[1].revents & POLLIN) accept(readings);
            std::size_t index = 2;
            for (auto reading = readings.begin(); reading != readings.end(); ++index) {
                const bool readable = index < polled.size() && polled[index].revents != 0;
                reading = advance(*reading, readable) ? std::next(reading) : readings.erase(reading);
            }
        }
        // Whoever is still being read when the listener stops is told so.
        for (const Reading& reading : readings)
            reading.draining ? (void)::close(reading.socket) : refuse(reading.socket, kUnavailable);
        ::close(listener_);
    }

    void accept(std::list<Reading>& readings) {
        for (int socket; (socket = ::accept(listener_, nullptr, nullptr)) >= 0;) {
            makeNonBlocking(socket);
            const int on = 1;
            ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            readings.push_back({.socket = socket, .deadline = Clock::now() + readingDeadline_});
        }
    }

    /// False once the connection has left the reader.
    bool advance(Reading& reading, bool readable) {
        if (readable && !receive(reading)) return leave(reading);
        if (reading.draining) return (!reading.ended && Clock::now() < reading.deadline) || leave(reading);
        if (!reading.bodyStart) {
            if (reading.buffer.find("\r\n\r\n") != std::string::npos) {
                if (const auto refusal = readHead(reading, maxBodySize_)) return refuseWhileReading(reading, *refusal);
                if (!reserve(reading, *reading.bodyStart + reading.bodyLength))
                    return refuseWhileReading(reading, kUnavailable);
            } else if (reading.buffer.size() > kLongestHead) {
                return refuseWhileReading(reading, kBadRequest);
            }
        }
        // A sender may shut its side as soon as it has sent the request, and still read the answer.
        if (reading.bodyStart && reading.buffer.size() >= *reading.bodyStart + reading.bodyLength) {
            reading.request.body = reading.buffer.substr(*reading.bodyStart, reading.bodyLength);
            {
                const std::lock_guard lock(readyMutex_);
                readyQueue_.push_back({reading.socket, std::move(reading.request), std::exchange(reading.reserved, 0)});
            }
            readyChanged_.notify_one();
            return false;
        }
        if (reading.ended) return leave(reading);
        if (Clock::now() >= reading.deadline) return refuseWhileReading(reading, kTimedOut);
        return true;
    }

    /// Reads what has come, until there is enough to look at. False when the line has failed.
    bool receive(Reading& reading) {
        char chunk[1 << 16];
        while (!reading.ended && (reading.draining || !reading.hasEnough())) {
            const ssize_t got = ::recv(reading.socket, chunk, sizeof chunk, 0);
            if (got > 0) {
                if (reading.draining) continue;
                reading.buffer.append(chunk, std::size_t(got));
                // Once the head has come, what it says the body needs is held already.
                if (!reading.bodyStart && !reserve(reading, reading.buffer.size())) {
                    refuseWhileReading(reading, kUnavailable);
                    return true;
                }
            } else if (got == 0) {
                reading.ended = true;
            } else {
                return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            }
        }
        return true;
    }

    /// Holds `bytes` of the bound for the request, in place of what it held before. False, holding nothing more, when
    /// the bound is reached.
    bool reserve(Reading& reading, std::size_t bytes) {
        if (bytes > reading.reserved && held_ + (bytes - reading.reserved) > maxHeld_) return false;
        held_ += bytes;
        held_ -= reading.reserved;
        reading.reserved = bytes;
        return true;
    }

    bool leave(Reading& reading) {
        held_ -= std::exchange(reading.reserved, 0);
        ::close(reading.socket);
        return false;
    }

    bool refuseWhileReading(Reading& reading, int status) {
        writeAll(reading.socket, responseText({.status = status}));
        ::shutdown(reading.socket, SHUT_WR);
        reading.draining = true;
        reading.buffer.clear();
        held_ -= std::exchange(reading.reserved, 0);
        reading.deadline = Clock::now() + kDrainTime;
        return true;
    }

    static void refuse(int socket, int status) {
        writeAll(socket, responseText({.status = status}));
        ::close(socket);
    }

    bool isStopping() {
        const std::lock_guard lock(readyMutex_);
        return stopping_;
    }

    void work() {
        while (true) {
            std::unique_lock lock(readyMutex_);
            readyChanged_.wait(lock, [this] { return stopping_ || !readyQueue_.empty(); });
            if (stopping_) return;
            Ready ready = std::move(readyQueue_.front());
            readyQueue_.pop_front();
            lock.unlock();
            const auto [response, sent, reserved] = answer(ready.socket, ready.request, ready.reserved);
            held_ -= reserved;
            writeAll(ready.socket, std::string_view(response).substr(sent));
            ::close(ready.socket);
        }
    }

    /// The response, how much of it has been sent already, and what the request still holds of the bound.
    std::tuple<std::string, std::size_t, std::size_t> answer(int socket, const Request& request, std::size_t reserved) {
        const auto outcome = std::make_shared<Outcome>();
        outcome->socket = socket;
        outcome->held = &held_;
        outcome->reserved = reserved;
        log::guarded([&] {
            const std::lock_guard lock(handlerMutex_);
            handler_(request, std::bind_front(&OpenRequest::give, std::make_shared<OpenRequest>(room_, outcome)));
        });
        std::unique_lock lock(room_->mutex);
        room_->awaited.insert(outcome.get());
        outcome->answered.wait(lock, [&] { return outcome->response || room_->closed; });
        room_->awaited.erase(outcome.get());
        // A responder that comes later finds it answered, and leaves the line alone.
        if (!outcome->response) outcome->response = responseText({.status = kUnavailable});
        return {std::move(*outcome->response), outcome->sent, outcome->reserved};
    }

    Handler handler_;
    std::mutex handlerMutex_;
    std::size_t maxBodySize_;
    std::size_t maxHeld_;
    /// What the requests being read or answered hold, or will once they have come whole.
    std::atomic<std::size_t> held_ = 0;
    std::chrono::milliseconds readingDeadline_;
    std::shared_ptr<WaitingRoom> room_ = std::make_shared<WaitingRoom>();
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::thread reader_;
    std::vector<std::thread> workers_;
    std::mutex readyMutex_;
    std::condition_variable readyChanged_;
    std::deque<Ready> readyQueue_;
    bool stopping_ = false;
};

HttpListener::HttpListener(const Options& options, Handler handler)
    : server_(std::make_unique<Server>(options, std::move(handler))) {}

HttpListener::~HttpListener() = default;

int HttpListener::port() const {
    return server_->port;
}

}  // namespace velmora
