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
    /// The payloads that are whole now, in order, up to `most` of them; the others wait.
    std::vector<std::string> take(std::size_t most);
    void clear() { unread_.clear(); }
    /// The bytes appended and not yet taken.
    std::size_t unread() const { return unread_.size(); }

private:
    std::string unread_;
};

}  // namespace velmora
