#include "net/bridge/VantorSDK.h"

#include "platform/base/Log.h"
#include "platform/host/HostBridge.h"

namespace velmora {
namespace {

bool isBound = false;

Value call(std::string_view method, Value::List arguments = {}) {
    if (isBound) return HostBridge::instance().call(hostClass::kPublisher, method, std::move(arguments));
    log::info("not in jni");
    return {};
}

}  // namespace

void VantorSDK::init() {
    isBound = true;
}

void VantorSDK::initWith(std::int64_t appid, std::string_view appKey, std::string_view encryptKey) {
    call("init", {appid, appKey, encryptKey});
}

bool VantorSDK::login() {
    call("login");
    return isBound;
}

void VantorSDK::logout() {
    call("logout");
}

void VantorSDK::setPlayerInfo(std::string_view roleId, std::string_view roleName, std::string_view serverId) {
    call("setPlayerInfo", {roleId, roleName, serverId});
}

void VantorSDK::showInMarket() {
    call("showInMarket");
}

void VantorSDK::trackIapProductClicked(std::string_view productId, double price, std::string_view priceCurrencyCode) {
    call("trackIapProductClicked", {productId, price, priceCurrencyCode});
}

void VantorSDK::trackSystemShareCompleted(std::string_view shareId) {
    call("trackSystemShareCompleted", {shareId});
}

void VantorSDK::trackUserDefineEvent(std::string_view eventName, std::string_view json) {
    call("trackUserDefineEvent", {eventName, json});
}

void VantorSDK::facebookLogin(std::string_view permissions) {
    call("loginWithFaceBook", {permissions});
}

void VantorSDK::facebookShare(std::string_view title, std::string_view desc, std::string_view imgurl,
                              std::string_view linkurl, std::string_view ids) {
    call("facebookShare", {title, desc, imgurl, linkurl, ids});
}

std::string VantorSDK::getAndroidId() {
    return call("getAndroidId").toText();
}

}  // namespace velmora
