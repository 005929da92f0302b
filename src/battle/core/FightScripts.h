#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/Value.h"

namespace velmora {

class RoleStateMachine;

/// A function of the fight scripts, which may well not exist.
class ScriptHook {
public:
    enum class Module { Damages, Buffs };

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
/// Scripts keep no state of their own, so a hook that a fight has found, or not found, stays so while it lasts.
class FightScripts {
public:
    const ScriptHook& hook(std::string_view name, ScriptHook::Module module = ScriptHook::Module::Damages);
    const ScriptHook& hook(std::string_view prefix, int id, ScriptHook::Module module = ScriptHook::Module::Damages);

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    /// By the module's number and the name.
    std::unordered_map<std::string, ScriptHook, NameHash, std::equal_to<>> hooks_;
};

/// The fight's hook for a fighter in a fight, and a hook looked up afresh for none: skills and buffs serve screens too.
ScriptHook hookFor(const RoleStateMachine* fighter, std::string_view prefix, int id,
                   ScriptHook::Module module = ScriptHook::Module::Damages);

/// How a script or a formula is handed a fighter, a buff, a skill or a hit; null is nil.
template <class T>
Value forScript(const T* object);

}  // namespace velmora
