#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Ref.h"

namespace velmora {

/// What makes two separately made callbacks the same one: one function on one owner.
struct CallbackIdentity {
    const void* owner = nullptr;
    Lifetime lifetime;
    std::array<std::byte, 2 * sizeof(void*)> function{};

    template <class Pointer>
    void setFunction(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof function);
        std::memcpy(function.data(), &pointer, sizeof pointer);
    }
    bool namesFunction() const { return function != decltype(function){}; }
    bool operator==(const CallbackIdentity&) const = default;
};

/// The result of `bind`; it converts to any `Delegate` that its function fits.
template <class Function>
struct Bound {
    CallbackIdentity identity;
    Function function;
};

/// Ties a method or a lambda to its owner. When the owner is `Tracked`, calls are skipped once it is gone.
template <class Owner, class Function>
auto bind(Owner* owner, Function function) {
    CallbackIdentity identity{.owner = owner};
    if constexpr (std::derived_from<Owner, Tracked>) identity.lifetime = owner->lifetime();
    if constexpr (std::is_member_function_pointer_v<Function>) {
        identity.setFunction(function);
        auto call = std::bind_front(function, owner);
        return Bound<decltype(call)>{std::move(identity), std::move(call)};
    } else {
        return Bound<Function>{std::move(identity), std::move(function)};
    }
}

template <class Signature>
class Delegate;

/// A comparable function object. Calling one that is empty, or whose owner is gone, does nothing and gives a default
/// result. It may be overwritten or destroyed while it runs.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
        Delegate(Function function) {
        CallbackIdentity identity;
        if constexpr (std::is_pointer_v<Function>) identity.setFunction(function);
        target_ = std::make_shared<const Target>(Target{std::move(identity), std::move(function)});
    }

    template <class Function>
    requires std::is_invocable_r_v<Result, Function&, Args...> Delegate(Bound<Function> bound)
        : target_(std::make_shared<const Target>(Target{std::move(bound.identity), std::move(bound.function)})) {}

    /// True when a call would run something.
    explicit operator bool() const {
        return target_ && (!target_->identity.lifetime.isTracking() || target_->identity.lifetime.isAlive());
    }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const auto running = target_;
        return running->function(std::forward<Args>(args)...);
    }

    /// Copies of one delegate are equal, and so are delegates of one method on one owner.
    bool operator==(const Delegate& other) const {
        if (target_ == other.target_) return true;
        return target_ && other.target_ && target_->identity.namesFunction() &&
               target_->identity == other.target_->identity;
    }

private:
    struct Target {
        CallbackIdentity identity;
        std::function<Result(Args...)> function;
    };
    std::shared_ptr<const Target> target_;
};

template <class... Args>
using CallbackOf = Delegate<void(Args...)>;
using Callback = CallbackOf<>;

/// Handlers that run in the order they were added. A run goes over a copy, so a handler may edit, clear or destroy
/// the list.
template <class... Args>
class CallbackList {
public:
    using Handler = CallbackOf<Args...>;

    /// Makes `handler` the only one.
    CallbackList& operator=(Handler handler) {
        clear();
        add(std::move(handler));
        return *this;
    }

    /// Ignores a handler that is already there.
    void add(Handler handler) {
        std::erase_if(handlers_, [](const Handler& held) { return !held; });
        if (handler && !contains(handler)) handlers_.push_back(std::move(handler));
    }
    void remove(const Handler& handler) { std::erase(handlers_, handler); }
    void clear() { handlers_.clear(); }

    bool contains(const Handler& handler) const { return std::ranges::find(handlers_, handler) != handlers_.end(); }
    bool empty() const {
        return std::ranges::none_of(handlers_, [](const Handler& held) { return bool(held); });
    }
    const std::vector<Handler>& handlers() const { return handlers_; }

    void operator()(Args... args) const {
        for (const Handler& handler : std::vector(handlers_))
            handler(args...);
    }

private:
    std::vector<Handler> handlers_;
};

template <class T>
class Members;
/// What scripts may do with a list of handlers that take nothing.
void describe(Members<CallbackList<>>& members);

}  // namespace velmora
