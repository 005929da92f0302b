#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class RankMixView;

/// Opens and closes the combined rankings.
class RankMixController {
public:
    static RankMixController& instance();

    /// Fetches the first ranking, and then opens the screen in place of the town.
    void ShowView();
    void HideView();

    Ref<RankMixView> _view;
};

}  // namespace velmora
