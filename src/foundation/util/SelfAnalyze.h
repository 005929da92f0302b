#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// Where the game announces its milestones to an analytics service. This build has none, so nothing is sent.
struct SelfAnalyze {
    static void init() {}
    static void setUserId(std::string_view /*userid*/) {}
    static void trackEvent(std::string_view /*event_id*/, std::string_view /*type*/) {}
    static void TrackBeginPage(std::string_view /*page*/) {}
    static void TrackEndPage(std::string_view /*page*/) {}

    static inline std::string currentPage;
    static inline int time = 0;
};

}  // namespace velmora
