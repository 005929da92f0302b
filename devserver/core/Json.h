#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace velmora::server {

/// Members are sorted by name, and a reference to one stays valid while others are added.
using Json = nlohmann::json;

/// Compact and in ASCII. This is also the form of the fields that hold JSON inside a text.
template <class AnyJson>
std::string jsonText(const AnyJson& value) {
    return value.dump(-1, ' ', true, AnyJson::error_handler_t::replace);
}

/// The value inside a field or a table column that holds JSON as text; null for the empty text.
inline Json parsed(const Json& text) {
    return text == "" ? Json() : Json::parse(text.get<std::string>());
}

/// Adds to an integer member, which counts as 0 while it is missing. Gives the sum.
inline int addTo(Json& number, int amount) {
    const std::int64_t sum = (number.is_null() ? 0 : number.get<std::int64_t>()) + amount;
    return number = int(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

/// The first element of a list whose member `key` has this value, or null. Adding to the list invalidates it.
inline Json* findBy(Json& list, const char* key, const Json& value) {
    for (Json& element : list)
        if (element.contains(key) && element[key] == value) return &element;
    return nullptr;
}

inline bool holds(const Json& list, const Json& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

inline void eraseAll(Json& list, const Json& value) {
    std::erase(list.get_ref<Json::array_t&>(), value);
}

}  // namespace velmora::server
