/*
 * Draws one row of the seven-day event's task list and answers its buttons. init attaches the
 * handlers, while installData stores a task and redraws the texts, the buttons and, through
 * ShowAward, the icons. Rows are reused, so drawing must undo whatever the previous task left
 * behind. A press looks at the task stored at that moment: OnGetClick claims it when it is done
 * and otherwise follows its link.
 */
#include "activities/SevenDayTaskRender.h"

#include <regex>

#include "activities/SevenDaysController.h"
#include "common/items/ItemRender.h"
#include "common/items/ItemVO.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/json/JsonParse.h"
#include "foundation/text/Lan.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Log.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"

namespace velmora {
namespace {

/// Kinds of task with nowhere to go.
constexpr int kWithoutGoTo[] = {0, 6, 10, 12, 24, 43};
/// Kinds whose progress a first tab shows, and kinds whose progress any other tab leaves out.
constexpr int kCountedOnFirstTab[] = {2, 4, 14, 15, 22, 23};
constexpr int kUncountedElsewhere[] = {0, 6, 8, 9, 12, 39};

template <std::size_t N>
bool isOneOf(int eventType, const int (&types)[N]) {
    return std::ranges::find(types, eventType) != std::end(types);
}

// The first tab lists the kinds that do show progress, any other tab the kinds that do not. Kind 5
// is in neither list, so its progress is hidden on tab 1 and shown on tab 2.
bool showsProgress(const config_task& cfg) {
    return cfg.tab == 1 ? isOneOf(cfg.eventType, kCountedOnFirstTab) : !isOneOf(cfg.eventType, kUncountedElsewhere);
}

// Both ends of a span of task ids belong to it. The spans do not overlap, and ids in a gap, such
// as 20040 to 20056, have no prefix.
struct ClaimPrefix {
    int first, last;
    std::string_view prefix;
    /// Whether the report names a range of numbers ("1-3") rather than one.
    bool isRange = false;
};
constexpr ClaimPrefix kClaimPrefixes[] = {
    {20001, 20010, "basic_chapter_", true},
    {20011, 20020, "summon_hero_"},
    {20021, 20029, "elite_chapter_", true},
    {20030, 20039, "summon_equipment_"},
    {20057, 20063, "arena_"},
    {20064, 20070, "equipment_"},
    {20071, 20078, "heroes_"},
    {20079, 20083, "hero_level_"},
    {20084, 20091, "hero_skill_"},
    {20092, 20095, "hero_star_"},
    {20096, 20101, "palace_"},
    {20102, 20108, "friend_energy_"},
};

}  // namespace

VELMORA_COMPONENT(SevenDayTaskRender);

// The last match in the text wins: id 20058 with "Win 5 of 10" gives "arena_10". An id outside the
// table gives the number alone, and a text without a match gives the prefix alone.
std::string sevenDayClaimEvent(int taskId, const std::string& text) {
    const auto kind = std::ranges::find_if(
        kClaimPrefixes, [taskId](const ClaimPrefix& each) { return taskId >= each.first && taskId <= each.last; });
    const bool isRange = kind != std::end(kClaimPrefixes) && kind->isRange;
    // For a range kind a lone number does not count, so "Clear 3" adds nothing while "Clear 1-3"
    // adds "1-3".
    const std::regex numbers(isRange ? "[0-9]+-[0-9]+" : "[0-9]+");
    std::string last;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), numbers); match != std::sregex_iterator(); ++match)
        last = match->str();
    return std::string(kind != std::end(kClaimPrefixes) ? kind->prefix : "") + last;
}

void SevenDayTaskRender::init() {
    // Both buttons share this handler, as OnGetClick tells claiming from leading by the status. It
    // does nothing before a task is installed or once the task is claimed.
    const auto onPress = [this] {
        if (_task && _task->status != TaskVO::Status::Claimed) OnGetClick();
    };
    onClick("btn_goto", onPress);
    onClick("btn_award", onPress);
}

void SevenDayTaskRender::installData(const std::shared_ptr<TaskVO>& task, bool) {
    _task = task;
    const auto cfg = tables().taskDic.at(task->taskId);
    label("Label_title").setText(cfg->str());

    const bool canGoTo = !isOneOf(cfg->eventType, kWithoutGoTo);
    switch (task->status) {
        case TaskVO::Status::Claimed:
        // Claimed and done tasks share one layout with the award button in place of the link; only
        // a done task can be pressed.
        case TaskVO::Status::Done: {
            const bool isDone = task->status == TaskVO::Status::Done;
            label("Label_progress").setText("");
            hide("btn_goto");
            show("btn_award");
            button("btn_award").setInteractable(isDone);
            label("Label_btn").setText(lan(isDone ? "UI_task_btn_1" : "UI_got"));
            break;
        }
        default:
            label("Label_progress")
                .setText(showsProgress(*cfg) ? fmt::format("{}/{}", task->progress, cfg->needCount) : "");
            // The link's button appears only for kinds that have somewhere to go, and its caption
            // is emptied along with it.
            show("btn_goto", canGoTo);
            hide("btn_award");
            // A recycled row may have greyed it for a claimed task.
            button("btn_award").setInteractable(true);
            label("Label_btn").setText(canGoTo ? lan("UI_task_btn_0") : "");
            break;
    }
    ShowAward();
}

void SevenDayTaskRender::ShowAward() {
    for (int position = 0; position < kAwardPositions; ++position) {
        // The old icons go before the early return below; otherwise a reused row whose new task
        // has no awards would still show those of the last one.
        for (SceneObject* icon : object(fmt::format("Pos{}", position)).children()) {
            icon->setActive(false);
            icon->setParent(nullptr);
            icon->destroy();
        }
    }
    const auto cfg = tables().taskDic.at(_task->taskId);
    if (cfg->awards.empty()) return;
    const JsonData awards = JsonParse::decode(cfg->awards);
    // A task with more awards than the row has places shows those that fit.
    const int shown = std::min(int(awards.Count()), kAwardPositions);
    // The index picks both the award and its place, so an entry that gives no item leaves its
    // place empty and the later ones do not move up.
    for (int index = 0; index < shown; ++index) {
        const JsonData award = awards[index];
        const auto item = entryRecord<ItemVO>(award);
        if (!item) continue;
        ItemRender& icon = ItemRender::CreateWithDepth(object(fmt::format("Pos{}", index)), 0, item);
        icon.object().setLocalScale({0.75f, 0.75f, 1});
        icon.SetLabel(award["count"].toText());
        icon.AddEquipTips();
    }
}

void SevenDayTaskRender::OnGetClick() {
    const auto cfg = tables().taskDic.at(_task->taskId);
    // A task that is not done goes to its screen, and no claim is sent.
    if (_task->status != TaskVO::Status::Done) return SevenDaysController::Instance().TaskLink(*cfg);

    const int taskId = _task->taskId;
    // What the publisher is told is no part of the claim: awards that do not read name no products.
    std::string products;
    // A comma precedes each id, so awards 5 and 7 give ",5,7".
    if (!cfg->awards.empty())
        log::guarded([&] {
            for (const JsonData& award : JsonParse::decode(cfg->awards).elements())
                products += "," + award["id"].toText();
        });
    const std::string type = sevenDayClaimEvent(taskId, cfg->str());
    // The report captures copies of its texts and not the row, because claiming redraws the list
    // and the row may hold another task by then. It is sent only from the claim's callback.
    SevenDaysController::Instance().FinishTask(taskId, [type, products] {
        PlatformInterface::instance().trackUserDefineEvent_Ex("open_server_7day_activity", type,
                                                              PlatformInterface::kNone, PlatformInterface::kNone,
                                                              PlatformInterface::kNone, products);
    });
}

}  // namespace velmora
