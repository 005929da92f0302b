#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace velmora {

struct RoutineState;

/// Work that spans frames. A function returning it may `co_await` a `Wait`, another routine or a `RoutineHandle`.
/// Nothing runs until it is given to `Component::startRoutine` or awaited, so take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineState;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a routine waits for. It goes on in the first later frame in which the condition holds.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver, bool mayBeOverAtOnce = false)
        : isOver_(std::move(isOver)), mayBeOverAtOnce_(mayBeOverAtOnce) {}

    bool await_ready() const { return mayBeOverAtOnce_ && isOver_(); }
    void await_suspend(Routine::Frame waiting);
    void await_resume() const {}

private:
    std::function<bool()> isOver_;
    bool mayBeOverAtOnce_;
};

Wait nextFrame();
/// In scaled time.
Wait seconds(float duration);
Wait unscaledSeconds(float duration);
/// Does not wait when the condition already holds. Capture by reference: the routine's locals outlive the wait, and
/// GCC 12 destroys twice what a lambda inside `co_await` captures by value.
Wait until(std::function<bool()> condition);

/// Names a started routine; it does not keep it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool isRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void stop() const;

    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace velmora
