/*
 * Forwards install tracking and events to one host class; start() sends the ids, the key and the
 * debug flag before the call that starts the tracking.
 */
#include "net/bridge/Attribution.h"

#include "net/Settings.h"
#include "platform/host/HostBridge.h"

namespace velmora::attribution {
namespace {

// startTracking and loadConversionData both get this name, so the two calls name the same
// receiver.
constexpr const char* kCallbackObject = "AppsFlyerTrackerCallbacks";

void call(std::string_view method, Value::List arguments) {
    HostBridge::instance().call(hostClass::kAttribution, method, std::move(arguments));
}

}  // namespace

void start(std::string_view androidId) {
    const Settings& settings = Settings::current();
    call("setAndroidId", {androidId});
    call("setDeveloperKey", {settings.attributionKey});
    call("setDebug", {true});
    call("setApplicationId", {settings.applicationId});
    call("startTracking", {settings.attributionKey, kCallbackObject});
    call("loadConversionData", {kCallbackObject, "didReceiveConversionData", "didReceiveConversionDataWithError"});
}

void trackRichEvent(std::string_view name, const JsonData& values) {
    call("trackRichEvent", {name, values.ToJson()});
}

}  // namespace velmora::attribution
