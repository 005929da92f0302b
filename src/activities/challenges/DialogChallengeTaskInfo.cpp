/*
 * Fills a dialog with one challenge task and sends the claim for its awards. ShowChallengeTaskInfo
 * stores the task in t_vo, which OnClickBtn reads later, so the button acts on the task last
 * shown. A claim passes through TaskModel, and the panel's cells are refreshed before the dialog
 * closes.
 */
#include "activities/challenges/DialogChallengeTaskInfo.h"

#include "activities/TaskModel.h"
#include "activities/challenges/ChallengeTaskController.h"
#include "activities/challenges/PanelChallengeTask.h"
#include "common/items/ItemRender.h"
#include "common/items/ItemVO.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"

namespace velmora {

VELMORA_COMPONENT(DialogChallengeTaskInfo);

Ref<DialogChallengeTaskInfo> DialogChallengeTaskInfo::instance;

void DialogChallengeTaskInfo::Init() {
    instance = this;
    onClick("btn_close", [] { ChallengeTaskController::instance().HideDialogChallengeTaskInfo(); });
    onClick("btn_ok", &DialogChallengeTaskInfo::OnClickBtn);
}

void DialogChallengeTaskInfo::ShowChallengeTaskInfo(std::shared_ptr<TaskChallengeVo> vo) {
    if (!vo) return;
    t_vo = std::move(vo);
    // Without a configuration row, the title, description and icons keep what they showed before,
    // while the progress and button texts below are still set.
    if (const auto row = tables().taskChallengeDic.find(t_vo->i)) {
        label("label_title").setText(row->name());
        label("label_des").setText(row->desc());
        const JsonData awards = row->award.empty() ? JsonData::array({}) : JsonMapper::ToObject(row->award);
        for (int n = 1; n <= kAwardIcons; ++n) {
            SceneObject* icon = object().find(fmt::format("award{}", n));
            if (!icon) continue;
            // Icon names count from 1 and the awards from 0: with two awards, award1 takes
            // awards[0], award2 takes awards[1], and award3 gets null and is hidden.
            const auto item = n <= int(awards.Count()) ? entryRecord<ItemVO>(awards[n - 1]) : nullptr;
            icon->setActive(bool(item));
            if (!item) continue;
            ItemRender& render = icon->require<ItemRender>();
            render.showAward(item);
            render.SetLabel("+" + awards[n - 1]["count"].toText());
            render.AddEquipTips();
        }
    }
    label("label_progress").setText(lan("UI_task_type_4"));
    const int state = t_vo->s;
    const char* key = state == 1 || state == 2          ? "UI_task_label_2"
                      : state == TaskChallengeVo::kDone ? "UI_group_57"
                                                        : "UI_got";
    label("btn_ok/label_btn").setText(lan(key));
}

void DialogChallengeTaskInfo::OnClickBtn() {
    // In a state other than kDone the button merely closes the dialog, and no request is sent.
    if (!t_vo || t_vo->s != TaskChallengeVo::kDone)
        return ChallengeTaskController::instance().HideDialogChallengeTaskInfo();
    TaskModel& tasks = TaskModel::Instance();
    // The claim comes first, then the fetch of the tasks, so UpdateInfo reads the fetched states.
    // Passing true refreshes the existing cells instead of cloning them again.
    tasks.GetOneChallengeTaskAward(t_vo->i, bind(this, [&tasks] {
                                       tasks.GetUserChallengeTasks([] {
                                           if (PanelChallengeTask::instance)
                                               PanelChallengeTask::instance->UpdateInfo(true);
                                           ChallengeTaskController::instance().HideDialogChallengeTaskInfo();
                                       });
                                   }));
}

}  // namespace velmora
