#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class FranceActivityView;

/// Opens and closes the card flip.
class FranceActivityController {
public:
    static FranceActivityController& instance();

    /// Fetches the record first. The town goes only once the screen is there, so a refusal leaves the player in it.
    void ShowView();
    void HideView();

private:
    Ref<FranceActivityView> view;
};

}  // namespace velmora
