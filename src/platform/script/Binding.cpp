#include "platform/script/Binding.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/script/Interpreter.h"
#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptTable.h"

namespace velmora::binding {
namespace {

/// Named in the errors of a script that hands something else where an object belongs.
constexpr const char* kBoxType = "velmora.object";
constexpr int kMaxListDepth = 32;
constexpr double kLargestExactWhole = 0x1p53;
/// How many arguments a call from a script passes without taking memory.
constexpr std::size_t kFewArguments = 8;
/// Of a function's compiled form, enough for its header, its source's name and what it says of its parameters.
constexpr std::size_t kDumpHeadSize = 512;
/// What a function sees when it takes `...`, or when its compiled form cannot tell.
constexpr int kAllArguments = INT_MAX;

/// The binding's entries in the registry, which the interpreter keeps by number.
enum class Slot : char {
    /// The metatable of a box without a class, which only a game function has.
    BoxMetatable,
    /// Weak, by address: an object stays the same script value, so that it can be a table key.
    Boxes,
    /// Weak, by number: the boxes last handed over, each at the place that its object's address gives (see
    /// `recentPlace`). Only those numbers are keys, so it keeps its places in its list part.
    RecentBoxes,
    /// The script function of each method, by its `Member`.
    Methods,
    /// Per class, by its `TypeInfo`: the metatable of its boxes. Its reading and writing hold as an upvalue the table
    /// of what each name that a script has read denotes (a method's script function or the address of a field or
    /// property's `Member`); it holds at 1 the `KnownNames` of the class, which knows the class, and each of its boxes
    /// holds them too.
    ClassMetatables,
    /// What runs a call of a script function that the game holds, in a protected call.
    CallRunner,
};
static_assert(Interpreter::kOwnSlots + std::size_t(Slot::CallRunner) < Interpreter::kSlots);
/// The upvalue of a class's reading and writing, and where a class's metatable holds its `KnownNames`.
constexpr int kNamesUpvalue = 1, kKnownEntry = 1;
/// How many boxes the table of recent ones holds; a fight hands its scripts a few dozen objects over and over.
constexpr int kRecentBits = 8;

/// Where the table of recent boxes keeps the box of the object at `address`.
int recentPlace(const void* address) {
    return 1 + int((std::uintptr_t(address) >> 4) * 0x9E3779B97F4A7C15ull >> (64 - kRecentBits));
}

/// What the names that a script has read denote in one class, found by the address of the name's text. Lua keeps one
/// text of each content, and the table of names holds every name kept here, so while the state lives an address
/// stands for one name only. This spares a read of a known name the table of names, which is the larger part of it.
class KnownNames {
public:
    explicit KnownNames(const TypeInfo& type) : type(type) {}

    struct Meaning {
        const Member* data = nullptr;
        /// Where the method's script function is in the table of names, by number; 0 for a field or property.
        int method = 0;
    };

    /// The meaning of the key at index 2, when it is a name that is known.
    const Meaning* find(lua_State* lua) const {
        if (lua_type(lua, 2) != LUA_TSTRING) return nullptr;
        const char* name = lua_tolstring(lua, 2, nullptr);
        for (std::size_t at = slotOf(name);; at = (at + 1) & (entries_.size() - 1)) {
            if (entries_[at].name == name) return &entries_[at].meaning;
            if (!entries_[at].name) return nullptr;
        }
    }
    /// The name must be held by the table of names, so that its text lives as long as the state.
    void add(const char* name, Meaning meaning) {
        if (2 * (count_ + 1) > entries_.size()) grow();
        insert(name, meaning);
    }
    int nextMethod() { return ++methods_; }

private:
    struct Entry {
        const char* name = nullptr;
        Meaning meaning;
    };

    std::size_t slotOf(const char* name) const {
        return ((std::uintptr_t(name) >> 4) * 0x9E3779B97F4A7C15ull >> 32) & (entries_.size() - 1);
    }
    void insert(const char* name, Meaning meaning) {
        std::size_t at = slotOf(name);
        while (entries_[at].name && entries_[at].name != name)
            at = (at + 1) & (entries_.size() - 1);
        if (!entries_[at].name) ++count_;
        entries_[at] = {name, meaning};
    }
    void grow() {
        std::vector<Entry> old = std::exchange(entries_, std::vector<Entry>(entries_.size() * 2));
        count_ = 0;
        for (const Entry& entry : old)
            if (entry.name) insert(entry.name, entry.meaning);
    }

public:
    const TypeInfo& type;

private:
    std::vector<Entry> entries_ = std::vector<Entry>(16);
    std::size_t count_ = 0;
    int methods_ = 0;
};

/// What a script's userdata holds: an object, a class (an instance without an address) or a game function.
struct Box {
    /// Only this folder makes userdata, and scripts cannot, so a userdata of a box's size that starts with this is one.
    static constexpr std::uint64_t kTag = 0x76656c6d6f726121;

    std::uint64_t tag = kTag;
    Instance instance;
    Value::Function function;
    /// What the names that scripts have read denote in the box's class, as its metatable's reading holds it; null for
    /// a box without a class.
    KnownNames* known = nullptr;
    Lease lease = Lease::Lasting;
    std::uint64_t visit = 0;

    bool isClass() const { return !instance.address; }
    bool isBorrowed() const { return lease == Lease::ThisVisit && !instance.owner && !instance.lifetime.isTracking(); }
};

int boxesAt(lua_State* lua, int boxes);
void pushValue(lua_State* lua, const Value& value, Lease lease, int boxes);

/// A script function as the game holds it.
struct ScriptFunction {
    std::shared_ptr<ScriptHandle> handle;

    Value operator()(std::span<const Value> arguments) const { return handle->call(arguments); }
};

void pushAddress(lua_State* lua, const void* address) {
    lua_pushlightuserdata(lua, const_cast<void*>(address));
}

int& slotOf(lua_State* lua, Slot slot) {
    return Interpreter::of(lua).slot(Interpreter::kOwnSlots + std::size_t(slot));
}

void pushSlot(lua_State* lua, Slot slot) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, slotOf(lua, slot));
}

/// Sets the value on top of the stack, and takes it off.
void setSlot(lua_State* lua, Slot slot) {
    slotOf(lua, slot) = luaL_ref(lua, LUA_REGISTRYINDEX);
}

Box& boxAt(lua_State* lua, int index) {
    // Only a userdata has an address, and of those a light one has no length.
    auto* box = static_cast<Box*>(lua_touserdata(lua, index));
    if (box && lua_objlen(lua, index) == sizeof(Box) && box->tag == Box::kTag) return *box;
    luaL_typerror(lua, index, kBoxType);
    throw std::logic_error("unreachable");
}

KnownNames* pushMetatable(lua_State* lua, const TypeInfo* type);

void pushBox(lua_State* lua, Box box) {
    const TypeInfo* type = box.instance.type;
    Box& made = *new (lua_newuserdata(lua, sizeof(Box))) Box(std::move(box));
    made.known = pushMetatable(lua, type);
    lua_setmetatable(lua, -2);
}

[[noreturn]] void refuseObject(const Box& box) {
    if (box.isClass()) throw MemberError("an object is needed here, not its class");
    throw MemberError("this " + box.instance.type->name() + " was only lent for an earlier call");
}

const Instance& objectIn(lua_State* lua, const Box& box) {
    if (box.isClass() || (box.isBorrowed() && box.visit != Interpreter::of(lua).visit())) refuseObject(box);
    return box.instance;
}

const Instance& objectAt(lua_State* lua, int index) {
    return objectIn(lua, boxAt(lua, index));
}

const TypeInfo& typeAt(lua_State* lua, int index) {
    if (const TypeInfo* type = boxAt(lua, index).instance.type) return *type;
    throw DeadReference();
}

/// The object as one of its classes; a box's own class, which is the usual case, needs no walk up its bases.
void* addressIn(const Instance& instance, const TypeInfo& type) {
    return instance.type == &type && instance.isAlive() ? instance.address : instance.addressAs(type);
}

/// The object that `member` works on, which is the first argument.
void* selfFor(lua_State* lua, const Member& member, const TypeInfo& type) {
    return member.isStatic ? nullptr : addressIn(objectAt(lua, 1), type);
}

/// What a static member gives by reference is a single instance, which never goes away.
Lease leaseFrom(const Member& member) {
    return member.isStatic ? Lease::Lasting : Lease::ThisVisit;
}

/// The arguments of a call from a script, from `first` on. A few take no memory of their own, and only those given are
/// made.
class Arguments {
public:
    Arguments(lua_State* lua, int first) : count_(std::size_t(std::max(0, lua_gettop(lua) - first + 1))) {
        if (count_ > kFewArguments) {
            many_.reserve(count_);
            for (std::size_t position = 0; position < count_; ++position)
                many_.push_back(valueAt(lua, first + int(position)));
            return;
        }
        try {
            for (; made_ < count_; ++made_)
                new (few() + made_) Value(valueAt(lua, first + int(made_)));
        } catch (...) {
            destroy();
            throw;
        }
    }
    ~Arguments() { destroy(); }
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    operator std::span<const Value>() { return {count_ > kFewArguments ? many_.data() : few(), count_}; }

private:
    Value* few() { return std::launder(reinterpret_cast<Value*>(few_)); }
    void destroy() {
        for (; made_ > 0; --made_)
            few()[made_ - 1].~Value();
    }

    std::size_t count_;
    std::size_t made_ = 0;
    alignas(Value) std::byte few_[sizeof(Value) * kFewArguments];
    Value::List many_;
};

/// Gives back what a function that a script called returns. Lua leaves such a function room for a few values above its
/// arguments, and a list makes sure of room for its own, so the stack needs no check.
void pushResult(lua_State* lua, const Value& value, Lease lease = Lease::ThisVisit) {
    pushValue(lua, value, lease, 0);
}

/// What a method's script function calls, the one upvalue that it holds: the member and the class whose table holds it,
/// and the form that a call without arguments takes, which is the most usual call (null for a member without forms,
/// whose call fails). A class's members are all described before any script can ask for one.
struct MethodOf {
    MethodOf(const Member& member, const TypeInfo& type)
        : member(member), type(type), bare(member.overloads.empty() ? nullptr : &member.overloadFor(0)) {}

    const Member& member;
    const TypeInfo& type;
    const Member::Overload* bare;
};

void pushObject(lua_State* lua, const Instance& instance, Lease lease, int boxes);

/// Makes the script's list of the objects that a method gives straight from them, as `pushList` would make it from
/// their list's value.
class ListOfObjects final : public ObjectSink {
public:
    explicit ListOfObjects(lua_State* lua) : lua_(lua) {}
    ListOfObjects(const ListOfObjects&) = delete;
    ListOfObjects& operator=(const ListOfObjects&) = delete;

    void start(std::size_t count) override {
        luaL_checkstack(lua_, LUA_MINSTACK, "passing a list");
        lua_createtable(lua_, int(count), 0);
        if (count == 0) return;
        boxes_ = boxesAt(lua_, 0);
    }
    void add(const Instance* object) override {
        if (object) {
            pushObject(lua_, *object, Lease::ThisVisit, boxes_);
        } else {
            lua_pushnil(lua_);
        }
        lua_rawseti(lua_, boxes_ ? boxes_ - 1 : -2, ++position_);
    }
    /// Leaves the list on top.
    void finish() {
        if (boxes_) lua_pop(lua_, 2);
    }

private:
    lua_State* lua_;
    int boxes_ = 0;
    int position_ = 0;
};

void pushCallResult(lua_State* lua, const Member& member, const Member::Overload& overload, void* self,
                    std::span<const Value> arguments) {
    if (!overload.objects) return pushResult(lua, overload.call(self, arguments), leaseFrom(member));
    ListOfObjects list(lua);
    overload.objects(self, arguments, list);
    list.finish();
}

int callMethod(lua_State* lua) {
    const auto& [member, type, bare] = *static_cast<const MethodOf*>(lua_touserdata(lua, lua_upvalueindex(1)));
    void* self = selfFor(lua, member, type);
    const int first = member.isStatic ? 1 : 2;
    // Most methods that scripts call take nothing.
    if (lua_gettop(lua) < first) {
        pushCallResult(lua, member, bare ? *bare : member.overloadFor(0), self, {});
    } else {
        Arguments arguments(lua, first);
        const std::span<const Value> given = arguments;
        pushCallResult(lua, member, member.overloadFor(given.size()), self, given);
    }
    return 1;
}

int callFunction(lua_State* lua) {
    const Value::Function function = boxAt(lua, lua_upvalueindex(1)).function;
    pushResult(lua, function ? (*function)(Arguments(lua, 1)) : Value());
    return 1;
}

void pushMethod(lua_State* lua, const Member& member, const TypeInfo& type) {
    pushSlot(lua, Slot::Methods);
    pushAddress(lua, &member);
    lua_rawget(lua, -2);
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        pushAddress(lua, &Interpreter::of(lua).keep(std::make_unique<MethodOf>(member, type)));
        lua_pushcclosure(lua, Interpreter::guarded<callMethod>, 1);
        pushAddress(lua, &member);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -4);
    }
    lua_remove(lua, -2);
}

/// Pushes what the key at index 2 names in `type`: its field or property's `Member` as a light userdata, else its
/// method's script function, else nil. Each name is looked up in the class once per state, and kept in the table of
/// its names at `names` and in `known`; a method's function is kept in that table by number as well.
void pushMeaning(lua_State* lua, const TypeInfo& type, int names, KnownNames& known) {
    if (lua_type(lua, 2) != LUA_TSTRING) return lua_pushnil(lua);
    lua_pushvalue(lua, 2);
    lua_rawget(lua, names);
    if (lua_isnil(lua, -1)) {
        const std::string_view name = textAt(lua, 2);
        const Member* data = type.findData(name);
        const Member* method = data ? nullptr : type.findMethod(name);
        if (data || method) {
            lua_pop(lua, 1);
            KnownNames::Meaning meaning{.data = data};
            if (data) {
                pushAddress(lua, data);
            } else {
                pushMethod(lua, *method, type);
                meaning.method = known.nextMethod();
                lua_pushvalue(lua, -1);
                lua_rawseti(lua, names, meaning.method);
            }
            lua_pushvalue(lua, 2);
            lua_pushvalue(lua, -2);
            lua_rawset(lua, names);
            known.add(lua_tolstring(lua, 2, nullptr), meaning);
        }
    }
}

std::string_view nameAt(lua_State* lua, int index) {
    return lua_type(lua, index) == LUA_TSTRING ? textAt(lua, index) : std::string_view();
}

/// A key that names no member goes to the class's "getItem" or "setItem".
Value callIndexer(lua_State* lua, const TypeInfo& type, std::string_view indexer) {
    const Member* member = boxAt(lua, 1).isClass() ? nullptr : type.findMethod(indexer);
    if (!member) throw MemberError(fmt::format("{} has no such member as \"{}\"", type.name(), nameAt(lua, 2)));
    return member->call(selfFor(lua, *member, type), Arguments(lua, 2));
}

/// Takes the meaning that `pushMeaning` left off the stack, and gives the field or property it names, or null.
const Member* takeData(lua_State* lua) {
    const auto* data = lua_islightuserdata(lua, -1) ? static_cast<const Member*>(lua_touserdata(lua, -1)) : nullptr;
    lua_pop(lua, 1);
    return data;
}

/// The class of the box at index 1, the table of its names and what is known of them, as the box and its metatable's
/// reading hold them.
struct Reading {
    Box& box;
    const TypeInfo& type;
    int names;
    KnownNames& known;
};

/// Raises the error of a reading whose box is none, or has been emptied.
[[noreturn]] void refuseReading(lua_State* lua) {
    boxAt(lua, 1);
    throw DeadReference();
}

Reading readingOf(lua_State* lua) {
    // Only a box of the class has this metatable, which scripts can neither read nor set, so that is what lies at 1;
    // the tag is checked all the same. The box holds what its metatable's reading holds of its class.
    auto* box = static_cast<Box*>(lua_touserdata(lua, 1));
    if (!box || box->tag != Box::kTag || !box->instance.type) refuseReading(lua);
    return {*box, box->known->type, lua_upvalueindex(kNamesUpvalue), *box->known};
}

void* selfIn(lua_State* lua, const Member& member, const Box& box, const TypeInfo& type) {
    return member.isStatic ? nullptr : addressIn(objectIn(lua, box), type);
}

int readMember(lua_State* lua) {
    const Reading reading = readingOf(lua);
    if (const KnownNames::Meaning* meaning = reading.known.find(lua)) {
        if (meaning->method) {
            lua_rawgeti(lua, reading.names, meaning->method);
        } else {
            const Member& data = *meaning->data;
            pushResult(lua, data.get(selfIn(lua, data, reading.box, reading.type)), leaseFrom(data));
        }
        return 1;
    }
    pushMeaning(lua, reading.type, reading.names, reading.known);
    if (lua_isfunction(lua, -1)) return 1;
    if (const Member* data = takeData(lua)) {
        pushResult(lua, data->get(selfIn(lua, *data, reading.box, reading.type)), leaseFrom(*data));
    } else {
        pushResult(lua, callIndexer(lua, reading.type, "getItem"));
    }
    return 1;
}

int writeMember(lua_State* lua) {
    const Reading reading = readingOf(lua);
    const KnownNames::Meaning* meaning = reading.known.find(lua);
    if (!meaning || meaning->method) pushMeaning(lua, reading.type, reading.names, reading.known);
    if (const Member* data = meaning && !meaning->method ? meaning->data : takeData(lua)) {
        if (!data->set) throw MemberError(fmt::format("{}.{} cannot be written", reading.type.name(), data->name));
        data->set(selfIn(lua, *data, reading.box, reading.type), valueAt(lua, 3));
    } else {
        callIndexer(lua, reading.type, "setItem");
    }
    return 0;
}

/// A box without a class, which only a game function has, names nothing.
int readNothing(lua_State* lua) {
    typeAt(lua, 1);
    return 0;
}

int construct(lua_State* lua) {
    if (!boxAt(lua, 1).isClass()) throw MemberError("an object cannot be called");
    push(lua, typeAt(lua, 1).create(Arguments(lua, 2)));
    return 1;
}

int describeBox(lua_State* lua) {
    push(lua, boxAt(lua, 1).isClass() ? typeAt(lua, 1).name() : Value(objectAt(lua, 1)).toText());
    return 1;
}

/// Leaves an empty box, which owns nothing and so needs no destructor.
int emptyBox(lua_State* lua) {
    boxAt(lua, 1) = {};
    return 0;
}

int isAlive(lua_State* lua) {
    lua_pushboolean(lua, lua_isuserdata(lua, 1) && boxAt(lua, 1).instance.isAlive());
    return 1;
}

bool isSameObject(const Instance& left, const Instance& right) {
    return left.type == right.type && left.lifetime == right.lifetime && (!right.owner || left.owner == right.owner);
}

/// Pushes the table of boxes and that of the recent ones above it, unless they are at `boxes` already, and gives
/// where the first is. Both are found through the state's owner, asked once for them.
int boxesAt(lua_State* lua, int boxes) {
    if (boxes) return boxes;
    Interpreter& interpreter = Interpreter::of(lua);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, interpreter.slot(Interpreter::kOwnSlots + std::size_t(Slot::Boxes)));
    lua_rawgeti(lua, LUA_REGISTRYINDEX, interpreter.slot(Interpreter::kOwnSlots + std::size_t(Slot::RecentBoxes)));
    return lua_gettop(lua) - 1;
}

/// Pushes the box of `instance` from the table of boxes at `table`, made anew unless it holds the very object.
Box& pushBoxOf(lua_State* lua, const Instance& instance, Lease lease, int table) {
    pushAddress(lua, instance.address);
    lua_rawget(lua, table);
    // That table holds nothing but boxes, so what is found is a box or nil, which has no address.
    auto* box = static_cast<Box*>(lua_touserdata(lua, -1));
    if (box && isSameObject(box->instance, instance)) return *box;
    lua_pop(lua, 1);
    pushBox(lua, {.instance = instance, .lease = lease});
    box = static_cast<Box*>(lua_touserdata(lua, -1));
    pushAddress(lua, instance.address);
    lua_pushvalue(lua, -2);
    lua_rawset(lua, table);
    return *box;
}

/// `boxes` is where the table of boxes is on the stack, with that of the recent ones above it, or 0 to find them.
void pushObject(lua_State* lua, const Instance& instance, Lease lease, int boxes) {
    static const TypeInfo* const kScriptTable = &typeOf<ScriptTable>();
    if (instance.type == kScriptTable) return static_cast<ScriptTable*>(instance.address)->push(lua);
    // An object's box is found among the recent ones by a number, for less than among all of them by its address. The
    // place holds the box that the table of boxes gives for that address, or a box of another object: each box found
    // through that table is put in its place, and both tables let go of a box together, when the collector takes it.
    const int recent = boxes ? boxes + 1 : (pushSlot(lua, Slot::RecentBoxes), lua_gettop(lua));
    const int place = recentPlace(instance.address);
    lua_rawgeti(lua, recent, place);
    auto* box = static_cast<Box*>(lua_touserdata(lua, -1));
    if (!box || box->instance.address != instance.address || !isSameObject(box->instance, instance)) {
        lua_pop(lua, 1);
        const int table = boxes ? boxes : (pushSlot(lua, Slot::Boxes), lua_gettop(lua));
        box = &pushBoxOf(lua, instance, lease, table);
        if (!boxes) lua_remove(lua, table);
        lua_pushvalue(lua, -1);
        lua_rawseti(lua, recent, place);
    }
    if (!boxes) lua_remove(lua, recent);
    if (lease == Lease::Lasting) box->lease = lease;
    // Only a borrowed box is held to the call that it was handed over in; a box that is not borrowed now never will
    // be, as its lease only lengthens.
    if (box->isBorrowed()) box->visit = Interpreter::of(lua).visit();
}

/// Finds the table of boxes once for all the elements. Out of line, as are functions, so that the values most often
/// handed over, numbers and objects, take no room on the stack for it.
[[gnu::noinline]] void pushList(lua_State* lua, const Value::List& list, int boxes) {
    luaL_checkstack(lua, LUA_MINSTACK, "passing a list");
    lua_createtable(lua, int(list.size()), 0);
    const bool hasObjects = std::ranges::any_of(list, [](const Value& element) {
        return element.kind() == Value::Kind::Instance || element.kind() == Value::Kind::List;
    });
    const int table = hasObjects ? boxesAt(lua, boxes) : boxes;
    const int listAt = table == boxes ? -2 : -4;
    int position = 0;
    for (const Value& element : list) {
        pushValue(lua, element, Lease::ThisVisit, table);
        lua_rawseti(lua, listAt, ++position);
    }
    if (table != boxes) lua_pop(lua, 2);
}

[[gnu::noinline]] void pushFunction(lua_State* lua, const Value::Function& function) {
    if (!function) return lua_pushnil(lua);
    if (const auto* own = function->target<ScriptFunction>()) return own->handle->push(lua);
    pushBox(lua, {.function = function});
    lua_pushcclosure(lua, Interpreter::guarded<callFunction>, 1);
}

/// The caller makes sure of room for the value and a few more: a list makes sure of it for its own values.
void pushValue(lua_State* lua, const Value& value, Lease lease, int boxes) {
    switch (value.kind()) {
        case Value::Kind::Absent: return lua_pushnil(lua);
        case Value::Kind::Bool: return lua_pushboolean(lua, *value.getIf<bool>());
        case Value::Kind::Int: return lua_pushnumber(lua, *value.getIf<int>());
        case Value::Kind::Long: return lua_pushnumber(lua, double(*value.getIf<std::int64_t>()));
        case Value::Kind::Float: return lua_pushnumber(lua, *value.getIf<float>());
        case Value::Kind::Double: return lua_pushnumber(lua, *value.getIf<double>());
        case Value::Kind::Instance: return pushObject(lua, *value.getIf<Instance>(), lease, boxes);
        case Value::Kind::List: return pushList(lua, *value.getIf<Value::List>(), boxes);
        case Value::Kind::Function: return pushFunction(lua, *value.getIf<Value::Function>());
        case Value::Kind::Text: {
            const std::string& text = *value.getIf<std::string>();
            return lua_pushlstring(lua, text.data(), text.size());
        }
    }
}

Value numberValue(double number) {
    if (number != std::trunc(number) || std::abs(number) > kLargestExactWhole) return number;
    const auto whole = std::int64_t(number);
    return std::in_range<int>(whole) ? Value(int(whole)) : Value(whole);
}

bool isPlainList(lua_State* lua, int index) {
    std::size_t entries = 0;
    for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1))
        ++entries;
    return entries == lua_objlen(lua, index);
}

Value convert(lua_State* lua, int index, int depth);

/// A game function that comes back from a script is the one that went in, so that it still equals itself.
[[gnu::noinline]] Value functionValue(lua_State* lua, int index) {
    if (lua_tocfunction(lua, index) == Interpreter::guarded<callFunction> && lua_getupvalue(lua, index, 1)) {
        Value::Function function = boxAt(lua, -1).function;
        lua_pop(lua, 1);
        return function;
    }
    return std::make_shared<Value::Function::element_type>(ScriptFunction{std::make_shared<ScriptHandle>(lua, index)});
}

/// Out of line, as are functions, so that the values most often read, numbers, take no room on the stack for it.
[[gnu::noinline]] Value tableValue(lua_State* lua, int index, int depth) {
    if (depth > kMaxListDepth) throw ScriptError("lists are nested too deeply");
    luaL_checkstack(lua, LUA_MINSTACK, "reading a table");
    if (!isPlainList(lua, index)) return toValue(std::make_shared<ScriptTable>(lua, index));
    Value::List list;
    for (int position = 1; position <= int(lua_objlen(lua, index)); ++position) {
        lua_rawgeti(lua, index, position);
        list.push_back(convert(lua, lua_gettop(lua), depth + 1));
        lua_pop(lua, 1);
    }
    return list;
}

Value convert(lua_State* lua, int index, int depth) {
    switch (lua_type(lua, index)) {
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER: return numberValue(lua_tonumber(lua, index));
        case LUA_TSTRING: return textAt(lua, index);
        case LUA_TTABLE: return tableValue(lua, index, depth);
        case LUA_TUSERDATA: return objectAt(lua, index);
        case LUA_TFUNCTION: return functionValue(lua, index);
        default: return {};
    }
}

/// Sets the events of a box's metatable on the table on top of the stack; reading and writing are given.
void setEvents(lua_State* lua) {
    const luaL_Reg events[] = {{"__call", Interpreter::guarded<construct>},
                               {"__tostring", Interpreter::guarded<describeBox>},
                               {"__gc", Interpreter::guarded<emptyBox>},
                               {}};
    luaL_register(lua, nullptr, events);
    lua_pushboolean(lua, false);
    lua_setfield(lua, -2, "__metatable");
}

/// Gives what the names denote in the class whose metatable it pushes, which the metatable holds at 1 as well.
KnownNames* pushMetatable(lua_State* lua, const TypeInfo* type) {
    if (!type) {
        pushSlot(lua, Slot::BoxMetatable);
        return nullptr;
    }
    pushSlot(lua, Slot::ClassMetatables);
    pushAddress(lua, type);
    lua_rawget(lua, -2);
    KnownNames* found = nullptr;
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        lua_newtable(lua);
        setEvents(lua);
        KnownNames& known = Interpreter::of(lua).keep(std::make_unique<KnownNames>(*type));
        found = &known;
        pushAddress(lua, &known);
        lua_rawseti(lua, -2, kKnownEntry);
        lua_newtable(lua);
        const luaL_Reg access[] = {{"__index", Interpreter::guarded<readMember>},
                                   {"__newindex", Interpreter::guarded<writeMember>}};
        for (const luaL_Reg& event : access) {
            lua_pushvalue(lua, -1);
            lua_pushcclosure(lua, event.func, 1);
            lua_setfield(lua, -3, event.name);
        }
        lua_pop(lua, 1);
        pushAddress(lua, type);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -4);
    } else {
        lua_rawgeti(lua, -1, kKnownEntry);
        found = static_cast<KnownNames*>(lua_touserdata(lua, -1));
        lua_pop(lua, 1);
    }
    lua_remove(lua, -2);
    return found;
}

void installMetatables(lua_State* lua) {
    lua_newtable(lua);
    setEvents(lua);
    lua_pushcfunction(lua, Interpreter::guarded<readNothing>);
    lua_setfield(lua, -2, "__index");
    lua_pushcfunction(lua, Interpreter::guarded<readNothing>);
    lua_setfield(lua, -2, "__newindex");
    setSlot(lua, Slot::BoxMetatable);

    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushstring(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_pushvalue(lua, -1);
    lua_setmetatable(lua, -3);
    lua_createtable(lua, 1 << kRecentBits, 0);
    lua_insert(lua, -2);
    lua_setmetatable(lua, -2);
    setSlot(lua, Slot::RecentBoxes);
    setSlot(lua, Slot::Boxes);

    lua_newtable(lua);
    setSlot(lua, Slot::Methods);
    lua_newtable(lua);
    setSlot(lua, Slot::ClassMetatables);
}

void pushClass(lua_State* lua, const ScriptClass& known) {
    if (known.type) return pushBox(lua, {.instance = {.type = &known.type()}});
    lua_newtable(lua);
    for (const auto& [name, number] : known.enumerators) {
        lua_pushinteger(lua, number);
        lua_setfield(lua, -2, name.c_str());
    }
}

/// A call of a script function that the registry holds, as `call` hands it to `runCall`.
struct Call {
    int function;
    std::span<const Value> arguments;
    int& seen;
    /// Where the registry holds the table of boxes and that of the recent ones.
    int boxes;
    int recentBoxes;
    /// The caller's, which the call's first result is read into.
    Value& result;
};

/// Collects the first bytes of a function's compiled form.
int collectHead(lua_State*, const void* bytes, std::size_t size, void* head) {
    auto& collected = *static_cast<std::string*>(head);
    collected.append(static_cast<const char*>(bytes), std::min(size, kDumpHeadSize - collected.size()));
    // Anything else stops the rest of the dump, which is not needed.
    return collected.size() < kDumpHeadSize ? 0 : 1;
}

/// Reads a number of `size` bytes in the compiled form's order, at `at`, and moves past it.
std::optional<std::uint64_t> readDumped(std::string_view head, std::size_t& at, std::size_t size, bool isLittle) {
    if (size > sizeof(std::uint64_t) || at + size > head.size()) return std::nullopt;
    std::uint64_t number = 0;
    for (std::size_t place = 0; place < size; ++place) {
        const auto byte = std::uint64_t(static_cast<unsigned char>(head[at + (isLittle ? size - 1 - place : place)]));
        number = number << 8 | byte;
    }
    at += size;
    return number;
}

/// What Lua 5.1's compiled form of the function on top of the stack says of its parameters: a function without `...`
/// sees only as many arguments as it names, as the interpreter drops the others when it is called. All for a C
/// function, or a form that is not as expected.
int argumentsSeen(lua_State* lua) {
    if (!lua_isfunction(lua, -1) || lua_iscfunction(lua, -1)) return kAllArguments;
    std::string head;
    lua_dump(lua, collectHead, &head);
    // The header: the signature, version, format, byte order, then the sizes of an int, a size_t, an instruction and
    // a number, and whether numbers are whole.
    constexpr std::string_view kSignature("\x1bLua\x51\0", 6);
    constexpr std::size_t kHeaderSize = 12;
    if (head.size() < kHeaderSize || !head.starts_with(kSignature)) return kAllArguments;
    const bool isLittle = head[6] == 1;
    const auto intSize = std::size_t(head[7]), sizeSize = std::size_t(head[8]);
    // Then the function: its source's name (a length, then as many bytes), the lines where it starts and ends, the
    // number of its upvalues, of its parameters, and whether it takes `...`.
    std::size_t at = kHeaderSize;
    const std::optional<std::uint64_t> sourceSize = readDumped(head, at, sizeSize, isLittle);
    if (!sourceSize || *sourceSize > head.size()) return kAllArguments;
    at += std::size_t(*sourceSize) + 2 * intSize + 1;
    if (at + 2 > head.size()) return kAllArguments;
    const int parameters = static_cast<unsigned char>(head[at]);
    const bool takesMore = head[at + 1] != 0;
    return takesMore ? kAllArguments : parameters;
}

int runCall(lua_State* lua) {
    Call& call = *static_cast<Call*>(lua_touserdata(lua, 1));
    lua_pop(lua, 1);
    // Lua gives a C function room for LUA_MINSTACK values, enough for the tables of boxes, the function, a few
    // arguments and what pushing one of them takes for a while (a list makes sure of room for its own values).
    if (call.arguments.size() > kFewArguments)
        luaL_checkstack(lua, int(call.arguments.size()) + LUA_MINSTACK, "passing the arguments");
    // The tables of boxes are found once for all the arguments, below the function, where they stay until the runner
    // returns.
    lua_rawgeti(lua, LUA_REGISTRYINDEX, call.boxes);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, call.recentBoxes);
    const int boxes = lua_gettop(lua) - 1;
    lua_rawgeti(lua, LUA_REGISTRYINDEX, call.function);
    if (call.seen < 0) call.seen = argumentsSeen(lua);
    const std::span<const Value> seen = call.arguments.first(std::min(call.arguments.size(), std::size_t(call.seen)));
    for (const Value& argument : seen)
        pushValue(lua, argument, Lease::ThisVisit, boxes);
    lua_call(lua, int(seen.size()), 1);
    call.result = valueAt(lua, lua_gettop(lua));
    return 0;
}

}  // namespace

Value call(Interpreter& interpreter, int function, std::span<const Value> arguments, int& seen) {
    Value result;
    Call call{function,
              arguments,
              seen,
              interpreter.slot(Interpreter::kOwnSlots + std::size_t(Slot::Boxes)),
              interpreter.slot(Interpreter::kOwnSlots + std::size_t(Slot::RecentBoxes)),
              result};
    interpreter.protect(Interpreter::kOwnSlots + std::size_t(Slot::CallRunner), &call);
    return result;
}

VELMORA_SCRIPT_CLASS(Vec2);
VELMORA_SCRIPT_CLASS(Vec3);
VELMORA_SCRIPT_CLASS(Color);

void install(lua_State* lua) {
    installMetatables(lua);
    lua_pushcfunction(lua, Interpreter::guarded<runCall>);
    setSlot(lua, Slot::CallRunner);
    lua_register(lua, "isAlive", Interpreter::guarded<isAlive>);
    for (const ScriptClass& known : ScriptClass::all()) {
        pushClass(lua, known);
        lua_setglobal(lua, known.name.c_str());
    }
}

void push(lua_State* lua, const Value& value, Lease lease) {
    luaL_checkstack(lua, LUA_MINSTACK, "passing a value");
    pushValue(lua, value, lease, 0);
}

Value valueAt(lua_State* lua, int index) {
    return convert(lua, index, 0);
}

std::string_view textAt(lua_State* lua, int index) {
    std::size_t size = 0;
    const char* text = luaL_checklstring(lua, index, &size);
    return {text, size};
}

}  // namespace velmora::binding
