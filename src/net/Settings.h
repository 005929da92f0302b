#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

/// The addresses and keys of one deployment, as its settings file gives them.
struct Settings {
    /// Throws `IoError`, or `FormatError` for a file that is no JSON object or lacks the account server or a key.
    static Settings read(const std::filesystem::path& file);
    static std::filesystem::path defaultFile();

    /// Makes these the settings of the process, and their addresses the first values of `UrlConfig`.
    static void install(Settings settings);
    static const Settings& current();

    std::string accountRoot, allServersRoot, serverRoot, cdnRoot, socketHost;
    int socketPort = 0;

    std::string replyKey, requestKey, socketSendKey, socketReceiveKey, luaKey;
    std::uint8_t checkSeed = 0;
    /// Hosts that may serve scripts over plain HTTP.
    std::vector<std::string> scriptHosts;

    /// Where the fight service listens.
    std::string serviceAddress;
    /// Hosts, besides the game server's, to which a computed fight may be reported.
    std::vector<std::string> resultHosts;
    /// The fight service's log takes debug entries too, the whole of every job among them.
    bool serviceDebugLog = false;

    /// The game server on which the designers' checks typed into the chat work too.
    std::string testServer;

    std::string storeUrl, socialPageUrl, applicationId, attributionKey;
    std::vector<std::string> productPrefixes;
};

}  // namespace velmora
