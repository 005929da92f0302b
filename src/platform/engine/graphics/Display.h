#pragma once

#include <optional>

#include "platform/base/Geometry.h"

namespace velmora {

template <class T>
class Members;

/// Swirls the finished frame about a point.
struct Twirl {
    /// The centre and the radii are fractions of the view's width and height.
    Vec2 center{0.5f, 0.5f};
    Vec2 radius{0.3f, 0.3f};
    /// Degrees at the centre, fading to none at the radius.
    float angle = 0;
};

/// How the world is shown: the design rectangle, centred on the origin, fitted into the window between black bars.
class Display {
public:
    static constexpr Vec2 kDesignSize{1136, 640};
    static constexpr Rect kView{kDesignSize / -2, kDesignSize / 2};
    static constexpr int kDefaultFrameRate = 30;

    static Display& instance();

    int width() const { return width_; }
    int height() const { return height_; }
    void resize(int width, int height);

    /// Window pixels per design unit.
    float scale() const { return scale_; }
    /// The window pixels that show the world, counted from the top left corner.
    Rect viewport() const;
    Vec2 toWorld(Vec2 windowPixel) const;
    Vec2 toWindow(Vec2 world) const;

    /// Frames a second; 0 or less lifts the cap.
    int targetFrameRate = kDefaultFrameRate;
    std::optional<Twirl> twirl;

    static void describe(Members<Display>& members);

private:
    int width_ = int(kDesignSize.x), height_ = int(kDesignSize.y);
    float scale_ = 1;
};

}  // namespace velmora
