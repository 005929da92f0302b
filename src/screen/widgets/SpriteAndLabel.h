#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace velmora {

class Label;
class Sprite;
struct NamePos;

/// Shows the "[pic=name]" pictures of its object's label as sprites of their own. A label without one draws them
/// itself.
class SpriteAndLabel : public Component {
public:
    void init();
    void reBuild();

protected:
    void onStart() override { init(); }
    void onUpdate() override;

private:
    void place(Sprite& sprite, const NamePos& picture) const;

    Ref<Label> la;
    std::vector<Ref<Sprite>> sps;
};

}  // namespace velmora
