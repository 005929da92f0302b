/*
 * Turns posted JSON jobs into fights and sends each outcome back as the response. A request's body
 * is decoded and queued together with two callbacks that hold the responder, and whichever
 * callback runs later builds the answer. A body that cannot be decoded or is no job is refused at
 * once through the same failure callback.
 */
#include "battle/scene/service/HttpServer.h"

#include <filesystem>

#include "battle/scene/service/BRAVNAutoFight.h"
#include "foundation/json/JsonParse.h"
#include "net/Settings.h"
#include "platform/base/Log.h"
#include "platform/network/HttpListener.h"

namespace velmora {
namespace {

using Answer = HttpListener::Answer;

constexpr int kBadRequest = 400;
constexpr int kUnprocessable = 422;

Answer refusal(int status, const std::string& reason) {
    return {.status = status, .headers = {{"Content-type", "text/plain;charset=utf-8"}}, .body = reason + '\n'};
}

Answer answerOf(const JobResult& result) {
    const JsonData body = JsonData::object({{"w", result.winner}, {"l", result.loser}, {"fl", result.fightlog}});
    return {.headers = {{"Content-type", "text/html;charset=utf-8"}}, .body = body.ToJson()};
}

/// One line for every job, whatever became of it; the job itself only when debug entries are asked for.
void queueJob(BRAVNAutoFight& runner, const HttpListener::Request& request, const HttpListener::Responder& respond) {
    log::debug("{}", request.body);
    const std::size_t size = request.body.size();
    const auto onFailure = [respond, size](JobFailure failure, const std::string& reason) {
        // 400 says that the job could not be read, 422 that it was read but its fight gave no
        // result.
        const int status = failure == JobFailure::Unreadable ? kBadRequest : kUnprocessable;
        log::info("A job of {} bytes was refused with {}: {}", size, status, reason);
        respond(refusal(status, reason));
    };
    try {
        JsonData job = JsonParse::decode(request.body);
        // The seed is kept as text because the job itself is moved away below.
        const auto onAnswer = [respond, size, seed = job["seed"].ToJson()](const JobResult& result) {
            Answer answer = answerOf(result);
            // Measured before the move, after which the body's content is no longer specified.
            const std::size_t answered = answer.body.size();
            // Written once the answer is on its way, which this line would otherwise hold up.
            respond(std::move(answer));
            log::info("A job of {} bytes with the seed {} was answered with {} bytes: {} beat {}", size, seed, answered,
                      result.winner, result.loser);
        };
        // Both callbacks are passed as copies, so onFailure is still whole for the handler below
        // if this call throws.
        runner.startFightQueueWithCallBack(std::move(job), onAnswer, onFailure);
    } catch (const Error& error) {
        onFailure(JobFailure::Unreadable, error.what());
    }
}

}  // namespace

// Defined here because the header only declares HttpListener, and unique_ptr needs the complete
// type to delete it.
HttpServer::HttpServer() = default;
HttpServer::~HttpServer() = default;

HttpServer& HttpServer::instance() {
    static HttpServer server;
    return server;
}

void HttpServer::startServer(int port) {
    log::info("start Server");
    log::info("current dir : {}", std::filesystem::current_path().string());
    // The runner is bound by reference, as its mutex makes it uncopyable and all requests must
    // share one queue.
    httpListener_ = std::make_unique<HttpListener>(
        HttpListener::Options{.address = Settings::current().serviceAddress, .port = port},
        std::bind_front(queueJob, std::ref(BRAVNAutoFight::instance())));
}

void HttpServer::stopServer() {
    log::info("stop Server");
    httpListener_.reset();
}

int HttpServer::port() const {
    if (!httpListener_) throw StateError("The fight service is not running");
    return httpListener_->port();
}

}  // namespace velmora
