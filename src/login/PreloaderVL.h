#pragma once

#include <string>

#include "screen/View.h"

namespace velmora {

/// A book with a line of progress, which closes with a spell. Whoever opens it makes it the controller's
/// `preloadingScreen`.
class PreloaderVL : public View {
public:
    void init();
    /// `value` runs from 0 to 1.
    void showProgress(float value, const std::string& desc);

    /// Plays the spell, calls back at its cue, and closes the screen at its end.
    void PlayEffect(Callback cb);
    /// The same, and the cue takes the backdrop away.
    void PlayEffect1(Callback cb);
    SceneObject& createEffect(std::string_view effectName, SceneObject& parent);

protected:
    void onDestroy() override;

private:
    Ref<SceneObject> effect_;
};

}  // namespace velmora
