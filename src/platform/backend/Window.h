#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/graphics/Pixels.h"

namespace velmora {

class Renderer;

/// The surface that the game is drawn on. There is at most one.
class Window {
public:
    enum class Kind { OnScreen, OffScreen };

    /// Of the display's size. Throws an error of one line when there is no display or no OpenGL ES.
    Window(const char* title, Kind kind);
    ~Window();

    /// Draws the scene and shows it, unless the window is minimised.
    void present();
    /// Draws the scene and gives its pixels.
    Pixels capture();
    /// Throws `IoError`.
    void saveScreenshot(const std::filesystem::path& file);

    /// Window pixels for each unit of a mouse position; above 1 on a high-density screen.
    float pixelsPerPoint() const;

private:
    struct Surface;

    void adoptSize();

    std::unique_ptr<Surface> surface_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace velmora
