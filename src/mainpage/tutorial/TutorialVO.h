#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "platform/base/Geometry.h"

namespace velmora {

/// How a step moves on.
enum class StepKind {
    /// Ends the tutorial, after its check has run.
    End = -1000,
    /// The tap goes on to the control tagged "Tutorial" under the finger.
    Pointer = 0,
    /// A card of the line-up is dragged to the front.
    Drag = 1002,
    /// The overlay goes off until somebody switches it on.
    Hidden = 1005,
    /// The tap goes on to whatever lies under it.
    AnyObject = 1007,
    /// Pointers at the button of the right or the left equipment tip.
    RightTip = 1008,
    LeftTip = 1010,
    /// Any tap turns the page.
    Page = 1009,
    /// A pointer whose tap also closes the tutorial.
    Closing = 1011,
};

/// Where the speaker stands. A chart takes the middle, above its text.
enum class TutorSide { Left, Right, Chart };

/// The pictures of those who speak.
namespace tutor {
inline constexpr const char *Path_zuzi = "Storys/img/zuzi", *Path_ruzav = "Storys/img/ruzav",
                            *Path_dwags = "Storys/img/dwags";
}

/// False ends the tutorial.
using TutorialDataCheck = Delegate<bool()>;

/// One step of a lesson, or one hint.
struct TutorialVO {
    StepKind id = StepKind::Pointer;
    /// Of the area to tap, at whose centre the finger points.
    Vec2 pos, size;
    /// Without a text nobody speaks.
    std::string desc;
    std::string iconPath;
    TutorSide tutorIconPos = TutorSide::Left;
    /// What stays light while the rest of the screen is darkened. Nothing is darkened when it is empty.
    Rect alpha0_size;
    bool showsFinger = true;
    /// A drag goes from `pos` to here, and is done once this hero leads the line-up.
    Vec2 ani_end;
    int leadingHero = 0;
    /// Runs as the step comes up.
    TutorialDataCheck checkFunc;
    /// As it comes up, the server counts one more step of the tutorial passed. The first lessons are due by that count.
    bool reportsStep = false;
    /// It points at a button of the main page, so a lesson can go on from here when its screen did not open.
    bool isOnMainPage = false;

    static TutorialVO pointer(Rect area) { return {.pos = area.center(), .size = area.size()}; }
    static TutorialVO page() { return {.id = StepKind::Page, .size = {2400, 1400}, .showsFinger = false}; }

    // These give a changed copy.
    TutorialVO as(StepKind kind) const;
    TutorialVO saying(std::string text, std::string speaker, TutorSide side = TutorSide::Left) const;
    TutorialVO lighting(Rect window) const;
    TutorialVO checking(TutorialDataCheck check) const;
    TutorialVO reporting() const;
};

inline TutorialVO TutorialVO::as(StepKind kind) const {
    TutorialVO step = *this;
    step.id = kind;
    return step;
}

inline TutorialVO TutorialVO::saying(std::string text, std::string speaker, TutorSide side) const {
    TutorialVO step = *this;
    step.desc = std::move(text);
    step.iconPath = std::move(speaker);
    step.tutorIconPos = side;
    return step;
}

inline TutorialVO TutorialVO::lighting(Rect window) const {
    TutorialVO step = *this;
    step.alpha0_size = window;
    return step;
}

inline TutorialVO TutorialVO::checking(TutorialDataCheck check) const {
    TutorialVO step = *this;
    step.checkFunc = std::move(check);
    return step;
}

inline TutorialVO TutorialVO::reporting() const {
    TutorialVO step = *this;
    step.reportsStep = true;
    return step;
}

}  // namespace velmora
