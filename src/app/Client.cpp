#include "app/Client.h"

#include <malloc.h>

#include "app/Options.h"
#include "app/Wiring.h"
#include "foundation/text/Lan.h"
#include "net/Settings.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Scene.h"
#include "platform/engine/graphics/Display.h"

namespace velmora {
namespace {

constexpr const char* kLogFile = "velmora.log";

#ifdef __GLIBC__
constexpr int kLargestBlockInHeap = 256 * 1024;

/// Every 30 s at 30 frames a second.
constexpr int kFramesBetweenTrims = 900;

/// Screens come and go, and what they leave freed is scattered over the heap, where the allocator keeps it: after
/// 15,000 random actions the heap held 35 MB in use and more than twice that freed. Handing the free pages back now
/// and then keeps the resident memory where the use is.
void handBackFreedMemory() {
    static int frames = 0;
    if (++frames % kFramesBetweenTrims == 0) malloc_trim(0);
}
#endif

}  // namespace

Client::Client(const Options& options, std::string firstScene) {
#ifdef __GLIBC__
    // Each worker thread would otherwise get a heap of its own, and the pictures painted on them would leave tens of
    // megabytes behind.
    mallopt(M_ARENA_MAX, 2);
    // Pictures' pixels and other large blocks get pages of their own, which go back as soon as they are freed. Else the
    // allocator raises the size that it maps apart to the largest block freed so far, and a few painted backdrops of
    // megabytes bring all blocks below that into the heap, where what is freed between those in use stays.
    mallopt(M_MMAP_THRESHOLD, kLargestBlockInHeap);
    Scene::instance().frameEnds.add(&handBackFreedMemory);
#endif
    Settings::install(Settings::read(options.settingsFile.value_or(Settings::defaultFile())));
    folders::setData(options.dataFolder ? *options.dataFolder : folders::defaultData());
    log::openFile(folders::data() / kLogFile);
    if (options.windowSize) Display::instance().resize(options.windowSize->width, options.windowSize->height);
    wireLayers();
    Lan::instance().autoUseLan(false);
    Scene::instance().load(std::move(firstScene));
}

Client::~Client() {
    Scene::instance().shutDown();
}

}  // namespace velmora
