#pragma once

namespace velmora {

/// The base of definitions that the client makes itself.
struct base_config {
    int id = 0;
};

/// The base of what the server reports about the mine war and the sky arena.
struct base_info {
    int id = 0;

    virtual ~base_info() = default;
    virtual int GetPlayerId() const { return 0; }
    virtual int GetCoreId() const { return 0; }
};

}  // namespace velmora
