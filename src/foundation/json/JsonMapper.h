#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/Errors.h"
#include "platform/base/Log.h"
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
    list,     ///< The elements of a list.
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

/// A record of the player's own that names what every entry of it that the server sends holds: `kAlwaysSent`, the
/// members that none comes without, and `kCounts`, those of them that count something, from 0 to `kLargestCount`. An
/// entry without one of them would read as a record with its default there: a hero of level 1, -30 of an item.
template <class Record>
concept NamesWhatItHolds = requires {
    {Record::kAlwaysSent.size()};
    {Record::kCounts.size()};
};

/// The largest count that a record holds, which is the largest `int`.
inline constexpr double kLargestCount = 2147483647;

/// Throws `FormatError` when an object that is to read as a `Record` lacks what every entry of it holds.
template <class Record>
void checkWhole(const JsonData& entry) {
    if constexpr (NamesWhatItHolds<Record>) {
        if (!entry.IsObject()) return;
        for (std::string_view member : Record::kAlwaysSent)
            if (!entry.Contains(member)) throw FormatError(fmt::format("It has no \"{}\"", member));
        for (std::string_view member : Record::kCounts)
            if (const double count = entry[member].toDouble(); !(count >= 0 && count <= kLargestCount))
                throw FormatError(fmt::format("Its \"{}\" is no count: {}", member, entry[member].ToJson()));
    }
}

/// The record that one entry of a reply's list maps to, or none when it maps to no record (a null, a number), does
/// not read or lacks what every such entry holds. Such an entry is named in the log and passed over: a damaged reply
/// would otherwise fail, or stop halfway, whatever reads the list and every screen that shows it.
template <class Record>
std::shared_ptr<Record> entryRecord(const JsonData& entry) {
    try {
        checkWhole<Record>(entry);
        if (auto record = entry.GetType<Record>()) return record;
        log::warning("An entry that is no record was left out: {}", entry.ToJson());
    } catch (const Error& error) {
        log::warning("An entry that does not read was left out: {} ({})", entry.ToJson(), error.what());
    }
    return nullptr;
}

/// The records that the entries of `json` map to, passing over those that `entryRecord` leaves out. The one way to read
/// a reply's list of records.
template <class Record>
std::vector<std::shared_ptr<Record>> recordsOf(const JsonData& json, RecordsIn where = RecordsIn::list) {
    std::vector<std::shared_ptr<Record>> records;
    forEachEntry(json, where, [&records](const JsonData& entry) {
        if (auto record = entryRecord<Record>(entry)) records.push_back(std::move(record));
    });
    return records;
}

/// The record that a reply must hold there; throws `FormatError` when it holds none, or one that does not read.
template <class Record>
std::shared_ptr<Record> recordIn(const JsonData& json) {
    try {
        checkWhole<Record>(json);
        if (auto record = json.GetType<Record>()) return record;
    } catch (const Error& error) {
        throw FormatError(fmt::format("The reply's record does not read: {} ({})", json.ToJson(), error.what()));
    }
    throw FormatError(fmt::format("The reply holds no record: {}", json.ToJson()));
}

/// The list that a reply holds, for a store that the list replaces; throws `FormatError` when the reply holds none, so
/// that the store keeps what it held. One whose list a changed byte spoilt would otherwise read as an empty list, and
/// the store would lose what it held until the next login.
const JsonData& listIn(const JsonData& data);

/// The records of a list that replaces a store's, all of them or none: throws `FormatError` when the reply holds no
/// list, or an entry that `recordIn` refuses, so that the store keeps what it held. Passed over, the entry would be
/// missing from the store until the next login.
template <class Record>
std::vector<std::shared_ptr<Record>> recordsIn(const JsonData& data) {
    std::vector<std::shared_ptr<Record>> records;
    for (const JsonData& entry : listIn(data).elements())
        records.push_back(recordIn<Record>(entry));
    return records;
}

/// `read`, the records that a reader which passes over entries made of `data`, a list that replaces a store's, when it
/// made one of every entry: throws `FormatError` when it passed one over, or when the reply holds no list, so that the
/// store keeps what it held, as `recordsIn` does.
template <class Record>
std::vector<std::shared_ptr<Record>> wholeList(const JsonData& data, std::vector<std::shared_ptr<Record>> read) {
    if (const int entries = listIn(data).Count(); std::cmp_not_equal(read.size(), entries))
        throw FormatError(fmt::format("{} of the list's {} entries do not read", entries - std::ssize(read), entries));
    return read;
}

/// `records`, of a list that replaces a store's, when no two of them have one `id`: throws `FormatError` when two
/// have, since the server lists each record once, and the store would hold it twice.
template <class Record, class Id>
std::vector<std::shared_ptr<Record>> onceEach(std::vector<std::shared_ptr<Record>> records, Id Record::*id) {
    std::set<Id> seen;
    for (const auto& record : records)
        if (!seen.insert((*record).*id).second)
            throw FormatError(fmt::format("The list names {} twice", (*record).*id));
    return records;
}

}  // namespace velmora
