#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "foundation/config/ConfigManager.h"
#include "foundation/config/Row.h"

namespace velmora {

/// What is worked out from the tables and kept for as long as they stay as they are: a change of the tables empties
/// it at the next reading. Not shared between threads; each keeps its own.
template <class Kept>
class KeptForTables {
public:
    Kept& get() {
        if (const std::uint64_t revision = tables().revision(); revision != revision_) {
            kept_ = Kept{};
            revision_ = revision;
        }
        return kept_;
    }

private:
    Kept kept_{};
    std::uint64_t revision_ = 0;
};

/// Rows of one table, each found once by its id for the tables as they are, in one of `Slots` places by the id: fight
/// after fight, the same few rows are asked for again and again. `lookUp` finds a row in the tables; an id that it
/// finds nothing for is looked for again at every ask. Each thread keeps its own.
template <class Config, std::size_t Slots, Row<Config> (*lookUp)(int)>
class KnownRows {
public:
    Row<Config> operator()(int id) {
        Slot& slot = slots_.get()[std::size_t(id) % Slots];
        if (!slot.row || slot.id != id) slot = {id, lookUp(id)};
        return slot.row;
    }

private:
    struct Slot {
        int id = 0;
        Row<Config> row;
    };
    KeptForTables<std::array<Slot, Slots>> slots_;
};

}  // namespace velmora
