#pragma once

#include "foundation/json/JsonData.h"
#include "platform/base/Ref.h"
#include "screen/View.h"

namespace velmora {

/// The chain of one type of challenge task: a cell per task, the type's progress, and the reward of a claim.
class PanelChallengeTask : public View {
public:
    static constexpr int kTypes = 5;

    /// The panel opened last.
    static Ref<PanelChallengeTask> instance;

    void Init();
    void InitBaseInfo(int type);
    /// Builds the cells, or refreshes those that are built.
    void UpdateInfo(bool isrefresh);
    /// The awards of a claim: its "del" entries that count something.
    void ShowAward(const JsonData& jsdata);

    int cur_TaskType = 1;
};

/// A cell of the chain: the task's icon, name and state.
class SonItemChallengeTask : public View {
public:
    void InitData();
    void InitWithVO();

    std::shared_ptr<struct TaskChallengeVo> t_vo;

private:
    Ref<SceneObject> clone_;
};

}  // namespace velmora
