#include "net/bridge/VantorSDKCallBack.h"

#include "foundation/json/JsonMapper.h"
#include "net/PlayerIdentity.h"
#include "net/Settings.h"
#include "net/UrlConfig.h"
#include "net/bridge/Attribution.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Log.h"
#include "platform/host/HostBridge.h"

namespace velmora {
namespace {

struct Price {
    std::string_view suffix, dollars;
    bool firstFamilyOnly = false;
};

constexpr Price kPrices[] = {
    {"000", "7.99", true}, {"00", "7.99"},     {"pro01", "6.99"},  {"pro02", "12.99"}, {"pro03", "24.99"},
    {"pro04", "39.99"},    {"pro05", "64.99"}, {"pro06", "99.99"}, {"pro07", "3.99"},  {"pro10", "14.99"},
    {"pro15", "12.99"},    {"pro18", "39.99"}, {"pro19", "84.99"}, {"pro21", "39.99"}, {"pro22", "64.99"},
    {"pro23", "12.99"},    {"pro24", "24.99"}, {"pro25", "64.99"}, {"pro26", "99.99"}, {"pro27", "12.99"},
    {"pro28", "39.99"},    {"pro29", "64.99"}, {"pro30", "99.99"}, {"pro31", "3.99"},  {"pro32", "6.99"},
};

void reportPurchase(const std::string& storeSpecificId) {
    attribution::trackRichEvent("af_purchase",
                                JsonData::object({{"af_revenue", VantorSDKCallBack::GetPrice(storeSpecificId)},
                                                  {"af_uid", std::to_string(PlayerIdentity::currentOrNobody().uid)},
                                                  {"af_storeSpecificId", storeSpecificId},
                                                  {"af_currency", "USD"},
                                                  {"server", UrlConfig::server}}));
}

void route(const JsonData& message) {
    const std::string kind = message["callback"].toText();
    if (kind.empty()) throw FormatError("it names no callback");
    log::info("result is : {}", kind);

    PlatformInterface& platform = PlatformInterface::instance();
    if (kind == "login") {
        platform.loginCallB(message["data"]);
    } else if (kind == "pay_finish") {
        platform.payCallBack(message["data"].ToJson());
        reportPurchase(message["data"]["storeSpecificId"].toText());
    } else if (kind == "facebookLogin") {
        platform.facebookloginCallB(message["data"]);
    } else if (kind == "facebookShareOk") {
        platform.facebookShareCallB(message["postId"].toText());
    }
}

}  // namespace

VantorSDKCallBack::VantorSDKCallBack() {
    HostBridge::instance().listen(kReceiver, bind(this, &VantorSDKCallBack::OnSDKCallBack));
}

void VantorSDKCallBack::OnSDKCallBack(const std::string& message) const try {
    route(JsonMapper::ToObject(message));
} catch (const JsonException&) {
    // The reader's own message could quote a token or a receipt.
    log::error("The publisher's message failed: it is not JSON");
} catch (const std::exception& error) {
    log::error("The publisher's message failed: {}", error.what());
}

std::string VantorSDKCallBack::GetPrice(std::string_view storeSpecificId) {
    const std::vector<std::string>& families = Settings::current().productPrefixes;
    for (const std::string& prefix : families) {
        if (!storeSpecificId.starts_with(prefix)) continue;
        for (const Price& price : kPrices)
            if (storeSpecificId.substr(prefix.size()) == price.suffix &&
                (!price.firstFamilyOnly || prefix == families[0]))
                return std::string(price.dollars);
    }
    log::info("error storeSpecificId : {}", storeSpecificId);
    return "0";
}

}  // namespace velmora
