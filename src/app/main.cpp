/*
 * Reads the command line and then prints the usage text, runs the fight service or plays the game
 * in a window. Play steps the scene on each pass of its loop and presents a picture only when the
 * pacer says one is due. A std::exception from any of the three reaches main's handler, which
 * prints it to stderr and returns a failure code.
 */
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <utility>

#include "app/Client.h"
#include "app/FightService.h"
#include "app/Options.h"
#include "login/Login.h"
#include "platform/backend/FrameRatePacer.h"
#include "platform/backend/Speakers.h"
#include "platform/backend/Window.h"
#include "platform/backend/WindowEvents.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/Device.h"

namespace velmora {
namespace {

void play(const Options& options) {
    const auto began = std::chrono::steady_clock::now();
    useDesktopHost();
    // Locals are destroyed in reverse order, so the client outlives the window and the speakers.
    const Client client(options, Login::kScene);
    Window window(Client::kTitle, Window::Kind::OnScreen);
    const auto speakers = Speakers::open();
    bool isFirstFrame = true;
    for (FrameRatePacer pacer; pumpWindowEvents(window) && !Device::instance().isQuitting(); pacer.awaitNextFrame()) {
        Scene::instance().step();
        // `continue` still runs awaitNextFrame, the loop's increment, so a pass without a picture
        // keeps its pace.
        if (!pacer.isPictureDue()) continue;
        window.present();
        // The time to the first picture is what a player waits through on every start.
        if (std::exchange(isFirstFrame, false))
            log::info("The first frame was shown {:.0f} ms after the client began",
                      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
}

}  // namespace
}  // namespace velmora

int main(int count, char** arguments) try {
    using namespace velmora;
    const Options options = Options::parse({arguments + 1, arguments + count});
    if (options.wantsHelp)
        fmt::print("Usage: velmora [options]\n{}", Options::kHelp);
    else if (options.servicePort)
        runFightService(options);
    else
        play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "velmora: {}\n", error.what());
    return EXIT_FAILURE;
}
