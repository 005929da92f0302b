#pragma once

#include <string>

#include "screen/View.h"

namespace velmora {

/// Over the boss fight when it has been reported: won or lost, the damage, and the player's place in the ranking.
class TeamGroupFightView : public View {
public:
    void Show(int win, const std::string& damage);
};

}  // namespace velmora
