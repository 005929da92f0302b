#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/Value.h"

// The formats that language tables are written in. They ignore the locale.
namespace velmora {

/// Fills placeholders of the form `{index[,width][:number format]}`; "{{" and "}}" are braces. Throws `FormatError`
/// for a stray brace or an index without a value.
std::string formatTextWith(std::string_view pattern, std::span<const Value> values);

/// `formatText("{0}:{1:00}", hours, minutes)`
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    [[maybe_unused]] const auto asValue = []<class T>(const T& arg) {
        if constexpr ((std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>) {
            return Value(static_cast<std::int64_t>(arg));
        } else {
            return Value(arg);
        }
    };
    return formatTextWith(pattern, std::array<Value, sizeof...(Args)>{asValue(args)...});
}

/// The format is a letter and a count of places ("F1" fixed, "N1" with thousands commas, "P1" per cent, "D2" padded)
/// or a picture ("00", "0.0%", "#,##0.##"). A float counts as its 7 significant digits and a double as its 15; halves
/// then go away from zero. A value that is not a number gives its plain text.
std::string formatNumber(const Value& number, std::string_view format);

}  // namespace velmora
