#pragma once

#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace velmora {

/// Collects what is logged at or above a level for as long as it lives.
class LogCapture {
public:
    explicit LogCapture(log::Level lowest = log::Level::Missing)
        : hook_([this, lowest](const log::Entry& entry) {
              if (entry.level >= lowest) entries.push_back(entry);
          }) {}

    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const log::Entry& entry : entries)
            texts.push_back(entry.message);
        return texts;
    }

    std::vector<log::Entry> entries;

private:
    log::Hook hook_;
};

}  // namespace velmora
