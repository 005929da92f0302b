#pragma once

#include <memory>
#include <string>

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

    void GetUserLuckyChest(Callback callback = {});

    /// Null until a reply has brought it.
    std::shared_ptr<LuckVO> myLuck;
};

}  // namespace velmora
