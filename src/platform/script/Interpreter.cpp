#include "platform/script/Interpreter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "platform/base/Log.h"
#include "platform/script/Binding.h"

namespace velmora {
namespace {

/// Where the registry keeps the traceback function, and the function that runs the game's work in a protected call.
constexpr std::size_t kTracebackSlot = 0, kRunnerSlot = 1;

/// What one of the game's calls into the scripts may take, with all the calls that it makes into them in turn, and what
/// the state may hold. The built-in events script's heaviest call, opening its screen, runs some 21 thousand
/// instructions, and its state holds under 700 KB at most.
constexpr std::uint64_t kInstructionBudget = 20'000'000;
constexpr std::size_t kMemoryCap = 64 << 20;
/// How many instructions run between two looks at the budget.
constexpr int kCountStep = 1000;
/// The collector starts a round once the state holds this many hundredths of what it held after the last one. At Lua's
/// own 200 a fight spent some 3% of its instructions collecting, most of it finalising the boxes of objects handed to
/// its scripts, many of which the next call made again; a fight's scripts hold some 200 KB, so 600 keeps them within
/// some 2 MB.
constexpr int kCollectorPause = 600;

int stopsSoFar = 0;

/// Cuts the standard library down to what cannot reach outside the game. Gives back the traceback function.
constexpr std::string_view kSandbox = R"lua(
local compile, findModule, writeLog = ...
local traceback, pcall, tostring, select, concat, unpack = debug.traceback, pcall, tostring, select, table.concat, unpack

local harmless = {clock = true, date = true, difftime = true, time = true}
for name in pairs(os) do
    if not harmless[name] then os[name] = nil end
end
debug, package.loaded.debug = nil, nil
dofile, load, loadfile, newproxy, string.dump = nil, nil, nil, nil, nil
package.loadlib, package.path, package.cpath = nil, nil, nil
package.loaders = {package.loaders[1], findModule}

function loadstring(source, name)
    local compiled, result = pcall(compile, source, name or "string")
    if compiled then return result end
    return nil, result
end

-- The handler runs once the call has failed rather than where it failed: where the instruction limit stops a script,
-- Lua would run the handler with no count of its instructions, and so with no limit.
function xpcall(work, handler)
    local results = {pcall(work)}
    if results[1] then return unpack(results, 1, table.maxn(results)) end
    return false, handler(results[2])
end

function print(...)
    local words = {...}
    for index = 1, select("#", ...) do words[index] = tostring(words[index]) end
    writeLog(concat(words, "\t"))
end

return traceback
)lua";

int compileText(lua_State* lua) {
    Interpreter::compile(lua, binding::textAt(lua, 1), binding::textAt(lua, 2));
    return 1;
}

int findModule(lua_State* lua) {
    const std::string name(binding::textAt(lua, 1));
    const std::optional<std::string> source = Interpreter::of(lua).readModule(name);
    if (source) Interpreter::compile(lua, *source, name);
    return source ? 1 : 0;
}

int writeLog(lua_State* lua) {
    log::info("{}", binding::textAt(lua, 1));
    return 0;
}

int runWork(lua_State* lua) {
    const auto& work = *static_cast<const std::function<void(lua_State*)>*>(lua_touserdata(lua, 1));
    lua_pop(lua, 1);
    work(lua);
    return 0;
}

/// Sets the value on top of the stack, and takes it off.
void setInRegistry(lua_State* lua, std::size_t slot) {
    Interpreter::of(lua).slot(slot) = luaL_ref(lua, LUA_REGISTRYINDEX);
}

int openLibraries(lua_State* lua) {
    const luaL_Reg libraries[] = {{"", luaopen_base},         {"package", luaopen_package}, {"table", luaopen_table},
                                  {"string", luaopen_string}, {"math", luaopen_math},       {"os", luaopen_os},
                                  {"debug", luaopen_debug}};
    for (const luaL_Reg& library : libraries) {
        lua_pushcfunction(lua, library.func);
        lua_pushstring(lua, library.name);
        lua_call(lua, 1, 0);
    }
    Interpreter::compile(lua, kSandbox, "sandbox");
    lua_pushcfunction(lua, Interpreter::guarded<compileText>);
    lua_pushcfunction(lua, Interpreter::guarded<findModule>);
    lua_pushcfunction(lua, Interpreter::guarded<writeLog>);
    lua_call(lua, 3, 1);
    setInRegistry(lua, kTracebackSlot);
    lua_pushcfunction(lua, Interpreter::guarded<runWork>);
    setInRegistry(lua, kRunnerSlot);
    return 0;
}

int panic(lua_State* lua) {
    log::error("A script error was raised outside any call: {}", lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "");
    return 0;
}

}  // namespace

Interpreter::Interpreter(ScriptState::ModuleReader reader)
    : reader_(std::move(reader)), lua_(lua_newstate(&Interpreter::allocate, this), lua_close) {
    if (!lua_) throw ScriptError("The script interpreter could not start");
    lua_atpanic(lua_.get(), panic);
    if (lua_cpcall(lua_.get(), guarded<openLibraries>, nullptr) != 0)
        throw ScriptError("The script interpreter could not start");
    lua_gc(lua_.get(), LUA_GCSETPAUSE, kCollectorPause);
}

int Interpreter::limitStops() {
    return stopsSoFar;
}

Interpreter::SmallBlocks::~SmallBlocks() {
    for (void* slab : slabs_)
        std::free(slab);
}

void* Interpreter::SmallBlocks::take(std::size_t size) {
    const std::size_t room = (size - 1) / kStep;
    if (Free* free = free_[room]) {
        free_[room] = free->next;
        return free;
    }
    const std::size_t taken = (room + 1) * kStep;
    if (restSize_ < taken) {
        // What is left of the last slab is too small for this size, and stays unused.
        void* slab = std::malloc(kSlabSize);
        if (!slab) return nullptr;
        slabs_.push_back(slab);
        rest_ = static_cast<std::byte*>(slab);
        restSize_ = kSlabSize;
    }
    void* block = rest_;
    rest_ += taken;
    restSize_ -= taken;
    return block;
}

void Interpreter::SmallBlocks::give(void* block, std::size_t size) {
    Free*& free = free_[(size - 1) / kStep];
    free = new (block) Free{free};
}

void* Interpreter::resize(void* block, std::size_t oldSize, std::size_t newSize) {
    // Lua gives every block's size with it, and 0 with no block, so the size tells a small block from the heap's.
    const bool wasSmall = SmallBlocks::holds(oldSize), isSmall = SmallBlocks::holds(newSize);
    if (newSize == 0) {
        if (wasSmall) {
            smallBlocks_.give(block, oldSize);
        } else {
            std::free(block);
        }
        return nullptr;
    }
    if (!block) return isSmall ? smallBlocks_.take(newSize) : std::malloc(newSize);
    if (!wasSmall && !isSmall) return std::realloc(block, newSize);
    if (wasSmall && isSmall && SmallBlocks::sameRoom(oldSize, newSize)) return block;
    void* moved = isSmall ? smallBlocks_.take(newSize) : std::malloc(newSize);
    if (!moved) return nullptr;
    std::memcpy(moved, block, std::min(oldSize, newSize));
    resize(block, oldSize, 0);
    return moved;
}

void* Interpreter::allocate(void* owner, void* block, std::size_t oldSize, std::size_t newSize) {
    auto& self = *static_cast<Interpreter*>(owner);
    const auto large = [](std::size_t size) { return SmallBlocks::holds(size) ? 0 : size; };
    if (newSize == 0) {
        self.resize(block, oldSize, 0);
        self.largeInUse_ -= large(oldSize);
        return nullptr;
    }
    // Only within a call can the refusal be caught: outside one it would end the process. The cap bounds what the
    // state holds of the heap, the small blocks that it keeps for later included.
    if (newSize > oldSize && self.depth_ > 0) {
        const std::size_t taken = SmallBlocks::holds(newSize)
                                      ? (self.smallBlocks_.hasRoomFor(newSize) ? 0 : SmallBlocks::kSlabSize)
                                      : newSize;
        if (self.largeInUse_ + self.smallBlocks_.slabBytes() + taken - std::min(taken, large(oldSize)) > kMemoryCap) {
            self.passed_ = Limit::Memory;
            return nullptr;
        }
    }
    void* moved = self.resize(block, oldSize, newSize);
    if (moved) self.largeInUse_ = self.largeInUse_ - large(oldSize) + large(newSize);
    return moved;
}

void Interpreter::countInstructions(lua_State* lua, lua_Debug*) {
    Interpreter& self = of(lua);
    const int counted = lua_gethookcount(lua);
    self.spent_ += std::uint64_t(counted);
    if (self.passed_ == Limit::None && self.spent_ > kInstructionBudget) self.passed_ = Limit::Instructions;
    if (self.passed_ != Limit::None) return self.stop(lua);
    // A coroutine that was stopped in an earlier call counts at the usual pace again.
    if (counted != kCountStep) lua_sethook(lua, countInstructions, LUA_MASKCOUNT, kCountStep);
}

void Interpreter::stop(lua_State* lua) {
    // Every further instruction raises the error again, so that no pcall of the script can catch it and go on.
    lua_sethook(lua, countInstructions, LUA_MASKCOUNT, 1);
    luaL_error(lua, "stopped here");
}

void Interpreter::throwFailure(std::string message) const {
    if (passed_ == Limit::None) throw ScriptError(message);
    if (depth_ > 0) throw ScriptLimitError(message);
    ++stopsSoFar;
    if (passed_ == Limit::Instructions)
        throw ScriptLimitError(
            fmt::format("A script ran past {} instructions in one call: {}", kInstructionBudget, message));
    throw ScriptLimitError(fmt::format("A script's state went past {} MB: {}", kMemoryCap >> 20, message));
}

Interpreter& Interpreter::of(lua_State* lua) {
    void* owner = nullptr;
    lua_getallocf(lua, &owner);
    return *static_cast<Interpreter*>(owner);
}

void Interpreter::protect(const std::function<void(lua_State*)>& work) {
    // A script may ask the game for a reload, which drops this state while it runs.
    const auto keptAlive = shared_from_this();
    protect(kRunnerSlot, const_cast<void*>(static_cast<const void*>(&work)));
}

void Interpreter::protect(std::size_t runner, void* data) {
    lua_State* lua = lua_.get();
    if (!lua_checkstack(lua, LUA_MINSTACK)) throw ScriptError("Script calls are nested too deeply");
    if (!released_.empty())
        for (const int slot : std::exchange(released_, {}))
            luaL_unref(lua, LUA_REGISTRYINDEX, slot);

    const int top = lua_gettop(lua);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, slots_[kTracebackSlot]);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, slots_[runner]);
    lua_pushlightuserdata(lua, data);
    if (depth_++ == 0) {
        ++visit_;
        spent_ = 0;
        passed_ = Limit::None;
        lua_sethook(lua, countInstructions, LUA_MASKCOUNT, kCountStep);
    }
    const bool failed = lua_pcall(lua, 1, 0, top + 1) != 0;
    --depth_;
    if (!failed) return lua_settop(lua, top);
    const std::string message = lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "script error";
    lua_settop(lua, top);
    // What the stopped call grabbed is mostly garbage now, and would stop the next call at once.
    if (depth_ == 0 && passed_ == Limit::Memory) lua_gc(lua, LUA_GCCOLLECT, 0);
    throwFailure(message);
}

Value Interpreter::evaluate(const std::function<void(lua_State*)>& work) {
    Value result;
    protect([&](lua_State* lua) {
        work(lua);
        result = binding::valueAt(lua, lua_gettop(lua));
    });
    return result;
}

void Interpreter::compile(lua_State* lua, std::string_view source, std::string_view name) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());
    if (source.starts_with(LUA_SIGNATURE[0])) throw ScriptError(fmt::format("{} is not source text", name));
    if (luaL_loadbuffer(lua, source.data(), source.size(), fmt::format("@{}", name).c_str()) != 0)
        throw ScriptError(lua_tostring(lua, -1));
}

std::optional<std::string> Interpreter::readModule(const std::string& name) const {
    return reader_ ? reader_(name) : std::nullopt;
}

}  // namespace velmora
