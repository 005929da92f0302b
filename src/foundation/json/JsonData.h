#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/base/Errors.h"

namespace velmora {

enum class JsonType { Null, Object, Array, String, Int, Double, Boolean, Long };

constexpr auto enumNames(JsonType) {
    using enum JsonType;
    return std::to_array<EnumName<JsonType>>({{"NULL", Null},
                                              {"Object", Object},
                                              {"Array", Array},
                                              {"String", String},
                                              {"Int", Int},
                                              {"Double", Double},
                                              {"Boolean", Boolean},
                                              {"Long", Long}});
}

/// Known to scripts only.
enum class JsonParseStatus { JsonStart, ObjectStart, ArrayStart };
VELMORA_ENUM_NAMES(JsonParseStatus, JsonStart, ObjectStart, ArrayStart);

class JsonException : public Error {
public:
    explicit JsonException(const std::string& message) : Error("JsonException:" + message) {}
};

struct JsonMember;
struct JsonNode;
template <class Entry>
class JsonRange;

class Value;
struct ValueShape;
template <class T>
class Members;
template <class T>
struct ValueTraits;

/// A JSON value, or none ("absent"). Copies of an object or array are handles on the same one; a scalar is a plain
/// value. Reading is forgiving and never inserts: `reply["a"]["b"].toInt()` is 0 when there is no such member.
///
/// There is no conversion to `bool` on purpose: ask `isPresent()` or `toBool()`.
class JsonData {
public:
    /// Absent.
    JsonData() = default;
    JsonData(std::nullptr_t) {}
    /// An empty value of that kind. A `Null` made this way is shared too, and so can be filled after it is handed out.
    explicit JsonData(JsonType kind);
    JsonData(int number) : JsonData(Storage::Int, std::int64_t{number}) {}
    JsonData(std::int64_t number) : JsonData(Storage::Long, number) {}
    JsonData(double number) : JsonData(Storage::Double, number) {}
    JsonData(std::same_as<bool> auto truth) : JsonData(Storage::Boolean, std::int64_t{truth}) {}
    JsonData(std::string_view text);
    JsonData(const char* text) : JsonData(std::string_view(text)) {}
    JsonData(const std::string& text) : JsonData(std::string_view(text)) {}

    /// `JsonData::object({{"id", 7}, {"name", "Ann"}})`
    static JsonData object(std::initializer_list<JsonMember> members);
    static JsonData object() { return JsonData(JsonType::Object); }
    static JsonData array(std::vector<JsonData> elements = {});

    JsonData(const JsonData& other) : bytes_(other.bytes_), length_(other.length_), storage_(other.storage_) {
        if (isShared()) retain();
    }
    JsonData(JsonData&& other) noexcept
        : bytes_(other.bytes_), length_(other.length_), storage_(std::exchange(other.storage_, Storage::Absent)) {}
    /// For variables only, so that `json["key"] = 1` does not compile: that is `json.set("key", 1)`.
    JsonData& operator=(JsonData other) & noexcept {
        std::swap(bytes_, other.bytes_);
        std::swap(length_, other.length_);
        std::swap(storage_, other.storage_);
        return *this;
    }
    ~JsonData() {
        if (isShared()) release();
    }

    bool isPresent() const { return storage_ != Storage::Absent; }
    bool isAbsent() const { return storage_ == Storage::Absent; }
    /// `Null` for an absent value.
    JsonType GetJsonType() const;
    std::string GetJsonTypeString() const;
    bool IsObject() const { return GetJsonType() == JsonType::Object; }
    bool IsArray() const { return GetJsonType() == JsonType::Array; }
    bool IsInt() const { return storage_ == Storage::Int; }
    bool IsString() const { return GetJsonType() == JsonType::String; }

    /// False for 0, the empty text and empty containers; the texts "false" and "0" are true.
    bool toBool() const;
    /// 0 for anything that is no number, "12.5" included; doubles round ties to even. Throws when out of range.
    int toInt() const;
    std::int64_t toLong() const;
    /// Throws for a text that is no number.
    double toDouble() const;
    float toFloat() const { return static_cast<float>(toDouble()); }
    /// Empty for an absent value; "True" or "False" for a boolean; "json object" and "json array" for containers.
    std::string toText() const;
    /// Like `toText`, for the callers to whom no text is not the same as the empty text.
    std::optional<std::string> toOptionalText() const;
    /// Compact JSON text.
    std::string ToJson() const;

    /// This value as a `T`: a record (given as `std::shared_ptr<T>`, null for an absent value), a number, `bool`,
    /// `std::string`, `JsonData` or a `std::vector` of those. Defined in JsonMapper.h.
    template <class T>
    auto GetType() const;

    /// Absent when this is no object, or the member is missing or null.
    JsonData operator[](std::string_view key) const;
    /// An array's element (throws `IndexError` outside it) or an object's n-th member (absent past the last).
    JsonData operator[](int index) const;
    /// True also for a member that is null.
    bool Contains(std::string_view key) const;
    /// Members of an object, elements of an array, else 0.
    int Count() const;
    /// Throws unless this is an object.
    std::vector<std::string> Keys() const;

    /// `for (const JsonData& item : json.elements())`; nothing unless this is an array.
    JsonRange<JsonData> elements() const;
    /// `for (const auto& [key, value] : json.members())`, in order; nothing unless this is an object.
    JsonRange<JsonMember> members() const;

    /// Makes this an object. A key that exists keeps its place.
    void set(std::string_view key, JsonData value);
    /// Makes this an array and replaces an element that exists; throws `IndexError` otherwise.
    void set(int index, JsonData value);
    /// Makes this an array; gives the new count.
    int Add(JsonData value);
    /// Tells whether there was such a member.
    bool Remove(std::string_view key);
    /// Empties an object or array.
    void Clear();
    /// Members and elements outlast a change of kind; a scalar's payload does not.
    void SetJsonType(JsonType kind);
    /// Makes this an array and gives its live elements, for sorting or erasing. To read, use `elements()`.
    std::vector<JsonData>& asList();
    /// Makes this an object and gives its members.
    JsonRange<JsonMember> asDict();

    /// Scalars of one kind compare by value, objects and arrays by identity.
    bool Equals(const JsonData& other) const;
    bool operator==(const JsonData& other) const { return Equals(other); }

    static void describe(Members<JsonData>& members);

private:
    friend struct JsonNode;
    friend class JsonWriter;

    enum class Storage : std::uint8_t { Absent, Null, Boolean, Int, Long, Double, NoText, ShortText, LongText, Node };

    /// Head of what copies share. A finished tree may be read from several threads, hence the atomic count.
    struct Shared {
        std::atomic<int> holders = 1;
    };
    struct SharedText;

    template <class Payload>
    JsonData(Storage storage, Payload payload) : storage_(storage) {
        std::memcpy(bytes_.data(), &payload, sizeof payload);
    }
    template <class Payload>
    Payload payload() const {
        Payload value;
        std::memcpy(&value, bytes_.data(), sizeof value);
        return value;
    }

    bool isShared() const { return storage_ >= Storage::LongText; }
    void retain() const;
    void release();

    bool hasText() const { return storage_ == Storage::ShortText || storage_ == Storage::LongText; }
    std::string_view text() const;
    bool holdsNothing() const;
    JsonData orAbsent() const { return holdsNothing() ? JsonData() : *this; }
    JsonNode* node() const;
    JsonNode* nodeOf(JsonType kind) const;
    JsonNode& become(JsonType kind);

    // Tables hold hundreds of thousands of cells, so numbers and short texts live in the handle itself.
    alignas(std::int64_t) std::array<char, 14> bytes_{};
    std::uint8_t length_ = 0;
    Storage storage_ = Storage::Absent;

    template <class Entry>
    friend class JsonRange;
    JsonMember memberAt(int index) const;
};

struct JsonMember {
    std::string key;
    JsonData value;
};

/// Walks an array or object. It keeps the container alive and stays within it, even if the loop changes it.
template <class Entry>
class JsonRange {
public:
    class Iterator {
    public:
        using value_type = Entry;
        using difference_type = int;

        Iterator() = default;
        explicit Iterator(const JsonData* container) : container_(container) {}

        Entry operator*() const {
            if constexpr (std::same_as<Entry, JsonMember>) {
                return container_->memberAt(index_);
            } else {
                return (*container_)[index_];
            }
        }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        void operator++(int) { ++index_; }
        bool operator==(std::default_sentinel_t) const { return index_ >= container_->Count(); }

    private:
        const JsonData* container_ = nullptr;
        int index_ = 0;
    };

    explicit JsonRange(JsonData container) : container_(std::move(container)) {}

    Iterator begin() const { return Iterator(&container_); }
    std::default_sentinel_t end() const { return {}; }

private:
    JsonData container_;
};

/// Members and scripts see an absent JSON value as absent, and may give a plain value where one is wanted.
template <>
struct ValueTraits<JsonData> {
    static const ValueShape shape;
    static Value wrap(const JsonData& json);
    static JsonData unwrap(const Value& value);
};

}  // namespace velmora
