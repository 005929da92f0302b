#pragma once

#include <lua.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/script/ScriptState.h"

namespace velmora {

/// Owns a Lua state and guards its border: a script's error reaches C++ as `ScriptError`, and a C++ exception reaches
/// the script as an ordinary error. Each of the game's outermost calls gets an instruction budget, and the state's
/// memory has a cap; past either, the call stops with `ScriptLimitError`. For this folder's source files only.
class Interpreter : public std::enable_shared_from_this<Interpreter> {
public:
    explicit Interpreter(ScriptState::ModuleReader reader);

    static Interpreter& of(lua_State* lua);

    /// The only way in. `work` gets an empty stack, and may raise Lua errors.
    void protect(const std::function<void(lua_State*)>& work);
    /// The same for work of the binding's own: the function kept at `runner` among the slots below gets `data` as a
    /// light userdata, its only argument, and takes it off. The caller holds a `shared_ptr` of the interpreter for
    /// the call, since a script may ask the game for a reload, which drops the state that runs it.
    void protect(std::size_t runner, void* data);
    /// Gives the value that `work` leaves on top of the stack.
    Value evaluate(const std::function<void(lua_State*)>& work);

    /// Wraps every function that Lua calls.
    template <int (*kFunction)(lua_State*)>
    static int guarded(lua_State* lua) {
        try {
            return kFunction(lua);
        } catch (const std::exception& error) {
            luaL_where(lua, 1);
            lua_pushstring(lua, error.what());
        }
        lua_concat(lua, 2);
        return lua_error(lua);
    }

    /// Pushes the compiled chunk. Throws `ScriptError`, for bytecode too.
    static void compile(lua_State* lua, std::string_view source, std::string_view name);
    std::optional<std::string> readModule(const std::string& name) const;

    /// Counts the game's outermost calls into the scripts.
    std::uint64_t visit() const { return visit_; }
    /// Frees a registry slot on the next way in, since a destructor must not enter Lua.
    void releaseLater(int slot) { released_.push_back(slot); }

    /// How many of the game's calls a limit has stopped, in any state.
    static int limitStops();

    /// The registry's entries that are reached at every call are kept by number, the cheapest way to reach one: the
    /// interpreter's own first, then the binding's.
    static constexpr std::size_t kOwnSlots = 2, kSlots = kOwnSlots + 6;
    int& slot(std::size_t which) { return slots_[which]; }

    /// Keeps what the binding made for this state until after the state is closed, and gives it back.
    template <class T>
    T& keep(std::unique_ptr<T> thing) {
        T& kept = *thing;
        kept_.push_back(std::shared_ptr<void>(std::move(thing)));
        return kept;
    }

private:
    enum class Limit { None, Instructions, Memory };

    /// The state's small blocks, each kept once freed for the next of its size until the state closes: the tables,
    /// boxes and lists that a call makes are freed by the collector soon after, and the heap took some 120
    /// instructions for each.
    class SmallBlocks {
    public:
        static constexpr std::size_t kLargest = 256;

        SmallBlocks() = default;
        SmallBlocks(const SmallBlocks&) = delete;
        SmallBlocks& operator=(const SmallBlocks&) = delete;
        ~SmallBlocks();

        /// Null when the heap has no room. `size` is 1 to `kLargest`.
        void* take(std::size_t size);
        void give(void* block, std::size_t size);
        static bool holds(std::size_t size) { return size - 1 < kLargest; }
        static bool sameRoom(std::size_t left, std::size_t right) { return (left - 1) / kStep == (right - 1) / kStep; }
        /// Whether a block of `size` would be taken without a new slab.
        bool hasRoomFor(std::size_t size) const {
            const std::size_t room = (size - 1) / kStep;
            return free_[room] || restSize_ >= (room + 1) * kStep;
        }
        /// What the small blocks hold of the heap, in use or kept.
        std::size_t slabBytes() const { return slabs_.size() * kSlabSize; }

        static constexpr std::size_t kSlabSize = 32 << 10;

    private:
        static constexpr std::size_t kStep = 16;
        struct Free {
            Free* next;
        };

        std::array<Free*, kLargest / kStep> free_{};
        std::vector<void*> slabs_;
        std::byte* rest_ = nullptr;
        std::size_t restSize_ = 0;
    };

    /// Frees, takes or moves a block of the state's, as the heap's `realloc` would.
    void* resize(void* block, std::size_t oldSize, std::size_t newSize);

    static void* allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);
    static void countInstructions(lua_State* lua, lua_Debug* where);
    /// Raises the limit's error, and from now on raises it again at each instruction of that thread.
    void stop(lua_State* lua);
    [[noreturn]] void throwFailure(std::string message) const;

    ScriptState::ModuleReader reader_;
    /// Declared before the state, so that they are freed after it.
    SmallBlocks smallBlocks_;
    std::vector<std::shared_ptr<void>> kept_;
    std::vector<int> released_;
    std::array<int, kSlots> slots_{};
    std::uint64_t visit_ = 0;
    int depth_ = 0;
    /// The large blocks in use: with the small blocks' slabs, what the state holds of the heap, which its cap bounds.
    std::size_t largeInUse_ = 0;
    /// Of the outermost call under way.
    std::uint64_t spent_ = 0;
    Limit passed_ = Limit::None;
    std::unique_ptr<lua_State, decltype(&lua_close)> lua_;
};

}  // namespace velmora
