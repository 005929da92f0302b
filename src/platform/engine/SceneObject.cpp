/*
 * Keeps the tree of scene objects: who is whose child, which objects are active, where they stand
 * in the world and which are about to go. Two results are cached in each object. The active flag
 * is pushed down the tree as soon as a switch or a parent changes, while the world transform is
 * only marked stale and worked out on the next read. Destruction here marks objects and queues
 * them with the scene but frees nothing, so the tree can still be walked afterwards. Moves,
 * switches and destruction raise the scene's `treeVersion_`.
 */
#include "platform/engine/SceneObject.h"

#include "platform/base/Errors.h"
#include "platform/base/ThrowTrace.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Placement.h"
#include "platform/engine/Scene.h"

namespace velmora {
namespace {

/// "a/b/c" gives "a" and "b/c".
std::pair<std::string_view, std::string_view> firstStep(std::string_view path) {
    const std::size_t slash = path.find('/');
    // An empty second part tells the callers that this was the last step: "a" gives "a" and
    // nothing.
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

/// Level by level, the first answer that `match` gives for an object in or below `level`.
template <class Match>
SceneObject* searchByLevel(std::span<SceneObject* const> level, Match match) {
    // The queue grows while it is read, so the loop goes by index; an insertion may move the
    // storage and would invalidate iterators. An object that does not match still has its children
    // searched.
    std::vector<SceneObject*> queue(level.begin(), level.end());
    for (std::size_t next = 0; next < queue.size(); ++next) {
        SceneObject& object = *queue[next];
        if (SceneObject* found = match(object)) return found;
        queue.insert(queue.end(), object.childList().begin(), object.childList().end());
    }
    return nullptr;
}

}  // namespace

void SceneObject::describe(Members<SceneObject>& members) {
    members.property("name", &SceneObject::name, &SceneObject::setName);
    members.property("tag", &SceneObject::tag, &SceneObject::setTag);
    members.property("layer", &SceneObject::layer, &SceneObject::setLayer);
    members.property("parent", &SceneObject::parent, &SceneObject::setParent);
    members.property("localPosition", &SceneObject::localPosition, &SceneObject::setLocalPosition);
    members.property("localRotation", &SceneObject::localRotation, &SceneObject::setLocalRotation);
    members.property("localScale", &SceneObject::localScale, &SceneObject::setLocalScale);
    members.property("worldPosition", &SceneObject::worldPosition, &SceneObject::setWorldPosition);
    VELMORA_GETTERS(members, isActive, isActiveSelf, childCount);
    VELMORA_METHODS(members, findActive, setActive, attachTo, child, childAt, find, clone, destroy, destroyChildren);
    VELMORA_METHODS(members, create);
    // The name must be that of the component's own type, as base types are not looked at. Without
    // a match the result is a default `Value`.
    members.method("getComponent", [](SceneObject& self, std::string_view type) {
        for (const Component* component : self.getAll<Component>())
            if (const ComponentType* own = ComponentType::of(*component); own && own->name == type)
                return Value(ComponentType::reflect(*component));
        return Value();
    });
    members.method("addComponent", [](SceneObject& self, std::string_view type) {
        const ComponentType* wanted = ComponentType::named(type);
        if (!wanted) throw ArgumentError(fmt::format("There is no component {}", type));
        return Value(ComponentType::reflect(self.addComponent(wanted->factory)));
    });
}

SceneObject& SceneObject::create(std::string name, SceneObject* parent) {
    SceneObject& object = Scene::instance().makeObject(std::move(name), parent);
    // A new object starts with `active_` false. This switches it on, provided that its parent is
    // active.
    object.refreshActive();
    return object;
}

SceneObject* SceneObject::findActive(std::string_view path) {
    const auto [first, rest] = firstStep(path);
    return searchByLevel(Scene::instance().roots(), [first = first, rest = rest](SceneObject& object) -> SceneObject* {
        if (object.doomed_ || object.name_ != first) return nullptr;
        SceneObject* found = rest.empty() ? &object : object.child(rest);
        // `active_` already takes in the ancestors. An inactive result gives null, so the search
        // goes on to other objects with the first name.
        return found && found->active_ ? found : nullptr;
    });
}

SceneObject::~SceneObject() = default;

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

// Works in two passes: `markActive` settles the flags of the whole subtree, and only then are the
// components refreshed, so none of them meets a half-switched tree.
void SceneObject::refreshActive() {
    ++Scene::instance().treeVersion_;
    std::vector<Component*> affected;
    markActive(affected);
    for (Component* component : affected)
        component->refreshRunning();
}

void SceneObject::markActive(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // What lies below depends on this flag and on its own switches, so an unchanged flag ends the
    // walk. When a parent is switched on above a child whose own switch is off, that child and its
    // subtree are left alone.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) {
        if (!active) component->stopAllRoutines();
        affected.push_back(component.get());
    }
    for (SceneObject* child : children_)
        child->markActive(affected);
}

SceneObject& SceneObject::clone(SceneObject* parent) const {
    return ObjectBuilder::copy(*this, parent);
}

// The check and the early mark keep an object from being queued twice, for example when a child
// was destroyed before its parent.
void SceneObject::destroy() {
    if (doomed_) return;
    ++Scene::instance().treeVersion_;
    doomed_ = true;
    Scene::instance().doomedObjects_.push_back(this);
    destroyChildren();
}

void SceneObject::destroyChildren() {
    for (SceneObject* child : children_)
        child->destroy();
}

// The answer depends on `parent_`, so `link` sets `parent_` before asking for the list, and
// `unlink` clears it only after erasing.
std::vector<SceneObject*>& SceneObject::siblings() const {
    return parent_ ? parent_->children_ : Scene::instance().roots_;
}

void SceneObject::link(SceneObject* parent) {
    parent_ = parent;
    siblings().push_back(this);
    invalidateWorld();
    // Upholds the rule that everything below a doomed object is doomed too.
    if (parent && parent->doomed_) destroy();
}

void SceneObject::unlink() {
    std::erase(siblings(), this);
    parent_ = nullptr;
}

void SceneObject::setParent(SceneObject* parent) {
    if (parent == parent_) return;
    // This has to be worked out while the old parent is still in place. The fields are then
    // written directly, since `link` marks the world transforms stale on the way through
    // `attachTo`.
    const Placement placement = placementUnder(*this, parent);
    position_ = placement.position;
    rotation_ = placement.rotation;
    scale_ = placement.scale;
    attachTo(parent);
}

void SceneObject::attachTo(SceneObject* parent) {
    if (parent == parent_) return;
    // `isWithin` counts the object itself, so attaching it to itself throws as well. Testing
    // before `unlink` means that a refused move leaves the links untouched.
    if (parent && parent->isWithin(*this)) throw ArgumentError(path() + " cannot be its own descendant");
    unlink();
    link(parent);
    refreshActive();
    // The components are gathered into a list first, so a hook may move or destroy objects. By now
    // the links and active flags are up to date.
    for (Component* component : getAllInChildren<Component>())
        if (component->created_) log::guarded([&] { component->onParentChanged(); });
}

bool SceneObject::isWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

// The position in the raw list, where doomed siblings still count; `childAt` counts only the
// living ones while the parent itself is not doomed.
int SceneObject::siblingIndex() const {
    return int(std::ranges::find(siblings(), this) - siblings().begin());
}

void SceneObject::setSiblingIndex(int index) {
    std::vector<SceneObject*>& list = siblings();
    std::erase(list, this);
    // The object is already out of the list, so the upper limit is the number of its siblings.
    // With three objects in the list, index 9 becomes 2, which is the last place.
    list.insert(list.begin() + std::clamp(index, 0, int(list.size())), this);
    ++Scene::instance().treeVersion_;
}

// A handler that has destroyed its own screen may still look inside it, hence the `doomed_ ||` in the lookups.
std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> living;
    for (SceneObject* child : children_)
        if (doomed_ || !child->doomed_) living.push_back(child);
    return living;
}

int SceneObject::childCount() const {
    return int(children().size());
}

SceneObject& SceneObject::childAt(int index) const {
    const std::vector<SceneObject*> living = children();
    if (index < 0 || index >= int(living.size())) throw IndexError(fmt::format("{} has no child {}", path(), index));
    return *living[std::size_t(index)];
}

SceneObject* SceneObject::child(std::string_view path) const {
    const auto [first, rest] = firstStep(path);
    for (SceneObject* child : children_) {
        if (child->name_ != first || (child->doomed_ && !doomed_)) continue;
        // A dead end moves on to the next child of the same name: "row/icon" is found in the
        // second "row" if the first has no "icon".
        if (SceneObject* found = rest.empty() ? child : child->child(rest)) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::find(std::string_view path) const {
    const auto [first, rest] = firstStep(path);
    // Each step searches all levels below the previous match, so "list/icon" finds an icon at
    // "list/row/icon", where `child` would need the full path.
    return searchByLevel(children_, [this, first = first, rest = rest](SceneObject& object) -> SceneObject* {
        if (object.name_ != first || (object.doomed_ && !doomed_)) return nullptr;
        return rest.empty() ? &object : object.find(rest);
    });
}

void SceneObject::setLocalPosition(Vec3 position) {
    position_ = position;
    invalidateWorld();
}

void SceneObject::setLocalRotation(Vec3 degrees) {
    rotation_ = degrees;
    invalidateWorld();
}

void SceneObject::setLocalScale(Vec3 scale) {
    scale_ = scale;
    invalidateWorld();
}

void SceneObject::setWorldPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->worldToLocal(position) : position);
}

Vec3 SceneObject::worldScale() const {
    return parent_ ? parent_->worldScale() * scale_ : scale_;
}

Affine SceneObject::toParent() const {
    return Placement{position_, rotation_, scale_}.toParent();
}

const Affine& SceneObject::toWorld() const {
    if (worldIsStale_) {
        // Asking the parent first freshens every stale ancestor, so a fresh object never has a
        // stale one above it. Without rotation or scale, a local x of 3 under a parent at 10 gives
        // 13.
        toWorld_ = parent_ ? parent_->toWorld() * toParent() : toParent();
        worldIsStale_ = false;
    }
    return toWorld_;
}

Vec3 SceneObject::worldToLocal(Vec3 point) const {
    return pointBefore(toWorld(), point);
}

void SceneObject::invalidateWorld() {
    // Nothing below a stale object can be fresh.
    if (std::exchange(worldIsStale_, true)) return;
    for (SceneObject* child : children_)
        child->invalidateWorld();
}

Component& SceneObject::attach(Component::Factory factory) {
    std::unique_ptr<Component> component = factory();
    component->object_ = this;
    component->factory_ = factory;
    return *components_.emplace_back(std::move(component));
}

// The component is in the list and knows its object before `create` runs, so its hooks can already
// look it up. The reference stays good if they add more components, because the list holds
// pointers.
Component& SceneObject::addComponent(Component::Factory factory) {
    Component& component = attach(factory);
    component.create();
    component.refreshRunning();
    return component;
}

void SceneObject::throwLacking(const std::type_info& type) const {
    throw NullError(fmt::format("{} has no {}", path(), readableName(type.name())));
}

// Unlike `notify`, this does not ask whether a component is enabled. A handler that throws still
// counts as received, since the flag is set before the call.
bool SceneObject::sendMessage(std::string_view method, std::span<const Value> arguments) {
    bool received = false;
    for (const Component* component : getAll<Component>()) {
        const Instance instance = ComponentType::reflect(*component);
        const Member* handler = instance.type->findMethod(method);
        if (!handler) continue;
        received = true;
        log::guarded([&] { handler->call(instance.address, arguments); });
    }
    return received;
}

}  // namespace velmora
