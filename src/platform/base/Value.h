#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Errors.h"
#include "platform/base/Ref.h"

namespace velmora {

class TypeInfo;

/// A member that does not exist, cannot be written, or cannot take the value it was given.
struct MemberError : Error {
    using Error::Error;
};

/// An object of any class, together with its member table.
struct Instance {
    const TypeInfo* type = nullptr;
    void* address = nullptr;
    /// Set for shared records and boxed copies, which the instance keeps alive.
    std::shared_ptr<void> owner;
    /// Set for `Tracked` objects, which may die first.
    Lifetime lifetime;

    bool isAlive() const { return !lifetime.isTracking() || lifetime.isAlive(); }
    /// The object as one of its classes. Throws when it is dead or of another class.
    void* addressAs(const TypeInfo& wanted) const;
};

/// What is read from or written to a member by name. It keeps the kind of number it was made from.
class Value {
public:
    enum class Kind { Absent, Bool, Int, Long, Float, Double, Text, Instance, List, Function };
    using List = std::vector<Value>;
    using Function = std::shared_ptr<const std::function<Value(std::span<const Value>)>>;

    Value() = default;
    Value(bool value) : data_(value) {}
    Value(int value) : data_(value) {}
    Value(std::int64_t value) : data_(value) {}
    Value(float value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(Instance instance) : data_(std::move(instance)) {}
    Value(List list) : data_(std::move(list)) {}
    Value(Function function) : data_(std::move(function)) {}
    /// Keeps other pointers from passing for a `bool`; see `toValue`.
    Value(const void*) = delete;

    Kind kind() const { return Kind(data_.index()); }
    bool isAbsent() const { return kind() == Kind::Absent; }

    /// The payload when it is exactly a `T`, else null.
    template <class T>
    const T* getIf() const {
        return std::get_if<T>(&data_);
    }

    // Numbers convert among themselves (cutting toward zero, throwing on overflow) and from their text. An absent
    // value gives false, 0 or the empty text. Anything else throws.
    bool toBool() const;
    int toInt() const;
    std::int64_t toLong() const;
    float toFloat() const;
    double toDouble() const;
    /// "True" or "False", 7 digits of a float, 15 of a double, an object's `ToString` or else its class name.
    std::string toText() const;
    const Instance& toInstance() const;

    /// Reads a field or property of the object held. Throws when there is none of that name.
    Value member(std::string_view name) const;
    /// Reads along a path such as "owner.team.size"; an absent value on the way gives an absent one.
    Value memberAt(std::string_view path) const;

    [[noreturn]] void throwNotA(std::string_view wanted) const;

private:
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, Instance, List, Function> data_;
};

/// What a member holds, known without an object at hand.
struct ValueShape {
    /// `Absent` for a member that holds a `Value` of any kind.
    Value::Kind kind = Value::Kind::Absent;
    /// The class of an `Instance`.
    const TypeInfo& (*type)() = nullptr;
    /// The elements of a `List`.
    const ValueShape* element = nullptr;
};

}  // namespace velmora
