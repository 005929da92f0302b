#pragma once

#include <optional>

#include "platform/widgets/input/Control.h"

namespace velmora {

class Widget;

/// Darkens while it is held, and runs its handlers.
///
/// There are three ways to switch one off. `setInteractable(false)` greys it, and `setEnabled(false)` leaves its look
/// alone; both still keep taps from what lies behind. With its collider disabled, taps pass through.
class Button : public Control {
public:
    /// For dimming other widgets to match a button that is off.
    static constexpr Color kDisabledColor{0.5f, 0.5f, 0.5f};

    bool isInteractable() const { return isInteractable_; }
    void setInteractable(bool interactable);
    /// Whether a tap would run its handlers.
    bool responds() const { return isInteractable_ && isEnabled(); }

    CallbackList<> onClick, onPress, onRelease;
    /// The widget that shows its state; by default the first on or below its object.
    Ref<Widget> target;
    /// Multiplies the target's colour while it is held. White for no change.
    Color pressedColor{0.74f, 0.74f, 0.8f};
    bool silent = false;

    void handlePress(bool isDown) override;
    void handleClick() override;
    void handleDragStart() override { showReleased(); }

    static void describe(Members<Button>& members);

protected:
    void onDisable() override { showReleased(); }

private:
    struct Tint {
        Ref<Widget> widget;
        Color before, during;
    };

    Widget* face() const;
    void showPressed();
    void showReleased();

    std::optional<Tint> tint_;
    bool isInteractable_ = true;
    bool isHeld_ = false;
};

}  // namespace velmora
