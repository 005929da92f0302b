#pragma once

#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

/// Lists what one of a chapter's star chests holds, until the next tap.
class StarAwardReview : public View {
public:
    void StarsAwardsReview(const JsonData& awards, bool isCanGet);
};

}  // namespace velmora
