#pragma once

#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

/// One hero's track of the evolve activity: a gift for each of seven days, of which the server says which may be
/// claimed today.
class RoleMercenaryAwards : public View {
public:
    static constexpr int kDays = 7;

    /// `data` is a track with its "heroId".
    void Init(JsonData data);
    void OnClose();

    /// The day that the track stands at: the one to claim, else the last claimed.
    static int currentDay(const JsonData& track);

    JsonData jsonData;

private:
    void showTime();
    void showDays();
    void claim(int day);
};

}  // namespace velmora
