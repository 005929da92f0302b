#include "platform/script/Binding.h"

#include <cmath>
#include <utility>

#include "platform/script/Interpreter.h"
#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptTable.h"

namespace velmora::binding {
namespace {

constexpr const char* kBoxType = "velmora.object";
/// Weak, by address: an object stays the same script value, so that it can be a table key.
constexpr const char* kBoxesKey = "velmora.objects";
/// The script function of each method, by its `Member`.
constexpr const char* kMethodsKey = "velmora.methods";
constexpr int kMaxListDepth = 32;
constexpr double kLargestExactWhole = 0x1p53;

/// What a script's userdata holds: an object, a class (an instance without an address) or a game function.
struct Box {
    Instance instance;
    Value::Function function;
    Lease lease = Lease::Lasting;
    std::uint64_t visit = 0;

    bool isClass() const { return !instance.address; }
    bool isBorrowed() const { return lease == Lease::ThisVisit && !instance.owner && !instance.lifetime.isTracking(); }
};

/// A script function as the game holds it.
struct ScriptFunction {
    std::shared_ptr<ScriptHandle> handle;

    Value operator()(std::span<const Value> arguments) const {
        return handle->with([arguments](lua_State* lua) {
            for (const Value& argument : arguments)
                push(lua, argument);
            lua_call(lua, int(arguments.size()), 1);
        });
    }
};

void pushAddress(lua_State* lua, const void* address) {
    lua_pushlightuserdata(lua, const_cast<void*>(address));
}

Box& boxAt(lua_State* lua, int index) {
    return *static_cast<Box*>(luaL_checkudata(lua, index, kBoxType));
}

void pushBox(lua_State* lua, Box box) {
    new (lua_newuserdata(lua, sizeof(Box))) Box(std::move(box));
    luaL_getmetatable(lua, kBoxType);
    lua_setmetatable(lua, -2);
}

const Instance& objectAt(lua_State* lua, int index) {
    const Box& box = boxAt(lua, index);
    if (box.isClass()) throw MemberError("an object is needed here, not its class");
    if (box.isBorrowed() && box.visit != Interpreter::of(lua).visit())
        throw MemberError("this " + box.instance.type->name() + " was only lent for an earlier call");
    return box.instance;
}

const TypeInfo& typeAt(lua_State* lua, int index) {
    if (const TypeInfo* type = boxAt(lua, index).instance.type) return *type;
    throw DeadReference();
}

/// The object that `member` works on, which is the first argument.
void* selfFor(lua_State* lua, const Member& member, const TypeInfo& type) {
    return member.isStatic ? nullptr : objectAt(lua, 1).addressAs(type);
}

/// What a static member gives by reference is a single instance, which never goes away.
Lease leaseFrom(const Member& member) {
    return member.isStatic ? Lease::Lasting : Lease::ThisVisit;
}

Value::List argumentsFrom(lua_State* lua, int first) {
    Value::List arguments;
    for (int index = first; index <= lua_gettop(lua); ++index)
        arguments.push_back(valueAt(lua, index));
    return arguments;
}

int callMethod(lua_State* lua) {
    const auto& member = *static_cast<const Member*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const auto& type = *static_cast<const TypeInfo*>(lua_touserdata(lua, lua_upvalueindex(2)));
    void* self = selfFor(lua, member, type);
    push(lua, member.call(self, argumentsFrom(lua, member.isStatic ? 1 : 2)), leaseFrom(member));
    return 1;
}

int callFunction(lua_State* lua) {
    const Value::Function function = boxAt(lua, lua_upvalueindex(1)).function;
    push(lua, function ? (*function)(argumentsFrom(lua, 1)) : Value());
    return 1;
}

void pushMethod(lua_State* lua, const Member& member, const TypeInfo& type) {
    lua_getfield(lua, LUA_REGISTRYINDEX, kMethodsKey);
    pushAddress(lua, &member);
    lua_rawget(lua, -2);
    if (!lua_isnil(lua, -1)) return;
    pushAddress(lua, &member);
    pushAddress(lua, &type);
    lua_pushcclosure(lua, Interpreter::guarded<callMethod>, 2);
    pushAddress(lua, &member);
    lua_pushvalue(lua, -2);
    lua_rawset(lua, -5);
}

std::string_view nameAt(lua_State* lua, int index) {
    return lua_type(lua, index) == LUA_TSTRING ? textAt(lua, index) : std::string_view();
}

/// A key that names no member goes to the class's "getItem" or "setItem".
Value callIndexer(lua_State* lua, const TypeInfo& type, std::string_view indexer) {
    const Member* member = boxAt(lua, 1).isClass() ? nullptr : type.findMethod(indexer);
    if (!member) throw MemberError(fmt::format("{} has no such member as \"{}\"", type.name(), nameAt(lua, 2)));
    return member->call(selfFor(lua, *member, type), argumentsFrom(lua, 2));
}

int readMember(lua_State* lua) {
    const TypeInfo& type = typeAt(lua, 1);
    if (const Member* data = type.findData(nameAt(lua, 2))) {
        push(lua, data->get(selfFor(lua, *data, type)), leaseFrom(*data));
    } else if (const Member* method = type.findMethod(nameAt(lua, 2))) {
        pushMethod(lua, *method, type);
    } else {
        push(lua, callIndexer(lua, type, "getItem"));
    }
    return 1;
}

int writeMember(lua_State* lua) {
    const TypeInfo& type = typeAt(lua, 1);
    if (const Member* data = type.findData(nameAt(lua, 2))) {
        if (!data->set) throw MemberError(fmt::format("{}.{} cannot be written", type.name(), data->name));
        data->set(selfFor(lua, *data, type), valueAt(lua, 3));
    } else {
        callIndexer(lua, type, "setItem");
    }
    return 0;
}

int construct(lua_State* lua) {
    if (!boxAt(lua, 1).isClass()) throw MemberError("an object cannot be called");
    push(lua, typeAt(lua, 1).create(argumentsFrom(lua, 2)));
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

void pushObject(lua_State* lua, const Instance& instance, Lease lease) {
    if (instance.type == &typeOf<ScriptTable>()) return static_cast<ScriptTable*>(instance.address)->push(lua);
    lua_getfield(lua, LUA_REGISTRYINDEX, kBoxesKey);
    pushAddress(lua, instance.address);
    lua_rawget(lua, -2);
    if (lua_isnil(lua, -1) || !isSameObject(boxAt(lua, -1).instance, instance)) {
        lua_pop(lua, 1);
        pushBox(lua, {.instance = instance, .lease = lease});
        pushAddress(lua, instance.address);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -4);
    }
    lua_remove(lua, -2);
    Box& box = boxAt(lua, -1);
    box.visit = Interpreter::of(lua).visit();
    if (lease == Lease::Lasting) box.lease = lease;
}

void pushList(lua_State* lua, const Value::List& list) {
    lua_createtable(lua, int(list.size()), 0);
    int position = 0;
    for (const Value& element : list) {
        push(lua, element);
        lua_rawseti(lua, -2, ++position);
    }
}

void pushFunction(lua_State* lua, const Value::Function& function) {
    if (!function) return lua_pushnil(lua);
    if (const auto* own = function->target<ScriptFunction>()) return own->handle->push(lua);
    pushBox(lua, {.function = function});
    lua_pushcclosure(lua, Interpreter::guarded<callFunction>, 1);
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
Value functionValue(lua_State* lua, int index) {
    if (lua_tocfunction(lua, index) == Interpreter::guarded<callFunction> && lua_getupvalue(lua, index, 1)) {
        Value::Function function = boxAt(lua, -1).function;
        lua_pop(lua, 1);
        return function;
    }
    return std::make_shared<Value::Function::element_type>(ScriptFunction{std::make_shared<ScriptHandle>(lua, index)});
}

Value tableValue(lua_State* lua, int index, int depth) {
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

void installMetatables(lua_State* lua) {
    const luaL_Reg events[] = {
        {"__index", Interpreter::guarded<readMember>}, {"__newindex", Interpreter::guarded<writeMember>},
        {"__call", Interpreter::guarded<construct>},   {"__tostring", Interpreter::guarded<describeBox>},
        {"__gc", Interpreter::guarded<emptyBox>},      {}};
    luaL_newmetatable(lua, kBoxType);
    luaL_register(lua, nullptr, events);
    lua_pushboolean(lua, false);
    lua_setfield(lua, -2, "__metatable");

    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushstring(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    lua_setfield(lua, LUA_REGISTRYINDEX, kBoxesKey);

    lua_newtable(lua);
    lua_setfield(lua, LUA_REGISTRYINDEX, kMethodsKey);
}

void pushClass(lua_State* lua, const ScriptClass& known) {
    if (known.type) return pushBox(lua, {.instance = {.type = &known.type()}});
    lua_newtable(lua);
    for (const auto& [name, number] : known.enumerators) {
        lua_pushinteger(lua, number);
        lua_setfield(lua, -2, name.c_str());
    }
}

}  // namespace

VELMORA_SCRIPT_CLASS(Vec2);
VELMORA_SCRIPT_CLASS(Vec3);
VELMORA_SCRIPT_CLASS(Color);

void install(lua_State* lua) {
    installMetatables(lua);
    lua_register(lua, "isAlive", Interpreter::guarded<isAlive>);
    for (const ScriptClass& known : ScriptClass::all()) {
        pushClass(lua, known);
        lua_setglobal(lua, known.name.c_str());
    }
}

void push(lua_State* lua, const Value& value, Lease lease) {
    luaL_checkstack(lua, LUA_MINSTACK, "passing a value");
    switch (value.kind()) {
        case Value::Kind::Absent: return lua_pushnil(lua);
        case Value::Kind::Bool: return lua_pushboolean(lua, value.toBool());
        case Value::Kind::Instance: return pushObject(lua, value.toInstance(), lease);
        case Value::Kind::List: return pushList(lua, *value.getIf<Value::List>());
        case Value::Kind::Function: return pushFunction(lua, *value.getIf<Value::Function>());
        case Value::Kind::Text: {
            const std::string& text = *value.getIf<std::string>();
            return lua_pushlstring(lua, text.data(), text.size());
        }
        default: return lua_pushnumber(lua, value.toDouble());
    }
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
