#pragma once

#include <string_view>

#include "platform/base/Value.h"

namespace velmora::TokenParse {

/// The value of a `Formula`, whose text each thread reads only once: `parseT(row.value, instanceOf(fighter))`.
float parseT(std::string_view raw, const Value& data = {});

}  // namespace velmora::TokenParse
