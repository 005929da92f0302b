#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// Routes the answers of the publisher's SDK and of the store to `PlatformInterface`.
class VantorSDKCallBack {
public:
    /// The name to which the host posts them.
    static constexpr const char* kReceiver = "PlatformInterface";

    VantorSDKCallBack();

    /// A message that cannot be used is logged.
    void OnSDKCallBack(const std::string& message) const;
    /// In US dollars; "0" for an unknown product.
    static std::string GetPrice(std::string_view storeSpecificId);
};

}  // namespace velmora
