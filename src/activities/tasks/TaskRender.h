#pragma once

#include <memory>

#include "activities/TaskModel.h"
#include "foundation/config/Row.h"
#include "screen/list/UIListRender.h"

namespace velmora {

struct config_task;

/// One task of the list: its awards, its progress, and a button that claims it or leads to where it is done.
class Goods;

class TaskRender : public ListCell<std::shared_ptr<TaskVO>> {
public:
    void init() override;

    std::shared_ptr<TaskVO> task;
    Row<config_task> cfg;

protected:
    void installData(const std::shared_ptr<TaskVO>& item, bool onlyRefreshData) override;

private:
    void OnButton();
    void ShowAward();
    void AwardIcon(int index, const Goods* award);
};

}  // namespace velmora
