/*
 * Shows the activity chapters and, once one is chosen, its stages in the same screen.
 * `installData` builds the chapter cells, whose taps lead through `selectOneChapter` to
 * `showDungeonList`. `backClick` goes the other way, first from stages to chapters and then out of
 * the screen. The scroll position and the last chapter are kept in members across these steps.
 */
#include "campaign/activity/ChapterSelectVL.h"

#include "campaign/DungeonMainController.h"
#include "campaign/DungeonModel.h"
#include "campaign/WayBack.h"
#include "campaign/activity/ChapterRenderVL.h"
#include "campaign/activity/DungeonListVL.h"
#include "foundation/config/ConfigManager.h"
#include "mainpage/MainPageController.h"
#include "mainpage/ModuleOpenController.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/base/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageBox.h"
#include "shop/LotteryController.h"

namespace velmora {
namespace {

constexpr int kActivityTag = 1;
constexpr int kRechargePage = 2;

std::string_view backgroundOf(int chapterId) {
    switch (chapterId) {
        case 7: return "Storys/img/trial_forest";
        case 8: return "Storys/img/trial_desert";
        case 9: return "Storys/img/trial_snow";
        default: return "Storys/img/trial_cavern";
    }
}

}  // namespace

void ChapterSelectVL::init(int chapterId, int /*dungeonId*/) {
    onClick("btn_desc", &ChapterSelectVL::showDescription);
    onClick("btn_lucky", &wayBack::toMysteryShop);
    onClick("btn_back", &ChapterSelectVL::backClick);
    onClick("btn_addMoney", [] { LotteryController::instance().showLottery(kRechargePage); });
    // Called by hand once, since the subscription below reports only later changes.
    showDiamonds(UserChangeType::info);
    UserModel::instance().userChange.add(bind(this, &ChapterSelectVL::showDiamonds));
    label("label_power").setText(std::to_string(UserModel::instance().GetTop5Power()));
    // An id that matches an open chapter goes straight on to its stages; any other, such as 0,
    // leaves the list showing.
    installData(chapterId);
    ModuleOpenController::instance().PlayActivityUnlock();
}

void ChapterSelectVL::destory() {
    destoryDungeonList();
    // When `backClick` has just brought a waiting screen up, closing it here would undo the
    // player's way back.
    if (!return_show_before) wayBack::closeWaitingScreens(false);
}

void ChapterSelectVL::showDiamonds(UserChangeType change) {
    if (change == UserChangeType::info)
        label("Label_money").setText(std::to_string(UserModel::instance().profile().rmb));
}

// Also runs on the way back from the stages, so it first restores what `selectOneChapter` and
// `showDungeonList` switched.
void ChapterSelectVL::installData(int chapterToEnter) {
    hide("btn_desc");
    show("chapterList");
    hide("Texture_bgbg");

    std::vector<Row<config_chapter>> open, closed;
    for (const Row<config_chapter>& chapter : tables().chapterDic.rows())
        if (chapter->tag == kActivityTag)
            (ChapterRenderVL::closedReason(*chapter).empty() ? open : closed).push_back(chapter);
    // Reading the tutorial's chapter also resets it, so it leads the list for one build only.
    const int taught = std::exchange(TutorialGuideController::Instance().activityId, 0);
    // False sorts before true, which puts the taught chapter first and the rest by id: with 9
    // taught, 7, 8, 9 become 9, 7, 8.
    std::ranges::sort(open, {},
                      [taught](const auto& chapter) { return std::pair(chapter->id != taught, chapter->id); });

    // Remembered here and selected only at the end, because selecting destroys the cells and hides
    // the list that is still being filled. A closed chapter is never a candidate.
    ChapterRenderVL* wanted = nullptr;
    for (const Row<config_chapter>& chapter : open) {
        ChapterRenderVL& cell = addCell();
        cell.init(chapter, bind(this, &ChapterSelectVL::selectOneChapter));
        if (chapter->id == chapterToEnter) wanted = &cell;
    }
    for (const Row<config_chapter>& chapter : closed)
        addCell().init(chapter, {});

    grid("chapterList/Grid").reposition();
    // Set after the grid has placed the new cells, so that the position applies to the finished
    // list.
    scrollView("chapterList/Scroll View").setDragAmount(_dragPos);
    if (wanted) wanted->selectThis();
}

ChapterRenderVL& ChapterSelectVL::addCell() {
    SceneObject& cell = object("OneDungeon").clone(&object("chapterList/Grid"));
    cell.setActive(true);
    return cell.require<ChapterRenderVL>();
}

// `cp` is taken by value: the cell that passes it is destroyed below together with its own copy.
void ChapterSelectVL::selectOneChapter(Row<config_chapter> cp) {
    // Must be read while the cells still exist, for `installData` to restore later.
    _dragPos = scrollView("chapterList/Scroll View").getDragAmount();
    _lastOpenChapter = cp;
    log::debug("select {}", cp->name());
    object("chapterList/Grid").destroyChildren();
    hide("chapterList");
    show("Texture_bgbg");
    picture("Texture_bgbg").setPicture(backgroundOf(cp->id));
    showDungeonList(std::move(cp));
}

void ChapterSelectVL::showDungeonList(Row<config_chapter> cp) {
    show("btn_desc");
    // Set in the model before the stage list is created, so that the list and the fight
    // preparation find this chapter's weapon limit.
    DungeonModel::instance().limitedWeapon = cp->limitedWeapon;
    dungeonList = ResUtil::LoadAndAdd("DungeonMain/SpecialDungeon/DungeonList", &object())->require<DungeonListVL>();
    dungeonList->installData(std::move(cp));
}

void ChapterSelectVL::destoryDungeonList() {
    closeScreen(dungeonList);
}

void ChapterSelectVL::showDescription() {
    // The chapter is remembered from the last selection; without one the message is empty.
    MessageBox& box = MessageBox::showMessage(_lastOpenChapter ? _lastOpenChapter->str() : "", MessageBox::kOk);
    box.label("label_message").alignment = Alignment::Left;
}

void ChapterSelectVL::backClick() {
    if (isOpen(dungeonList)) {
        destoryDungeonList();
        // 0 selects no chapter, so the player stays on the list instead of being sent back into
        // the stages.
        installData(0);
        return;
    }
    // During a tutorial no waiting screen is brought up, and the main page opens instead. The flag
    // is set before the campaign screen is hidden because `destory` depends on it.
    return_show_before = !TutorialGuideController::Instance().IsTutoring() && wayBack::showWaitingScreen();
    DungeonMainController::instance().HideDungeonMainVL();
    if (!return_show_before) MainPageController::instance().showMainPage(true);
}

}  // namespace velmora
