#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Cuts the bytes from the message server into frames: each is its payload's length in two bytes, high byte first,
/// and then the payload. The start of a frame whose rest is still on its way waits for it.
class PushFrames {
public:
    void append(std::string_view arrived) { unread_ += arrived; }
    /// The payloads that are whole now, in order.
    std::vector<std::string> take();
    void clear() { unread_.clear(); }

private:
    std::string unread_;
};

}  // namespace velmora
