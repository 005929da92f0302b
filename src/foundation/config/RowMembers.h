#pragma once

#include "platform/base/Members.h"

/// Lists a row's localised columns: `name` is read through `name()` and written to `_name`.
#define VELMORA_LOCALISED(members, ...) \
    VELMORA_FOR_EACH(VELMORA_LOCALISED_COLUMN, members, __VA_ARGS__) static_assert(true)

#define VELMORA_LOCALISED_COLUMN(members, name) \
    members.property(#name, &VELMORA_CLASS_OF(members)::name, columnWriter(&VELMORA_CLASS_OF(members)::_##name));

namespace velmora {

template <class T>
auto columnWriter(std::string T::*column) {
    return [column](T& row, std::string text) { row.*column = std::move(text); };
}

}  // namespace velmora
