#include "net/http/Loader.h"

#include <utility>

#include "net/http/EncryptUtils.h"
#include "net/http/QueueLoader.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/network/WebRequest.h"

namespace velmora {
namespace {

constexpr float kProgressSteps = 1'000'000;

void keepCookie(const WebRequest& reply) {
    if (const auto cookie = reply.responseHeader("SET-COOKIE"))
        QueueLoader::setHeader(reply.url(), {{"Cookie", cookie->substr(0, cookie->find(';'))}});
}

}  // namespace

std::shared_ptr<Loader> Loader::start(LoadRequest request, std::uint32_t serial) {
    std::shared_ptr<Loader> loader(new Loader(std::move(request), serial));
    loader->request_.useredLoader = loader;
    loader->beginAttempt();
    return loader;
}

Loader::Outcome Loader::poll() {
    if (!attempt_) {
        if (Time::realtime() - quietSince_ > kRetryWait) {
            log::warning("{}==========retry time {}===========", request_.url, attemptNumber_);
            beginAttempt();
        }
        return Outcome::Pending;
    }
    // However quick the reply, it is taken no sooner than the next frame, so that what a frame sees does not hang on
    // the speed of the line and the machine.
    if (Time::frameCount() == sentInFrame_) return Outcome::Pending;
    if (attempt_->isDone() && !isDamaged_) {
        if (!attempt_->error().empty()) return Outcome::Failed;
        if (deliver()) return Outcome::Delivered;
        isDamaged_ = true;
    }
    if (noteProgress()) return Outcome::Advanced;
    return Time::realtime() - quietSince_ > DATA_MAX_TIME_OUT ? Outcome::Failed : Outcome::Pending;
}

void Loader::addToReTry() {
    attempt_.reset();
    ++attemptNumber_;
    quietSince_ = Time::realtime();
}

void Loader::resetAndAddToRetry() {
    attemptNumber_ = 1;
    addToReTry();
}

void Loader::beginAttempt() {
    quietSince_ = Time::realtime();
    lastProgress_ = 0;
    isDamaged_ = false;
    sentInFrame_ = Time::frameCount();
    attempt_ = send();
}

std::shared_ptr<WebRequest> Loader::send() {
    if (!request_.form && request_.type != LOAD_DATA_TYPE::DATA) return WebRequest::get(request_.url);

    // The request's own form gains the field once more with every attempt, which the servers expect.
    WebForm onlySerial;
    WebForm& form = request_.form ? *request_.form : onlySerial;
    form.AddField("request_SID", std::int64_t{serial_});
    std::string body = request_.encrypt ? EncryptUtils::encrypt(form.data()) : form.data();
    return WebRequest::post(request_.url, std::move(body), QueueLoader::getHeader(request_.url));
}

bool Loader::noteProgress() {
    const int progress = static_cast<int>(attempt_->progress() * kProgressSteps);
    if (std::exchange(lastProgress_, progress) == progress) return false;
    quietSince_ = Time::realtime();
    return true;
}

bool Loader::deliver() {
    keepCookie(*attempt_);
    try {
        request_.successCallBack(attempt_);
    } catch (const DamagedReply& damage) {
        log::warning("Damaged reply from {}: {}", request_.url, damage.what());
        return false;
    } catch (const std::exception& error) {
        // The server has acted on it, so asking again would do the action twice.
        log::exception(error);
    }
    return true;
}

}  // namespace velmora
