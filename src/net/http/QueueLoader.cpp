#include "net/http/QueueLoader.h"

#include <map>

#include "net/http/Loader.h"
#include "platform/engine/SceneObject.h"
#include "platform/network/Url.h"
#include "platform/network/WebRequest.h"

namespace velmora {
namespace {

std::map<std::string, HttpHeaders> headersByHost;

std::string hostOf(std::string_view url) {
    return Url::tryParse(url).value_or(Url{}).host;
}

}  // namespace

QueueLoader& QueueLoader::createLoader(CallbackOf<QueueLoader&> finishCallBack, CallbackOf<float> progressCallBack,
                                       int maxNumOnce, int maxRetryTime) {
    SceneObject& host = SceneObject::create("QueueLoader");
    host.keepAcrossScenes();
    auto& queue = host.add<QueueLoader>();
    queue.allFinished = std::move(finishCallBack);
    queue.progress = std::move(progressCallBack);
    queue.maxNumberOfWWW = maxNumOnce;
    queue.maxTryTimes = maxRetryTime;
    return queue;
}

void QueueLoader::start() {
    state_ = QueueState::LOADING;
    next();
}

void QueueLoader::fromFailArrayToReTry(std::shared_ptr<Loader> loader) {
    std::erase(failed_, loader);
    loader->resetAndAddToRetry();
    running_.push_back(std::move(loader));
    start();
}

void QueueLoader::clearCurrentBatchProgress() {
    running_.clear();
    finished_.clear();
    failed_.clear();
}

void QueueLoader::destory() {
    clearCurrentBatchProgress();
    waiting_.clear();
    allFinished = {};
    progress = {};
    object().destroy();
}

float QueueLoader::currentProgress() const {
    auto done = float(finished_.size());
    for (const auto& loader : running_)
        if (loader->attempt()) done += loader->attempt()->progress();
    const std::size_t total = finished_.size() + waiting_.size() + running_.size() + failed_.size();
    return total == 0 ? 0 : done / float(total);
}

HttpHeaders QueueLoader::getHeader(std::string_view url) {
    const auto found = headersByHost.find(hostOf(url));
    return found == headersByHost.end() ? HttpHeaders() : found->second;
}

void QueueLoader::setHeader(std::string_view url, HttpHeaders headers) {
    headersByHost[hostOf(url)] = std::move(headers);
}

void QueueLoader::onUpdate() {
    if (state_ == QueueState::ALLFINISHED) return;
    bool changed = false;
    for (const auto& loader : Loaders(running_)) {
        changed |= advance(loader);
        if (object().isDoomed()) return;
    }
    next();
    if (isIdle()) {
        state_ = QueueState::ALLFINISHED;
        allFinished(*this);
    } else if (changed) {
        progress(currentProgress());
    }
}

void QueueLoader::next() {
    while (state_ == QueueState::LOADING && std::ssize(running_) < maxNumberOfWWW && !waiting_.empty()) {
        LoadRequest request = std::move(waiting_.front());
        waiting_.pop_front();
        running_.push_back(Loader::start(std::move(request), getSID()));
    }
}

bool QueueLoader::advance(const std::shared_ptr<Loader>& loader) {
    switch (loader->poll()) {
        case Loader::Outcome::Pending: return false;
        case Loader::Outcome::Failed: retryOrGiveUp(loader); return false;
        case Loader::Outcome::Delivered: finish(loader); return true;
        case Loader::Outcome::Advanced: loader->request().progressCallback(loader->attempt()); return true;
    }
    return false;
}

void QueueLoader::finish(const std::shared_ptr<Loader>& loader) {
    if (std::erase(running_, loader) > 0) finished_.push_back(loader);
}

void QueueLoader::retryOrGiveUp(const std::shared_ptr<Loader>& loader) {
    const LoadRequest& request = loader->request();
    const std::string error = loader->attempt()->error();
    log::info("error or time out ,error is : {} url is : {}", error, request.url);
    if (loader->currentTryTime() < maxTryTimes) return loader->addToReTry();

    log::error("{}====== after {} times load,still error .give up it. reson is :{}", request.url, maxTryTimes, error);
    std::erase(running_, loader);
    failed_.push_back(loader);
    log::guarded([&] { request.failCallBack(loader->giveUp(), request); });
}

}  // namespace velmora
