#pragma once

#include "screen/View.h"

namespace velmora {

/// Shows the reward for following the social page: the player follows, and then claims.
class FacebookView : public View {
public:
    void Init();

protected:
    void onUpdate() override;

private:
    void showAwards();
    void OnConcern();
    void OnGetAwards();

    bool isConcerned_ = false;
};

}  // namespace velmora
