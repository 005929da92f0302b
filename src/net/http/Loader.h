#pragma once

#include <cstdint>
#include <memory>

#include "net/http/LoadRequest.h"

namespace velmora {

/// One request of a `QueueLoader`, through all its attempts.
class Loader {
public:
    /// Seconds without progress after which an attempt counts as failed.
    static constexpr double DATA_MAX_TIME_OUT = 15;
    static constexpr double kRetryWait = 3;

    enum class Outcome { Pending, Advanced, Delivered, Failed };

    /// Begins the first attempt.
    static std::shared_ptr<Loader> start(LoadRequest request, std::uint32_t serial);

    /// Once a frame: begins a retry that is due, and hands a reply that has arrived to the success callback.
    Outcome poll();
    void addToReTry();
    /// The count of attempts starts again, with the next one as the second.
    void resetAndAddToRetry();
    /// Takes the last attempt away.
    std::shared_ptr<WebRequest> giveUp() { return std::move(attempt_); }

    const LoadRequest& request() const { return request_; }
    /// Null while it waits for a retry.
    const std::shared_ptr<WebRequest>& attempt() const { return attempt_; }
    int currentTryTime() const { return attemptNumber_; }

private:
    Loader(LoadRequest request, std::uint32_t serial) : request_(std::move(request)), serial_(serial) {}

    void beginAttempt();
    std::shared_ptr<WebRequest> send();
    bool noteProgress();
    /// False when the body was damaged.
    bool deliver();

    LoadRequest request_;
    std::uint32_t serial_;
    std::shared_ptr<WebRequest> attempt_;
    int attemptNumber_ = 1;
    bool isDamaged_ = false;
    int lastProgress_ = 0;
    /// When the attempt began or last advanced, or when the wait for a retry began.
    double quietSince_ = 0;
    /// The frame in which the attempt was sent; its reply is taken in a later one.
    int sentInFrame_ = -1;
};

}  // namespace velmora
