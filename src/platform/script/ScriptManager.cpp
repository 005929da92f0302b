/*
 * Makes the script state on demand and has DoFile skip the names that it, or the state's own
 * module reader, has already taken.
 */
#include "platform/script/ScriptManager.h"

#include "platform/base/Members.h"

namespace velmora {

ScriptManager& ScriptManager::instance() {
    static ScriptManager manager;
    return manager;
}

void ScriptManager::DoFile(const std::string& module) {
    // The name goes in before the module runs, so a module that asks for itself returns at once,
    // and one that throws is not tried again until restart() clears the set.
    if (!readModules_.insert(module).second) return;
    state();
    ++revision_;
    // The module may reload the game, and so restart the manager.
    const auto running = state_;
    running->runModule(module);
}

ScriptState& ScriptManager::state() {
    if (!state_) {
        ++revision_;
        state_ = std::make_shared<ScriptState>([this](const std::string& module) {
            markRead(module);
            return reader ? reader(module) : std::nullopt;
        });
    }
    return *state_;
}

void ScriptManager::restart() {
    ++revision_;
    state_.reset();
    readModules_.clear();
}

void ScriptManager::describe(Members<ScriptManager>& members) {
    VELMORA_METHODS(members, DoFile, IsFuncExists);
}

}  // namespace velmora
