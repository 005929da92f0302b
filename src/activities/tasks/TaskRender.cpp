/*
 * Draws one cell of the task list and routes its two buttons. installData picks one of three looks
 * from the task's status, then ShowAward fills the main icon and the row of small ones. Both
 * buttons call OnButton, which goes by the status and not by which button was pressed. A cell is
 * filled again with other tasks, so each look has to undo what another may have left behind.
 */
#include "activities/tasks/TaskRender.h"

#include "activities/tasks/TaskController.h"
#include "activities/tasks/TaskLinks.h"
#include "common/items/ItemRender.h"
#include "common/items/ItemVO.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"

namespace velmora {
namespace {

constexpr int kSmallAwards = 4;
constexpr int kSmallIconDepth = 6;
constexpr float kSmallIconScale = 0.41f;
/// A task that counts one deed shows its progress over 1.
constexpr int kOneDeed = 12;
/// The awards whose amounts run large enough to be shortened.
constexpr std::array kLargeAmounts{4, 7};

// The growth tab lists the event types that show a count, the other tabs list those that don't. An
// event type in neither list therefore shows no count on the growth tab but does show one
// elsewhere: type 12 is blank on tab 1 and reads "0/1" on tab 0.
bool showsProgress(const config_task& row) {
    constexpr std::array kGrowthCounts{2, 4, 14, 15, 22, 23};
    constexpr std::array kNoCount{0, 6, 8, 9, 39, 47, 48};
    if (row.tab == 1) return std::ranges::count(kGrowthCounts, row.eventType) > 0;
    return std::ranges::count(kNoCount, row.eventType) == 0;
}

// An event type missing from this list gets the go button.
bool leadsSomewhere(const config_task& row) {
    constexpr std::array kNowhere{0, 6, 10, 24, 31, 56};
    return std::ranges::count(kNowhere, row.eventType) == 0;
}

}  // namespace

VELMORA_COMPONENT(TaskRender);

void TaskRender::init() {
    onClick("btn_goto", &TaskRender::OnButton);
    onClick("btn_award", &TaskRender::OnButton);
}

void TaskRender::OnButton() {
    // A claimed task ignores the press; a finished one is claimed, and an open one follows its
    // link.
    if (!task || task->status == TaskVO::Status::Claimed) return;
    if (task->status == TaskVO::Status::Done) return TaskController::Instance().FinishTask(*task);
    TaskController::Instance().TaskLink(*cfg);
}

void TaskRender::installData(const std::shared_ptr<TaskVO>& item, bool) {
    if (item == task && cfg) return;
    task = item;
    cfg = tables().taskDic.at(task->taskId);
    label("label_taskTitle").setText(cfg->name());
    label("label_taskInfo").setText(cfg->str());

    Widget& face = widget("bg");
    Label& caption = label("label_btn");
    Label& process = label("label_process");
    if (task->status == TaskVO::Status::Claimed) {
        process.setText("");
        show("btn_award");
        button("btn_award").setInteractable(false);
        hide("btn_goto");
        caption.setText(lan("UI_got"));
        face.setGrey(true);
        face.setAlpha(0.5f);
    } else if (task->status == TaskVO::Status::Done) {
        process.setText("");
        show("btn_award");
        // The cell may last have shown a claimed task, which leaves the button disabled and the
        // face grey and half transparent, so all three are set back.
        button("btn_award").setInteractable(true);
        hide("btn_goto");
        caption.setText(lan("UI_task_btn_1"));
        face.setGrey(false);
        face.setAlpha(1);
    } else {
        face.setGrey(false);
        face.setAlpha(1);
        button("btn_award").setInteractable(true);
        hide("btn_award");
        // With progress 3 and a needCount of "10" the label reads "3/10"; for kOneDeed the target
        // is 1 whatever needCount holds.
        const std::string target = cfg->eventType == kOneDeed ? "1" : cfg->needCount;
        process.setText(showsProgress(*cfg) ? std::to_string(task->progress) + "/" + target : "");
        const bool leads = leadsSomewhere(*cfg);
        show("btn_goto", leads);
        caption.setText(leads ? lan("UI_task_btn_0") : "");
        // The count shares its place with the go button, so it sits 25 higher when that button
        // shows.
        process.object().setLocalPosition({271, leads ? 25.0f : 0.0f, 0});
    }
    ShowAward();
}

void TaskRender::ShowAward() {
    label("label_award0").setText("");
    if (cfg->awards.empty()) return hide("icon");
    const JsonData awards = JsonMapper::ToObject(cfg->awards);
    GoodsList goods;
    for (auto& entry : recordsOf<ItemVO>(awards))
        goods.emplace_back(std::move(entry));

    show("icon");
    ItemRender& main = component<ItemRender>("icon");
    // For an equipment task needCount is the id of the piece, which takes the main icon; its
    // awards still fill the small row.
    if (cfg->eventType == taskEvent::kEquipment) {
        main.SetInfo(tryParseInt(cfg->needCount).value_or(0), ItemType::equip);
    } else if (!goods.empty()) {
        // The first award appears twice, here and as small icon 0.
        main.initWithVO(goods.front());
    }
    main.AddEquipTips();

    // Runs over all four places even with fewer awards, so that leftover labels are blanked and
    // leftover icons hidden. A fifth award is not drawn.
    for (int index = 0; index < kSmallAwards; ++index) {
        const Goods* award = std::size_t(index) < goods.size() ? &goods[std::size_t(index)] : nullptr;
        std::string amount;
        if (award) {
            const ItemVO& entry = *award->as<ItemVO>();
            const bool isLarge = std::ranges::count(kLargeAmounts, entry.id) > 0;
            amount = "x" + (isLarge ? CT::FormatMoney(entry.count) : std::to_string(entry.count));
        }
        label("label_award" + std::to_string(index)).setText(amount);
        AwardIcon(index, award);
    }
}

// Small icons are made when first needed and named "item0" to "item3", which is how a later call
// finds and refills them. A null award hides an existing icon and creates none.
void TaskRender::AwardIcon(int index, const Goods* award) {
    const std::string name = "item" + std::to_string(index);
    ItemRender* icon = nullptr;
    if (SceneObject* found = object().find(name)) {
        found->setActive(award != nullptr);
        if (!award) return;
        icon = &found->require<ItemRender>();
        icon->initWithVO(*award);
    } else {
        if (!award) return;
        icon = &ItemRender::CreateWithDepth(object(), kSmallIconDepth, *award);
        icon->object().setName(name);
        icon->object().setLocalScale({kSmallIconScale, kSmallIconScale, 1});
        // The four places lie at x -260, -157, -54 and 49.
        icon->object().setLocalPosition({103.0f * float(index) - 260, -39, 0});
    }
    icon->AddEquipTips();
}

}  // namespace velmora
