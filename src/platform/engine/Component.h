#pragma once

#include <memory>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/TypeInfo.h"
#include "platform/engine/Routine.h"

namespace velmora {

class SceneObject;

/// Looks or behaviour carried by a scene object.
///
/// To be named in templates, copied with its settings or sent messages, a class is registered in its source file with
/// `VELMORA_COMPONENT` (ComponentType.h). An exception from a hook is logged and the frame goes on.
class Component : public Tracked {
public:
    using Factory = std::unique_ptr<Component> (*)();

    virtual ~Component();

    /// Not yet available in the constructor.
    SceneObject& object() const { return *object_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether it is between its enabled and disabled hooks: enabled, on an active object.
    bool isRunning() const { return running_; }
    /// False while a template or a copy is still writing its settings.
    bool isCreated() const { return created_; }

    /// Takes this component off its object at the end of the frame.
    void remove();

    /// Runs it at once up to its first wait. It stops when the object is deactivated or the component goes, and does
    /// not start on an inactive object.
    RoutineHandle startRoutine(Routine routine);
    /// For a lambda that is a coroutine, whose captures must live as long as it runs.
    template <std::invocable Lambda>
    RoutineHandle startRoutine(Lambda lambda) {
        return startRoutine([](Lambda kept) -> Routine { co_await kept(); }(std::move(lambda)));
    }
    /// Calls `action` after so many scaled seconds, as a routine of this component.
    RoutineHandle after(float delay, Callback action);
    void stopAllRoutines();

    static void describe(Members<Component>& members);

protected:
    Component() = default;

    /// Once, inside the add or the copy, active or not. The whole tree and its settings are in place, and the
    /// descendants' components have been created.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first update, and so after whatever the creator did straight after making it.
    virtual void onStart() {}
    virtual void onUpdate() {}
    /// After every update and routine of the frame.
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    /// On every path, a scene load included. Everything destroyed in the same frame is still there.
    virtual void onDestroy() {}
    virtual void onQuit() {}
    /// The object or one of its ancestors has a new parent.
    virtual void onParentChanged() {}

private:
    friend class ObjectBuilder;
    friend class Scene;
    friend class SceneObject;

    void create();
    void refreshRunning();
    void finish();
    bool isDue() const;

    SceneObject* object_ = nullptr;
    Factory factory_ = nullptr;
    std::vector<RoutineHandle> routines_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool scheduled_ = false;
    bool doomed_ = false;
    bool finished_ = false;
};

}  // namespace velmora
