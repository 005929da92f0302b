#pragma once

#include <string>

#include "platform/base/Callback.h"

namespace velmora {

/// Tells a reload of the same player from a login as somebody else or on another server. Models outlive both, and
/// must keep what they hold only through the first.
class PlayerScope {
public:
    /// Called with each profile that is loaded, before it is stored.
    static void enter(const std::string& server, int uid);
    /// `forget` runs whenever one player makes way for another.
    static void onChange(Callback forget);
};

/// The single instance of a model that starts afresh, at the same address, for each player:
///
///     MailModel& MailModel::instance() { return perPlayer<MailModel>(); }
template <class Model>
Model& perPlayer() {
    static Model model;
    [[maybe_unused]] static const bool enrolled = (PlayerScope::onChange([] { model = Model(); }), true);
    return model;
}

}  // namespace velmora
