#pragma once

#include <optional>
#include <unordered_map>

#include "platform/engine/SceneObject.h"

namespace velmora {

/// Owns every object and runs the frame. Main thread only.
class Scene {
public:
    static Scene& instance();

    /// One frame: `frameBegins`, start hooks, updates, routines, late updates, destruction, a requested scene load,
    /// `frameEnds`. Drawing comes after it.
    void step();
    /// Runs the quit hooks and destroys everything.
    void shutDown();

    /// At the end of the frame, replaces all objects that are not kept with a copy of this template.
    void load(std::string templateName);
    /// The template that was loaded last.
    const std::string& name() const { return name_; }

    std::span<SceneObject* const> roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }

    /// For input and for services that are polled. An exception in one handler is logged and the rest still run.
    CallbackList<> frameBegins, frameEnds;

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class SceneObject;

    Scene() = default;

    SceneObject& makeObject(std::string name, SceneObject* parent);
    void schedule(Component& component);
    RoutineHandle run(Routine routine, Component& host);

    void runStartHooks();
    void runOnStarted(void (Component::*hook)());
    void advanceRoutines();
    void destroyDoomed();
    void release(const std::vector<Component*>& components, const std::vector<SceneObject*>& objects);
    void loadRequested();

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    /// The running components, and those that have stopped during this frame.
    std::vector<Component*> scheduled_;
    std::vector<Component*> unstarted_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<SceneObject*> doomedObjects_;
    std::vector<Component*> doomedComponents_;
    std::optional<std::string> requested_;
    std::string name_;
    /// Changes whenever an object is made, moved in the tree, switched on or off or destroyed.
    unsigned treeVersion_ = 0;
};

/// The one `T` of the process, made on first use on an object of its own that outlives scene loads.
template <class T>
T& persistentComponent(std::string_view objectName) {
    static Ref<T> component;
    if (!component) {
        SceneObject& object = SceneObject::create(std::string(objectName));
        object.keepAcrossScenes();
        component = object.add<T>();
    }
    return *component;
}

}  // namespace velmora
