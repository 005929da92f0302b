#pragma once

#include <vector>

#include "platform/host/HostBridge.h"

namespace velmora {

/// Notes every call to the host for as long as it lives.
class HostRecorder : public Tracked {
public:
    HostRecorder() {
        HostBridge::instance().onCall.add(bind(this, [this](const HostCall& call) { calls_.push_back(call); }));
    }

    /// The arguments, as texts, of each call of that method.
    std::vector<std::vector<std::string>> callsOf(std::string_view method) const {
        std::vector<std::vector<std::string>> found;
        for (const HostCall& call : calls_) {
            if (call.method != method) continue;
            found.emplace_back();
            for (const Value& argument : call.arguments)
                found.back().push_back(argument.toText());
        }
        return found;
    }

private:
    std::vector<HostCall> calls_;
};

}  // namespace velmora
