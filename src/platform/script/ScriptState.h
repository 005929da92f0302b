#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Errors.h"
#include "platform/base/Value.h"

namespace velmora {

class Interpreter;

/// A script that does not compile or that raised an error. The text names the place and the calls that led there.
struct ScriptError : Error {
    using Error::Error;
};

/// A script that ran past the instructions that one call into it may take, or the memory that its state may hold.
struct ScriptLimitError : ScriptError {
    using ScriptError::ScriptError;
};

/// A sandboxed Lua 5.1 state that knows every class named by `VELMORA_SCRIPT_CLASS`. Scripts get source only, and no
/// files, processes, native code or debug library. See docs/scripts.md for how values cross. Main thread only.
class ScriptState {
public:
    /// The source of a module, or nothing when there is none of that name.
    using ModuleReader = std::function<std::optional<std::string>(const std::string& name)>;

    /// `reader` serves `runModule` and the scripts' `require`.
    explicit ScriptState(ModuleReader reader = {});
    /// Script functions that the game still holds do nothing from now on.
    ~ScriptState();

    /// Both give the script's first result, and throw `ScriptError`.
    Value run(std::string_view source, std::string_view name = "script");
    Value runModule(const std::string& name);

    /// A global by its name or by a path such as "ActivityVL.show"; absent when there is none.
    Value global(std::string_view path) const;
    void setGlobal(std::string_view name, const Value& value);

    /// Null unless that global is a function. Calling it may throw `ScriptError`. For a typed `Delegate`, use
    /// `fromValue` on `global`.
    Value::Function function(std::string_view path) const;
    /// Hands `visit` the name of every global that holds a function, and the function's identity, in the table's
    /// order, and gives true; gives false, and names none, while the table of globals has a metatable, since a
    /// global's value may then come from elsewhere.
    bool forEachGlobalFunction(const std::function<void(std::string_view name, const void* function)>& visit) const;

    /// How many of the game's calls into scripts a limit has stopped so far, in any state.
    static int limitStops();

private:
    std::shared_ptr<Interpreter> interpreter_;
};

}  // namespace velmora
