#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/json/JsonMapper.h"
#include "platform/base/Log.h"

namespace velmora {

/// A reply's record, or none when it does not read or a damaged reply gave it a kind that `table` lacks. Such a record
/// is named in the log once: every screen that showed it would fail on it until the next reload.
template <class Record, class Table>
std::shared_ptr<Record> recordOfKnownKind(const JsonData& record, const Table& table, int Record::*kind,
                                          std::string_view what) {
    auto read = entryRecord<Record>(record);
    if (!read) return nullptr;
    if (table.find((*read).*kind)) return read;
    log::warning("{} of no known kind was left out: {}", what, record.ToJson());
    return nullptr;
}

/// The records of a reply's list, or of the entries with an "id" that `RecordsIn::withIds` reads, whose kinds `table`
/// has.
template <class Record, class Table>
std::vector<std::shared_ptr<Record>> recordsOfKnownKinds(const JsonData& records, const Table& table, int Record::*kind,
                                                         std::string_view what, RecordsIn where = RecordsIn::list) {
    std::vector<std::shared_ptr<Record>> kept;
    forEachEntry(records, where, [&](const JsonData& record) {
        if (auto read = recordOfKnownKind(record, table, kind, what)) kept.push_back(std::move(read));
    });
    return kept;
}

}  // namespace velmora
