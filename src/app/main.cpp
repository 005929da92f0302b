#include <fmt/format.h>

#include <cstdlib>

#include "app/Client.h"
#include "app/FightService.h"
#include "app/Options.h"
#include "login/Login.h"
#include "platform/backend/FramePacer.h"
#include "platform/backend/Speakers.h"
#include "platform/backend/Window.h"
#include "platform/backend/WindowEvents.h"
#include "platform/engine/Scene.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/Device.h"

namespace velmora {
namespace {

void play(const Options& options) {
    useDesktopHost();
    const Client client(options, Login::kScene);
    Window window(Client::kTitle, Window::Kind::OnScreen);
    const auto speakers = Speakers::open();
    for (FramePacer pacer; pumpWindowEvents(window) && !Device::instance().isQuitting(); pacer.awaitNextFrame()) {
        Scene::instance().step();
        window.present();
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
