#include "app/FightService.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

#include "app/Client.h"
#include "app/Options.h"
#include "battle/scene/service/BRAVNAutoFight.h"
#include "battle/scene/service/HttpServer.h"
#include "login/PreLoaderController.h"
#include "net/Settings.h"
#include "net/content/DynamicLoader.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Label.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr const char* kScene = "Scenes/Empty";
/// Between frames with nothing to do; a job cuts the wait short.
constexpr auto kLoadingFrame = 1ms, kIdleFrame = 30ms;

std::atomic<bool> isStopping = false;

/// Nobody is there to answer a box, so this closes the open one and gives what it said.
std::optional<std::string> takeComplaint() {
    const Ref<MessageBox> box = MessageBox::msgBox;
    if (!box) return std::nullopt;
    box->closeThis();
    return box->label("label_message").text();
}

void loadTablesAndScripts() {
    const auto isLoaded = std::make_shared<bool>(false);
    Scene::instance().step();
    PreLoaderController::instance().loadConfig(
        [isLoaded] { DynamicLoader::instance().loadNewRes([isLoaded] { *isLoaded = true; }); });
    while (!*isLoaded && !isStopping) {
        Scene::instance().step();
        if (const auto complaint = takeComplaint())
            throw IoError(fmt::format("No tables from {}: {}", Settings::current().serverRoot, *complaint));
        std::this_thread::sleep_for(kLoadingFrame);
    }
}

void serve(int port) {
    HttpServer& server = HttpServer::instance();
    server.startServer(port);
    fmt::print("Computing fights at http://{}:{}/\n", Settings::current().serviceAddress, server.port());
    std::fflush(stdout);
    while (!isStopping) {
        BRAVNAutoFight::instance().next(kIdleFrame);
        Scene::instance().step();
        if (const auto complaint = takeComplaint()) log::warning("A result was not posted: {}", *complaint);
    }
    server.stopServer();
}

}  // namespace

void runFightService(const Options& options) {
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { isStopping = true; });
    const Client client(options, kScene);
    // Each job would otherwise write its whole body, some kilobytes, on its way in.
    if (!Settings::current().serviceDebugLog) log::setFileLevel(log::Level::Info);
    loadTablesAndScripts();
    if (!isStopping) serve(options.servicePort.value());
}

}  // namespace velmora
