/*
 * Keeps the drawables that are shown in the order in which they were shown, and builds each frame
 * from a sorted copy of that list.
 */
#include "platform/engine/graphics/Drawable.h"

#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/graphics/Atlas.h"
#include "platform/engine/graphics/DrawList.h"

namespace velmora {
namespace {

// Never destroyed, because the scene's drawables may outlive any other static.
std::vector<Drawable*>& shownDrawables() {
    static auto* const shown = new std::vector<Drawable*>;
    return *shown;
}

}  // namespace

void Drawable::drawAll(DrawList& list) {
    list.clear();
    // Must precede all drawing, since it voids the atlas regions handed out before.
    Atlas::instance().beginFrame();

    std::vector<Drawable*> ordered = shownDrawables();
    std::ranges::stable_sort(ordered, {}, [](const Drawable* drawable) {
        const DrawOrder order = drawable->drawOrder();
        // Negated so that the farthest comes first: z 5 sorts before z 2. Ties keep the order of
        // showing.
        return std::pair(order.queue, -order.z);
    });
    if (rearrange) rearrange(ordered);

    for (Drawable* drawable : ordered) {
        list.resetStyle();
        log::guarded([&] { drawable->draw(list); });
    }
}

void Drawable::setShown(bool shown) {
    // Repeated calls do nothing, so no drawable is listed twice.
    if (shown == std::exchange(isShown_, shown)) return;
    if (shown)
        shownDrawables().push_back(this);
    else
        std::erase(shownDrawables(), this);
}

}  // namespace velmora
