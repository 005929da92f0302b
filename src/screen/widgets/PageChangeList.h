#pragma once

#include <string>
#include <vector>

#include "platform/widgets/input/Control.h"

namespace velmora {

class Picture;

/// A carousel of pictures with a dot for each. It turns by itself, and on a swipe.
class PageChangeList : public Control {
public:
    /// Below the picture's object stand the grid "Container" and the hidden toggle "sprite_dian".
    void install(Picture& texture, std::vector<std::string> images, CallbackOf<int> changeCallBack, float changeDel);
    /// Fades over to that picture; the index wraps.
    void setTexture(int index);
    int current() const { return _current; }

    void handlePress(bool isDown) override;

protected:
    void onUpdate() override;

private:
    SceneObject& dots() const;
    void addDot(int index);
    void showCurrent();

    double _lastChangeTime = 0;
    float _changeDel = 20;
    std::vector<std::string> _images;
    CallbackOf<int> _change;
    Ref<Picture> _texture;
    int _current = 0;
    Vec2 _lastPosition;
};

}  // namespace velmora
