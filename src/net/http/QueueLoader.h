#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "net/http/LoadRequest.h"
#include "platform/engine/Component.h"
#include "platform/network/HttpHeaders.h"

namespace velmora {

enum class QueueState { NOSTART, LOADING, PAUSE, ALLFINISHED };

/// Runs web requests in a few parallel slots, numbers them, and retries those that fail or stall.
class QueueLoader : public Component {
public:
    using Loaders = std::vector<std::shared_ptr<Loader>>;

    /// The queue outlives scene loads, until `destory`. `maxRetryTime` counts the first attempt too.
    static QueueLoader& createLoader(CallbackOf<QueueLoader&> finishCallBack, CallbackOf<float> progressCallBack,
                                     int maxNumOnce, int maxRetryTime);

    /// It waits for `start`, unless the queue is already loading.
    void addOneRequest(LoadRequest request) { waiting_.push_back(std::move(request)); }
    void start();
    /// Running requests go on, and no more start.
    void pause() { state_ = QueueState::PAUSE; }
    void resume() { start(); }
    /// Sends a request that was given up again, beside whatever runs, with its serial number and one attempt fewer.
    void fromFailArrayToReTry(std::shared_ptr<Loader> loader);
    void clearCurrentBatchProgress();
    /// Drops every request without a callback, and the queue with them.
    void destory();

    std::uint32_t getSID() { return ++lastSerial_; }
    /// Of the batch, from 0 to 1.
    float currentProgress() const;
    bool isIdle() const { return running_.empty() && waiting_.empty(); }
    const Loaders& loadingArray() const { return running_; }
    const Loaders& finishedArray() const { return finished_; }
    const Loaders& failedArray() const { return failed_; }

    /// The headers that posts to the host of that address carry, on every queue.
    static HttpHeaders getHeader(std::string_view url);
    static void setHeader(std::string_view url, HttpHeaders headers);

    CallbackOf<QueueLoader&> allFinished;
    CallbackOf<float> progress;
    int maxNumberOfWWW = 5;
    int maxTryTimes = 5;

protected:
    void onUpdate() override;

private:
    void next();
    /// Tells whether the batch's progress has changed.
    bool advance(const std::shared_ptr<Loader>& loader);
    void finish(const std::shared_ptr<Loader>& loader);
    void retryOrGiveUp(const std::shared_ptr<Loader>& loader);

    std::deque<LoadRequest> waiting_;
    Loaders running_, finished_, failed_;
    std::uint32_t lastSerial_ = 1;
    QueueState state_ = QueueState::NOSTART;
};

}  // namespace velmora
