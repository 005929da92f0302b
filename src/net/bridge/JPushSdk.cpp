/*
 * Passes the player's alias and tags and the local notices on to the host's push class. The calls
 * go through callSdkApi(), which catches what they throw, so that a failing push service does not
 * stop the game.
 */
#include "net/bridge/JPushSdk.h"

#include "net/PlayerIdentity.h"
#include "net/UrlConfig.h"
#include "platform/base/Log.h"
#include "platform/host/HostBridge.h"

namespace velmora {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;

std::int64_t nextNoticeId = 1000;

/// Only the method is logged: the alias names the player.
void callSdkApi(std::string_view method, Value::List arguments) try {
    log::info("Push notifications: {}", method);
    HostBridge::instance().call(JPushSdk::SDK_JAVA_CLASS, method, std::move(arguments));
} catch (const std::exception& error) {
    log::info("Push notifications: {} failed: {}", method, error.what());
}

}  // namespace

void JPushSdk::initInfo() {
    const PlayerIdentity player = PlayerIdentity::currentOrNobody();
    // Player 77 of level 12 on server s2 gets the alias "s2_77" and the tags "s2,lv_12".
    setAliasAndTags(fmt::format("{}_{}", UrlConfig::server, player.uid),
                    fmt::format("{},lv_{}", UrlConfig::server, player.level));
}

void JPushSdk::setUid(std::string_view uid) {
    callSdkApi("setUid", {uid});
}

void JPushSdk::setAliasAndTags(std::string_view alias, std::string_view tags) {
    callSdkApi("setAliasAndTags", {alias, tags});
}

void JPushSdk::setLocalNotice(std::string_view title, std::string_view content, std::int64_t time,
                              std::int64_t specialid) {
    // Only kNewId draws from the counter, so the first such notice gets 1000 and the next 1001;
    // another specialid is passed on as it is. The time goes out in milliseconds: 1700000000
    // becomes 1700000000000, which needs the 64 bits.
    const std::int64_t id = specialid == kNewId ? nextNoticeId++ : specialid;
    callSdkApi("setLocal", {title, content, id, time * kMillisecondsPerSecond});
}

}  // namespace velmora
