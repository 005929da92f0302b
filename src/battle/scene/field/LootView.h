#pragma once

#include <vector>

#include "battle/scene/field/FlyingObj.h"
#include "screen/View.h"

namespace velmora {

/// The loot that fallen monsters throw up, and that then flies to the counter. It sits on the fight scene's object.
class LootView : public View {
public:
    void showDropAt(Vec3 place, int num);
    void tickFlying(float deltime);
    /// After a moment, collects what is still in the air, one piece after another.
    Routine clearFlying();

    /// Called for each piece that reaches the counter.
    Callback onCollected;

private:
    Routine clearOneflying(Ref<SceneObject> drop, int turn);

    std::vector<FlyingObj> flyings_;
};

}  // namespace velmora
