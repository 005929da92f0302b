#include "platform/network/HttpListener.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>

#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

using Answer = HttpListener::Answer;

/// Each open request holds a thread; further ones wait their turn unread.
constexpr std::size_t kThreads = 16;
constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;
constexpr int kServerError = 500;
constexpr int kUnavailable = 503;

/// Where open requests wait. Responders share it, since they may outlive the listener.
struct WaitingRoom {
    std::mutex mutex;
    std::condition_variable changed;
    bool closed = false;
};

class OpenRequest {
public:
    OpenRequest(std::shared_ptr<WaitingRoom> room, std::shared_ptr<std::optional<Answer>> answer)
        : room_(std::move(room)), answer_(std::move(answer)) {}
    ~OpenRequest() { give({.status = kServerError}); }

    void give(Answer answer) {
        const std::lock_guard lock(room_->mutex);
        if (!*answer_) *answer_ = std::move(answer);
        room_->changed.notify_all();
    }

private:
    std::shared_ptr<WaitingRoom> room_;
    std::shared_ptr<std::optional<Answer>> answer_;
};

void write(const Answer& answer, httplib::Response& response) {
    response.status = answer.status;
    response.body = answer.body;
    for (const auto& [name, value] : answer.headers)
        response.set_header(name, value);
}

}  // namespace

class HttpListener::Server {
public:
    Server(const Options& options, Handler handler) : handler_(std::move(handler)), maxBodySize_(options.maxBodySize) {
        http_.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        http_.set_keep_alive_max_count(1);
        http_.set_tcp_nodelay(true);
        // The library's default would let a second process share the port.
        http_.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        http_.Get(".*", [this](const auto& request, auto& response) { write(answer(request, {}), response); });
        http_.Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& reader) {
            write(answerPost(request, reader), response);
        });
        listen(options);
    }

    ~Server() {
        {
            const std::lock_guard lock(room_->mutex);
            room_->closed = true;
            room_->changed.notify_all();
        }
        http_.stop();
        thread_.join();
    }

    int port = 0;

private:
    void listen(const Options& options) {
        port = options.port == 0 ? http_.bind_to_any_port(options.address) : options.port;
        const bool inRange = std::in_range<std::uint16_t>(port);
        if (!inRange || (options.port != 0 && !http_.bind_to_port(options.address, port)))
            throw IoError(fmt::format("Cannot listen on {}:{}", options.address, options.port));
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        // A server that has not begun to run would miss a stop.
        while (!http_.is_running())
            std::this_thread::yield();
    }

    Answer answerPost(const httplib::Request& request, const httplib::ContentReader& reader) {
        if (request.is_multipart_form_data()) return {.status = kBadRequest};
        std::string body;
        const bool whole =
            reader([&](const char* data, std::size_t size) { return body.append(data, size).size() <= maxBodySize_; });
        if (!whole) return {.status = body.size() > maxBodySize_ ? kTooLarge : kBadRequest};
        return answer(request, std::move(body));
    }

    Answer answer(const httplib::Request& received, std::string body) {
        Request request{.path = received.path, .body = std::move(body)};
        for (const auto& [name, value] : received.headers)
            request.headers.set(text::toLower(name), value);

        const auto answer = std::make_shared<std::optional<Answer>>();
        log::guarded([&] {
            const std::lock_guard lock(handlerMutex_);
            handler_(request, std::bind_front(&OpenRequest::give, std::make_shared<OpenRequest>(room_, answer)));
        });
        std::unique_lock lock(room_->mutex);
        room_->changed.wait(lock, [&] { return *answer || room_->closed; });
        return answer->value_or(Answer{.status = kUnavailable});
    }

    Handler handler_;
    std::mutex handlerMutex_;
    std::size_t maxBodySize_;
    std::shared_ptr<WaitingRoom> room_ = std::make_shared<WaitingRoom>();
    httplib::Server http_;
    std::thread thread_;
};

HttpListener::HttpListener(const Options& options, Handler handler)
    : server_(std::make_unique<Server>(options, std::move(handler))) {}

HttpListener::~HttpListener() = default;

int HttpListener::port() const {
    return server_->port;
}

}  // namespace velmora
