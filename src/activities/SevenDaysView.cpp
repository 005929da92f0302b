/*
 * Runs the seven-day event's screen: day toggles, two task tabs, a half-price offer, progress
 * boxes and the time left. Choosing a day leads through ToggleTask to its first tab, and showTask
 * and RefreshList then draw the list. The handlers share day, taskTab and jd, which must be set
 * before the drawing that reads them. Claimed boxes are kept in boxProgress, filled by Init and
 * added to by each successful claim. onUpdate refreshes the countdown and the days' notices, and
 * leaves when the time is up.
 */
#include "activities/SevenDaysView.h"

#include "activities/SevenDaysController.h"
#include "activities/SevendaysModel.h"
#include "common/items/ItemRender.h"
#include "common/items/ItemVO.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "foundation/util/CT.h"
#include "mainpage/MainPageController.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

// 604800 seconds, counted from the model's startTime.
constexpr int kEventSeconds = 7 * 24 * 60 * 60;
// The boxes stand at 20, 40, 60 and so on; UpdateBoxProgress and OnOpenAwards both derive a box's
// threshold from this step.
constexpr int kBoxStep = 20;
constexpr int kDayToggles = 7;
constexpr std::string_view kTabEvent = "open_server_7day_activity";

/// The report of a tab, by its caption's key.
constexpr std::pair<std::string_view, std::string_view> kTabEvents[] = {
    {"UI_lottery_type_1", "summon_equipment_click"},
    {"UI_lottery_type_2", "summon_hero_click"},
    {"UI_normalDungeon", "basic_chapter_click"},
    {"UI_hardDungeon", "elite_chapter_click"},
    {"UI_equipLevel", "equipment_click"},
    {"UI_dungeon_btn_jjc", "arena_click"},
    {"UI_heroCount", "heroes_click"},
    {"UI_heroAdvance", "hero_level_click"},
    {"UI_userSkill", "hero_skill_click"},
    {"UI_userStarLevel", "hero_star_click"},
    {"UI_skyTower", "palace_click"},
    {"UI_sendEnergy", "friend_energy_click"},
};

// Searches the written JSON instead of building task records, as this runs for each open day on
// every update. It relies on the status being written as the text "1" with no space after the
// colon; a bare number would not match.
bool holdsDoneTask(const JsonData& tasks) {
    return text::contains(tasks.ToJson(), R"("status":"1")");
}

// The object stays active and only turns transparent. An object without a Widget is left alone.
void fadeOut(SceneObject& object) {
    if (auto* widget = object.get<Widget>()) widget->setColor(widget->color().withAlpha(0));
}

void track(std::string_view name, std::string_view type, int diamonds = PlatformInterface::kNone) {
    PlatformInterface::instance().trackUserDefineEvent_Ex(name, type, diamonds);
}

}  // namespace

VELMORA_COMPONENT(SevenDaysView);

const config_sevenDayActivity& SevenDaysView::row(int ofDay) const {
    return *tables().sevenActivityDic.at(ofDay);
}

void SevenDaysView::Init(int openingDay) {
    // currentDay is the day that the event has reached and decides which days are open; day is the
    // one being looked at and changes with the toggles.
    day = currentDay = openingDay;
    jd = JsonMapper::ToObject(row(day).shop);
    label("label_title").setText(lan("UI_sevenDaysActivity_title"));
    label("label_time").setText(lan("UI_sevenDaysActivity_remainTime"));
    label("Label_notice").setText(lan("UI_sevenDaysActivity_notice"));
    caption("btn_return").setText(lan("UI_common_btn_0"));
    onClick("btn_return", &SevenDaysView::OnReturn);

    // Starts afresh from the record and drops zeros, which match no box. This must come before
    // UpdateBoxProgress, which takes the claimed boxes from this list.
    boxProgress.clear();
    if (const auto& record = SevendaysModel::instance().sdv) {
        for (const JsonData& threshold : record->gotProgressAwards().elements())
            if (threshold.toInt() != 0) boxProgress.push_back(threshold.toInt());
    }
    UpdateBoxProgress();
    ToggleDay();
}

void SevenDaysView::onUpdate() {
    // A start that a spoilt reply put long before now must not wrap round into a long time left.
    const std::int64_t left =
        std::int64_t{SevendaysModel::instance().startTime} + kEventSeconds - TimeFormatUtil::serverTime();
    label("label_remain").setText(TimeFormatUtil::FormatTimeToRemain(double(left)));
    // The event is over: the screen goes, and the town comes back, as by the way back.
    if (left <= 0) return OnReturn();
    UpdateDayNotice();
}

void SevenDaysView::UpdateDayNotice() {
    SevendaysModel& model = SevendaysModel::instance();
    // With no record there is nothing to mark yet; one is asked for, and a later update draws the
    // notices once it is there.
    if (!model.sdv) return model.GetUserSevenDayActivity();
    // Only open days are marked: on day 3 these are notice_toggle0 to notice_toggle2. The limit of
    // seven keeps a later currentDay from naming toggles that the loop in ToggleDay does not know.
    for (int k = 1; k <= std::min(currentDay, kDayToggles); ++k)
        show(fmt::format("Notice/notice_toggle{}", k - 1), holdsDoneTask(model.sdv->GetNowDayInfo(k)["unfinished"]));
}

void SevenDaysView::ToggleDay() {
    for (int k = 1; k <= kDayToggles; ++k) {
        SceneObject& dayToggle = object(fmt::format("Toggle_left/toggle{}", k - 1));
        findNamed(dayToggle, "Label").require<Label>().setText(lan("UI_sevenDayActivity_day", k));
        Toggle& toggle = dayToggle.require<Toggle>();
        // Handlers from an earlier call are removed first, so that one choice does not draw the
        // day twice.
        toggle.onChange.clear();
        toggle.whenChosen(bind(this, [this, k] {
            // day is set first because markChosenDay picks the highlighted toggle by it.
            day = k;
            markChosenDay();
            ToggleTask(k);
        }));
        Sprite& look = dayToggle.require<Sprite>();
        if (k == currentDay) {
            // Comes after the handler is attached, because switching the toggle on is what runs it
            // and draws the opening day.
            toggle.setValue(true);
            if (currentDay >= 2) look.setColor(Color::white());
        }
        // A day still to come is greyed, cannot be pressed and loses its first child. An open day
        // from the second on loses its third child instead, and the first day keeps its look. The
        // child counts are checked before a child is taken.
        if (k > currentDay) {
            dayToggle.require<Button>().setInteractable(false);
            look.setGrey(true);
            if (dayToggle.childCount() > 0) fadeOut(dayToggle.childAt(0));
        } else if (k >= 2) {
            if (dayToggle.childCount() > 2) fadeOut(dayToggle.childAt(2));
        }
    }
}

void SevenDaysView::markChosenDay() {
    for (int k = 1; k <= kDayToggles; ++k)
        sprite(fmt::format("Toggle_left/toggle{}", k - 1)).setSprite(k == day ? "choice_on" : "choice_off");
}

// A tab whose caption key is not in the table sends no report.
void SevenDaysView::reportTab(const JsonData& shownTab) const {
    const std::string key = shownTab["key"].toText();
    for (const auto& [tabKey, type] : kTabEvents)
        if (tabKey == key) track(kTabEvent, type);
}

void SevenDaysView::ToggleTask(int ofDay) {
    const JsonData tab1 = JsonMapper::ToObject(row(ofDay).tab1), tab2 = JsonMapper::ToObject(row(ofDay).tab2);
    caption("Toggle_right/toggle_task1").setText(lan(tab1["key"].toText()));
    caption("Toggle_right/toggle_task2").setText(lan(tab2["key"].toText()));
    caption("Toggle_right/toggle_onSale").setText(lan("UI_halfBuy"));

    // The old handlers hold the day they were made for. Left in place, they would draw that day as
    // well when a tab is chosen after switching days.
    const auto replace = [this](std::string_view name, Callback handler) {
        Toggle& toggle = this->toggle(fmt::format("Toggle_right/{}", name));
        toggle.onChange.clear();
        toggle.whenChosen(bind(this, std::move(handler)));
    };
    replace("toggle_task1", [this, ofDay, tab1] {
        reportTab(tab1);
        ToggleTask1(ofDay);
    });
    replace("toggle_task2", [this, ofDay, tab2] {
        reportTab(tab2);
        ToggleTask2(ofDay);
    });
    replace("toggle_onSale", [this, ofDay] { ToggleHalfBuy(ofDay); });

    // A toggle that is on already says nothing when it is set again, so the first tab is drawn here.
    Toggle& first = toggle("Toggle_right/toggle_task1");
    if (first.value()) {
        reportTab(tab1);
        ToggleTask1(ofDay);
    } else {
        first.setValue(true);
    }
}

// Stores the tab and the day before drawing, since FinishTask in the controller later passes these
// two back to RefreshList to redraw the same list.
void SevenDaysView::showTask(int tabNumber, int ofDay) {
    taskTab = tabNumber;
    day = ofDay;
    show("Panel_task");
    hide("Panel_halfBuy");
    RefreshList(taskTab, day);
}

void SevenDaysView::ToggleTask1(int ofDay) {
    showTask(1, ofDay);
}

void SevenDaysView::ToggleTask2(int ofDay) {
    showTask(2, ofDay);
}

// Finds the claimed tasks by elimination: the table gives the tab's ids, and those with a record
// under "unfinished" are struck out. With ids 1, 2 and 3 in the tab and records for 2 and 9, task
// 2 is this tab's, 9 counts for the other tab, and 1 and 3 are shown as claimed.
void SevenDaysView::RefreshList(int Index, int ofDay) {
    UpdateBoxProgress();
    taskTab = Index;
    tab = JsonMapper::ToObject(Index == 1 ? row(ofDay).tab1 : row(ofDay).tab2);
    taskListIndex.clear();
    for (const JsonData& id : tab["tasks"].elements())
        taskListIndex.push_back(id.toInt());

    myTaskList.clear();
    otherTaskList.clear();
    if (const auto& record = SevendaysModel::instance().sdv) {
        for (auto& task : recordsOf<TaskVO>(record->GetNowDayInfo(ofDay)["unfinished"])) {
            // One call both tests whether the task belongs to this tab and strikes its id out, so
            // what is left in taskListIndex afterwards is the claimed rest.
            if (std::erase(taskListIndex, task->taskId) > 0)
                myTaskList.push_back(std::move(task));
            else
                otherTaskList.push_back(std::move(task));
        }
    }
    // A done task still stands under "unfinished" until it is claimed, which is why the notices
    // can be worked out from these two lists.
    const auto hasDone = [](const std::vector<std::shared_ptr<TaskVO>>& tasks) {
        return std::ranges::any_of(tasks, [](const auto& task) { return task->status == TaskVO::Status::Done; });
    };
    show(fmt::format("Notice/notice_task{}", taskTab), hasDone(myTaskList));
    show(fmt::format("Notice/notice_task{}", taskTab == 1 ? 2 : 1), hasDone(otherTaskList));

    // The tasks with a record come first and the claimed ones after them, in the table's order.
    std::vector<std::shared_ptr<TaskVO>> shown = myTaskList;
    const int mainCharacter = UserModel::instance().mainRole().id;
    for (const int claimed : taskListIndex) {
        // A claimed task has no record under "unfinished", so one is made with just its id, status
        // and owner.
        auto task = std::make_shared<TaskVO>();
        task->taskId = claimed;
        task->status = TaskVO::Status::Claimed;
        task->uid = mainCharacter;
        shown.push_back(std::move(task));
    }
    component<UIList>("Panel_task/Scroll View").show(std::move(shown));
}

bool SevenDaysView::isClaimed(int threshold) const {
    return std::ranges::count(boxProgress, threshold) > 0;
}

void SevenDaysView::UpdateBoxProgress() {
    const auto& record = SevendaysModel::instance().sdv;
    const int progress = record ? record->GetProgress() : 0;
    // Progress runs to 100 for a full bar, so 45 fills 0.45 of it; without a record the bar is
    // empty.
    sprite("Box/progress").setFillAmount(float(progress) / 100.0f);
    // The boxes belong to the whole event, and their awards are read from the first day's row
    // whatever day is shown.
    const int boxes = int(JsonMapper::ToObject(row(1).progressAwards).Count());
    for (int i = 0; i < boxes; ++i) {
        const std::string name = fmt::format("Box/box{}", i);
        // A template with fewer boxes than the table shows those that fit.
        if (!object("Box").find(fmt::format("box{}", i))) break;
        // The index counts from 0, so box 0 stands at 20 and box 4 at 100.
        const int threshold = kBoxStep * (i + 1);
        onClick(name, [this, i] { OnOpenAwards(i); });
        sprite(name).setSprite(isClaimed(threshold) ? "box08" : "box07");
        // The effect marks a box that is reached but not claimed. At progress 45, with nothing
        // claimed, boxes 0 and 1 have it and box 2, at 60, does not.
        show(fmt::format("Box/eff{}", i), !isClaimed(threshold) && progress >= threshold);
    }
}

void SevenDaysView::OnOpenAwards(int boxIndex) {
    // Gives the same value as in UpdateBoxProgress, so box 2 is asked for as 60. The server's
    // record and boxProgress name a box by this threshold and not by its index.
    const int threshold = kBoxStep * boxIndex + kBoxStep;
    progressAwards = JsonMapper::ToObject(row(1).progressAwards)[boxIndex];
    const auto& record = SevendaysModel::instance().sdv;
    const int progress = record ? record->GetProgress() : 0;
    label("PopUp_BoxAwards/label_message")
        .setText(lan("UI_progressAwards", progressAwards["pro"].toText(), std::to_string(progress)));

    SceneObject& icons = object("PopUp_BoxAwards/Sprite_itemBg");
    // The popup is used for every box, so the icons of the one opened before are cleared first.
    for (SceneObject* icon : icons.children()) {
        icon->setActive(false);
        icon->destroy();
    }
    const JsonData awards = progressAwards["awards"];
    const int count = int(awards.Count());
    for (int index = 0; index < count; ++index) {
        const JsonData award = awards[index];
        const auto item = entryRecord<ItemVO>(award);
        if (!item) continue;
        ItemRender& icon = ItemRender::CreateWithDepth(icons, 80, item);
        // The places are laid out for the full count, so an award that gives no item leaves a gap.
        icon.object().setLocalPosition(CT::GetPosWithZero(100, 100, count, count, index));
        icon.SetLabel(award["count"].toText());
        icon.AddEquipTips();
    }

    show("PopUp_BoxAwards");
    const bool claimed = isClaimed(threshold);
    label("PopUp_BoxAwards/btn_ok/label_btn").setText("[b]" + lan(claimed ? "UI_message_box_0" : "UI_group_57"));
    // Replaces the progress message that was set above.
    if (claimed) label("PopUp_BoxAwards/label_message").setText(lan("UI_GotSevenDaysAwards"));

    onClick("PopUp_BoxAwards/btn_close", [this] { hide("PopUp_BoxAwards"); });
    // Set anew each time a box is opened, because the handler holds that box's threshold and
    // whether it was claimed. For a claimed box the button just closes the popup.
    onClick("PopUp_BoxAwards/btn_ok", [this, threshold, claimed] {
        hide("PopUp_BoxAwards");
        if (claimed) return;
        SevendaysModel::instance().GetProgressAward(threshold, bind(this, [this, threshold] {
                                                        track("integral_box",
                                                              fmt::format("integral_box_{}", threshold));
                                                        // The claim is noted here because boxProgress is not
                                                        // read again from the server's record after Init.
                                                        // The test keeps a threshold from being listed
                                                        // twice, and the redraw then shows the box as
                                                        // claimed.
                                                        if (!isClaimed(threshold)) boxProgress.push_back(threshold);
                                                        UpdateBoxProgress();
                                                    }));
    });
}

void SevenDaysView::ToggleHalfBuy(int ofDay) {
    track("half_price", fmt::format("{}day_sale_click", ofDay));
    // day and jd must name this offer before the rest is drawn, as purchasesLeft and
    // confirmPurchase read both.
    day = ofDay;
    jd = JsonMapper::ToObject(row(ofDay).shop);
    hide("Panel_task");
    show("Panel_halfBuy");

    // Only the first award of the offer is shown.
    const JsonData offered = jd["awards"][0];
    ItemRender& item = component<ItemRender>("Panel_halfBuy/Item");
    item.showAward(recordIn<ItemVO>(offered));
    item.SetLabel(offered["count"].toText());
    item.AddEquipTips();

    label("Panel_halfBuy/Label_off").setText("50%");
    label("Panel_halfBuy/Label_former").setText(lan("UI_formerPrice"));
    label("Panel_halfBuy/Label_now").setText(lan("UI_nowPrice"));
    label("Panel_halfBuy/Label_limit").setText(lan("UI_limitCount") + " : ");
    // The table holds the reduced price, and the former one is twice that: a price of 30 shows 60
    // beside it, in keeping with the fixed "50%".
    label("Panel_halfBuy/Label_formerPrice").setText(std::to_string(jd["price"].toInt() * 2));
    label("Panel_halfBuy/Label_nowPrice").setText(jd["price"].toText());
    showPurchasesLeft();
    caption("Panel_halfBuy/btn_buy").setText(lan("UI_activity_buy"));
    onClick("Panel_halfBuy/btn_buy", &SevenDaysView::confirmPurchase);
}

// With a limit of 3 and a buyTime of 1, two are left. Without a purchase record nothing counts as
// bought, and the full limit is given.
int SevenDaysView::purchasesLeft() const {
    const SevenDaysVO* record = SevendaysModel::instance().purchaseRecord();
    const int bought = record ? record->GetNowDayInfo(day)["buyTime"].toInt() : 0;
    return jd["limit"].toInt() - bought;
}

void SevenDaysView::showPurchasesLeft() {
    label("Panel_halfBuy/Label_remainTime").setText(std::to_string(purchasesLeft()));
}

void SevenDaysView::confirmPurchase() {
    const std::string name = component<ItemRender>("Panel_halfBuy/Item").itemName;
    // The day and price are copied when the question is asked, so the purchase and its report keep
    // to the offer that the player confirmed even if another day is chosen before the reply.
    const int offerDay = day, price = jd["price"].toInt();
    const Callback buy = bind(this, [this, offerDay, price] {
        SevendaysModel::instance().BuyOneItem(offerDay, bind(this, [this, offerDay, price] {
                                                  track("half_price", fmt::format("{}day_sale_buy", offerDay), price);
                                                  // Counts again from the model for the day then
                                                  // shown, which need not be the day of the purchase.
                                                  showPurchasesLeft();
                                              }));
    });
    MessageBox::showMessage(lan("UI_halfBuyItem", jd["price"].toText(), name, std::to_string(purchasesLeft())),
                            MessageBox::kOk, buy);
}

// Serves both the return button and the end of the event. The main page was hidden when the event
// opened, so closing the screen must be followed by showing it again.
void SevenDaysView::OnReturn() {
    SevenDaysController::Instance().HideView();
    MainPageController::instance().showMainPage(true);
}

}  // namespace velmora
