#pragma once

#include <memory>
#include <vector>

#include "activities/TaskModel.h"
#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

struct config_sevenDayActivity;

/// The seven-day event: a toggle for each day, the day's two tabs of tasks and its half-price offer, the bar of points
/// with its boxes, and the time left.
class SevenDaysView : public View {
public:
    void Init(int currentDay);
    /// Rebuilds the list of tab 1 or 2 of that day.
    void RefreshList(int Index, int day);

    void ToggleDay();
    void ToggleTask(int day);
    void ToggleTask1(int day);
    void ToggleTask2(int day);
    void ToggleHalfBuy(int day);
    void UpdateBoxProgress();
    void OnOpenAwards(int boxIndex);
    void UpdateDayNotice();
    void OnReturn();

    int day = 1;
    int currentDay = 1;
    int taskTab = 1;
    JsonData tab, jd, progressAwards;
    std::vector<int> boxProgress;
    std::vector<std::shared_ptr<TaskVO>> myTaskList, otherTaskList;
    std::vector<int> taskListIndex;

protected:
    void onUpdate() override;

private:
    const config_sevenDayActivity& row(int ofDay) const;
    void reportTab(const JsonData& shownTab) const;
    void markChosenDay();
    void showTask(int tabNumber, int ofDay);
    void confirmPurchase();
    void showPurchasesLeft();
    int purchasesLeft() const;
    bool isClaimed(int threshold) const;
};

}  // namespace velmora
