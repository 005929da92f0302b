/*
 * Carries SDL's window events into `Input`. Each pump first matches SDL's text entry to what
 * `Input` wants, then drains the event queue, turning pointer positions into world coordinates and
 * key codes into `Key` values. One pixel ratio, read at the start, serves the whole batch. A quit
 * event ends the pump at once, leaving later events in the queue.
 */
#include "platform/backend/WindowEvents.h"

#include <optional>

#include "platform/backend/SdlHandle.h"
#include "platform/backend/Window.h"
#include "platform/engine/graphics/Display.h"
#include "platform/engine/input/Input.h"

namespace velmora {
namespace {

// Gives nothing for a key that is not listed, and `postKey` then drops it. The system's back
// button counts as Escape, and the keypad's Enter as Enter.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

void postKey(const SDL_KeyboardEvent& event) {
    Input& input = Input::instance();
    // Pasted text goes in as if typed. Outside text entry Ctrl+V falls through to `keyOf`, which
    // has no entry for V.
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) && input.isEnteringText())
        return input.post(Input::Typed{SdlHandle<char>(SDL_GetClipboardText()).get()});

    const std::optional<Key> key = keyOf(event.keysym.sym);
    // A held Escape would close one screen after another.
    if (key && !(event.repeat && key == Key::Escape)) input.post(*key);
}

void post(const SDL_Event& event, float pixelsPerPoint) {
    Input& input = Input::instance();
    // SDL gives mouse positions in points, while `toWorld` is fed window pixels: at 2 pixels per
    // point, (100, 50) becomes (200, 100) first.
    const auto inWorld = [pixelsPerPoint](int x, int y) {
        return Display::instance().toWorld(Vec2{float(x), float(y)} * pixelsPerPoint);
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: return input.post(Input::PointerMove{inWorld(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.post(
                Input::PointerButton{inWorld(event.button.x, event.button.y), event.button.state == SDL_PRESSED});
        case SDL_MOUSEWHEEL: return input.post(Input::Wheel{event.wheel.preciseY});
        case SDL_KEYDOWN: return postKey(event.key);
        case SDL_TEXTINPUT: return input.post(Input::Typed{event.text.text});
        case SDL_TEXTEDITING: return input.post(Input::Composing{event.edit.text});
        // SDL sends this form when a composition is too long for the event's fixed buffer. Its
        // text is allocated and belongs to the receiver, hence the handle.
        case SDL_TEXTEDITING_EXT: return input.post(Input::Composing{SdlHandle<char>(event.editExt.text).get()});
    }
}

// Runs on every pump, so it starts or stops text entry only when SDL's state differs from what
// `Input` wants.
void followTextEntry(float pixelsPerPoint) {
    const Input& input = Input::instance();
    if (!input.isEnteringText()) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    const Rect& field = input.textField();
    // World y points up and window y down, so the field's top left corner is its least x with its
    // greatest y. SDL wants points, so pixels are divided back: a field 3 units wide at scale 100
    // and 2 pixels per point is 150 points wide.
    const Vec2 corner = Display::instance().toWindow({field.min.x, field.max.y}) / pixelsPerPoint;
    const Vec2 size = field.size() * Display::instance().scale() / pixelsPerPoint;
    SDL_Rect area{int(corner.x), int(corner.y), int(size.x), int(size.y)};
    SDL_SetTextInputRect(&area);
}

}  // namespace

bool pumpWindowEvents(const Window& window) {
    const float pixelsPerPoint = window.pixelsPerPoint();
    followTextEntry(pixelsPerPoint);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        post(event, pixelsPerPoint);
    }
    return true;
}

}  // namespace velmora
