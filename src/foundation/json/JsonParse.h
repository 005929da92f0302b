#pragma once

#include <string>
#include <string_view>

#include "foundation/json/JsonData.h"

/// The client's JSON reader and writer. Both may run on any thread.
namespace velmora::JsonParse {

/// The most entries of one object or array.
inline constexpr int maxdepth = 100000;
/// The most containers inside one another.
inline constexpr int kMaxNesting = 512;

/// Reads the first value of `json` and ignores the rest. The servers and the tables rely on its leniency: commas are
/// optional, true, false and null are known by their first letter, and unknown escapes stay as they are.
/// Throws `JsonException`, or the number conversion's error for a malformed number.
JsonData decode(std::string_view json);

/// Compact text, with doubles cut to 15 significant digits and non-ASCII characters left as they are.
std::string encode(const JsonData& json);
/// The same text at the end of `text`, for a caller that writes many values through one text of its own.
void appendEncoded(std::string& text, const JsonData& json);
/// The text of `JsonData::object(members)`, without building the object. The keys must differ.
std::string encodeObject(std::initializer_list<JsonMember> members);

/// The caller's constant for a key, which is found to need no escape as it is compiled.
class JsonKey {
public:
    template <std::size_t N>
    consteval JsonKey(const char (&text)[N]) : text_(text, N - 1) {
        for (const char c : text_)
            if (c == '"' || c == '\\' || c == '\b' || c == '\f' || c == '\n' || c == '\r' || c == '\t')
                throw "A key of a field must be written as it is";
    }

    std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

/// A member whose key is the caller's constant, so that it needs no text of its own.
struct JsonField {
    JsonKey key;
    JsonData value;
};
/// As `encodeObject`, for fields.
std::string encodeFields(std::initializer_list<JsonField> fields);
/// The same text at the end of `text`.
void appendFields(std::string& text, std::initializer_list<JsonField> fields);

}  // namespace velmora::JsonParse
