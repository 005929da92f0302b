#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/base/TypeInfo.h"

struct lua_State;

namespace velmora {

class Interpreter;

/// Keeps a script's table or function from being collected while the game holds it.
class ScriptHandle {
public:
    ScriptHandle(lua_State* lua, int index);
    ~ScriptHandle();
    ScriptHandle(const ScriptHandle&) = delete;
    ScriptHandle& operator=(const ScriptHandle&) = delete;

    /// Pushes nil into any state but its own.
    void push(lua_State* lua) const;
    /// Runs `work` with the held value on the stack, and gives what it leaves on top; absent once the state is gone.
    Value with(const std::function<void(lua_State*)>& work) const;
    /// Calls the held function with `arguments`, and gives its first result; absent once the state is gone.
    Value call(std::span<const Value> arguments) const;

private:
    std::weak_ptr<Interpreter> interpreter_;
    int slot_;
    /// How many arguments the held function can see, once a call has found it.
    mutable int argumentsSeen_ = -1;
};

/// A script's table that is not a plain list. Get one by `fromValue<std::shared_ptr<ScriptTable>>`.
class ScriptTable : public ScriptHandle {
public:
    using ScriptHandle::ScriptHandle;

    Value get(const Value& key) const;
    void set(const Value& key, const Value& value);
    Value::List keys() const;

    static void describe(Members<ScriptTable>& members);
};

}  // namespace velmora
