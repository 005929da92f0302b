/*
 * Events wait in a queue until `beginFrame` applies, in order, as many as one frame can show
 * without losing their sequence; the rest stay for later frames. The pointer, its button and
 * unfinished composition carry over, while wheel, keys and typed text start afresh.
 */
#include "platform/engine/input/Input.h"

#include "platform/base/Log.h"
#include "platform/base/Members.h"

namespace velmora {

Input& Input::instance() {
    static Input input;
    return input;
}

bool Input::wasPressed(Key key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

void Input::startTextEntry(const Rect& field) {
    isEnteringText_ = true;
    textField_ = field;
}

void Input::stopTextEntry() {
    isEnteringText_ = false;
    composing_.clear();
}

void Input::beginFrame() {
    // Must precede the loop: a change of `isHeld_` against this value ends the frame. A press and
    // release posted together therefore take two frames.
    wasHeld_ = isHeld_;
    wheel_ = 0;
    keys_.clear();
    typed_.clear();
    for (; !queue_.empty() && fitsThisFrame(queue_.front()); queue_.pop_front())
        apply(queue_.front());
    log::guarded(onFrame);
}

bool Input::fitsThisFrame(const Event& event) const {
    // A press or release ends the frame's input, so that it is seen at the place where it happened.
    if (isHeld_ != wasHeld_) return false;
    // Readers take a frame's text as typed before its keys, so text after a key must wait: "a",
    // Backspace, "b" takes two frames.
    return keys_.empty() || !std::holds_alternative<Typed>(event);
}

void Input::apply(const Event& event) {
    if (const auto* move = std::get_if<PointerMove>(&event)) {
        pointer_ = move->position;
    } else if (const auto* button = std::get_if<PointerButton>(&event)) {
        pointer_ = button->position;
        isHeld_ = button->isDown;
    } else if (const auto* wheel = std::get_if<Wheel>(&event)) {
        wheel_ += wheel->notches;
    } else if (const auto* key = std::get_if<Key>(&event)) {
        keys_.push_back(*key);
    } else if (const auto* typed = std::get_if<Typed>(&event)) {
        typed_ += typed->text;
        // Committed text replaces what was being composed.
        composing_.clear();
    } else {
        composing_ = std::get<Composing>(event).text;
    }
}

void Input::describe(Members<Input>& members) {
    VELMORA_GETTERS(members, instance, pointer, isPointerHeld, wasPointerPressed, wasPointerReleased);
}

}  // namespace velmora
