/*
 * Asks the host step by step whether an expansion file is needed, and has it fetched only when
 * there is a folder but no main file in it.
 */
#include "net/bridge/ExpansionFiles.h"

#include "platform/base/Log.h"
#include "platform/host/HostBridge.h"

namespace velmora {
namespace {

Value call(std::string_view method, Value::List arguments = {}) {
    return HostBridge::instance().call(hostClass::kExpansionFiles, method, std::move(arguments));
}

}  // namespace

bool fetchMissingExpansionFile() try {
    if (!call("isAvailable").toBool()) return false;
    const std::string folder = call("folder").toText();
    if (folder.empty()) {
        log::info("external storgae not available!");
        return false;
    }
    const std::string mainFile = call("mainFile", {folder}).toText();
    log::info("main path is ：{}", mainFile);
    // A path means that the file is already there, so the launch goes on without a fetch.
    if (!mainFile.empty()) return false;
    log::info("need download mainOBBPatch");
    call("fetch");
    return true;
} catch (const std::exception& error) {
    log::exception(error);
    return false;
}

}  // namespace velmora
