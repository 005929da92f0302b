#pragma once

#include <span>
#include <string_view>

#include "platform/base/Value.h"

struct lua_State;

namespace velmora {
class Interpreter;
}

// Carries values and objects between the member tables and a Lua stack. For this folder's source files only.
namespace velmora::binding {

/// How long a script may use an object that is neither shared nor `Tracked`, and whose end we therefore cannot see.
enum class Lease { ThisVisit, Lasting };

/// Makes the metatables and a global for each script class.
void install(lua_State* lua);

/// Calls the script function that the registry holds at `function` with `arguments`, and gives its first result.
/// Arguments that the function cannot see are not handed over, so that no box is made for them: `seen` is how many it
/// can, which the first call finds where it is negative. Throws `ScriptError`. The caller holds a `shared_ptr` of the
/// interpreter for the call.
Value call(Interpreter& interpreter, int function, std::span<const Value> arguments, int& seen);

void push(lua_State* lua, const Value& value, Lease lease = Lease::ThisVisit);
/// `index` counts from the bottom of the stack.
Value valueAt(lua_State* lua, int index);
/// Raises a Lua error for anything but a text or a number.
std::string_view textAt(lua_State* lua, int index);

}  // namespace velmora::binding
