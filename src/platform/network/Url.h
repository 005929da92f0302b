#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// Where an address leads, read exactly as `WebRequest` reads it.
struct Url {
    /// Both in lower case; the host is without its port.
    std::string scheme;
    std::string host;

    static std::optional<Url> tryParse(std::string_view address);

    bool isWeb() const { return scheme == "http" || scheme == "https"; }
    bool isLoopback() const;
};

}  // namespace velmora
