#pragma once

#include <string>

#include "foundation/json/JsonData.h"

namespace velmora {

/// Where the servers are. The settings give the first values and choosing a server overwrites them.
struct UrlConfig {
    static constexpr int kClientVersion = 116;
    /// The servers file requests and content under this name, whatever the client really runs on.
    static constexpr const char* kPlatform = "Android";

    /// The account server, and its entry that lists every game server.
    static inline std::string SPP_ROOT, ALL_SPP_ROOT;
    static inline std::string SERVER_ROOT;
    /// The chosen server's id.
    static inline std::string server = "s2";
    static inline std::string CDN_ROOT;
    static inline std::string SOCKET_SERVER_ROOT;
    static inline int SOCKET_PROT = 0;
    static inline std::string serverName;

    /// Takes the addresses of one entry of the server list.
    static void choose(const JsonData& entry);

    static void describe(Members<UrlConfig>& members);
};

}  // namespace velmora
