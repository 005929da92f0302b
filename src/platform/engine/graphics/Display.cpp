/*
 * Fits the design rectangle into the window with one scale, taken from the tighter axis in resize.
 * Both conversions between window and world go through viewport, so they stay each other's
 * inverse.
 */
#include "platform/engine/graphics/Display.h"

#include "platform/base/Members.h"

namespace velmora {

Display& Display::instance() {
    static Display display;
    return display;
}

void Display::resize(int width, int height) {
    // Held to at least 1, so the view's sides stay above zero and toWorld can divide by them.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    scale_ = std::min(float(width_) / kDesignSize.x, float(height_) / kDesignSize.y);
}

Rect Display::viewport() const {
    const Vec2 window{float(width_), float(height_)};
    const Vec2 spare = window - kDesignSize * scale_;
    // A bar of a pixel or two would only look like a fault, so the view is stretched over it.
    const auto bar = [](float pixels) { return pixels < 5 ? 0 : std::floor(pixels / 2); };
    // In a 1280 by 800 window the scale is 1.127 and 79 pixels are spare in height, so the bars
    // take 39 each.
    const Vec2 corner{bar(spare.x), bar(spare.y)};
    return {corner, window - corner};
}

Vec2 Display::toWorld(Vec2 windowPixel) const {
    const Rect view = viewport();
    return (windowPixel - view.center()) * Vec2{kDesignSize.x / view.width(), -kDesignSize.y / view.height()};
}

Vec2 Display::toWindow(Vec2 world) const {
    const Rect view = viewport();
    return view.center() + world * Vec2{view.width() / kDesignSize.x, -view.height() / kDesignSize.y};
}

void Display::describe(Members<Display>& members) {
    VELMORA_GETTERS(members, instance, width, height, scale);
}

}  // namespace velmora
