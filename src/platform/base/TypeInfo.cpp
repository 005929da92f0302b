/*
 * Builds the member tables through which objects are reached by name, and keeps a process-wide
 * register of them by class. A table is filled by its `describe` function while it is constructed,
 * and registered only after that. Inheriting copies the base's members with their functions
 * wrapped, so that a derived object's pointer is converted before use. Lookups then need no walk
 * up the chain of bases; only isA and upcast follow it.
 */
#include "platform/base/TypeInfo.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <typeindex>

#include "platform/base/ThrowTrace.h"

namespace velmora {
namespace {

struct KnownTypes {
    std::mutex mutex;
    std::unordered_map<std::type_index, const TypeInfo*> byClass;
};

KnownTypes& knownTypes() {
    static KnownTypes* const instance = new KnownTypes;  // outlives every static object
    return *instance;
}

// The search for "::" runs backwards from the first '<', so scopes inside template arguments are
// passed over: "a::List<b::Item>" becomes "List<b::Item>".
std::string shortNameOf(const std::type_info& type) {
    const std::string name = readableName(type.name());
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// Wraps the functions that are set and leaves empty ones empty, so a read-only member stays
// read-only. Each further level of inheritance adds one more conversion.
Member seenThrough(Member member, void* (*toBase)(void*)) {
    if (member.isStatic) return member;
    if (member.get) member.get = [get = member.get, toBase](void* self) { return get(toBase(self)); };
    if (member.set)
        member.set = [set = member.set, toBase](void* self, const Value& value) { set(toBase(self), value); };
    for (Member::Overload& overload : member.overloads) {
        overload.call = [call = overload.call, toBase](void* self, std::span<const Value> arguments) {
            return call(toBase(self), arguments);
        };
        if (overload.objects)
            overload.objects = [objects = overload.objects, toBase](void* self, std::span<const Value> arguments,
                                                                    ObjectSink& sink) {
                objects(toBase(self), arguments, sink);
            };
    }
    return member;
}

const Member* lookUp(const std::unordered_map<std::string_view, Member*>& index, std::string_view name) {
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

}  // namespace

Value Member::call(void* self, std::span<const Value> arguments) const {
    return overloadFor(arguments.size()).call(self, arguments);
}

// Picks the smallest arity that can hold the arguments, and the later overload on a tie: with
// arities 1 and 3, two arguments take 3. A variadic overload is a candidate for any count.
const Member::Overload& Member::overloadFor(std::size_t count) const {
    const Overload* best = nullptr;
    for (const Overload& overload : overloads) {
        if (!overload.variadic && overload.arity < count) continue;
        if (!best || overload.arity <= best->arity) best = &overload;
    }
    if (!best) throw MemberError("too many arguments for " + std::string(name));
    return *best;
}

TypeInfo::TypeInfo(const std::type_info& type, void (*describe)(TypeInfo&)) : name_(shortNameOf(type)) {
    // A view into `name_`, which stays good because a table cannot be copied.
    constructors_.name = name_;
    describe(*this);
    // Locked only after `describe` has run, so a table constructed inside it can register without
    // taking this mutex twice. The register keeps the bare pointer, so the table has to stay
    // alive.
    const std::lock_guard lock(knownTypes().mutex);
    knownTypes().byClass.emplace(type, this);
}

const TypeInfo* TypeInfo::known(const std::type_info& type) {
    // Objects handed to scripts ask this for their class at every crossing; a class once known stays known, so each
    // thread keeps the classes it found last by the address of their `type_info`, and asks the table only when that
    // misses (a type may have more than one `type_info`, which only costs the table's answer).
    struct Found {
        const std::type_info* type = nullptr;
        const TypeInfo* info = nullptr;
    };
    thread_local std::array<Found, 16> recent;
    Found& last = recent[(std::uintptr_t(&type) >> 4) % recent.size()];
    if (last.type == &type) return last.info;
    const std::lock_guard lock(knownTypes().mutex);
    const auto found = knownTypes().byClass.find(type);
    // A miss is not remembered, since the class may be registered later.
    if (found == knownTypes().byClass.end()) return nullptr;
    last = {&type, found->second};
    return found->second;
}

bool TypeInfo::isA(const TypeInfo& other) const {
    return this == &other || (base_ && base_->isA(other));
}

// Converts one base at a time, because the address of a base may differ from that of the whole
// object.
void* TypeInfo::upcast(void* self, const TypeInfo& ancestor) const {
    if (this == &ancestor) return self;
    return base_ ? base_->upcast(toBase_(self), ancestor) : nullptr;
}

const Member* TypeInfo::findData(std::string_view name) const {
    return lookUp(data_, name);
}

const Member* TypeInfo::findMethod(std::string_view name) const {
    return lookUp(methods_, name);
}

Instance TypeInfo::create(std::span<const Value> arguments) const {
    if (!canCreate()) throw MemberError(name_ + " has no constructor");
    return constructors_.call(nullptr, arguments).toInstance();
}

void TypeInfo::inherit(const TypeInfo& base, void* (*toBase)(void*)) {
    base_ = &base;
    toBase_ = toBase;
    // Goes through add, so members that the class adds afterwards replace these or join their
    // overloads.
    for (const Member& member : base.members_)
        add(seenThrough(member, toBase));
}

Member& TypeInfo::add(Member member) {
    Member*& slot = (member.kind == Member::Kind::Method ? methods_ : data_)[member.name];
    if (!slot) {
        // A deque does not move its elements when it grows at the end, so the pointers in the
        // indexes stay valid.
        slot = &members_.emplace_back(std::move(member));
    } else if (member.kind == Member::Kind::Method) {
        slot->overloads.push_back(std::move(member.overloads.front()));
    } else {
        *slot = std::move(member);
    }
    return *slot;
}

}  // namespace velmora
