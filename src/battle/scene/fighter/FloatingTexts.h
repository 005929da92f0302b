#pragma once

#include <vector>

#include "battle/scene/fighter/FloatingLabel.h"
#include "screen/View.h"

namespace velmora {

/// Shows floating texts, with labels that it uses again and again. It sits on the fight scene's object.
class FloatingTexts : public View {
public:
    /// Over a fighter of that height.
    void launch(const FloatingLabel& text, Vec2 feet, float height);

private:
    /// Where a text has just come to rest.
    struct Claim {
        Rect area;
        double until;
    };

    Label& getLabel();
    Vec2 findRoom(Vec2 wanted, Vec2 size, float heldFor);
    Routine play(Ref<Label> label, Vec2 start, float scale, float hold);

    std::vector<Ref<Label>> idle_;
    std::vector<Claim> claims_;
};

}  // namespace velmora
