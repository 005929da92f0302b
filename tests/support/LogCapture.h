#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"

namespace velmora {

/// Collects what is logged at or above a level for as long as it lives.
class LogCapture {
public:
    explicit LogCapture(log::Level lowest = log::Level::Missing)
        : hook_([this](const log::Entry& entry) { entries.push_back(entry); }, lowest) {}

    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const log::Entry& entry : entries)
            texts.push_back(entry.message);
        return texts;
    }

    /// How many of the messages contain `part`.
    long countSaying(std::string_view part) const {
        return std::ranges::count_if(
            entries, [part](const log::Entry& entry) { return entry.message.find(part) != entry.message.npos; });
    }

    std::vector<log::Entry> entries;

private:
    log::Hook hook_;
};

}  // namespace velmora
