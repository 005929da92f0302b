#pragma once

#include <string>

#include "platform/widgets/input/Control.h"

namespace velmora {

class Label;

/// A text that the player types, at its end. A tap gives it the keyboard; Enter, Escape or a tap elsewhere takes it.
class InputField : public Control {
public:
    const std::string& value() const { return value_; }
    /// Cut to the limit.
    void setValue(std::string_view text);

    /// Shown dimmed while it is empty. It begins as the label's own key or text.
    void setPlaceholder(std::string text);
    void setPlaceholderKey(std::string key);

    bool hasFocus() const { return bool(caret_); }
    void focus();
    /// Runs `onEnd`.
    void endEditing();

    CallbackList<> onChange;
    /// On Enter, before `onEnd`.
    CallbackList<> onSubmit;
    CallbackList<> onEnd;

    /// By default the first on or below its object.
    Ref<Label> label;
    /// In UTF-16 units; 0 for none.
    int characterLimit = 0;
    bool password = false;

    void handleClick() override { focus(); }

    static void describe(Members<InputField>& members);

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDisable() override { dropFocus(); }

private:
    void takeKeys();
    void dropFocus();
    void show();
    void showEnd(const std::string& text);
    void placeCaret();

    std::string value_, composing_;
    std::string placeholder_, placeholderKey_;
    Ref<SceneObject> caret_;
    double lastEdit_ = 0;
};

}  // namespace velmora
