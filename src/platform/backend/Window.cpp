#include "platform/backend/Window.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/backend/Renderer.h"
#include "platform/backend/SdlHandle.h"
#include "platform/base/Errors.h"
#include "platform/engine/graphics/Display.h"
#include "platform/host/Device.h"

namespace velmora {
namespace {

constexpr int kLeastWidth = 568, kLeastHeight = 320;

[[noreturn]] void fail(std::string_view what) {
    throw StateError(fmt::format("{}: {}", what, SDL_GetError()));
}

void startVideo(Window::Kind kind) {
    // With no display SDL would fall back on an invisible window, and the game would seem to hang.
    if (kind == Window::Kind::OffScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw StateError("There is no display to open a window on");
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Window::Kind::OffScreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot open the display");
    SDL_StopTextInput();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
}

void describeGraphicsDevice() {
    DeviceDescription& description = Device::instance().description;
    if (const GLubyte* name = glGetString(GL_RENDERER))
        description.graphicsDeviceName = reinterpret_cast<const char*>(name);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &description.maxTextureSize);
}

}  // namespace

struct Window::Surface {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Surface() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(const char* title, Kind kind) {
    startVideo(kind);
    surface_ = std::make_unique<Surface>();
    const Display& display = Display::instance();
    surface_->window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, display.width(), display.height(),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!surface_->window) fail("Cannot open a window with OpenGL ES 2");
    surface_->context = SDL_GL_CreateContext(surface_->window);
    if (!surface_->context) fail("Cannot start OpenGL ES 2");

    if (kind == Kind::OnScreen) SDL_SetWindowMinimumSize(surface_->window, kLeastWidth, kLeastHeight);
    // The frame loop keeps the pace itself, and must be able to outrun the monitor when the cap is lifted.
    SDL_GL_SetSwapInterval(0);
    describeGraphicsDevice();
    renderer_ = std::make_unique<Renderer>();
    adoptSize();
}

Window::~Window() = default;

void Window::present() {
    if (SDL_GetWindowFlags(surface_->window) & SDL_WINDOW_MINIMIZED) return;
    adoptSize();
    renderer_->drawFrame();
    SDL_GL_SwapWindow(surface_->window);
    // A window's swap hands the frame to the driver to be drawn, but an off-screen one does not: its frames would
    // pile up undrawn until something must wait for them, and that frame would then pay for all of them at once.
    glFlush();
}

Pixels Window::capture() {
    renderer_->drawFrame();
    return renderer_->readFrame();
}

void Window::saveScreenshot(const std::filesystem::path& file) {
    Pixels frame = capture();
    const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        frame.data(), frame.width(), frame.height(), 32, frame.width() * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw IoError(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

float Window::pixelsPerPoint() const {
    int points = 1;
    SDL_GetWindowSize(surface_->window, &points, nullptr);
    return float(Display::instance().width()) / float(std::max(points, 1));
}

void Window::adoptSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(surface_->window, &width, &height);
    Display::instance().resize(width, height);
}

}  // namespace velmora
