#pragma once

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

/// Re-rolling a piece's base or random attributes, keeping the roll, and passing a piece's attributes to another.
class ResetEquipModel {
public:
    /// The stones and seals that re-rolling and inheritance take or count.
    static constexpr int ITEM_ID_48 = 48, ITEM_ID_49 = 49, ITEM_ID_50 = 50, ITEM_ID_51 = 51, ITEM_ID_52 = 52,
                         ITEM_ID_53 = 53, ITEM_ID_54 = 54, ITEM_ID_55 = 55, ITEM_ID_56 = 56, ITEM_ID_57 = 57,
                         ITEM_ID_58 = 58;
    /// How a re-roll is paid for.
    static constexpr int kPayItems = 1, kPayDiamonds = 2;
    /// Which of a piece's lists.
    static constexpr int kBase = 1, kRandom = 2;

    static ResetEquipModel& instance();

    /// `lockAtts` is the JSON text of the locked entries of the piece's random list. `cb` gets the rolled list.
    /// Also names the list to roll, `baseOrRandom`, after the other fields: without it the server could only guess.
    void ResetEquipAtt(int equipId, int itemOrRmb, const std::string& lockAtts, int baseOrRandom,
                       CallbackOf<const JsonData&> cb);
    void SaveEquipAtt(int equipId, int baseOrRandom, const std::string& atts, Callback cb);
    /// The giving piece leaves the store; `cb` gets the receiving piece's new list.
    void InheritAtta(int equipId, int fromId, int baseOrRandom, CallbackOf<const JsonData&> cb);
};

}  // namespace velmora
