/*
 * Keeps one table of component classes for the whole program, filled through `declare` while
 * statics are initialised. `byClass` owns the entries and `byName` points into them.
 */
#include "platform/engine/ComponentType.h"

#include <typeindex>
#include <unordered_map>

namespace velmora {
namespace {

struct Registry {
    std::unordered_map<std::type_index, ComponentType> byClass;
    std::unordered_map<std::string_view, const ComponentType*> byName;
};

Registry& registry() {
    static Registry* const instance = new Registry;  // outlives every static object
    return *instance;
}

}  // namespace

const ComponentType* ComponentType::named(std::string_view name) {
    const auto found = registry().byName.find(name);
    return found == registry().byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentType::of(const Component& component) {
    const auto found = registry().byClass.find(typeid(component));
    return found == registry().byClass.end() ? nullptr : &found->second;
}

Instance ComponentType::reflect(const Component& component) {
    const ComponentType* type = of(component);
    if (!type) return instanceOf(component);
    // The cast gives the start of the complete object, whatever base the reference came through,
    // so the address fits the member table of the object's own class.
    return {&type->members(), const_cast<void*>(dynamic_cast<const void*>(&component)), nullptr, component.lifetime()};
}

void ComponentType::add(const std::type_info& type, ComponentType entry) {
    // The pointer stays good as more classes are added, since an `unordered_map` does not move its
    // elements when it grows.
    registry().byName[entry.name] = &(registry().byClass[type] = entry);
}

}  // namespace velmora
