#pragma once

#include <string>
#include <vector>

#include "foundation/util/CT.h"
#include "platform/base/Ref.h"

namespace velmora {

class Sprite;

/// A pool of scene objects of one kind; the last put in is the first taken out.
struct CacheGameObject {
    std::vector<Ref<SceneObject>> go;
    int reuseTime = 0;
};

/// One attribute line of a detail panel.
class NoZero {
public:
    const std::string& value() const { return value_; }
    /// Decimals take the form of the current language.
    void setValue(std::string text) { value_ = CT::FrTxtReplace(std::move(text)); }

    std::string key;
    double num_value = 0;
    std::string fileName;
    std::string color;

private:
    std::string value_;
};

/// A passer-by who crosses the background of the town or the adventure hub.
struct roleData {
    float targetX = 0;
    /// The step of each frame; its sign is the direction.
    float speed = 0;
    Ref<Sprite> sprite;
    float fromX = 0;
    /// The bobbing offset, 0 to 3, which moves on whenever the frame counter `aa` wraps after 8.
    int size = 0;
    int aa = 0;
    float y = 0;
};

/// One zone of the forge's timing bar.
struct segment {
    float start = 0;
    float end = 0;
    /// 0 to 2: its picture, and what a stop inside it reports.
    int type = 0;
};

}  // namespace velmora
