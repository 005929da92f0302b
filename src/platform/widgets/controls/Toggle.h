#pragma once

#include "platform/widgets/input/Control.h"

namespace velmora {

/// A check box, or in a group a tab. Groups reach no further than their screen.
///
/// Until its start hook it only takes note of its value. If it is on by then it tells its handlers once, so a screen
/// that has just added them gets its first page drawn.
class Toggle : public Control {
public:
    /// The one that is on in that group, on the screen that `near` belongs to; null when none is.
    static Toggle* activeIn(int group, const SceneObject& near);

    bool value() const { return isOn_; }
    /// Turning it on first turns off the rest of its group. An unchanged value does nothing.
    void setValue(bool on);

    /// Given the new value, whether the player or the code changed it.
    CallbackList<bool> onChange;
    /// Adds a handler that runs only when it turns on.
    void whenChosen(Callback handler);

    /// 0 for none. A tap never turns off a toggle that is in a group.
    int group = 0;
    /// Shown only while it is on.
    Ref<SceneObject> activeSprite;

    void handleClick() override;

    static void describe(Members<Toggle>& members);

protected:
    void onCreate() override;
    void onStart() override;

private:
    void show();
    void turnOffOthers();

    bool isOn_ = false;
    bool tellsHandlers_ = false;
};

}  // namespace velmora
