/*
 * Runs the frame loop and owns the objects. `step` calls the hooks, advances the routines,
 * destroys what is doomed and loads a requested scene, in a fixed order. `objects_` holds the
 * objects, while the lists of work hold plain pointers to components. Destruction is therefore put
 * off: things are marked as doomed, and `destroyDoomed` finishes them and has `release` clean the
 * lists before it frees anything.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/RoutineState.h"
#include "platform/engine/Time.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"

namespace velmora {
namespace {

void runGuarded(const CallbackList<>& list) {
    // Walks a copy, since a handler may change the list.
    for (const Callback& handler : std::vector(list.handlers()))
        log::guarded(handler);
}

}  // namespace

Scene& Scene::instance() {
    static Scene* const scene = new Scene;  // emptied by shutDown, while everything that its hooks use is still there
    return *scene;
}

void Scene::step() {
    Time::beginFrame();
    runGuarded(frameBegins);
    // Repeated before later phases, so that components added in the meantime are started before
    // those phases reach them.
    runStartHooks();
    runOnStarted(&Component::onUpdate);
    advanceRoutines();
    runStartHooks();
    runOnStarted(&Component::onLateUpdate);
    destroyDoomed();
    loadRequested();
    runStartHooks();
    runGuarded(frameEnds);
    destroyDoomed();
}

void Scene::shutDown() {
    // Walks a copy of the roots, as a quit hook may add or remove some.
    for (const SceneObject* root : std::vector(roots_))
        for (Component* component : root->getAllInChildren<Component>())
            log::guarded([&] { component->onQuit(); });
    for (SceneObject* root : roots_)
        root->destroy();
    destroyDoomed();
}

void Scene::load(std::string templateName) {
    // Only notes the name, so hooks may call it in mid-frame. The last request before
    // `loadRequested` wins.
    requested_ = std::move(templateName);
}

void Scene::loadRequested() {
    if (!requested_) return;
    // Cleared before the new scene is made, so a load requested by its hooks is kept for the next
    // frame.
    const std::string name = *std::exchange(requested_, std::nullopt);
    const auto contents = Resources::instance().load<Template>(name);
    // When there is nothing to load, the present scene stays.
    if (!contents) return;
    for (SceneObject* root : roots_)
        if (!root->kept_) root->destroy();
    // The old objects are gone before the new ones are made.
    destroyDoomed();
    name_ = name;
    contents->instantiate();
}

SceneObject& Scene::makeObject(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    objects_.emplace(&object, std::move(owned));
    object.layer_ = parent ? parent->layer_ : 0;
    object.link(parent);
    return object;
}

void Scene::schedule(Component& component) {
    // The flag keeps a component in `scheduled_` once, even if it stops and runs again before
    // `release` has removed it. `unstarted_` may hold it twice; `started_` then limits it to one
    // `onStart`.
    if (!std::exchange(component.scheduled_, true)) scheduled_.push_back(&component);
    if (!component.started_) unstarted_.push_back(&component);
}

RoutineHandle Scene::run(Routine routine, Component& host) {
    const auto state = std::make_shared<RoutineState>(std::move(routine), host);
    const RoutineHandle handle(state);
    std::erase_if(host.routines_, [](const RoutineHandle& held) { return !held.isRunning(); });
    host.routines_.push_back(handle);
    // Listed before it first runs, since it may start further routines. `routines_` holds the
    // state between frames, while handles only refer to it.
    routines_.push_back(state);
    // Runs up to the first wait now, not in the next frame.
    state->advance();
    return handle;
}

// Hooks and routines add to the lists that are being walked, so the loops below go by index.
void Scene::runStartHooks() {
    for (std::size_t index = 0; index < unstarted_.size(); ++index) {
        Component& component = *unstarted_[index];
        if (component.isDue() && !std::exchange(component.started_, true)) log::guarded([&] { component.onStart(); });
    }
    // Components that were not due are dropped as well; `schedule` adds them again if they have
    // still not started.
    unstarted_.clear();
}

void Scene::runOnStarted(void (Component::*hook)()) {
    for (std::size_t index = 0; index < scheduled_.size(); ++index) {
        Component& component = *scheduled_[index];
        if (component.started_ && component.isDue()) log::guarded([&] { (component.*hook)(); });
    }
}

void Scene::advanceRoutines() {
    for (std::size_t index = 0; index < routines_.size(); ++index) {
        RoutineState& routine = *routines_[index];
        // A doomed host is not freed yet, but its routines already stand still.
        if (!routine.ended && !routine.host->doomed_ && !routine.host->object().isDoomed()) routine.advance();
    }
}

void Scene::destroyDoomed() {
    std::vector<Component*> components;
    std::vector<SceneObject*> objects;
    // A destroy hook may doom more. Nothing is freed until all hooks have run.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        // Takes the whole batch out, so what a hook dooms goes into a fresh list for the next
        // round.
        for (Component* component : std::exchange(doomedComponents_, {})) {
            component->finish();
            components.push_back(component);
        }
        for (SceneObject* object : std::exchange(doomedObjects_, {})) {
            for (std::size_t index = 0; index < object->components_.size(); ++index)
                object->components_[index]->finish();
            objects.push_back(object);
        }
    }
    release(components, objects);
}

void Scene::release(const std::vector<Component*>& components, const std::vector<SceneObject*>& objects) {
    // A hook may have attached components to an object that had already been dealt with, so all
    // are gone through again. `finish` has to bear repeated calls.
    for (const SceneObject* object : objects)
        for (std::size_t index = 0; index < object->components_.size(); ++index)
            object->components_[index]->finish();

    // The assignment clears the flag of a component that no longer runs, so `schedule` can add it
    // again. Both lists are cleaned before anything is freed, as they would otherwise keep
    // dangling pointers.
    std::erase_if(scheduled_, [](Component* component) { return !(component->scheduled_ = component->running_); });
    std::erase_if(unstarted_, [](const Component* component) { return !component->running_; });
    // The locals of an ended routine may still refer to its host, and their destructors may start other routines.
    for (auto& routine : std::exchange(routines_, {}))
        if (!routine->ended) routines_.push_back(std::move(routine));
    if (components.empty() && objects.empty()) return;

    ++treeVersion_;
    for (const Component* component : components)
        std::erase_if(component->object_->components_, [&](const auto& held) { return held.get() == component; });
    for (SceneObject* object : objects) {
        // Only the top of a doomed tree is unlinked; objects below it go together with their
        // parent.
        if (!object->parent_ || !object->parent_->doomed_) object->unlink();
        object->expire();
    }
    // A loop of its own, because the one above still reads the parents of objects, which may be in
    // this list too.
    for (const SceneObject* object : objects)
        objects_.erase(object);
}

}  // namespace velmora
