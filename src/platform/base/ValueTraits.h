#pragma once

#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/base/Callback.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Geometry.h"
#include "platform/base/TypeInfo.h"

// How C++ types pass into and out of a `Value`. Include Members.h to use it.
namespace velmora {

// Written in templates as "x y", "x y z" (one number stands for all), "left bottom right top", "#rrggbb", "#rrggbbaa".
void describe(Members<Vec2>& members);
void describe(Members<Vec3>& members);
void describe(Members<Rect>& members);
void describe(Members<Color>& members);
void parseValue(std::string_view text, Vec2& result);
void parseValue(std::string_view text, Vec3& result);
void parseValue(std::string_view text, Rect& result);
void parseValue(std::string_view text, Color& result);

template <class T>
concept Described = requires {
    &T::describe;
}
|| requires(Members<T>& members) {
    describe(members);
};

/// Specialise with `shape`, `wrap` and `unwrap` to let members have a further type.
template <class T>
struct ValueTraits;

template <class T>
Value toValue(const T& value) {
    return ValueTraits<T>::wrap(value);
}

template <class T>
T fromValue(const Value& value) {
    return ValueTraits<T>::unwrap(value);
}

/// Points at `object` as its most derived known class, without copying it. `owner`, when given, is the shared pointer
/// that holds the object, and the object's own weak pointer to itself is then not asked.
template <class T>
Instance instanceOf(const T& object, std::shared_ptr<void> owner = nullptr) {
    Instance instance{&typeOf<T>(), const_cast<T*>(&object)};
    if constexpr (std::is_polymorphic_v<T>) {
        // Most objects are of the very class that they are handed over as, which needs no look for a further one.
        const TypeInfo* actual = typeid(object) == typeid(T) ? nullptr : TypeInfo::known(typeid(object));
        if (actual && actual->isA(*instance.type))
            instance = {actual, const_cast<void*>(dynamic_cast<const void*>(&object))};
    }
    if constexpr (std::derived_from<T, Tracked>) instance.lifetime = object.lifetime();
    if (owner) {
        instance.owner = std::move(owner);
    } else if constexpr (requires { object.weak_from_this(); }) {
        instance.owner = const_cast<T&>(object).weak_from_this().lock();
    }
    return instance;
}

/// The object that `value` holds. Throws when it is absent, dead or of another class.
template <class T>
T& objectIn(const Value& value) {
    return *static_cast<T*>(value.toInstance().addressAs(typeOf<std::remove_const_t<T>>()));
}

template <class T, Value::Kind kKind, class Stored, Stored (Value::*kRead)() const>
struct ScalarTraits {
    static constexpr ValueShape shape{kKind};
    static Value wrap(const T& value) { return Value(Stored(value)); }
    static T unwrap(const Value& value) { return T((value.*kRead)()); }
};

template <>
struct ValueTraits<bool> : ScalarTraits<bool, Value::Kind::Bool, bool, &Value::toBool> {};
template <>
struct ValueTraits<float> : ScalarTraits<float, Value::Kind::Float, float, &Value::toFloat> {};
template <>
struct ValueTraits<double> : ScalarTraits<double, Value::Kind::Double, double, &Value::toDouble> {};
template <>
struct ValueTraits<std::string> : ScalarTraits<std::string, Value::Kind::Text, std::string, &Value::toText> {};

template <std::integral T>
requires(sizeof(T) <= sizeof(int)) struct ValueTraits<T> : ScalarTraits<T, Value::Kind::Int, int, &Value::toInt> {
};
template <std::integral T>
requires(sizeof(T) > sizeof(int)) struct ValueTraits<T>
    : ScalarTraits<T, Value::Kind::Long, std::int64_t, &Value::toLong> {
};

template <>
struct ValueTraits<Value> {
    static constexpr ValueShape shape{};
    static Value wrap(const Value& value) { return value; }
    static Value unwrap(const Value& value) { return value; }
};

template <class T>
requires std::is_enum_v<T>
struct ValueTraits<T> {
    static constexpr ValueShape shape{Value::Kind::Int};
    static Value wrap(T value) { return Value(int(value)); }
    static T unwrap(const Value& value) {
        if constexpr (NamedEnum<T>) {
            if (const auto* name = value.getIf<std::string>()) {
                if (const auto found = enumNamed<T>(*name)) return *found;
                throw MemberError('"' + *name + "\" is not one of the choices");
            }
        }
        return T(value.toInt());
    }
};

/// A described class held by value passes as a copy.
template <Described T>
struct ValueTraits<T> {
    static constexpr ValueShape shape{Value::Kind::Instance, &typeOf<T>};
    static Value wrap(const T& value) {
        if constexpr (std::is_copy_constructible_v<T>) {
            auto box = std::make_shared<T>(value);
            return Instance{&typeOf<T>(), box.get(), box};
        } else {
            return instanceOf(value);
        }
    }
    static T unwrap(const Value& value) {
        if constexpr (std::is_default_constructible_v<T>) {
            if (value.isAbsent()) return T();
        }
        if constexpr (requires(T & result) { parseValue(std::string_view(), result); }) {
            if (const auto* text = value.getIf<std::string>()) {
                T result;
                parseValue(*text, result);
                return result;
            }
        }
        return objectIn<const T>(value);
    }
};

template <class T>
struct ValueTraits<T*> {
    static constexpr ValueShape shape{Value::Kind::Instance, &typeOf<std::remove_const_t<T>>};
    static Value wrap(T* object) { return object ? Value(instanceOf(*object)) : Value(); }
    static T* unwrap(const Value& value) { return value.isAbsent() ? nullptr : &objectIn<T>(value); }
};

template <class T>
struct ValueTraits<Ref<T>> : ValueTraits<T*> {
    static Value wrap(const Ref<T>& handle) { return ValueTraits<T*>::wrap(handle.get()); }
};

template <class T>
struct ValueTraits<std::shared_ptr<T>> {
    static constexpr ValueShape shape = ValueTraits<T*>::shape;
    static Value wrap(const std::shared_ptr<T>& object) {
        if (!object) return {};
        return instanceOf(*object, std::const_pointer_cast<std::remove_const_t<T>>(object));
    }
    static std::shared_ptr<T> unwrap(const Value& value) {
        if (value.isAbsent()) return nullptr;
        if (!value.toInstance().owner) value.throwNotA("shared record");
        return {value.toInstance().owner, &objectIn<T>(value)};
    }
};

template <class T>
struct ValueTraits<std::optional<T>> {
    static constexpr ValueShape shape = ValueTraits<T>::shape;
    static Value wrap(const std::optional<T>& value) { return value ? toValue(*value) : Value(); }
    static std::optional<T> unwrap(const Value& value) {
        return value.isAbsent() ? std::nullopt : std::optional<T>(fromValue<T>(value));
    }
};

/// The elements of a list; a text counts as the list of its blank-separated words.
Value::List elementsOf(const Value& value);

template <class T>
struct ValueTraits<std::vector<T>> {
    static constexpr ValueShape shape{Value::Kind::List, nullptr, &ValueTraits<T>::shape};
    static Value wrap(const std::vector<T>& elements) {
        Value::List list;
        list.reserve(elements.size());
        for (const auto& element : elements)
            list.push_back(toValue<T>(element));
        return list;
    }
    static std::vector<T> unwrap(const Value& value) {
        std::vector<T> elements;
        for (const Value& element : elementsOf(value))
            elements.push_back(fromValue<T>(element));
        return elements;
    }
};

namespace detail {

/// The type in which something passed as a `T` is kept.
template <class T>
using Kept = std::conditional_t<std::is_same_v<std::remove_cvref_t<T>, std::string_view> ||
                                    std::is_same_v<std::decay_t<T>, const char*>,
                                std::string, std::remove_cvref_t<T>>;

/// Whether a `T` stands for an object with identity and not for a value.
template <class T>
concept ObjectReference = std::is_lvalue_reference_v<T> && Described<std::remove_cvref_t<T>> &&
    (!std::is_copy_constructible_v<std::remove_cvref_t<T>> || !std::is_const_v<std::remove_reference_t<T>>);

template <class Call>
Value resultOf(Call&& call) {
    using Result = decltype(call());
    if constexpr (std::is_void_v<Result>) {
        call();
        return {};
    } else if constexpr (ObjectReference<Result>) {
        return instanceOf(call());
    } else if constexpr (std::is_same_v<std::remove_cvref_t<Result>, Kept<Result>>) {
        // Wrapped where it lies: a list that a method gives by reference is not copied on its way to being a value.
        return toValue<Kept<Result>>(call());
    } else {
        return toValue<Kept<Result>>(Kept<Result>(call()));
    }
}

template <class Parameter>
decltype(auto) argumentAt(std::span<const Value> arguments, std::size_t index) {
    static const Value absent;
    if constexpr (std::is_same_v<Parameter, std::span<const Value>>) {
        return arguments.subspan(std::min(index, arguments.size()));
    } else if constexpr (ObjectReference<Parameter>) {
        return objectIn<std::remove_reference_t<Parameter>>(index < arguments.size() ? arguments[index] : absent);
    } else {
        return fromValue<Kept<Parameter>>(index < arguments.size() ? arguments[index] : absent);
    }
}

/// Whether a `T` is a list of objects that `sendObjects` can hand over one by one.
template <class T>
struct ObjectList : std::false_type {};
template <class T>
requires std::is_class_v<T>
struct ObjectList<std::vector<T*>> : std::true_type {
};
template <class T>
requires std::is_class_v<T>
struct ObjectList<std::vector<Ref<T>>> : std::true_type {
};
template <class T>
requires std::is_class_v<T>
struct ObjectList<std::vector<std::shared_ptr<T>>> : std::true_type {
};

template <class T>
constexpr bool kIsShared = false;
template <class T>
constexpr bool kIsShared<std::shared_ptr<T>> = true;

/// Hands `sink` the objects of `list` as its value would hold them (see the `ValueTraits` of its elements).
template <class Element>
void sendObjects(const std::vector<Element>& list, ObjectSink& sink) {
    sink.start(list.size());
    for (const Element& element : list) {
        const auto* object = [&] {
            if constexpr (std::is_pointer_v<Element>) {
                return element;
            } else {
                return element.get();
            }
        }();
        if (!object) {
            sink.add(nullptr);
            continue;
        }
        if constexpr (kIsShared<Element>) {
            const Instance instance = instanceOf(
                *object, std::const_pointer_cast<std::remove_const_t<typename Element::element_type>>(element));
            sink.add(&instance);
        } else {
            const Instance instance = instanceOf(*object);
            sink.add(&instance);
        }
    }
}

/// Calls `function` with the arguments as `callWith` does, and hands what it gives to `use` within the same call.
template <class... Parameters, class Function, class Use>
void callInto(Function&& function, std::span<const Value> arguments, Use&& use) {
    [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
        use(function(argumentAt<Parameters>(arguments, kIndex)...));
    }
    (std::index_sequence_for<Parameters...>());
}

template <class... Parameters, class Function>
Value callWith(Function&& function, std::span<const Value> arguments) {
    return [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
        return resultOf([&]() -> decltype(auto) { return function(argumentAt<Parameters>(arguments, kIndex)...); });
    }
    (std::index_sequence_for<Parameters...>());
}

}  // namespace detail

template <class Result, class... Args>
struct ValueTraits<Delegate<Result(Args...)>> {
    /// Keeps the delegate, so that unwrapping it again gives one that equals it.
    struct Call {
        Delegate<Result(Args...)> delegate;
        Value operator()(std::span<const Value> arguments) const {
            return detail::callWith<Args...>(delegate, arguments);
        }
    };

    static constexpr ValueShape shape{Value::Kind::Function};
    static Value wrap(const Delegate<Result(Args...)>& delegate) {
        if (!delegate) return {};
        return std::make_shared<Value::Function::element_type>(Call{delegate});
    }
    static Delegate<Result(Args...)> unwrap(const Value& value) {
        if (value.isAbsent()) return {};
        const auto* function = value.getIf<Value::Function>();
        if (!function) value.throwNotA("function");
        if (const auto* call = (*function)->template target<Call>()) return call->delegate;
        return [function = *function](Args... args) -> Result {
            const Value::List arguments{detail::resultOf(
                [&]() -> std::conditional_t<std::is_reference_v<Args>, Args, const Args&> { return args; })...};
            [[maybe_unused]] const Value result = (*function)(arguments);
            if constexpr (!std::is_void_v<Result>) return fromValue<Result>(result);
        };
    }
};

}  // namespace velmora
