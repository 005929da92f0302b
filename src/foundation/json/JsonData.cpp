/*
 * Implements a JSON value as a small tagged handle: numbers, booleans and short texts sit in its
 * own bytes, while longer texts and containers live in heap blocks with a holder count. Reads go
 * through nodeOf, which gives null for the wrong kind, so a failed lookup turns into an absent
 * value or a zero. Writes go through become, which first makes sure there is a node of the right
 * kind. Changes to a node show in every handle on it, whereas replacing a scalar changes one
 * handle only.
 */
#include "foundation/json/JsonData.h"

#include <fmt/format.h>

#include "foundation/json/JsonNode.h"
#include "foundation/json/JsonParse.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

namespace velmora {
namespace {

// The sign is tested first, because -1 cast to an unsigned size would be a huge number. With a
// count of 3, indexes 0 to 2 pass.
std::size_t checkedIndex(int index, std::size_t count) {
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        throw IndexError(fmt::format("JSON index {} is outside {} entries", index, count));
    }
    return static_cast<std::size_t>(index);
}

}  // namespace

struct JsonData::SharedText : Shared {
    std::string text;
};

JsonData::JsonData(JsonType kind) {
    switch (kind) {
        case JsonType::Null:
        // A Null gets a node as well, so that copies made before it is filled see what is put in
        // later.
        case JsonType::Object:
        case JsonType::Array: *this = JsonNode::create(kind); break;
        // NoText is a string without a text: its type is String, yet holdsNothing counts it as
        // nothing. An empty text is ShortText with length 0 instead.
        case JsonType::String: storage_ = Storage::NoText; break;
        case JsonType::Int: storage_ = Storage::Int; break;
        case JsonType::Double: storage_ = Storage::Double; break;
        case JsonType::Boolean: storage_ = Storage::Boolean; break;
        case JsonType::Long: storage_ = Storage::Long; break;
    }
}

JsonData::JsonData(std::string_view text) {
    // A text of 14 bytes still fits in the handle, one of 15 goes to the heap. No terminator is
    // stored, so length_ alone marks the end.
    if (text.size() <= bytes_.size()) {
        length_ = static_cast<std::uint8_t>(text.copy(bytes_.data(), bytes_.size()));
        storage_ = Storage::ShortText;
        return;
    }
    // The unique_ptr frees the block if copying the text throws. After that the handle takes over
    // the holder that the count starts with. The pointer is stored as Shared*, the type that
    // retain and release read back.
    auto shared = std::make_unique<SharedText>();
    shared->text = text;
    *this = JsonData(Storage::LongText, static_cast<Shared*>(shared.release()));
}

JsonData JsonData::object(std::initializer_list<JsonMember> members) {
    JsonData json(JsonType::Object);
    for (const auto& [key, value] : members)
        json.set(key, value);
    return json;
}

JsonData JsonData::array(std::vector<JsonData> elements) {
    JsonData json(JsonType::Array);
    json.asList() = std::move(elements);
    return json;
}

void JsonData::retain() const {
    // Relaxed order is enough, since the handle being copied already keeps the block alive.
    payload<Shared*>()->holders.fetch_add(1, std::memory_order_relaxed);
}

void JsonData::release() {
    Shared* shared = payload<Shared*>();
    // fetch_sub gives the count before the subtraction, so 1 means that this was the last holder.
    // The acquire half makes the other threads' earlier use of the block visible before it is
    // destroyed.
    if (shared->holders.fetch_sub(1, std::memory_order_acq_rel) > 1) return;
    // Shared has no virtual destructor, so the block must be deleted as its real type, which only
    // storage_ tells.
    if (storage_ == Storage::Node) {
        std::default_delete<JsonNode>()(static_cast<JsonNode*>(shared));
    } else {
        std::default_delete<SharedText>()(static_cast<SharedText*>(shared));
    }
}

// The view points into this handle or its shared block, so it must not outlive the handle or a
// change to it.
std::string_view JsonData::text() const {
    if (storage_ == Storage::LongText) return static_cast<SharedText*>(payload<Shared*>())->text;
    return {bytes_.data(), length_};
}

bool JsonData::holdsNothing() const {
    return storage_ == Storage::NoText || GetJsonType() == JsonType::Null;
}

JsonNode* JsonData::node() const {
    return storage_ == Storage::Node ? static_cast<JsonNode*>(payload<Shared*>()) : nullptr;
}

JsonNode* JsonData::nodeOf(JsonType kind) const {
    JsonNode* container = node();
    return container && container->kind == kind ? container : nullptr;
}

// An existing node is relabelled in place: every handle on it sees the new kind, and its contents
// stay. A scalar or absent value gets a new node, which its earlier copies do not share.
JsonNode& JsonData::become(JsonType kind) {
    if (!node()) *this = JsonNode::create(kind);
    node()->kind = kind;
    return *node();
}

JsonType JsonData::GetJsonType() const {
    switch (storage_) {
        case Storage::Boolean: return JsonType::Boolean;
        case Storage::Int: return JsonType::Int;
        case Storage::Long: return JsonType::Long;
        case Storage::Double: return JsonType::Double;
        case Storage::NoText:
        case Storage::ShortText:
        case Storage::LongText: return JsonType::String;
        case Storage::Node: return node()->kind;
        default: return JsonType::Null;
    }
}

std::string JsonData::GetJsonTypeString() const {
    // Indexed by the enum's value, so the order must follow JsonType.
    constexpr std::array kNames{"NULL", "object", "array", "string", "Int", "jsontype", "Boolean", "Long"};
    return std::string("json type=") + kNames[static_cast<std::size_t>(GetJsonType())];
}

void JsonData::SetJsonType(JsonType kind) {
    // An absent value already reports Null, so setting Null leaves it absent and creates no node.
    if (kind == GetJsonType()) return;
    if (kind == JsonType::Null || kind == JsonType::Object || kind == JsonType::Array) {
        become(kind);
    } else {
        *this = JsonData(kind);
    }
}

bool JsonData::toBool() const {
    if (hasText()) return !text().empty();
    return node() ? Count() > 0 : toDouble() != 0;
}

int JsonData::toInt() const {
    return storage_ == Storage::Int ? static_cast<int>(payload<std::int64_t>()) : narrowToInt(toLong());
}

std::int64_t JsonData::toLong() const {
    switch (storage_) {
        case Storage::Boolean:
        case Storage::Int:
        case Storage::Long: return payload<std::int64_t>();
        case Storage::Double: return roundToLong(payload<double>());
        case Storage::ShortText:
        case Storage::LongText: return isIntegerText(text()) ? parseLong(text()) : 0;
        default: return 0;
    }
}

double JsonData::toDouble() const {
    if (hasText()) return parseDouble(text());
    return storage_ == Storage::Double ? payload<double>() : static_cast<double>(toLong());
}

std::string JsonData::toText() const {
    switch (GetJsonType()) {
        case JsonType::String: return std::string(text());
        case JsonType::Int:
        case JsonType::Long: return std::to_string(toLong());
        case JsonType::Double: return numberText(toDouble());
        case JsonType::Boolean: return toBool() ? "True" : "False";
        case JsonType::Object: return "json object";
        case JsonType::Array: return "json array";
        default: return {};
    }
}

std::optional<std::string> JsonData::toOptionalText() const {
    return holdsNothing() ? std::nullopt : std::optional(toText());
}

std::string JsonData::ToJson() const {
    return JsonParse::encode(*this);
}

JsonData JsonData::operator[](std::string_view key) const {
    const JsonNode* object = nodeOf(JsonType::Object);
    const auto place = object ? object->find(key) : std::nullopt;
    return place ? object->values[*place].orAbsent() : JsonData();
}

JsonData JsonData::operator[](int index) const {
    if (const JsonNode* array = nodeOf(JsonType::Array)) {
        return array->elements[checkedIndex(index, array->elements.size())].orAbsent();
    }
    const JsonNode* object = nodeOf(JsonType::Object);
    // Past the last member the result is absent, but a negative index gets through to checkedIndex
    // and throws.
    if (!object || index >= Count()) return {};
    return object->values[checkedIndex(index, object->values.size())].orAbsent();
}

JsonMember JsonData::memberAt(int index) const {
    const JsonNode& object = *node();
    const std::size_t place = checkedIndex(index, object.values.size());
    // Names and values are parallel: the same place in both makes one member.
    return {object.keys->names()[place], object.values[place].orAbsent()};
}

bool JsonData::Contains(std::string_view key) const {
    const JsonNode* object = nodeOf(JsonType::Object);
    return object && object->find(key);
}

int JsonData::Count() const {
    if (const JsonNode* object = nodeOf(JsonType::Object)) return static_cast<int>(object->values.size());
    if (const JsonNode* array = nodeOf(JsonType::Array)) return static_cast<int>(array->elements.size());
    return 0;
}

std::vector<std::string> JsonData::Keys() const {
    const JsonNode* object = nodeOf(JsonType::Object);
    if (!object) throw JsonException("only an object has keys, not " + GetJsonTypeString());
    // An object without members may have no key table, as after Clear.
    return object->keys ? object->keys->names() : std::vector<std::string>();
}

JsonRange<JsonData> JsonData::elements() const {
    return JsonRange<JsonData>(IsArray() ? *this : JsonData());
}

JsonRange<JsonMember> JsonData::members() const {
    return JsonRange<JsonMember>(IsObject() ? *this : JsonData());
}

void JsonData::set(std::string_view key, JsonData value) {
    become(JsonType::Object).set(key, std::move(value));
}

void JsonData::set(int index, JsonData value) {
    // Checked before asList, so a bad index throws without turning a scalar into an array.
    const std::size_t place = checkedIndex(index, node() ? node()->elements.size() : 0);
    asList()[place] = std::move(value);
}

int JsonData::Add(JsonData value) {
    asList().push_back(std::move(value));
    return Count();
}

bool JsonData::Remove(std::string_view key) {
    JsonNode* object = nodeOf(JsonType::Object);
    const auto place = object ? object->find(key) : std::nullopt;
    if (place) object->erase(*place);
    return place.has_value();
}

void JsonData::Clear() {
    if (JsonNode* array = nodeOf(JsonType::Array)) array->elements.clear();
    if (JsonNode* object = nodeOf(JsonType::Object)) {
        // Objects can share one key table, so this one lets go of it rather than emptying it.
        object->keys.reset();
        object->values.clear();
    }
}

std::vector<JsonData>& JsonData::asList() {
    return become(JsonType::Array).elements;
}

JsonRange<JsonMember> JsonData::asDict() {
    become(JsonType::Object);
    return members();
}

bool JsonData::Equals(const JsonData& other) const {
    // Absent equals a Null node and NoText alike.
    if (isAbsent() || other.isAbsent()) return holdsNothing() && other.holdsNothing();
    if (GetJsonType() != other.GetJsonType()) return false;
    switch (GetJsonType()) {
        case JsonType::Object:
        case JsonType::Array: return node() == other.node();
        // Comparing hasText keeps NoText apart from the empty text, as both give an empty view.
        case JsonType::String: return hasText() == other.hasText() && text() == other.text();
        case JsonType::Double: return toDouble() == other.toDouble();
        // Kinds already match here, so Int 1 and Long 1 have been found unequal above.
        default: return toLong() == other.toLong();
    }
}

}  // namespace velmora
