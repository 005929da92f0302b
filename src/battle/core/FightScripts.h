#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace velmora {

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

/// How a script or a formula is handed a fighter, a buff, a skill or a hit; null is nil.
template <class T>
Value forScript(const T* object);

}  // namespace velmora
