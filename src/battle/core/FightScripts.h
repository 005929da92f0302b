#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/base/Value.h"

namespace velmora {

class RoleStateMachine;

/// A function of the fight scripts, which may well not exist.
class ScriptHook {
public:
    enum class Module { Damages, Buffs };

    /// No hook.
    ScriptHook() = default;
    explicit ScriptHook(std::string_view name, Module module = Module::Damages);
    /// The hook whose name ends in a row's id.
    ScriptHook(std::string_view prefix, int id, Module module = Module::Damages);

    explicit operator bool() const { return function_ != nullptr; }
    /// Gives nothing when the script fails, which is logged.
    std::optional<Value> operator()(std::initializer_list<Value> arguments) const;

private:
    Value::Function function_;
};

/// The hooks that one fight has looked for, each name once: looking one up takes longer than most calls of it.
/// Scripts keep no state of their own, so a hook that a fight has found, or not found, stays so while it lasts. For
/// the same reason a name that no global function has is known to be no hook without asking the scripts: the fight
/// reads the names of the global functions once, and again after a module has been read.
class FightScripts {
public:
    FightScripts() = default;
    /// A copy would remember the families of the original.
    FightScripts(const FightScripts&) = delete;
    FightScripts& operator=(const FightScripts&) = delete;
    FightScripts(FightScripts&&) = default;
    FightScripts& operator=(FightScripts&&) = default;

    const ScriptHook& hook(std::string_view name, ScriptHook::Module module = ScriptHook::Module::Damages);
    const ScriptHook& hook(std::string_view prefix, int id, ScriptHook::Module module = ScriptHook::Module::Damages);

private:
    /// The hooks whose names start with one prefix, by the id that ends them; or the one hook of a whole name.
    struct Family {
        std::string prefix;
        /// Where the prefix was last asked for from: most are asked for from the same text each time.
        const char* askedFrom = nullptr;
        ScriptHook::Module module;
        std::unordered_map<int, ScriptHook> byId;
        std::optional<ScriptHook> whole;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    Family& family(std::string_view prefix, ScriptHook::Module module);
    ScriptHook lookUp(std::string_view name, ScriptHook::Module module);

    /// Few: a fight asks for some ten prefixes and names. Never shrinks, so that a family stays where it is.
    std::deque<Family> families_;
    /// The families last found, by where their prefix was asked for from.
    std::array<Family*, 16> recent_{};
    std::unordered_set<std::string, NameHash, std::equal_to<>> globals_;
    /// Of the scripts when `globals_` was read; absent while the names are unread or cannot be relied on.
    std::optional<std::uint64_t> globalsRead_;
    /// Of the scripts when each module was last asked for: it need not be asked for again until they change.
    std::array<std::optional<std::uint64_t>, 2> modulesRead_;
    bool globalsArePlain_ = false;
};

/// The fight's hook for a fighter in a fight, and a hook looked up afresh for none: skills and buffs serve screens too.
ScriptHook hookFor(const RoleStateMachine* fighter, std::string_view prefix, int id,
                   ScriptHook::Module module = ScriptHook::Module::Damages);

/// How a script or a formula is handed a fighter, a buff, a skill or a hit; null is nil.
template <class T>
Value forScript(const T* object);

}  // namespace velmora
