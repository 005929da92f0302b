#pragma once

#include "screen/View.h"

namespace velmora {

class JsonData;

/// A door of the tower's map, with what waits behind it.
class TowerCell : public View {
public:
    /// Starts afresh: a fight's power and cards, or a building's sign.
    void showContents(const JsonData& contents);
    /// Lights a door that can be entered, and dims any other.
    void showOpen(bool isOpen);
    void showFlag();
    /// The card that the player has yet to choose.
    void showPrize();
    void showPassed(bool isPlayerHere);
    void fadeOut(float seconds);

    SceneObject& icon() const { return object("icon"); }
};

}  // namespace velmora
