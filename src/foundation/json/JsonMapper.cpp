#include "foundation/json/JsonMapper.h"

#include <fmt/format.h>

#include <unordered_map>

#include "foundation/json/JsonNode.h"
#include "foundation/json/JsonParse.h"

namespace velmora {
namespace {

using Kind = Value::Kind;

/// For each of an object's keys, the record's member of that name or null.
struct Matching {
    std::shared_ptr<const JsonKeys> keys;
    std::vector<const Member*> members;
};

/// The rows of a table share their keys, so names are looked up for the first row only.
std::shared_ptr<const Matching> matchingOf(const TypeInfo& type, const std::shared_ptr<JsonKeys>& keys) {
    thread_local std::unordered_map<const TypeInfo*, std::shared_ptr<const Matching>> latest;
    std::shared_ptr<const Matching>& known = latest[&type];
    if (!known || known->keys != keys) {
        Matching matching{keys};
        for (const std::string& name : keys->names())
            matching.members.push_back(type.findData(name));
        known = std::make_shared<const Matching>(std::move(matching));
    }
    return known;
}

[[noreturn]] void throwMisfit(const JsonData& json) {
    throw MemberError(fmt::format("a value of {} does not fit its target", json.GetJsonTypeString()));
}

Value mapScalar(const JsonData& json, Kind target) {
    switch (target) {
        case Kind::Text: return json.toText();
        case Kind::Int: return json.toInt();
        case Kind::Long: return json.toLong();
        case Kind::Double: return json.toDouble();
        case Kind::Bool: return json.toBool();
        // A record keeps fractions in doubles; a float would lose digits without a word.
        case Kind::Float: throwMisfit(json);
        default:
            if (json.GetJsonType() == JsonType::Boolean || json.GetJsonType() == JsonType::Long) return {};
            throwMisfit(json);
    }
}

Value mapArray(const JsonData& json, const ValueShape& shape) {
    if (shape.kind != Kind::List) throwMisfit(json);
    Value::List list;
    list.reserve(static_cast<std::size_t>(json.Count()));
    for (const JsonData& element : json.elements())
        list.push_back(JsonMapper::map(element, *shape.element));
    return list;
}

Value mapObject(const JsonData& json, const ValueShape& shape) {
    switch (shape.kind) {
        case Kind::Instance: {
            Instance record = shape.type().create();
            JsonMapper::fill(*record.type, record.address, json);
            return record;
        }
        case Kind::Text:
        case Kind::List:
        case Kind::Function: throwMisfit(json);
        default: return 0;
    }
}

void setMember(const Member& member, void* record, const JsonData& json) {
    if (!member.set) throw MemberError("it is read-only");
    // Most cells of a table are whole numbers.
    if (json.IsInt() && member.shape->kind == Kind::Int) return member.set(record, json.toInt());
    member.set(record, JsonMapper::map(json, *member.shape));
}

}  // namespace

JsonData JsonMapper::ToObject(std::string_view json) {
    return json.empty() ? JsonData() : JsonParse::decode(json);
}

Value JsonMapper::map(const JsonData& json, const ValueShape& shape) {
    const JsonType kind = json.GetJsonType();
    if (kind == JsonType::Null) return {};
    if (&shape == &ValueTraits<JsonData>::shape) return toValue(json);
    if (kind == JsonType::Array) return mapArray(json, shape);
    if (kind == JsonType::Object) return mapObject(json, shape);
    return mapScalar(json, shape.kind);
}

void JsonMapper::fill(const TypeInfo& type, void* record, const JsonData& json) {
    const JsonNode* object = JsonNode::of(json);
    if (!json.IsObject() || !object->keys) return;
    const auto matching = matchingOf(type, object->keys);
    // An object that names more members than it holds values is a damaged one: its record is refused like any other
    // that does not read, rather than the out-of-range index escaping every reader of a list.
    if (object->values.size() < matching->members.size())
        throw FormatError(fmt::format("{}: the object names {} members and holds {} values", type.name(),
                                      matching->members.size(), object->values.size()));
    for (std::size_t place = 0; place < matching->members.size(); ++place) {
        const Member* member = matching->members[place];
        if (!member) continue;
        try {
            setMember(*member, record, object->values[place]);
        } catch (const MemberError& error) {
            throw MemberError(fmt::format("{}.{}: {}", type.name(), member->name, error.what()));
        }
    }
}

const JsonData& listIn(const JsonData& data) {
    if (!data.IsArray()) throw FormatError("The reply holds no list");
    return data;
}

JsonData parsedIfText(const JsonData& value) {
    return value.IsString() ? JsonMapper::ToObject(value.toText()) : value;
}

}  // namespace velmora
