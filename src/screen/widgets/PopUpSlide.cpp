#include "screen/widgets/PopUpSlide.h"

#include "platform/base/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/tween/Tweens.h"

namespace velmora {

void slidePopUp(SceneObject& popUp, bool in) {
    TweenPosition& tween = popUp.require<TweenPosition>();
    tween.onFinished.clear();
    tween.ease = Ease::Linear;
    if (in) {
        popUp.setActive(true);
        // It runs a little past its place, comes back short of it and settles.
        tween.curve = {{0, 0}, {0.447f, 1.105f}, {0.813f, 0.927f}, {1, 1}};
        tween.resetToBeginning();
        tween.playForward();
        return;
    }
    tween.curve = {};
    const Ref<SceneObject> kept(&popUp);
    tween.onFinished.add([kept] {
        if (kept) kept->setActive(false);
    });
    tween.playReverse();
}

}  // namespace velmora
