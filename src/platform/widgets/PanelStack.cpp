/*
 * Decides which drawable covers which. Running panels register in one shared list, and each query
 * rebuilds the stack from it: sorted by depth and tree path, grouped by screen, then sorted by
 * queue. `add` hands `arrange` to `Drawable` as its hook; that gives each drawable a screen, a
 * queue and a turn and sorts by the three. Nothing is cached here, so a changed depth or queue
 * counts from the next call.
 */
#include "platform/widgets/PanelStack.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

#include "platform/engine/SceneObject.h"
#include "platform/widgets/Panel.h"

namespace velmora::panelStack {
namespace {

// Sorts after every real queue or turn, so a figure is drawn after the panels that it would
// otherwise tie with.
constexpr int kLast = std::numeric_limits<int>::max();

struct Queued {
    Panel* panel;
    int queue;
};

struct Screen {
    Queued outermost;
    std::vector<Queued> panels;
};

/// Screen, queue within the screen, turn within the queue.
using Place = std::tuple<int, int, int>;

// Never destroyed, because the scene's panels may outlive any other static.
std::vector<Panel*>& runningPanels() {
    static auto* const running = new std::vector<Panel*>;
    return *running;
}

// Sibling indices from the root down. Vectors compare element by element, so a parent comes before
// its children and these before its next sibling: {0, 2} < {0, 2, 5} < {0, 3}.
std::vector<int> treePath(const SceneObject& object) {
    std::vector<int> path = object.parent() ? treePath(*object.parent()) : std::vector<int>();
    path.push_back(object.siblingIndex());
    return path;
}

std::vector<Panel*> byDepth() {
    std::multimap<std::pair<int, std::vector<int>>, Panel*> sorted;
    for (Panel* panel : runningPanels())
        if (!panel->object().isDoomed()) sorted.emplace(std::pair(panel->depth(), treePath(panel->object())), panel);
    std::vector<Panel*> panels;
    for (const auto& entry : sorted)
        panels.push_back(entry.second);
    return panels;
}

/// Takes panels sorted by depth. One without a queue of its own gets the highest queue so far.
std::vector<Queued> byQueue(const std::vector<Panel*>& panels) {
    std::vector<Queued> queued;
    int highest = DrawOrder::kDefaultQueue;
    for (Panel* panel : panels) {
        // After panels with queues 3000 and 3100, one without its own gets at least 3100 and so is
        // not sorted beneath them. The stable sort below keeps depth order within a queue.
        highest = std::max(highest, panel->startingRenderQueue());
        queued.push_back({panel, panel->hasOwnQueue() ? panel->startingRenderQueue() : highest});
    }
    std::ranges::stable_sort(queued, {}, &Queued::queue);
    return queued;
}

std::vector<Screen> screens() {
    std::vector<Panel*> outermost;
    std::map<Panel*, std::vector<Panel*>> members;
    for (Panel* panel : byDepth()) {
        Panel* screen = &panel->screen();
        if (screen == panel) outermost.push_back(panel);
        members[screen].push_back(panel);
    }
    std::vector<Screen> stack;
    for (const Queued& screen : byQueue(outermost))
        stack.push_back({screen, byQueue(members[screen.panel])});
    return stack;
}

Place placeOfFigure(const Drawable& figure, const std::vector<Screen>& stack) {
    const int queue = figure.drawOrder().queue;
    const auto* component = dynamic_cast<const Component*>(&figure);
    if (Panel* panel = component ? component->object().getInParents<Panel>() : nullptr; panel && !panel->holdsScreens) {
        const auto screen =
            std::ranges::find(stack, &panel->screen(), [](const Screen& each) { return each.outermost.panel; });
        // A screen that is not in the stack gives the stack's size as its index, which lies above
        // every screen.
        return {int(screen - stack.begin()), queue, kLast};
    }
    // Finds the last screen whose queue is not above the figure's. With screens at 3000, 3000 and
    // 3100, a figure at 3000 gets index 2 - 1 = 1 and covers the second; below all of them it gets
    // -1.
    const auto above =
        std::ranges::upper_bound(stack, queue, {}, [](const Screen& each) { return each.outermost.queue; });
    return {int(above - stack.begin()) - 1, kLast, kLast};
}

void arrange(std::vector<Drawable*>& drawables) {
    const std::vector<Screen> stack = screens();
    std::map<const Drawable*, Place> places;
    // Counts on across screens, so no two panels tie. Figures may tie, and the stable sort then
    // keeps the order they came in.
    int turn = 0;
    for (std::size_t screen = 0; screen < stack.size(); ++screen)
        for (const auto& [panel, queue] : stack[screen].panels)
            places[panel] = {int(screen), queue, turn++};
    for (const Drawable* drawable : drawables)
        if (!places.contains(drawable)) places[drawable] = placeOfFigure(*drawable, stack);
    std::ranges::stable_sort(drawables, {}, [&](const Drawable* drawable) { return places[drawable]; });
}

}  // namespace

std::vector<Panel*> backToFront() {
    std::vector<Panel*> panels;
    for (const Screen& screen : screens())
        for (const Queued& member : screen.panels)
            panels.push_back(member.panel);
    return panels;
}

bool precedesInTree(const SceneObject& first, const SceneObject& second) {
    return treePath(first) < treePath(second);
}

void add(Panel& panel) {
    Drawable::rearrange = &arrange;
    runningPanels().push_back(&panel);
}

void remove(Panel& panel) {
    std::erase(runningPanels(), &panel);
}

}  // namespace velmora::panelStack
