#pragma once

namespace velmora {

/// Where the store delivers part of the game as an expansion file and that file is missing, asks the store for it.
/// True means that the game cannot start in this launch. A failure of the store is logged and gives false.
bool fetchMissingExpansionFile();

}  // namespace velmora
