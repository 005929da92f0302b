#pragma once

#include <chrono>
#include <memory>

namespace velmora {

template <class T>
class Members;

/// Where time comes from.
class Clock {
public:
    using WallTime = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    /// Seconds since some fixed moment; never goes back.
    virtual double seconds() const = 0;
    virtual WallTime wallTime() const = 0;
};

/// The machine's own clock, which the game runs on unless it is told otherwise.
class MachineClock : public Clock {
public:
    double seconds() const override;
    WallTime wallTime() const override;
};

/// A clock that moves only when it is told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(WallTime start = std::chrono::system_clock::now()) : start_(start) {}

    void advance(double seconds) { seconds_ += seconds; }
    double seconds() const override { return seconds_; }
    WallTime wallTime() const override;

private:
    WallTime start_;
    double seconds_ = 0;
};

/// The time of the frame, in seconds. Scaled time runs `scale()` times as fast as unscaled time.
class Time {
public:
    /// A stall longer than this counts as this long in scaled time, so that nothing leaps.
    static constexpr float kLongestFrame = 1.0f / 3;

    /// Replaces the machine's clock. Time goes on from where it stood.
    static void useClock(std::shared_ptr<const Clock> clock);

    static float delta();
    static float unscaledDelta();
    static double now();
    static double unscaledNow();
    static int frameCount();
    static float scale();
    /// Holds from the next frame on.
    static void setScale(float scale);

    /// Seconds since the start, read from the clock at this very moment.
    static double realtime();
    static Clock::WallTime wallTime();

    static void describe(Members<Time>& members);

private:
    friend class Scene;
    static void beginFrame();
};

}  // namespace velmora
