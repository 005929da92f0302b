#pragma once

#include <memory>

#include "platform/base/Ref.h"
#include "screen/View.h"

namespace velmora {

struct TaskChallengeVo;

/// One challenge task: what it asks, its awards, and the button that claims it once it is finished.
class DialogChallengeTaskInfo : public View {
public:
    static constexpr int kAwardIcons = 3;

    static Ref<DialogChallengeTaskInfo> instance;

    void Init();
    void ShowChallengeTaskInfo(std::shared_ptr<TaskChallengeVo> vo);
    void OnClickBtn();

    std::shared_ptr<TaskChallengeVo> t_vo;
};

}  // namespace velmora
