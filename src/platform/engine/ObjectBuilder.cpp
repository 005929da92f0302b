/*
 * Turns a template or an existing tree into live objects. `build` and `copy` each use a builder
 * for one tree: `makeTree` makes the objects and components and notes the pairs in `built_` or
 * `copied_`, the settings are written from those pairs, and `wake` sets the components going.
 * Settings wait until the tree is whole because a reference may name an object that is made later.
 * `resolve` turns a written path into a reference, while `remap` turns a reference into the
 * original tree into one into the copy.
 */
#include "platform/engine/ObjectBuilder.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/Scene.h"
#include "platform/engine/resources/TemplateNode.h"

namespace velmora {
namespace {

constexpr std::string_view kCopySuffix = "(Clone)";

// A list counts by what its elements are, at any depth. Such settings are written as paths in a
// template and need `resolve`.
bool refersToScene(const ValueShape& shape) {
    if (shape.element) return refersToScene(*shape.element);
    return shape.type && (shape.type().isA(typeOf<Component>()) || shape.type().isA(typeOf<SceneObject>()));
}

// Goes down before it adds the object's own components, so those of the deepest objects come
// first.
void collectChildrenFirst(const SceneObject& object, std::vector<Component*>& components) {
    for (const SceneObject* child : object.childList())
        collectChildrenFirst(*child, components);
    const std::vector<Component*> own = object.getAll<Component>();
    components.insert(components.end(), own.begin(), own.end());
}

// An exception costs this one setting: it is logged with the object's path, and the caller goes on
// to the next.
template <class Write>
void writeSetting(const SceneObject& object, const Member& setting, Write write) {
    try {
        write();
    } catch (const std::exception& error) {
        log::error("{}: {}: {}", object.path(), setting.name, error.what());
    }
}

}  // namespace

SceneObject& ObjectBuilder::build(const TemplateNode& root, SceneObject* parent) {
    ObjectBuilder builder;
    builder.root_ = &builder.makeTree(root, parent);
    for (const auto& [node, object] : builder.built_)
        builder.applySettings(*node, *object);
    return builder.wake();
}

SceneObject& ObjectBuilder::copy(const SceneObject& original, SceneObject* parent) {
    ObjectBuilder builder;
    // Hung under its parent only afterwards, since that may be inside the original.
    builder.root_ = &builder.makeTree(original, nullptr);
    // `makeObject` has already linked the copy as an object without a parent, and that link has to
    // go before the real one is made.
    builder.root_->unlink();
    builder.root_->link(parent);
    for (const auto& [from, to] : builder.copied_)
        builder.copySettings(*from, *to);
    return builder.wake();
}

SceneObject& ObjectBuilder::makeTree(const TemplateNode& node, SceneObject* parent) {
    SceneObject& object = Scene::instance().makeObject(node.name, parent);
    object.tag_ = node.tag;
    // `makeObject` gave the object its parent's layer, which stays when the template names none.
    object.layer_ = node.layer.value_or(object.layer_);
    object.activeSelf_ = node.active;
    object.position_ = node.placement.position;
    object.rotation_ = node.placement.rotation;
    object.scale_ = node.placement.scale;
    for (const TemplateNode::Carried& carried : node.components)
        object.attach(carried.type->factory);
    // Parents are noted before their children, so settings are applied from the root down.
    built_.emplace_back(&node, &object);
    for (const TemplateNode& child : node.children)
        makeTree(child, &object);
    return object;
}

SceneObject& ObjectBuilder::makeTree(const SceneObject& original, SceneObject* parent) {
    SceneObject& object = Scene::instance().makeObject(original.name_, parent);
    object.tag_ = original.tag_;
    object.layer_ = original.layer_;
    object.activeSelf_ = original.activeSelf_;
    object.position_ = original.position_;
    object.rotation_ = original.rotation_;
    object.scale_ = original.scale_;
    // The key is the address that a reference to the original holds, so that `remap` can look it
    // up.
    copies_.emplace(&original, instanceOf(object));
    for (const Component* component : original.getAll<Component>()) {
        Component& copy = object.attach(component->factory_);
        copy.enabled_ = component->enabled_;
        copied_.emplace_back(component, &copy);
        // Both sides go through `reflect`, because the address of the complete object can differ
        // from that of its `Component` base.
        copies_.emplace(ComponentType::reflect(*component).address, ComponentType::reflect(copy));
    }
    for (const SceneObject* child : original.children())
        makeTree(*child, &object);
    return object;
}

void ObjectBuilder::applySettings(const TemplateNode& node, const SceneObject& object) const {
    for (std::size_t index = 0; index < node.components.size(); ++index) {
        // Pairs components with template entries by position, so it relies on `makeTree` attaching
        // them in the template's order.
        const Instance component = ComponentType::reflect(*object.components_[index]);
        for (const TemplateNode::Setting& setting : node.components[index].settings) {
            const Member& member = *setting.member;
            writeSetting(object, member, [&] {
                member.set(component.address, refersToScene(*member.shape)
                                                  ? resolve(*member.shape, setting.value, object)
                                                  : setting.value);
            });
        }
    }
}

void ObjectBuilder::copySettings(const Component& original, Component& copy) const {
    const Instance from = ComponentType::reflect(original), to = ComponentType::reflect(copy);
    for (const Member& member : from.type->members())
        if (member.isSetting)
            writeSetting(copy.object(), member, [&] { member.set(to.address, remap(member.get(from.address))); });
}

// Each element of a list is resolved by itself, and one that fails throws for the whole list. For
// a component type the first component on the target that is of that class or derived from it is
// taken.
Value ObjectBuilder::resolve(const ValueShape& shape, const Value& written, const SceneObject& from) const {
    if (shape.element) {
        Value::List targets = elementsOf(written);
        for (Value& target : targets)
            target = resolve(*shape.element, target, from);
        return targets;
    }
    const std::string path = written.toText();
    const SceneObject* target = nearest(path, from);
    if (!target) throw KeyError(fmt::format("there is no object \"{}\"", path));
    if (&shape.type() == &typeOf<SceneObject>()) return instanceOf(*target);
    for (const auto& component : target->components_)
        if (Instance instance = ComponentType::reflect(*component); instance.type->isA(shape.type())) return instance;
    throw KeyError(fmt::format("\"{}\" has no {}", path, shape.type().name()));
}

// Looks at the object itself, then below it, then does the same from its parent, up to the root of
// the new tree. If Arm and Head hang under Body, a setting on Arm that names "Head" finds nothing
// at Arm and is answered from Body. `from` must be inside the tree, or the climb would not meet
// `root_`. Only ".." on the root leads out of it, and gives null when the root has no parent.
SceneObject* ObjectBuilder::nearest(std::string_view path, const SceneObject& from) const {
    if (path == "..") return from.parent_;
    if (path == "." || path == from.name_) return const_cast<SceneObject*>(&from);
    if (SceneObject* below = from.find(path)) return below;
    return &from == root_ ? nullptr : nearest(path, *from.parent_);
}

// A reference to something outside the copied tree is not in `copies_` and stays as it is, so the
// copy shares that target with the original. Lists are remapped element by element.
Value ObjectBuilder::remap(Value value) const {
    if (const auto* instance = value.getIf<Instance>()) {
        const auto found = copies_.find(instance->address);
        return found == copies_.end() ? value : Value(found->second);
    }
    if (value.kind() != Value::Kind::List) return value;
    Value::List elements = elementsOf(value);
    for (Value& element : elements)
        element = remap(std::move(element));
    return elements;
}

SceneObject& ObjectBuilder::wake() const {
    // Added after the settings, because `nearest` compares paths with the plain name of the root.
    // The copy of a copy carries the suffix twice.
    root_->name_ += kCopySuffix;
    ++Scene::instance().treeVersion_;
    std::vector<Component*> parentsFirst, childrenFirst;
    root_->markActive(parentsFirst);
    collectChildrenFirst(*root_, childrenFirst);
    // Both lists are complete before the first component is created, so what `create` adds to the
    // tree is not visited here. All components are created before one is refreshed, so a parent
    // that starts running finds its children created.
    for (Component* component : childrenFirst)
        component->create();
    for (Component* component : parentsFirst)
        component->refreshRunning();
    return *root_;
}

}  // namespace velmora
