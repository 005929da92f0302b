#pragma once

#include <string_view>

#include "foundation/json/JsonData.h"

// The host's install-attribution and event service.
namespace velmora::attribution {

void start(std::string_view androidId);
/// `values` is an object of texts, which the host gets as JSON text.
void trackRichEvent(std::string_view name, const JsonData& values);

}  // namespace velmora::attribution
