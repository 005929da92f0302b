#pragma once

#include "screen/View.h"

namespace velmora {

class UserHeroVO;

/// A new hero's card, which spins, slows down, stops facing the player with a shake, and goes.
class GetHeroEffect : public View {
public:
    void Init(const UserHeroVO& uhvo, Callback onClose);
    void OnUpdate(float value) { val = value; }
    void OnClose();

protected:
    void onUpdate() override;

private:
    void showPortrait(int heroId);
    void turn(SceneObject& card);

    /// The speed of the spin.
    float val = 0;
    bool is_start = false;
    Callback call_back;
};

}  // namespace velmora
