#pragma once

#include "foundation/json/JsonData.h"
#include "player/PlayerScope.h"

namespace velmora {

/// The shop that offers a hero's break-through materials for a limited time.
struct LimitShopViewModel {
    static LimitShopViewModel& instance() { return perPlayer<LimitShopViewModel>(); }

    /// An offer that has yet to be shown; absent when there is none.
    JsonData simpleItemJD;
};

}  // namespace velmora
