/*
 * Edits a line of text from the keyboard and draws it, or a placeholder, through a Label. One
 * field at a time has the focus: focus() ends the editing of the one before, then makes the caret,
 * whose existence is what hasFocus() reports. While focused, onUpdate feeds typed text and keys
 * through setValue, and show() rewrites the label from the value, the unfinished composition and
 * the focus.
 */
#include "platform/widgets/controls/InputField.h"

#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MeshWidget.h"
#include "platform/widgets/input/Pointer.h"

namespace velmora {
namespace {

constexpr float kPlaceholderAlpha = 0.45f;
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;

// The field that has the keyboard, shared by all of them, or null.
Ref<InputField> focused;

SceneObject& makeCaret(Label& label) {
    SceneObject& caret = SceneObject::create("caret", &label.object());
    auto& bar = caret.add<MeshWidget>();
    bar.setSize({kCaretWidth, float(label.fontSize)});
    // The label may still be dimmed for its placeholder at this point, so the caret sets its own
    // full alpha.
    bar.setColor(label.color().withAlpha(1));
    const Rect box = bar.localRect();
    bar.setTriangles(
        {{box.min, {}, {}}, {{box.min.x, box.max.y}, {}, {}}, {box.max, {}, {}}, {{box.max.x, box.min.y}, {}, {}}},
        {0, 1, 2, 0, 2, 3});
    return caret;
}

// Works on code points, since cutting one byte would split a character such as é, which takes two
// in UTF-8. Empty text stays empty.
std::string withoutLastCharacter(std::string_view text) {
    std::u32string characters = text::codePoints(text);
    if (!characters.empty()) characters.pop_back();
    return text::fromCodePoints(characters);
}

/// Pasted text may bring line feeds and tabs.
std::string withoutControls(std::string text) {
    // As a signed char, the bytes of non-ASCII letters would be negative and be erased too.
    std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
    return text;
}

}  // namespace

VELMORA_COMPONENT(InputField);

void InputField::onCreate() {
    Control::onCreate();
    if (!label) label = object().getInChildren<Label>();
    // What the player types must appear as it is, even if it looks like markup.
    label->markup = false;
    // Has to happen before show(), which overwrites the label. The label's key wins over its text.
    if (value_.empty() && placeholder_.empty() && placeholderKey_.empty()) {
        placeholderKey_ = label->key();
        if (placeholderKey_.empty()) placeholder_ = label->text();
    }
    show();
}

void InputField::setValue(std::string_view text) {
    std::string limited = characterLimit > 0 ? text::utf16Truncate(text, characterLimit) : std::string(text);
    // At a limit of 5, typing x after hello gives hello again, so neither the blink restarts nor
    // onChange runs.
    if (limited == value_) return;
    value_ = std::move(limited);
    lastEdit_ = Time::unscaledNow();
    show();
    onChange();
}

void InputField::setPlaceholder(std::string text) {
    placeholder_ = std::move(text);
    // One of the two is kept at a time, because show() prefers the key whenever there is one.
    placeholderKey_.clear();
    show();
}

void InputField::setPlaceholderKey(std::string key) {
    placeholderKey_ = std::move(key);
    placeholder_.clear();
    show();
}

void InputField::focus() {
    if (hasFocus() || !isRunning()) return;
    // Must come before the new entry starts, since the other field's dropFocus clears focused and
    // stops text entry.
    if (focused) focused->endEditing();
    focused = this;
    caret_ = makeCaret(*label);
    lastEdit_ = Time::unscaledNow();
    Input::instance().startTextEntry(label->worldRect());
    show();
}

void InputField::endEditing() {
    if (!hasFocus()) return;
    dropFocus();
    onEnd();
}

// Gives up the keyboard without running onEnd, which is what onDisable uses. Text still being
// composed is discarded.
void InputField::dropFocus() {
    if (focused != this) return;
    focused = nullptr;
    Input::instance().stopTextEntry();
    if (caret_) std::exchange(caret_, nullptr)->destroy();
    composing_.clear();
    show();
}

void InputField::onUpdate() {
    if (!hasFocus()) return;
    // Comes before takeKeys, so text typed in the same frame as a press elsewhere is not taken.
    if (Input::instance().wasPointerPressed() && Pointer::instance().pressed() != &object()) return endEditing();
    takeKeys();
    // A key or a handler may have ended the editing just now, and then there is no caret to place.
    if (hasFocus()) placeCaret();
}

void InputField::takeKeys() {
    const Input& input = Input::instance();
    if (!input.typedText().empty()) setValue(value_ + withoutControls(input.typedText()));
    // Text being composed is shown but stays out of value_ until it arrives as typed text.
    if (std::exchange(composing_, input.composingText()) != input.composingText()) show();
    for (const Key key : input.keys()) {
        if (key == Key::Backspace) setValue(withoutLastCharacter(value_));
        if (key == Key::Enter) onSubmit();
        // The remaining keys of the frame are dropped. If an onSubmit handler has already ended
        // the editing, endEditing returns at once and onEnd does not run twice.
        if (key == Key::Enter || key == Key::Escape) return endEditing();
    }
}

void InputField::show() {
    if (!label) return;
    const bool showsPlaceholder = value_.empty() && !hasFocus();
    label->setAlpha(showsPlaceholder ? kPlaceholderAlpha : 1);
    if (showsPlaceholder)
        return placeholderKey_.empty() ? label->setText(placeholder_) : label->setKey(placeholderKey_);

    const std::string typed = value_ + composing_;
    // One star per code point, not per byte.
    label->setText(password ? std::string(text::codePoints(typed).size(), '*') : typed);
    // showEnd gets a copy, as it replaces the label's text while it still reads from the whole.
    if (hasFocus() && label->overflow() == Overflow::Clamp) showEnd(std::string(label->text()));
}

/// Leaves out as much of the start as it takes for the place of typing to be seen.
void InputField::showEnd(const std::string& text) {
    const float room = label->height();
    // While clamped the label keeps its height; letting it grow makes the height tell how much the
    // text needs. Characters then go from the front until it fits the old height or a single line
    // is left.
    label->setOverflow(Overflow::GrowHeight);
    for (std::size_t start = 0; label->lineCount() > 1 && label->height() > room;) {
        text::nextCodePoint(text, start);
        label->setText(text.substr(start));
    }
    label->setOverflow(Overflow::Clamp);
}

void InputField::placeCaret() {
    caret_->setLocalPosition(label->caretPosition() + Vec2{kCaretWidth, 0});
    // Shown for the first half of each second since the last edit: after an edit at 10.0 it is
    // visible at 10.3, hidden at 10.7 and back at 11.2. Typing thus keeps it visible.
    caret_->setActive(std::fmod(Time::unscaledNow() - lastEdit_, kBlinkSeconds) < kBlinkSeconds / 2);
}

void InputField::describe(Members<InputField>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, label, characterLimit, password);
    members.setting("placeholder", &InputField::placeholder_);
    members.setting("placeholderKey", &InputField::placeholderKey_);
    members.property("value", &InputField::value, &InputField::setValue);
}

}  // namespace velmora
