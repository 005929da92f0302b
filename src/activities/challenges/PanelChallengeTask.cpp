/*
 * Shows the page of one challenge type and keeps its cells in step with TaskModel's records.
 * InitBaseInfo stores the type and builds the cells; UpdateInfo(true) later refreshes them in
 * place. The cells read the type and the template from the panel's static instance, so Init must
 * have set it first. A touch on a cell passes its record to the controller, which shows the
 * details.
 */
#include "activities/challenges/PanelChallengeTask.h"

#include "activities/TaskModel.h"
#include "activities/challenges/ChallengeTaskController.h"
#include "common/items/ItemVO.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

// A scroll share below this counts as the start of the chain.
constexpr float kLeastScroll = 0.4f;
constexpr Color kGrey = Color::fromRgb(0x9a96a8);

// Keys give a hundred places to a type: type 1, position 3 is 3, and type 2, position 3 is 103.
// InitWithVO repeats this sum, so both must change together.
int keyOf(int type, int position) {
    return (type - 1) * 100 + position;
}

}  // namespace

VELMORA_COMPONENT(PanelChallengeTask);
VELMORA_COMPONENT(SonItemChallengeTask);

Ref<PanelChallengeTask> PanelChallengeTask::instance;

void PanelChallengeTask::Init() {
    instance = this;
    onClick("btn_close", [] { ChallengeTaskController::instance().HidePanelChallengeTask(); });
    // The model holds this callback, through which the awards of a claim reach ShowAward.
    TaskModel::Instance().showChallengeAward = bind(this, &PanelChallengeTask::ShowAward);
}

void PanelChallengeTask::InitBaseInfo(int type) {
    cur_TaskType = type;
    UpdateInfo(false);
}

void PanelChallengeTask::UpdateInfo(bool isrefresh) {
    const int type = cur_TaskType;
    label("label_progress").setText(TaskModel::Instance().GetTypeProgress(type));
    label("label_title").setText(lan(fmt::format("UI_task_type_name_{}", type)));

    SceneObject& pages = object("TaskView");
    for (int index = 0; index < std::min(pages.childCount(), kTypes); ++index)
        pages.childAt(index).setActive(index == type - 1);
    // The type is checked after the pages are switched, so an unknown type leaves them hidden and
    // never indexes a missing child.
    if (type < 1 || type > std::min(pages.childCount(), kTypes)) return;

    const std::vector<SonItemChallengeTask*> cells = pages.childAt(type - 1).getAllInChildren<SonItemChallengeTask>();
    int mark = 0;
    for (int position = 1; position <= int(cells.size()); ++position) {
        SonItemChallengeTask& cell = *cells[std::size_t(position - 1)];
        isrefresh ? cell.InitWithVO() : cell.InitData();
        const auto& records = TaskModel::Instance().dict_TaskChallenge;
        const auto record = records.find(keyOf(type, position));
        // Positions rise through the loop, so mark ends at the last finished task even when
        // earlier ones are unfinished.
        if (record != records.end() && record->second->s >= TaskChallengeVo::kDone) mark = position;
    }
    // Opened towards the last task finished, unless that is near the start.
    const float amount = cells.empty() ? 0 : float(mark) / float(cells.size());
    // With 10 cells, a last finished task at 3 gives 0.3, which becomes 0; one at 5 scrolls to
    // 0.5.
    scrollView("TaskView").setDragAmount({amount < kLeastScroll ? 0 : amount, 0});
}

void PanelChallengeTask::ShowAward(const JsonData& jsdata) {
    GoodsList shown;
    for (auto& entry : recordsOf<ItemVO>(jsdata["del"]))
        if (entry->count > 0) shown.emplace_back(std::move(entry));
    GetSomethingView::showAwards(shown);
}

// Clones a new cell at each call, so a cell that is already built should be refreshed through
// InitWithVO. The clone is kept in clone_ for that.
void SonItemChallengeTask::InitData() {
    SceneObject* placeholder = object().find("SonItemChallengeTask");
    if (!placeholder) placeholder = object().find("SonItemChallengeTask (1)");
    if (placeholder) placeholder->setActive(false);
    if (!PanelChallengeTask::instance) return;
    clone_ = &PanelChallengeTask::instance->object("CellTemplate").clone(&object());
    clone_->setLocalPosition({});
    clone_->setActive(true);
    InitWithVO();
}

void SonItemChallengeTask::InitWithVO() {
    if (!PanelChallengeTask::instance || !clone_) return;
    const int type = PanelChallengeTask::instance->cur_TaskType;
    // The object's name carries the position: "7" on the page of type 2 gives 107. It must agree
    // with the cell's order on the page, which UpdateInfo uses for its own lookup.
    const int key = parseInt(object().name()) + (type - 1) * 100;
    const auto& records = TaskModel::Instance().dict_TaskChallenge;
    // If the key has no record, the earlier t_vo stays in use; a cell that never had one stops
    // here.
    if (const auto record = records.find(key); record != records.end()) t_vo = record->second;
    if (!t_vo) return;

    SceneObject& cell = *clone_;
    if (const auto row = tables().taskChallengeDic.find(key))
        findNamed(cell, "Icon").require<Picture>().setImage(ResUtil::getUITexture("Icons/" + row->icon));
    Button& button = cell.require<Button>();
    // A refresh runs on the same clone, so without the clear a touch would open the dialog once
    // per refresh.
    button.onClick.clear();
    button.onClick.add(bind(this, [this] { ChallengeTaskController::instance().ShowDialogChallengeTaskInfo(t_vo); }));

    const int state = t_vo->s;
    if (const auto row = tables().taskChallengeDic.find(t_vo->i)) {
        Label& name = findNamed(cell, "Label_Name").require<Label>();
        name.setText(row->simpleName());
        name.setColor(state == 1 ? kGrey : Color::white());
    }
    // The connecting lines belong to the cell's own object, while the parts below are looked up in
    // the clone.
    if (SceneObject* line = object().find("Line_res")) line->setActive(state > 2);
    if (SceneObject* line = object().find("Line_before")) line->setActive(state > 1);
    findNamed(cell, "Mask").setActive(state < 2);
    findNamed(cell, "Award").setActive(state == TaskChallengeVo::kDone);
    findNamed(cell, "State").setActive(state > 2 || (state == 2 && t_vo->max > 0));
    Label& caption = findNamed(cell, "Label_State").require<Label>();
    // State 2 shows its progress, such as "3/10" for p 3 and max 10; a max of 0 shows no counter
    // and hides State.
    if (state == 2 && t_vo->max >= 1) caption.setText(fmt::format("{}/{}", t_vo->p, t_vo->max));
    if (state == TaskChallengeVo::kDone) caption.setText(lan("UI_task_label_3"));
    if (state >= 4) caption.setText(lan("UI_task_label_4"));
}

}  // namespace velmora
