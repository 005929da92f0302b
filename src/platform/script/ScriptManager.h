#pragma once

#include <cstdint>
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
    void markRead(const std::string& module) {
        readModules_.insert(module);
        ++revision_;
    }
    /// Changes whenever a module has been read or the state replaced, which may change what the globals hold; a
    /// script's own assignments to a global do not change it.
    std::uint64_t revision() const { return revision_; }

    /// Where modules come from. Without one there are none.
    ScriptState::ModuleReader reader;

    static void describe(Members<ScriptManager>& members);

private:
    ScriptManager() = default;

    std::shared_ptr<ScriptState> state_;
    std::set<std::string> readModules_;
    std::uint64_t revision_ = 0;
};

}  // namespace velmora
