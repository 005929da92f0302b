#include "net/push/PushFrames.h"

namespace velmora {
namespace {

constexpr std::size_t kLengthBytes = 2;

std::size_t payloadLength(std::string_view frame) {
    return std::size_t{static_cast<unsigned char>(frame[0])} << 8 | static_cast<unsigned char>(frame[1]);
}

}  // namespace

std::vector<std::string> PushFrames::take(std::size_t most) {
    std::vector<std::string> payloads;
    std::string_view rest = unread_;
    while (payloads.size() < most && rest.size() >= kLengthBytes && rest.size() >= kLengthBytes + payloadLength(rest)) {
        payloads.emplace_back(rest.substr(kLengthBytes, payloadLength(rest)));
        rest.remove_prefix(kLengthBytes + payloadLength(rest));
    }
    unread_.erase(0, unread_.size() - rest.size());
    return payloads;
}

}  // namespace velmora
