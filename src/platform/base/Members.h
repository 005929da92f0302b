#pragma once

#include "platform/base/ForEach.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/ValueTraits.h"

// A class declares its member table once:
//
//     struct Potion {                                        // the header needs only TypeInfo.h
//         int id = 0;
//         std::string name;
//         static void describe(Members<Potion>& members);
//     };
//
//     void Potion::describe(Members<Potion>& members) {      // the source file includes Members.h
//         VELMORA_FIELDS(members, id, name);
//         members.property("price", &Potion::price, &Potion::setPrice);
//         VELMORA_METHODS(members, drink);
//     }
//
// A type that cannot hold a static `describe`, such as an instance of a template, has a free one declared in its own
// header instead. Declared anywhere else, it would be missed by the files that do not see it, and they would build a
// table of their own.

/// Lists data members, read-only getters, methods or template settings under their own names.
#define VELMORA_FIELDS(members, ...) VELMORA_FOR_EACH(VELMORA_FIELD, members, __VA_ARGS__) static_assert(true)
#define VELMORA_GETTERS(members, ...) VELMORA_FOR_EACH(VELMORA_GETTER, members, __VA_ARGS__) static_assert(true)
#define VELMORA_METHODS(members, ...) VELMORA_FOR_EACH(VELMORA_METHOD, members, __VA_ARGS__) static_assert(true)
#define VELMORA_SETTINGS(members, ...) VELMORA_FOR_EACH(VELMORA_SETTING, members, __VA_ARGS__) static_assert(true)

#define VELMORA_FIELD(members, name) members.field(#name, &VELMORA_CLASS_OF(members)::name);
#define VELMORA_GETTER(members, name) members.property(#name, &VELMORA_CLASS_OF(members)::name);
#define VELMORA_METHOD(members, name) members.method(#name, &VELMORA_CLASS_OF(members)::name);
#define VELMORA_SETTING(members, name) members.setting(#name, &VELMORA_CLASS_OF(members)::name);
#define VELMORA_CLASS_OF(members) std::remove_reference_t<decltype(members)>::Subject

namespace velmora {

/// Fills the member table of `T`. Accessors are pointers to members, or functions and lambdas that take the object
/// first; those that do not take it make a static member.
template <class T>
class Members {
public:
    using Subject = T;

    explicit Members(TypeInfo& type) : type_(type) {
        if constexpr (std::is_default_constructible_v<T> && !std::derived_from<T, Tracked>) constructor<>();
    }

    /// Comes first, and takes over every member of the base class.
    template <class Base>
    void inherit() {
        type_.inherit(typeOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); });
    }

    template <class... Parameters>
    void constructor() {
        type_.constructors_.overloads.push_back(
            {sizeof...(Parameters), false, [](void*, std::span<const Value> arguments) {
                 return detail::callWith<Parameters...>(
                     [](Parameters... args) { return std::make_shared<T>(std::forward<Parameters>(args)...); },
                     arguments);
             }});
    }

    template <class Pointer>
    void field(std::string_view name, Pointer pointer) {
        type_.add(makeField(name, pointer));
    }

    template <class Getter, class Setter = std::nullptr_t>
    void property(std::string_view name, Getter getter, Setter setter = nullptr) {
        type_.add(makeProperty(name, getter, setter));
    }

    /// A field or property of a component that templates write and that copies keep.
    template <class Pointer>
    void setting(std::string_view name, Pointer pointer) {
        addSetting(makeField(name, pointer));
    }
    template <class Getter, class Setter>
    void setting(std::string_view name, Getter getter, Setter setter) {
        addSetting(makeProperty(name, getter, setter));
    }

    /// Declaring a name again adds an overload. A last parameter of `std::span<const Value>` takes the rest.
    template <class Class, class Result, class... Parameters, bool kNoexcept>
    void method(std::string_view name, Result (Class::*function)(Parameters...) noexcept(kNoexcept)) {
        addMethod<Parameters...>(name, function);
    }
    template <class Class, class Result, class... Parameters, bool kNoexcept>
    void method(std::string_view name, Result (Class::*function)(Parameters...) const noexcept(kNoexcept)) {
        addMethod<Parameters...>(name, function);
    }
    template <class Result, class... Parameters>
    void method(std::string_view name, Result (*function)(Parameters...)) {
        addOverload<Parameters...>(name, true, [function](void*, std::span<const Value> arguments) {
            return detail::callWith<Parameters...>(function, arguments);
        });
    }
    /// A lambda without captures whose first parameter is the object.
    template <class Lambda>
    requires std::is_class_v<Lambda>
    void method(std::string_view name, Lambda lambda) { addLambda(name, +lambda); }

private:
    template <class Accessor, class... Args>
    static decltype(auto) access(const Accessor& accessor, void* self, Args&&... args) {
        if constexpr (std::is_invocable_v<const Accessor&, T&, Args...>) {
            return std::invoke(accessor, *static_cast<T*>(self), std::forward<Args>(args)...);
        } else if constexpr (std::is_invocable_v<const Accessor&, Args...>) {
            return accessor(std::forward<Args>(args)...);
        } else {
            return *accessor;
        }
    }

    template <class Pointer>
    static Member makeField(std::string_view name, Pointer pointer) {
        using Declared = std::remove_reference_t<decltype(access(pointer, nullptr))>;
        using Field = detail::Kept<Declared>;
        Member member{name, Member::Kind::Field, !std::is_member_pointer_v<Pointer>, false, &ValueTraits<Field>::shape};
        if constexpr (std::is_same_v<Field, std::remove_const_t<Declared>>) {
            member.get = [pointer](void* self) { return toValue<Field>(access(pointer, self)); };
        } else {
            member.get = [pointer](void* self) { return toValue(Field(access(pointer, self))); };
        }
        if constexpr (std::is_same_v<Field, Declared> && std::is_move_assignable_v<Field>)
            member.set = [pointer](void* self, const Value& value) { access(pointer, self) = fromValue<Field>(value); };
        return member;
    }

    template <class Getter, class Setter>
    static Member makeProperty(std::string_view name, Getter getter, Setter setter) {
        using Result = decltype(access(getter, nullptr));
        using Type = detail::Kept<Result>;
        Member member{name, Member::Kind::Property, !std::is_invocable_v<Getter&, T&>, false,
                      &ValueTraits<Type>::shape};
        member.get = [getter](void* self) {
            return detail::resultOf([&]() -> Result { return access(getter, self); });
        };
        if constexpr (!std::is_null_pointer_v<Setter>)
            member.set = [setter](void* self, const Value& value) { access(setter, self, fromValue<Type>(value)); };
        return member;
    }

    void addSetting(Member member) {
        member.isSetting = true;
        type_.add(std::move(member));
    }

    template <class Result, class Self, class... Parameters>
    void addLambda(std::string_view name, Result (*function)(Self&, Parameters...)) {
        addMethod<Parameters...>(name, function);
    }

    template <class... Parameters, class Function>
    void addMethod(std::string_view name, Function function) {
        Member::Overload& added =
            addOverload<Parameters...>(name, false, [function](void* self, std::span<const Value> arguments) {
                const auto call = [&](Parameters... args) -> decltype(auto) {
                    return std::invoke(function, *static_cast<T*>(self), std::forward<Parameters>(args)...);
                };
                return detail::callWith<Parameters...>(call, arguments);
            });
        using Result = std::remove_cvref_t<std::invoke_result_t<Function&, T&, Parameters...>>;
        if constexpr (detail::ObjectList<Result>::value) {
            added.objects = [function](void* self, std::span<const Value> arguments, ObjectSink& sink) {
                const auto call = [&](Parameters... args) -> decltype(auto) {
                    return std::invoke(function, *static_cast<T*>(self), std::forward<Parameters>(args)...);
                };
                detail::callInto<Parameters...>(call, arguments,
                                                [&](const Result& list) { detail::sendObjects(list, sink); });
            };
        }
    }

    template <class... Parameters, class Call>
    Member::Overload& addOverload(std::string_view name, bool isStatic, Call call) {
        Member member{name, Member::Kind::Method, isStatic};
        const bool variadic = (std::is_same_v<Parameters, std::span<const Value>> || ...);
        member.overloads.push_back({sizeof...(Parameters), variadic, std::move(call)});
        return type_.add(std::move(member)).overloads.back();
    }

    TypeInfo& type_;
};

/// A lookup passes as a copy that scripts read by key, as `lookup[key]`, which is absent for a missing key. A key
/// that names one of these members gives the member.
template <class Key, class Mapped>
void describe(Members<OrderedMap<Key, Mapped>>& members) {
    using Lookup = OrderedMap<Key, Mapped>;
    members.property("Count", [](const Lookup& lookup) { return int(lookup.size()); });
    members.property("Keys", [](const Lookup& lookup) {
        std::vector<Key> keys;
        keys.reserve(lookup.size());
        for (const auto& entry : lookup)
            keys.push_back(entry.first);
        return keys;
    });
    members.method("Contains", [](const Lookup& lookup, Key key) { return lookup.contains(key); });
    members.method("getItem", [](const Lookup& lookup, Key key) {
        const Mapped* found = lookup.tryGet(key);
        return found ? toValue<Mapped>(*found) : Value();
    });
}

namespace detail {

template <class Class>
Class* describedBy(void (*)(Members<Class>&));

template <class T>
void describeType(TypeInfo& type) {
    Members<T> members(type);
    if constexpr (requires { T::describe(members); }) {
        T::describe(members);
    } else if constexpr (requires { describedBy(&T::describe); }) {
        members.template inherit<std::remove_pointer_t<decltype(describedBy(&T::describe))>>();
    } else if constexpr (requires { describe(members); }) {
        describe(members);
    }
}

}  // namespace detail

/// A class without a `describe` of its own has the members of its nearest described base.
template <class T>
const TypeInfo& typeOf() {
    static const TypeInfo& type = *new TypeInfo(typeid(T), &detail::describeType<T>);  // outlives every static object
    return type;
}

}  // namespace velmora
