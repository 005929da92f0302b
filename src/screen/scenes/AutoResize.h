#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace velmora {

/// Scales its object, once, so that a design of its own size fits the view.
class AutoResize : public Component {
public:
    // For developers, who call them by message.
    /// Jumps to tutorial step `step`, as if dungeon `finishedID` had just been won unless that is 0.
    void test2() { jumpToTutorialStep(step, finishedID); }
    /// Sets the player's level, and rearms the tutorial's trigger `key` unless that is empty.
    void test3() { jumpToLevel(level, key); }
    void test4() { runTutorialTest(); }
    /// Forgets every preference.
    void test5();

    float manualWidth = 640, manualHeight = 960;
    /// Set to try again in the next frame.
    bool DoAuoto = false;
    bool haveDone = false;
    int step = 0, finishedID = 0, level = 0;
    std::string key;

    static inline CallbackOf<int, int> jumpToTutorialStep;
    static inline CallbackOf<int, const std::string&> jumpToLevel;
    static inline Callback runTutorialTest;

    static void describe(Members<AutoResize>& members);

protected:
    void onStart() override { resize(); }
    void onUpdate() override;

private:
    void resize();
};

}  // namespace velmora
