#pragma once

namespace velmora {

class Window;

/// Passes what the player did in the window on to `Input`, and switches the keyboard's text entry as `Input` asks.
/// A finger counts as the mouse. Gives false once the player has closed the window.
bool pumpWindowEvents(const Window& window);

}  // namespace velmora
