/*
 * Switches on the keyring and provides the bridge's `openUrl`, which starts `xdg-open` without
 * waiting for it.
 */
#include "platform/host/DesktopHost.h"

#include <glib.h>

#include "platform/base/Log.h"
#include "platform/host/CredentialStore.h"
#include "platform/host/HostBridge.h"

namespace velmora {
namespace {

Value openInBrowser(const HostCall& call) {
    // No shell is involved, so characters such as `&` reach the program unchanged. The local
    // strings supply the writable buffers that GLib's signature asks for.
    std::string program = "xdg-open";
    std::string url = call.arguments.at(0).toText();
    char* arguments[] = {program.data(), url.data(), nullptr};
    if (!g_spawn_async(nullptr, arguments, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr))
        log::warning("No browser to open {}", url);
    return {};
}

}  // namespace

void useDesktopHost() {
    CredentialStore::instance().useKeyring();
    HostBridge::instance().provide(hostClass::kDevice, "openUrl", &openInBrowser);
}

}  // namespace velmora
