#pragma once

#include <set>

#include "platform/base/TypeInfo.h"
#include "platform/script/ScriptState.h"

namespace velmora {

/// The one state in which the game's scripts run, each module once. Main thread only.
class ScriptManager {
public:
    static ScriptManager& instance();

    /// Does nothing for a name that has been read before, found or not. Throws `ScriptError`.
    void DoFile(const std::string& module);
    bool IsFuncExists(std::string_view name) { return bool(GetLuaFunction(name)); }
    /// Null when the scripts define no such function. Calling it may throw `ScriptError`.
    Value::Function GetLuaFunction(std::string_view name) { return state().function(name); }

    /// Made on first use.
    ScriptState& state();
    /// Drops the state, so that every module runs afresh in the next one.
    void restart();
    void markRead(const std::string& module) { readModules_.insert(module); }

    /// Where modules come from. Without one there are none.
    ScriptState::ModuleReader reader;

    static void describe(Members<ScriptManager>& members);

private:
    ScriptManager() = default;

    std::shared_ptr<ScriptState> state_;
    std::set<std::string> readModules_;
};

}  // namespace velmora
