#pragma once

#include <string>

#include "platform/base/OrderedMap.h"

namespace velmora {

/// Header values by name.
using HttpHeaders = OrderedMap<std::string, std::string>;

}  // namespace velmora
