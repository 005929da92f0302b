#pragma once

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

/// The heroes' break-through packs: the offer that waits to pop up after a hero has joined, and their purchase.
class LimitShopViewModel {
public:
    static LimitShopViewModel& Instance();

    /// An offer that has yet to be shown; absent when there is none.
    JsonData simpleItemJD;

    /// Shows what was bought. The callback gets the reply's data, which may list the offers that remain.
    void buyBreakShopItem(int heroid, CallbackOf<const JsonData&> callback);
};

}  // namespace velmora
