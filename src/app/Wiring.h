#pragma once

namespace velmora {

/// Fills every hook by which a lower layer reaches a higher one. Runs once, before the first scene.
void wireLayers();

}  // namespace velmora
