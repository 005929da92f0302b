#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Geometry.h"

namespace velmora {

enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End };

/// What the player did in this frame, with the mouse or a finger and the keyboard. Positions are in the world.
class Input {
public:
    struct PointerMove {
        Vec2 position;
    };
    struct PointerButton {
        Vec2 position;
        bool isDown;
    };
    struct Wheel {
        float notches;
    };
    struct Typed {
        std::string text;
    };
    struct Composing {
        std::string text;
    };
    using Event = std::variant<PointerMove, PointerButton, Wheel, Key, Typed, Composing>;

    static Input& instance();

    Vec2 pointer() const { return pointer_; }
    bool isPointerHeld() const { return isHeld_; }
    /// A press and its release never fall into the same frame, however quick the tap.
    bool wasPointerPressed() const { return isHeld_ && !wasHeld_; }
    bool wasPointerReleased() const { return !isHeld_ && wasHeld_; }
    /// Positive away from the player.
    float wheel() const { return wheel_; }

    /// Keys went down, or repeated, after this frame's `typedText` was typed.
    const std::vector<Key>& keys() const { return keys_; }
    bool wasPressed(Key key) const;
    /// Typed or pasted, in UTF-8.
    const std::string& typedText() const { return typed_; }
    /// What an input method is still putting together; it stays from frame to frame.
    const std::string& composingText() const { return composing_; }

    /// Asks for the keyboard; an input method opens its candidates beside `field`.
    void startTextEntry(const Rect& field);
    void stopTextEntry();
    bool isEnteringText() const { return isEnteringText_; }
    const Rect& textField() const { return textField_; }

    /// Runs once the frame's input is known, before the scene updates.
    CallbackList<> onFrame;

    /// For the window, the driver and tests: queues an event for a coming frame.
    void post(Event event) { queue_.push_back(std::move(event)); }
    /// Takes in as many queued events as fit into one frame, then runs `onFrame`.
    void beginFrame();

    static void describe(Members<Input>& members);

private:
    bool fitsThisFrame(const Event& event) const;
    void apply(const Event& event);

    std::deque<Event> queue_;
    Vec2 pointer_;
    bool isHeld_ = false, wasHeld_ = false;
    float wheel_ = 0;
    std::vector<Key> keys_;
    std::string typed_, composing_;
    bool isEnteringText_ = false;
    Rect textField_;
};

}  // namespace velmora
