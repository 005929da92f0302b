#pragma once

#include <string_view>
#include <utility>

#include "platform/base/Callback.h"
#include "platform/engine/SceneObject.h"

namespace velmora {

/// The object that screens are opened under. Throws `NullError` in a scene that has none.
SceneObject& interfaceRoot();

/// A copy of the template under the interface root. Throws `NullError` when there is no such template.
SceneObject& openTemplate(std::string_view path);

/// Opens a screen and gives its view, which is added when the template does not carry it.
template <class ViewClass>
ViewClass& openScreen(std::string_view path) {
    return openTemplate(path).getOrAdd<ViewClass>();
}

/// Whether a controller's view is there and has not been closed during this frame.
template <class ViewClass>
bool isOpen(const Ref<ViewClass>& view) {
    return view && !view->object().isDoomed();
}

/// Closes a controller's view and lets go of it, and says whether it did; a view that is gone or already closing is
/// left as it is.
template <class ViewClass>
bool closeScreen(Ref<ViewClass>& view) {
    if (!isOpen(view)) return false;
    std::exchange(view, {})->close();
    return true;
}

}  // namespace velmora
