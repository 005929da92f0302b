#pragma once

namespace velmora {

/// Connects the game to the user's browser and keyring. The real client calls it; tests and tools do not.
void useDesktopHost();

}  // namespace velmora
