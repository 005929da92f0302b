#pragma once

#include <string>
#include <vector>

#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

/// The player's arena fights, or the stored clears of an activity stage, each to replay or to see the other party.
class BattleAreaRecords : public View {
public:
    /// A list of records; anything else shows none.
    void Init(const JsonData& data);

    /// What a record's row shows.
    struct Row {
        std::string text;
        std::string result;  ///< The result's sprite; empty for none.
        std::string head;    ///< The head icon's text; empty for none.
    };
    static Row rowOf(const JsonData& record, int ownUid);
    /// The uid whose card a record's profile button opens; 0 for none.
    static int otherPartyOf(const JsonData& record, int ownUid);

private:
    void RecordList();
    void OnSelected(int index);
    void OnClose();
    void OnRoleInfo();
    void OnFightReview();

    JsonData _data;
    std::vector<JsonData> shown_;
};

}  // namespace velmora
