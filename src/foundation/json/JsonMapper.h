#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/Members.h"

namespace velmora {

/// What `GetType<T>` gives: a record comes shared, everything else as it is.
template <class T>
struct Mapped {
    using Type = std::conditional_t<Described<T> && !std::same_as<T, JsonData>, std::shared_ptr<T>, T>;
};
template <class T>
struct Mapped<std::vector<T>> {
    using Type = std::vector<typename Mapped<T>::Type>;
};

/// Fills records from JSON objects by member name. Keys that the record lacks are skipped, members that the object
/// lacks keep their values, and a null resets its member. A value that does not fit its member throws `MemberError`,
/// or the error of the number conversion. Usable from any thread.
class JsonMapper {
public:
    /// Parses `json`; the empty text gives an absent value.
    static JsonData ToObject(std::string_view json);

    /// Parses `json` and maps it like `JsonData::GetType`.
    template <class T>
    static auto ToObject(std::string_view json) {
        return ToObject(json).GetType<T>();
    }

    /// Writes the members of the object `json` into a record that exists already.
    template <class Record>
    static void fill(Record& record, const JsonData& json) {
        fill(typeOf<Record>(), &record, json);
    }
    static void fill(const TypeInfo& type, void* record, const JsonData& json);

    /// `json` converted for a member of that shape.
    static Value map(const JsonData& json, const ValueShape& shape);

    static void describe(Members<JsonMapper>& members);
};

/// The server sends some members nested and some as JSON text: a text is parsed, any other value stays as it is.
JsonData parsedIfText(const JsonData& value);

template <class T>
auto JsonData::GetType() const {
    using Result = typename Mapped<T>::Type;
    if constexpr (std::same_as<Result, std::shared_ptr<T>>) {
        if (IsObject()) {
            auto record = std::make_shared<T>();
            JsonMapper::fill(*record, *this);
            return record;
        }
    }
    const Value value = JsonMapper::map(*this, ValueTraits<Result>::shape);
    if (std::is_arithmetic_v<T> && value.isAbsent()) value.throwNotA("number or boolean");
    return fromValue<Result>(value);
}

/// Which entries of a JSON value `recordsOf` reads.
enum class RecordsIn {
    list,     ///< The elements of a list, leaving out those that map to no record.
    withIds,  ///< The elements of a list or the values of an object, keeping only the objects that have an "id".
};

/// Calls `visit` with each entry of `json` that `where` reads.
template <class Visit>
void forEachEntry(const JsonData& json, RecordsIn where, Visit&& visit) {
    if (where == RecordsIn::list) {
        for (const JsonData& element : json.elements())
            visit(element);
        return;
    }
    const auto keep = [&visit](const JsonData& value) {
        if (value.IsObject() && value.Contains("id")) visit(value);
    };
    for (const JsonData& element : json.elements())
        keep(element);
    for (const auto& member : json.members())
        keep(member.value);
}

/// The records that the entries of `json` map to.
template <class Record>
std::vector<std::shared_ptr<Record>> recordsOf(const JsonData& json, RecordsIn where = RecordsIn::list) {
    std::vector<std::shared_ptr<Record>> records;
    forEachEntry(json, where, [&records](const JsonData& entry) {
        if (auto record = entry.GetType<Record>()) records.push_back(std::move(record));
    });
    return records;
}

}  // namespace velmora
