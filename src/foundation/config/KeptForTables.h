#pragma once

#include <cstdint>

#include "foundation/config/ConfigManager.h"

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

}  // namespace velmora
