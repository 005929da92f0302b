#pragma once

#include "platform/base/Members.h"
#include "platform/engine/SceneObject.h"

/// Lets templates name the class, copies keep its settings and messages reach it. Goes in its source file, at
/// namespace scope. A `describe` of its own begins with `members.inherit<Base>()`.
#define VELMORA_COMPONENT(Class) \
    [[maybe_unused]] static const bool is##Class##Registered = ::velmora::ComponentType::declare<Class>(#Class)

namespace velmora {

/// A registered component class.
struct ComponentType {
    std::string_view name;
    Component::Factory factory = nullptr;
    const TypeInfo& (*members)() = nullptr;

    /// Null when no such class is registered.
    static const ComponentType* named(std::string_view name);
    static const ComponentType* of(const Component& component);

    /// The component with the member table of its own class.
    static Instance reflect(const Component& component);

    template <std::derived_from<Component> T>
    static bool declare(std::string_view name) {
        add(typeid(T), {name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, &typeOf<T>});
        return true;
    }

private:
    static void add(const std::type_info& type, ComponentType entry);
};

}  // namespace velmora
