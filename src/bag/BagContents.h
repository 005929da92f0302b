#pragma once

#include "common/items/Goods.h"

// What each tab of the bag lists. Whatever has no row in its table is left out.
namespace velmora::bagContents {

/// In the store's order, but with the stacks of `firstKind` in front.
GoodsList usableItems(int firstKind);
GoodsList shards();
GoodsList materials();
/// The finest first.
GoodsList sparePieces();
GoodsList gems();
/// By set, then the finest first.
GoodsList spareRunes();

/// What the server will give for a rune.
int dustValue(const RuneVO& rune);

}  // namespace velmora::bagContents
