#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "screen/View.h"

namespace velmora {

class UserHeroVO;

/// A new hero's card, which spins, slows down, stops facing the player with a shake, and goes.
class GetHeroEffect : public View {
public:
    void Init(const UserHeroVO& uhvo, Callback onClose);
    /// Reads or paints one more of the pictures that the card of that hero shows, and keeps it in `held`, for a
    /// screen that is about to open the card: by turns, one in a frame, so that the frame that opens it does not do it
    /// all. False past the last turn.
    static bool readAhead(const UserHeroVO& hero, std::size_t turn, std::vector<std::shared_ptr<const void>>& held);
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
