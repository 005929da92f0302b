#pragma once

#include <memory>
#include <string>

#include "common/items/Goods.h"
#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

/// The player's lucky chest: sixteen boxes over sixteen prizes that the server has drawn.
struct LuckVO {
    int uid = 0;
    /// Free openings left.
    int freeTime = 0;
    int chestExp = 0;
    int chestLevel = 0;
    /// JSON text: the prize of each slot, in order.
    std::string items;
    /// The boxes opened so far, counted from 1 and separated by commas.
    std::string opendBox;
    /// The prize slots won so far, likewise.
    std::string gotItems;
    /// Paid openings so far, which choose the next price.
    int rmbOpenTime = 0;

    static void describe(Members<LuckVO>& members);
};

/// Holds the lucky chest as the server last sent it. The chest's screen fetches it; the town's badge only reads it.
class LuckBoxModel {
public:
    static LuckBoxModel& instance();

    /// `onFailed` runs when the chest did not come, so that its opener can show itself again.
    void GetUserLuckyChest(Callback callback = {}, Callback onFailed = {});
    void ResetChestUseRmb(Callback callback = {});
    /// `index` is the box's number, from 1. The server charges the diamonds.
    void OpenOneBox(int index, Callback callback = {});
    void OpenAllBox(Callback callback = {});

    /// Null until a reply has brought it.
    std::shared_ptr<LuckVO> myLuck;

    /// What an opening shows: the gems, runes and pieces that it gave, then its items. With `mergePieces`, the pieces
    /// that only feed others come once for each kind, last, with minus their number as their `uid`.
    static GoodsList openedAwards(const JsonData& data, bool mergePieces);

private:
    void takeOpening(const JsonData& data, bool mergePieces);
};

}  // namespace velmora
