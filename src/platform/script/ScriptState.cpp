/*
 * Puts a Lua state behind calls that take and give Value. Work that touches Lua goes through the
 * interpreter's protect or evaluate, so the lambdas here may raise Lua errors and start with an
 * empty stack. runModule feeds run, and function filters what global finds.
 */
#include "platform/script/ScriptState.h"

#include "platform/script/Binding.h"
#include "platform/script/Interpreter.h"

namespace velmora {

ScriptState::ScriptState(ModuleReader reader) : interpreter_(std::make_shared<Interpreter>(std::move(reader))) {
    interpreter_->protect(binding::install);
}

ScriptState::~ScriptState() = default;

Value ScriptState::run(std::string_view source, std::string_view name) {
    return interpreter_->evaluate([&](lua_State* lua) {
        Interpreter::compile(lua, source, name);
        lua_call(lua, 0, 1);
    });
}

Value ScriptState::runModule(const std::string& name) {
    const std::optional<std::string> source = interpreter_->readModule(name);
    if (!source) throw ScriptError("There is no script module " + name);
    return run(*source, name);
}

Value ScriptState::global(std::string_view path) const {
    return interpreter_->evaluate([&](lua_State* lua) {
        lua_pushvalue(lua, LUA_GLOBALSINDEX);
        // Each round replaces the table on top with one of its fields. For "ActivityVL.show" the
        // first dot is at 10, so ActivityVL is looked up in the globals and then show in that
        // table; a step that meets something other than a table gives nil.
        for (std::string_view rest = path;;) {
            const std::size_t dot = rest.find('.');
            const std::string_view name = rest.substr(0, dot);
            if (!lua_istable(lua, -1)) return lua_pushnil(lua);
            lua_pushlstring(lua, name.data(), name.size());
            lua_gettable(lua, -2);
            lua_remove(lua, -2);
            if (dot == std::string_view::npos) return;
            rest.remove_prefix(dot + 1);
        }
    });
}

void ScriptState::setGlobal(std::string_view name, const Value& value) {
    interpreter_->protect([&](lua_State* lua) {
        binding::push(lua, value, binding::Lease::Lasting);
        lua_setglobal(lua, std::string(name).c_str());
    });
}

Value::Function ScriptState::function(std::string_view path) const {
    const Value found = global(path);
    const auto* function = found.getIf<Value::Function>();
    return function ? *function : nullptr;
}

bool ScriptState::forEachGlobalFunction(
    const std::function<void(std::string_view name, const void* function)>& visit) const {
    bool isPlain = true;
    interpreter_->protect([&](lua_State* lua) {
        if (lua_getmetatable(lua, LUA_GLOBALSINDEX)) {
            isPlain = false;
            return;
        }
        for (lua_pushnil(lua); lua_next(lua, LUA_GLOBALSINDEX); lua_pop(lua, 1)) {
            // The type is checked before lua_tolstring, which would turn a number key into a
            // string in place and confuse lua_next. The continue still runs the pop, which leaves
            // the key for the next round.
            if (lua_type(lua, -1) != LUA_TFUNCTION || lua_type(lua, -2) != LUA_TSTRING) continue;
            std::size_t size = 0;
            const char* name = lua_tolstring(lua, -2, &size);
            visit({name, size}, lua_topointer(lua, -1));
        }
    });
    return isPlain;
}

int ScriptState::limitStops() {
    return Interpreter::limitStops();
}

}  // namespace velmora
