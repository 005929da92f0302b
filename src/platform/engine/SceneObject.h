#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Log.h"
#include "platform/engine/Component.h"

namespace velmora {

/// A node of the scene: a place, ordered children, and components that give it looks and behaviour.
///
/// The scene owns every object. A reference or pointer is good until the end of the frame; keep a `Ref` for longer.
/// Lookups pass over objects that have been destroyed during this frame.
class SceneObject final : public Tracked {
public:
    /// At the parent's origin and on its layer, or at the top of the scene.
    static SceneObject& create(std::string name, SceneObject* parent = nullptr);
    /// The first active object of the scene with that name, or at that path below an object of its first name.
    static SceneObject* findActive(std::string_view path);

    ~SceneObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene, joined by "/".
    std::string path() const;
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool isActiveSelf() const { return activeSelf_; }
    /// Whether it and all its ancestors are switched on.
    bool isActive() const { return active_; }
    void setActive(bool active);

    /// A deep copy named with the suffix "(Clone)", with the same local placement under `parent`. It has the
    /// components' settings, and those that pointed into the original point into the copy.
    SceneObject& clone(SceneObject* parent = nullptr) const;
    /// The object and its descendants get no more updates, and go at the end of the frame.
    void destroy();
    void destroyChildren();
    bool isDoomed() const { return doomed_; }
    /// Spares an object at the top of the scene when another scene is loaded.
    void keepAcrossScenes() { kept_ = true; }

    SceneObject* parent() const { return parent_; }
    /// Keeps the placement in the world, so the local values change. Null is the top of the scene.
    void setParent(SceneObject* parent);
    /// Keeps the local values, so the object moves with its new parent.
    void attachTo(SceneObject* parent);
    /// Whether `ancestor` is this object or stands above it.
    bool isWithin(const SceneObject& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);

    /// A copy of the list, so a loop over it may move or destroy them.
    std::vector<SceneObject*> children() const;
    /// The list itself, doomed children included, for walks that change nothing.
    std::span<SceneObject* const> childList() const { return children_; }
    int childCount() const;
    /// Throws `IndexError`.
    SceneObject& childAt(int index) const;
    /// The object at a path of direct children, such as "list/row/icon", active or not.
    SceneObject* child(std::string_view path) const;
    /// The nearest descendant of that name, active or not. Each step of a path may skip levels.
    SceneObject* find(std::string_view path) const;

    Vec3 localPosition() const { return position_; }
    void setLocalPosition(Vec3 position);
    /// Degrees about z (anticlockwise), then x, then y.
    Vec3 localRotation() const { return rotation_; }
    void setLocalRotation(Vec3 degrees);
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 scale);

    Vec3 worldPosition() const { return toWorld().origin; }
    void setWorldPosition(Vec3 position);
    /// The product of the scales above it, which ignores their rotations.
    Vec3 worldScale() const;
    Affine toParent() const;
    const Affine& toWorld() const;
    Vec3 localToWorld(Vec3 point) const { return toWorld().point(point); }
    /// An object that is scaled to nothing maps every point to its origin.
    Vec3 worldToLocal(Vec3 point) const;

    /// Its created and enabled hooks have run when this returns.
    template <class T>
    T& add() {
        return static_cast<T&>(addComponent([]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }));
    }
    Component& addComponent(Component::Factory factory);
    template <class T>
    T& getOrAdd() {
        T* present = get<T>();
        return present ? *present : add<T>();
    }

    /// The first component that is a `T`, which may be any interface; null when there is none.
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->doomed_) return found;
        return nullptr;
    }
    /// Throws `NullError` when there is none.
    template <class T>
    T& require() const {
        T* found = get<T>();
        if (!found) throwLacking(typeid(T));
        return *found;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> found;
        collect(found);
        return found;
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* getInParents() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }
    /// On this object and its descendants, active or not, in tree order.
    template <class T>
    std::vector<T*> getAllInChildren() const {
        std::vector<T*> found;
        forEachInTree([&](const SceneObject& object) { object.collect(found); });
        return found;
    }
    template <class T>
    T* getInChildren() const {
        if (T* found = get<T>()) return found;
        for (const SceneObject* child : children_)
            if (T* found = child->doomed_ ? nullptr : child->getInChildren<T>()) return found;
        return nullptr;
    }

    /// Calls the method on every enabled component that has the interface. An exception is logged and the rest are
    /// still called.
    template <class Interface, class... Parameters, class... Args>
    void notify(void (Interface::*method)(Parameters...), Args&&... args) {
        for (Component* component : getAll<Component>())
            if (auto* listener = dynamic_cast<Interface*>(component); listener && component->isEnabled())
                log::guarded([&] { (listener->*method)(args...); });
    }
    /// Calls the method of that name on every component whose member table has one. Tells whether any had.
    bool sendMessage(std::string_view method, std::span<const Value> arguments = {});

    /// Visits this object and its descendants, parents first. The visitor must not change the tree.
    template <class Visitor>
    void forEachInTree(Visitor&& visit) const {
        visit(const_cast<SceneObject&>(*this));
        for (const SceneObject* child : children_)
            if (doomed_ || !child->doomed_) child->forEachInTree(visit);
    }

    static void describe(Members<SceneObject>& members);

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class Scene;

    explicit SceneObject(std::string name) : name_(std::move(name)) {}

    template <class T>
    void collect(std::vector<T*>& found) const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->doomed_) found.push_back(match);
    }
    [[noreturn]] void throwLacking(const std::type_info& type) const;

    std::vector<SceneObject*>& siblings() const;
    void link(SceneObject* parent);
    void unlink();
    Component& attach(Component::Factory factory);
    void refreshActive();
    void markActive(std::vector<Component*>& affected);
    void invalidateWorld();

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 position_, rotation_, scale_ = Vec3::all(1);
    mutable Affine toWorld_;
    mutable bool worldIsStale_ = true;

    bool activeSelf_ = true;
    bool active_ = false;
    bool doomed_ = false;
    bool kept_ = false;
};

}  // namespace velmora
