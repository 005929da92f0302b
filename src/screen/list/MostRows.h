#pragma once

#include <cstddef>

namespace velmora {

/// The most rows that a list of the server's records draws: every list that it sends is far shorter, and one that a
/// spoilt reply made a hundred thousand long would build as many rows.
inline constexpr std::size_t kMostRowsDrawn = 100;

}  // namespace velmora
