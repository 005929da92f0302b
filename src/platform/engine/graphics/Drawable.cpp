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
    Atlas::instance().beginFrame();

    std::vector<std::pair<DrawOrder, Drawable*>> ordered;
    for (Drawable* drawable : shownDrawables())
        log::guarded([&] { ordered.emplace_back(drawable->drawOrder(), drawable); });
    std::ranges::stable_sort(ordered, [](const auto& a, const auto& b) {
        return a.first.queue != b.first.queue ? a.first.queue < b.first.queue : a.first.z > b.first.z;
    });

    for (const auto& entry : ordered) {
        list.resetStyle();
        log::guarded([&] { entry.second->draw(list); });
    }
}

void Drawable::setShown(bool shown) {
    if (shown == std::exchange(isShown_, shown)) return;
    if (shown)
        shownDrawables().push_back(this);
    else
        std::erase(shownDrawables(), this);
}

}  // namespace velmora
