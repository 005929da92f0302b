#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace velmora {

/// Thrown when an empty or dead `Ref` is used.
class DeadReference : public std::logic_error {
public:
    DeadReference() : std::logic_error("use of an absent or destroyed object") {}
};

/// Tells whether some `Tracked` object still exists.
class Lifetime {
public:
    Lifetime() = default;

    bool isAlive() const { return alive_ && *alive_; }
    bool isTracking() const { return alive_ != nullptr; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    explicit Lifetime(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    std::shared_ptr<const bool> alive_;
};

/// Base of everything that a `Ref` or a bound callback may outlive.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime lifetime() const {
        if (!alive_) makeFlag();
        return Lifetime(alive_);
    }

protected:
    Tracked() = default;
    /// For an object of one thread that seldom gives a handle, such as a fighter's state: its flag is made with its
    /// first handle, and so its first handles must come from that thread.
    struct FlagOnFirstHandle {};
    explicit Tracked(FlagOnFirstHandle) : alive_(nullptr) {}
    ~Tracked() { expire(); }

    /// Kills every handle ahead of the destructor.
    void expire() {
        isExpired_ = true;
        if (alive_) *alive_ = false;
    }

private:
    /// Out of line, so that the handles of the objects that have a flag, nearly all, are taken in place.
    [[gnu::noinline]] void makeFlag() const { alive_ = std::make_shared<bool>(!isExpired_); }

    mutable std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool isExpired_ = false;
};

/// A weak handle: it tests false once its target is gone, and throws when used after that.
/// `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), lifetime_(target.lifetime()) {}
    Ref(T* target) : target_(target), lifetime_(target ? target->lifetime() : Lifetime()) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    /// The target, or null when there is none any more.
    T* get() const { return lifetime_.isAlive() ? target_ : nullptr; }
    explicit operator bool() const { return lifetime_.isAlive(); }

    T& operator*() const {
        if (!lifetime_.isAlive()) throw DeadReference();
        return *target_;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace velmora
