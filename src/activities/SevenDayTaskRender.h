#pragma once

#include <memory>

#include "activities/TaskModel.h"
#include "screen/list/UIListRender.h"

namespace velmora {

/// A task of the seven-day event: what it asks, how far the player has got, its awards and its button, which claims a
/// finished task and otherwise leads to where the task is done.
class SevenDayTaskRender : public ListCell<std::shared_ptr<TaskVO>> {
public:
    static constexpr int kAwardPositions = 4;

    void init() override;
    void ShowAward();
    void OnGetClick();

protected:
    void installData(const std::shared_ptr<TaskVO>& task, bool onlyRefreshData) override;

private:
    std::shared_ptr<TaskVO> _task;
};

/// The event type of the claim's report: the task's kind and the numbers its text names, such as "basic_chapter_1-3".
std::string sevenDayClaimEvent(int taskId, const std::string& text);

}  // namespace velmora
