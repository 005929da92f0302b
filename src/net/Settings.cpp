/*
 * Turns a JSON settings file into one `Settings` value and makes it the process's own. `read` only
 * parses and checks; nothing takes effect until `install` stores the value and copies its
 * addresses into `UrlConfig`. There is no lock around the stored value, so it has to be installed
 * before other threads read it.
 */
#include "net/Settings.h"

#include <fmt/format.h>

#include "foundation/json/JsonMapper.h"
#include "net/UrlConfig.h"
#include "platform/base/Files.h"
#include "platform/engine/Folders.h"

namespace velmora {
namespace {

// Until `install` has run, this holds the defaults: empty texts and port 0.
Settings installed;

constexpr const char* kTestServer = "s90001";

// An empty text is refused like an absent one. The message names the key and never its value.
std::string requiredText(const JsonData& json, std::string_view key) {
    std::string text = json[key].toText();
    if (text.empty()) throw FormatError(fmt::format("\"{}\" is missing", key));
    return text;
}

std::vector<std::string> texts(const JsonData& list) {
    std::vector<std::string> result;
    for (const JsonData& element : list.elements())
        result.push_back(element.toText());
    return result;
}

// The fields are filled from top to bottom, so the first required text that is lacking is the one
// reported. `allServersRoot` falls back to the account server. The cast of `checkSeed` keeps only
// the low eight bits: 300 would become 44.
Settings fromJson(const JsonData& json) {
    return {
        .accountRoot = requiredText(json, "accountRoot"),
        .allServersRoot = json["allServersRoot"].toOptionalText().value_or(json["accountRoot"].toText()),
        .serverRoot = json["serverRoot"].toText(),
        .cdnRoot = json["cdnRoot"].toText(),
        .socketHost = json["socketHost"].toText(),
        .socketPort = json["socketPort"].toInt(),
        .replyKey = requiredText(json, "replyKey"),
        .requestKey = requiredText(json, "requestKey"),
        .socketSendKey = requiredText(json, "socketSendKey"),
        .socketReceiveKey = requiredText(json, "socketReceiveKey"),
        .luaKey = requiredText(json, "luaKey"),
        .checkSeed = static_cast<std::uint8_t>(json["checkSeed"].toInt()),
        .scriptHosts = texts(json["scriptHosts"]),
        .serviceAddress = json["serviceAddress"].toOptionalText().value_or("127.0.0.1"),
        .resultHosts = texts(json["resultHosts"]),
        .serviceDebugLog = json["serviceDebugLog"].toBool(),
        .testServer = json["testServer"].toOptionalText().value_or(kTestServer),
        .storeUrl = json["storeUrl"].toText(),
        .socialPageUrl = json["socialPageUrl"].toText(),
        .applicationId = json["applicationId"].toText(),
        .attributionKey = json["attributionKey"].toText(),
        .productPrefixes = texts(json["productPrefixes"]),
    };
}

}  // namespace

Settings Settings::read(const std::filesystem::path& file) {
    // Read outside the `try`, so a file error leaves as it is and is not reworded as a format
    // error.
    const std::string text = files::read(file);
    try {
        return fromJson(JsonMapper::ToObject(text));
    } catch (const JsonException&) {
        // The reader's own message could quote a key.
        throw FormatError(fmt::format("{} is not JSON", file.string()));
    } catch (const Error& error) {
        // Puts the path in front, giving for instance `development.json: "luaKey" is missing`
        // after its folders.
        throw FormatError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::filesystem::path Settings::defaultFile() {
    return folders::project() / "settings" / "development.json";
}

void Settings::install(Settings settings) {
    installed = std::move(settings);
    // These are copies, so a later change to `UrlConfig` does not show in `current()`.
    UrlConfig::SPP_ROOT = installed.accountRoot;
    UrlConfig::ALL_SPP_ROOT = installed.allServersRoot;
    UrlConfig::SERVER_ROOT = installed.serverRoot;
    UrlConfig::CDN_ROOT = installed.cdnRoot;
    UrlConfig::SOCKET_SERVER_ROOT = installed.socketHost;
    UrlConfig::SOCKET_PROT = installed.socketPort;
}

const Settings& Settings::current() {
    // A reference to the one stored value: whoever keeps it sees the new settings after another
    // `install`.
    return installed;
}

}  // namespace velmora
