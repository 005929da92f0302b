#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Callback.h"

namespace velmora {

/// Calls into the publisher's SDK, for `PlatformInterface` alone. Until `init` they are only logged.
struct VantorSDK {
    static void init();
    static void initWith(std::int64_t appid, std::string_view appKey, std::string_view encryptKey);
    /// Whether the SDK was asked.
    static bool login();
    static void logout();
    static void setPlayerInfo(std::string_view roleId, std::string_view roleName, std::string_view serverId);
    static void showInMarket();
    /// This channel asks for no rating.
    static void showInMarketStar() {}
    static void trackIapProductClicked(std::string_view productId, double price, std::string_view priceCurrencyCode);
    static void trackSystemShareCompleted(std::string_view shareId);
    static void trackUserDefineEvent(std::string_view eventName, std::string_view json);
    static void facebookLogin(std::string_view permissions);
    static void facebookShare(std::string_view title, std::string_view desc, std::string_view imgurl,
                              std::string_view linkurl, std::string_view ids);
    static std::string getAndroidId();
    /// Purchases go past the SDK, straight to the store, which needs nothing but the product.
    static void pay(const std::string& productId) { buyProduct(productId); }

    /// Starts the store's purchase of a product. The wiring fills it.
    static inline CallbackOf<const std::string&> buyProduct;
};

}  // namespace velmora
