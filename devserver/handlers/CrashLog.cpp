// The client's crash reports.

#include "game/Feature.h"

namespace velmora::server {
namespace {

/// The client's own log is on the same machine, so there is nothing to keep.
Json acknowledge(Call&) {
    return {};
}

const Registration registration({.name = "crashLog", .openActions = {{"CrashLog.reportCrash", acknowledge}}});

}  // namespace
}  // namespace velmora::server
