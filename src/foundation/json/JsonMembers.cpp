// JSON as member tables and scripts see it.

#include <algorithm>

#include "foundation/json/JsonMapper.h"
#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptTable.h"

namespace velmora {
namespace {

// A text key is a member name even when it looks like a number, so "0" asks for the member "0".
// Any other kind of key goes through `toInt` and is used as an integer index.
JsonData itemOf(const JsonData& json, const Value& key) {
    const auto* name = key.getIf<std::string>();
    return name ? json[*name] : json[key.toInt()];
}

void setItem(JsonData& json, const Value& key, const JsonData& item) {
    if (const auto* name = key.getIf<std::string>()) {
        json.set(*name, item);
    } else {
        json.set(key.toInt(), item);
    }
}

// Null, objects and arrays have no plain payload and come out as an empty `Value`, so a script
// must reach the contents of a container through `getItem`, `asList` or `asDict`.
Value payloadOf(const JsonData& json) {
    switch (json.GetJsonType()) {
        case JsonType::String: return toValue(json.toOptionalText());
        case JsonType::Int: return json.toInt();
        case JsonType::Long: return json.toLong();
        case JsonType::Double: return json.toDouble();
        case JsonType::Boolean: return json.toBool();
        default: return {};
    }
}

/// A script gives its texts by name as a table of its own, or as a JSON object. A table has no order of its own, so
/// its names are written in text order.
std::string textsToJson(const Value& texts) {
    JsonData json = JsonData::object();
    const auto* object = texts.getIf<Instance>();
    if (object && object->type == &typeOf<ScriptTable>()) {
        const auto table = fromValue<std::shared_ptr<ScriptTable>>(texts);
        std::vector<std::pair<std::string, std::string>> entries;
        // Names and values both become text: the number 5 comes out as "5", in quotes.
        for (const Value& key : table->keys())
            entries.emplace_back(key.toText(), table->get(key).toText());
        // Pairs compare by name first, as text and not as numbers, so "10" goes before "9".
        std::ranges::sort(entries);
        for (const auto& [key, value] : entries)
            json.set(key, value);
    } else {
        for (const auto& [key, value] : fromValue<JsonData>(texts).members())
            json.set(key, value.toText());
    }
    return json.ToJson();
}

}  // namespace

const ValueShape ValueTraits<JsonData>::shape{Value::Kind::Instance, &typeOf<JsonData>};

Value ValueTraits<JsonData>::wrap(const JsonData& json) {
    if (json.isAbsent()) return {};
    // The box holds its own `JsonData`, and the instance takes the shared owner along with the raw
    // pointer, which keeps that pointer valid.
    auto box = std::make_shared<JsonData>(json);
    return Instance{&typeOf<JsonData>(), box.get(), box};
}

JsonData ValueTraits<JsonData>::unwrap(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Absent: return {};
        case Value::Kind::Bool: return value.toBool();
        case Value::Kind::Int: return value.toInt();
        case Value::Kind::Long: return value.toLong();
        // A float is widened, as JSON numbers here are int, long or double.
        case Value::Kind::Float:
        case Value::Kind::Double: return value.toDouble();
        case Value::Kind::Text: return value.toText();
        case Value::Kind::List: return JsonData::array(fromValue<std::vector<JsonData>>(value));
        default: return objectIn<const JsonData>(value);
    }
}

void JsonData::describe(Members<JsonData>& members) {
    members.constructor<JsonData>();
    VELMORA_GETTERS(members, Count, Keys, IsObject, IsArray, IsInt, IsString);
    // Writing replaces the whole `JsonData`, whatever kind it held before; the new kind comes from
    // the script value.
    members.property("value", &payloadOf,
                     [](JsonData& json, const Value& value) { json = fromValue<JsonData>(value); });
    VELMORA_METHODS(members, Add, Clear, Contains, Remove, Equals, GetJsonType, GetJsonTypeString, SetJsonType, ToJson);
    members.method("ToString", &JsonData::toText);
    members.method("getItem", [](JsonData& json, const Value& key) { return itemOf(json, key); });
    members.method("setItem", [](JsonData& json, const Value& key, const JsonData& item) { setItem(json, key, item); });
    // The script gets a new vector, so adding to or removing from that list leaves the array's own
    // element list as it was.
    members.method("asList", [](JsonData& json) { return std::vector(json.asList()); });
    members.method("asDict", [](JsonData& json) {
        // The result is dropped; the call is made for what it does to `json`, and the script gets
        // the `JsonData` itself as its dictionary.
        json.asDict();
        return json;
    });
}

void JsonMapper::describe(Members<JsonMapper>& members) {
    // The plus turns the lambda into a plain function pointer, and the lambda settles which call
    // of `ToObject` is meant.
    members.method(
        "ToObject", +[](std::string_view json) { return ToObject(json); });
    members.method("ToJson", &textsToJson);
}

VELMORA_SCRIPT_CLASS(JsonData);
VELMORA_SCRIPT_CLASS(JsonMapper);
VELMORA_SCRIPT_CLASS(JsonType);
VELMORA_SCRIPT_CLASS(JsonParseStatus);

}  // namespace velmora
