#pragma once

#include "platform/engine/Routine.h"
#include "screen/View.h"

namespace velmora {

/// The catalogue of every rune set, with what a whole set gives. It opens at the set that the rune panel shows.
class RuneDescView : public View {
public:
    void Init();

private:
    Routine settle();
    /// Scrolls the panel's set to the top.
    void Move();
};

}  // namespace velmora
