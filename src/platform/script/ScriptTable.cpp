/*
 * Holds a script value by its registry slot and a weak pointer to the interpreter. The table
 * methods run through with, which puts the held table at index 1, and they do nothing once the
 * interpreter is gone.
 */
#include "platform/script/ScriptTable.h"

#include "platform/base/Members.h"
#include "platform/script/Binding.h"
#include "platform/script/Interpreter.h"

namespace velmora {

ScriptHandle::ScriptHandle(lua_State* lua, int index) : interpreter_(Interpreter::of(lua).weak_from_this()) {
    // luaL_ref pops what it stores, so it is given a copy.
    lua_pushvalue(lua, index);
    slot_ = luaL_ref(lua, LUA_REGISTRYINDEX);
}

ScriptHandle::~ScriptHandle() {
    if (const auto interpreter = interpreter_.lock()) interpreter->releaseLater(slot_);
}

void ScriptHandle::push(lua_State* lua) const {
    // A slot number has meaning only in the registry that it came from; in another state it could
    // name some other value.
    if (interpreter_.lock().get() != &Interpreter::of(lua)) return lua_pushnil(lua);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, slot_);
}

Value ScriptHandle::with(const std::function<void(lua_State*)>& work) const {
    const auto interpreter = interpreter_.lock();
    if (!interpreter) return {};
    return interpreter->evaluate([&](lua_State* lua) {
        push(lua);
        work(lua);
    });
}

Value ScriptHandle::call(std::span<const Value> arguments) const {
    const auto interpreter = interpreter_.lock();
    return interpreter ? binding::call(*interpreter, slot_, arguments, argumentsSeen_) : Value();
}

Value ScriptTable::get(const Value& key) const {
    return with([&](lua_State* lua) {
        binding::push(lua, key);
        lua_gettable(lua, 1);
    });
}

void ScriptTable::set(const Value& key, const Value& value) {
    with([&](lua_State* lua) {
        binding::push(lua, key);
        binding::push(lua, value);
        lua_settable(lua, 1);
        // The top of the stack becomes the result, which would otherwise be the table itself.
        lua_pushnil(lua);
    });
}

Value::List ScriptTable::keys() const {
    Value::List found;
    with([&](lua_State* lua) {
        // The key is at 2 and its value at 3; popping only the value leaves the key from which
        // lua_next goes on.
        for (lua_pushnil(lua); lua_next(lua, 1); lua_pop(lua, 1))
            found.push_back(binding::valueAt(lua, 2));
        lua_pushnil(lua);
    });
    return found;
}

void ScriptTable::describe(Members<ScriptTable>& members) {
    VELMORA_METHODS(members, get, set, keys);
}

}  // namespace velmora
