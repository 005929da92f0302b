#pragma once

#include <string>
#include <vector>

#include "foundation/time/GameTimer.h"
#include "screen/View.h"

namespace velmora {

class AudioSource;

/// An entry of the slideshow's data file. The show is kept with them but plays without reading them.
struct PianTouVO {
    std::string img;
    std::string txt;
    double time = 0;

    static void describe(Members<PianTouVO>& members);
};

/// The opening slideshow: a strip of pictures that drifts past under the legend, and fades into the title.
class PianTouVL : public View {
public:
    using Slides = std::vector<std::shared_ptr<PianTouVO>>;

    void init(Slides slides);
    /// Gives the music its volume back and silences the tale.
    void destory();

protected:
    void onUpdate() override;

private:
    void init2();
    void chooseCaptions();
    Routine InitBg();
    void StartScale();
    Routine StartZhuZhi();
    void MoveBackGround();
    Routine PlaySound();
    void MoveTxt();
    void Skip2();

    /// A copy of `Texture_switch` that shows another of the pictures.
    Picture& addSlide(int number, SceneObject& parent) const;

    Slides slides_;
    Ref<Picture> Texture_switch;
    /// The skip button's two captions, which take turns.
    Ref<SceneObject> g1, g2;
    GameTimer _gtime{0.5f};
    RoutineHandle sweep_, voice_;
    Ref<AudioSource> sound;
    bool _closing = false;
};

}  // namespace velmora
