#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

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

/// The name of a hook, or the prefix of a family of them, as the game's code spells it. Only a constant can be one, so
/// that the address of its text stands for it as long as the process lives.
class HookName {
public:
    consteval HookName(const char* text) : text_(text), size_(std::char_traits<char>::length(text)) {}

    std::string_view text() const { return {text_, size_}; }
    const char* address() const { return text_; }

private:
    const char* text_;
    std::size_t size_;
};

/// The hooks that fights have looked for, each name once: looking one up takes longer than most calls of it. What the
/// process has learnt is kept for every fight. A hook's answer depends only on the modules read and on the global
/// functions, each name and the function it holds; so at its first ask a fight checks those against what they were
/// when the answers were found, and while they are the same, takes the answers as they stand. For the same reason a
/// name that no global function has is known to be no hook without asking the scripts: the names of the global
/// functions are read once, and again after a module has been read or a global function has changed. While a fight
/// lasts, what it found stays found, as the scripts keep no state of their own.
class FightScripts {
public:
    FightScripts() = default;
    FightScripts(const FightScripts&) = delete;
    FightScripts& operator=(const FightScripts&) = delete;
    FightScripts(FightScripts&&) = default;
    FightScripts& operator=(FightScripts&&) = default;

    const ScriptHook& hook(HookName name, ScriptHook::Module module = ScriptHook::Module::Damages);
    const ScriptHook& hook(HookName prefix, int id, ScriptHook::Module module = ScriptHook::Module::Damages);

private:
    struct Book;
    struct Answer;
    struct Family;
    void start();
    /// The answer of an ask that is not found in place: a fight's first, or one that must be looked up.
    const ScriptHook& hookAfresh(HookName name, ScriptHook::Module module);
    const ScriptHook& hookAfresh(HookName prefix, int id, ScriptHook::Module module);
    /// The answer of a prefix and an id that this fight may not take as it stands.
    const ScriptHook& answerAfresh(Answer& known, HookName prefix, int id, ScriptHook::Module module);

    /// Of the answers in the book that this fight may take; 0 before its first ask.
    std::uint64_t epoch_ = 0;
    /// Which fight this is, for the answers that hold for one fight only.
    std::uint64_t fight_ = 0;
};

/// The fight's hook for a fighter in a fight, and a hook looked up afresh for none: skills and buffs serve screens too.
ScriptHook hookFor(const RoleStateMachine* fighter, HookName prefix, int id,
                   ScriptHook::Module module = ScriptHook::Module::Damages);

/// How a script or a formula is handed a fighter, a buff, a skill or a hit; null is nil.
template <class T>
Value forScript(const T* object);

}  // namespace velmora
