// Where the servers are: the settings file of a deployment, and the list of game servers that the account server sends,
// each of whose entries the player may choose. The first byte chooses which; the rest is the file or the reply's data.
#include <unistd.h>

#include <filesystem>

#include "FuzzSupport.h"
#include "foundation/json/JsonMapper.h"
#include "login/Login.h"
#include "login/ServerListView.h"
#include "net/Settings.h"
#include "net/UrlConfig.h"
#include "platform/base/Files.h"
#include "platform/network/Url.h"

using namespace velmora;

namespace {

std::filesystem::path settingsFile;

void readSettings(std::string_view text) {
    files::write(settingsFile, text);
    Settings settings;
    try {
        settings = Settings::read(settingsFile);
    } catch (const Error& error) {
        fuzz::note("No settings", error.what());
        return;
    }
    fuzz::require(!settings.replyKey.empty() && !settings.requestKey.empty() && !settings.socketSendKey.empty() &&
                      !settings.socketReceiveKey.empty() && !settings.luaKey.empty(),
                  "settings that read have every key");
    Settings::install(std::move(settings));
}

void chooseAServer(std::string_view text) {
    JsonData reply;
    try {
        reply = JsonMapper::ToObject(text);
    } catch (const Error& error) {
        fuzz::note("Not JSON", error.what());
        return;
    }
    try {
        for (const JsonData& entry : usableServers(reply["serverList"]).elements()) {
            UrlConfig::choose(entry);
            stateLightOf(entry);
            const auto address = Url::tryParse(UrlConfig::SERVER_ROOT);
            fuzz::require(address && address->isWeb() && !address->host.empty(),
                          "a server that may be chosen has an address that reads");
        }
    } catch (const Error& error) {
        fuzz::note("Unreadable", error.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    settingsFile = std::filesystem::temp_directory_path() / ("velmora-fuzz-settings-" + std::to_string(getpid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest = fuzz::textOf(data + 1, size - 1);
    data[0] & 1 ? chooseAServer(rest) : readSettings(rest);
    return 0;
}
