#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/base/ForEach.h"

/// Names the enumerators of an enumeration for templates, text keys and scripts. Goes after it, at namespace scope.
#define VELMORA_ENUM_NAMES(Enum, ...)                                              \
    constexpr auto enumNames(Enum) {                                               \
        return std::array{VELMORA_FOR_EACH(VELMORA_ENUM_NAME, Enum, __VA_ARGS__)}; \
    }                                                                              \
    static_assert(true)
#define VELMORA_ENUM_NAME(Enum, name) ::velmora::EnumName<Enum>{#name, Enum::name},

namespace velmora {

template <class Enum>
struct EnumName {
    std::string_view name;
    Enum value;
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
    enumNames(value);
};

/// Empty for a value that no enumerator has.
template <NamedEnum Enum>
constexpr std::string_view nameOf(Enum value) {
    for (const auto& entry : enumNames(value))
        if (entry.value == value) return entry.name;
    return {};
}

template <NamedEnum Enum>
constexpr std::optional<Enum> enumNamed(std::string_view name) {
    for (const auto& entry : enumNames(Enum{}))
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

}  // namespace velmora
