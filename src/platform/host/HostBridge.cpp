/*
 * Connects the game and its host in both directions: calls run at once through a table of named
 * methods, while messages from the host wait in a queue until a frame begins.
 */
#include "platform/host/HostBridge.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/Scene.h"

namespace velmora {

HostBridge& HostBridge::instance() {
    static HostBridge bridge;
    return bridge;
}

HostBridge::HostBridge() {
    Scene::instance().frameBegins.add(bind(this, &HostBridge::deliverPosted));
}

Value HostBridge::call(std::string_view className, std::string_view method, Value::List arguments) {
    const HostCall call{std::string(className), std::string(method), std::move(arguments)};
    // The arguments stay out of the log: they may be keys or tokens.
    log::debug("Host call {}.{}", className, method);
    // Observers see the call before its implementation runs, and also when none has been provided.
    onCall(call);
    return methods_[{call.className, call.method}](call);
}

void HostBridge::provide(std::string_view className, std::string_view method, Method implementation) {
    // Providing the same method again replaces the earlier implementation.
    methods_[{std::string(className), std::string(method)}] = std::move(implementation);
}

void HostBridge::post(std::string receiver, std::string message) {
    posted_.emplace_back(std::move(receiver), std::move(message));
}

void HostBridge::listen(std::string receiver, CallbackOf<const std::string&> listener) {
    listeners_[std::move(receiver)] = std::move(listener);
}

void HostBridge::deliverPosted() {
    // The queue is emptied before the first delivery, so a message posted by a listener waits for
    // the next frame and cannot disturb this loop.
    for (const auto& posted : std::exchange(posted_, {}))
        log::guarded([&] { listeners_[posted.first](posted.second); });
}

}  // namespace velmora
