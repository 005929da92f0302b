#pragma once

#include "foundation/json/JsonMapper.h"

namespace velmora {

/// The elements of an array that read as a `T`, kept as they came, for a reader that keeps the JSON itself: each other
/// entry is named in the log and left out, as `recordsOf` does.
template <class T>
JsonData entriesThatRead(const JsonData& entries) {
    JsonData kept = JsonData::array();
    for (const JsonData& entry : entries.elements())
        if (entryRecord<T>(entry)) kept.Add(entry);
    return kept;
}

}  // namespace velmora
