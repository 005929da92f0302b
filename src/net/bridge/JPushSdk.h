#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

/// The host's push notifications. A call that fails on the host's side is ignored.
struct JPushSdk {
    static constexpr std::string_view SDK_JAVA_CLASS = "com.jpushsdk.JPushSdk";
    static constexpr std::int64_t kNewId = -1;

    /// Registers the current player by server and uid, tagged with server and level.
    static void initInfo();
    static void setUid(std::string_view uid);
    /// Two empty texts switch notifications off.
    static void setAliasAndTags(std::string_view alias, std::string_view tags);
    /// `time` is in seconds.
    static void setLocalNotice(std::string_view title, std::string_view content, std::int64_t time,
                               std::int64_t specialid = kNewId);
};

}  // namespace velmora
