#pragma once

#include "mainpage/tutorial/TutorialVO.h"
#include "platform/base/Ref.h"
#include "screen/View.h"

namespace velmora {

/// The tutorial's overlay. It swallows every touch but those on one area, which it hands on to the screen beneath.
class TutorialGuideView : public View {
public:
    /// A tap that finds nothing to press does not pass the step, and a second one closes the tutorial.
    void showStep(const TutorialVO& vo, Callback cb);
    /// Any tap on the area passes a hint.
    void showHint(const TutorialVO& hint, Callback cb);

protected:
    void onCreate() override;
    void onEnable() override;

private:
    void SetInfo(const TutorialVO& vo, Callback cb);
    void SetIconPos();
    void placeClickArea();
    void showDarkLayer();
    Routine FingerTween();
    Routine followEquipmentTip();
    Routine flyIn();

    void onTap();
    /// Clicks the control tagged "Tutorial" under the finger, if there is one.
    bool SpecialStep();
    /// Hands the tap to whatever the player has touched.
    void NormalStep();
    /// What a touch there would reach without the overlay.
    SceneObject* beneath(Vec2 worldPoint) const;

    void OnDragStart();
    void onDragStop();

    TutorialVO _vo;
    Callback _cb;
    bool isHint_ = false;
    int click_count = 0;
    RoutineHandle entrance_;
    /// The card that is being dragged.
    Ref<SceneObject> drag;
};

}  // namespace velmora
