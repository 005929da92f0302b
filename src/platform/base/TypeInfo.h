#pragma once

#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/base/Value.h"

namespace velmora {

/// Takes, one by one, the objects of a list that a method gives, where the list itself would be a value.
class ObjectSink {
public:
    virtual void start(std::size_t count) = 0;
    /// Null for an element that holds no object.
    virtual void add(const Instance* object) = 0;

protected:
    ~ObjectSink() = default;
};

/// One named member of a class. `self` is an object of the class whose table holds the member; static members ignore
/// it.
struct Member {
    enum class Kind { Field, Property, Method };
    struct Overload {
        std::size_t arity = 0;
        /// The last parameter takes all remaining arguments.
        bool variadic = false;
        std::function<Value(void* self, std::span<const Value> arguments)> call;
        /// Set where the method gives a list of objects: calls it as `call` does, and hands the sink its objects in
        /// the list's order, each as `call`'s value would hold it, without making the list.
        std::function<void(void* self, std::span<const Value> arguments, ObjectSink& sink)> objects;
    };

    std::string_view name;
    Kind kind = Kind::Field;
    bool isStatic = false;
    /// Written by templates and carried over to copies of a component.
    bool isSetting = false;
    const ValueShape* shape = nullptr;
    std::function<Value(void* self)> get;
    /// Empty for a read-only member.
    std::function<void(void* self, const Value& value)> set;
    std::vector<Overload> overloads;

    /// Calls the overload that fits the number of arguments best; missing arguments are absent.
    Value call(void* self, std::span<const Value> arguments = {}) const;
    /// The overload that `call` would take for that many arguments. Throws when there is none.
    const Overload& overloadFor(std::size_t count) const;
};

/// The member table of a class: what the record mapper, formulas, texts, templates and scripts reach by name.
class TypeInfo {
public:
    /// `describe` fills the table; the names it gives must be string literals.
    TypeInfo(const std::type_info& type, void (*describe)(TypeInfo&));
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    /// The table of a class whose `typeOf` has been asked for, else null.
    static const TypeInfo* known(const std::type_info& type);

    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    bool isA(const TypeInfo& other) const;
    /// `self` as an object of `ancestor`, or null when that is not one of its classes.
    void* upcast(void* self, const TypeInfo& ancestor) const;

    /// Inherited members first, then in the order they were declared.
    const std::deque<Member>& members() const { return members_; }
    /// The field or property of that name, or null.
    const Member* findData(std::string_view name) const;
    const Member* findMethod(std::string_view name) const;

    /// A new shared object: by a declared constructor, or by the default one when there are no arguments.
    Instance create(std::span<const Value> arguments = {}) const;
    bool canCreate() const { return !constructors_.overloads.empty(); }

private:
    template <class T>
    friend class Members;

    void inherit(const TypeInfo& base, void* (*toBase)(void*));
    /// A later field or property replaces an earlier one of its name; a later method becomes its preferred overload.
    /// Gives the member of that name as it now stands.
    Member& add(Member member);

    std::string name_;
    const TypeInfo* base_ = nullptr;
    void* (*toBase_)(void*) = nullptr;
    std::deque<Member> members_;
    std::unordered_map<std::string_view, Member*> data_, methods_;
    Member constructors_;
};

template <class T>
class Members;

/// The member table of `T`. Defined in Members.h.
template <class T>
const TypeInfo& typeOf();

}  // namespace velmora
