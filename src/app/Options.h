#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

/// What the command line asks for.
struct Options {
    struct Size {
        int width, height;
    };

    static constexpr std::string_view kHelp =
        "  --data DIR       keep preferences, caches and logs in this folder\n"
        "  --settings FILE  read the servers' addresses and keys from this file\n"
        "  --size WxH       the size of the window in pixels\n"
        "  -port N          open no window, and compute the fights that are posted to this port\n"
        "  --help           show this text\n";

    /// The arguments after the program's name. Throws `ArgumentError`, with a message of one line.
    static Options parse(std::span<const char* const> arguments);

    /// The player's own data folder when there is none.
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> settingsFile;
    std::optional<Size> windowSize;
    static constexpr int kAnyPort = 0;

    /// Makes this process the fight service. The last "-port" whose value is a port wins.
    std::optional<int> servicePort;
    bool wantsHelp = false;
};

}  // namespace velmora
