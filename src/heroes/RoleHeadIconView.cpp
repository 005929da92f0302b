/*
 * Lets the player choose a head icon or an achievement frame from two tabs that share one grid.
 * Choosing a tab empties the grid and fills it with clones of that tab's pattern cell. Each cell's
 * object name carries its icon number or achievement id, and `OnChange` reads that name back to
 * know what to store. The view closes when the store reports the change as done.
 */
#include "heroes/RoleHeadIconView.h"

#include <algorithm>

#include "common/HeadPortrait.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "heroes/RoleSignController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

constexpr int kLargePortrait = 1;
constexpr float kLockScale = 0.5f;
constexpr int kTipsFontSize = 25, kTipsSpacing = 2;

}  // namespace

void RoleHeadIconView::Init() {
    caption("btn_ok").setKey("UI_custom_change");
    caption("btn_1").setKey("UI_head_0");
    caption("btn_2").setKey("UI_head_1");
    // Kept as text, because the ids are compared with cell names, which are text too.
    achievements_arr = text::split(UserModel::instance().profile().achievements, ',');
    tog_head = &toggle("btn_1");
    tog_achievement = &toggle("btn_2");
    tog_head->whenChosen(bind(this, &RoleHeadIconView::InitList));
    tog_achievement->whenChosen(bind(this, &RoleHeadIconView::InitAchivement));
    onClick("btn_ok", &RoleHeadIconView::OnChange);
    onClick("btn_close", &RoleHeadIconView::OnClose);
}

int RoleHeadIconView::sex() const {
    return UserModel::instance().mainRole().sex;
}

// Both tabs fill the same grid, so the cells of the other one have to go before new ones are
// cloned.
void RoleHeadIconView::clearGrid(float cellWidth, float cellHeight, int perLine) {
    Grid& grid = this->grid("grid");
    grid.cellWidth = cellWidth;
    grid.cellHeight = cellHeight;
    grid.maxPerLine = perLine;
    grid.object().destroyChildren();
}

void RoleHeadIconView::InitList() {
    constexpr float kWidth = 94, kHeight = 114;
    constexpr int kPerLine = 5;
    clearGrid(kWidth, kHeight, kPerLine);
    SceneObject& grid = object("grid");
    const SceneObject& pattern = object("render");
    const std::string& stored = UserModel::instance().profile().headIcon;
    for (int number = 1; number <= kHeadIcons; ++number) {
        SceneObject& cell = pattern.clone(&grid);
        // The name is data: the picture, the comparison below and `OnChange` all take the icon
        // number from it.
        cell.setName(std::to_string(number));
        cell.setActive(true);
        findNamed(cell, "icon").require<Picture>().setImage(GetHeadIcon(cell.name(), sex(), kLargePortrait));
        // A character of the second sex stores its numbers 100 higher than the cells are named.
        const bool isStored = tryParseInt(stored) == UserRoleVO::GetHead(cell.name(), sex());
        // For the second sex, cell "3" is marked when 103 is stored. A stored text that is not a
        // number equals none of them, so no cell is marked.
        cell.require<Toggle>().setValue(isStored);
    }
    // Laid out once, after all the cells have been added.
    grid.require<Grid>().reposition();
}

void RoleHeadIconView::InitAchivement() {
    constexpr float kSide = 124;
    constexpr int kPerLine = 4;
    clearGrid(kSide, kSide, kPerLine);
    SceneObject& grid = object("grid");
    const SceneObject& pattern = object("render_tx");
    for (const auto& row : tables().achievementDict.rows()) {
        SceneObject& cell = pattern.clone(&grid);
        cell.setName(std::to_string(row->id));
        cell.setActive(true);
        auto& portrait = findNamed(cell, "portrait").require<Picture>();
        // Every cell shows the player's current portrait; what differs is the frame added for the
        // cell's achievement.
        portrait.setImage(GetHeadIcon(UserModel::instance().profile().headIcon, sex(), kLargePortrait));
        Picture* frame = AddHeadAchievement(portrait, cell.name());
        // The frame may be null, so each use of it is checked.
        if (frame) frame->object().setLocalPosition({});

        const bool isDone = std::ranges::count(achievements_arr, cell.name()) > 0;
        SceneObject& lock = findNamed(cell, "xx");
        lock.setActive(!isDone);
        // From here on the cell is one that the player has not earned: grey, under a lock and not
        // selectable.
        if (isDone) continue;
        portrait.setGrey(true);
        if (frame) frame->setGrey(true);
        lock.setLocalScale({kLockScale, kLockScale, 1});
        cell.require<Toggle>().setEnabled(false);
        // With its toggle disabled, the cell gets a button whose click tells how to unlock it. The
        // tip is copied into the handler, while the cell is held by reference; the handler belongs
        // to the cell's own button.
        cell.getOrAdd<Button>().onClick = bind(this, [&cell, tip = row->unlockDesc()] {
            Tooltips::ShowTips(cell, tip, TipsDirection::AboveWide, kTipsFontSize, kTipsSpacing, true, false);
        });
    }
    grid.require<Grid>().reposition();
}

void RoleHeadIconView::OnChange() {
    UserModel& store = UserModel::instance();
    const Callback done = bind(this, &RoleHeadIconView::OnClose);
    if (tog_head->value()) {
        // Null when no icon is chosen in the group; then nothing is sent and the view stays open.
        const Toggle* chosen = Toggle::activeIn(kHeadGroup, object());
        if (!chosen) return;
        // Turns the cell's name into the stored number, the same conversion by which `InitList`
        // finds the current icon.
        store.ChangeHeadIcon(std::to_string(UserRoleVO::GetHead(chosen->object().name(), sex())), done);
    } else if (tog_achievement->value()) {
        const Toggle* chosen = Toggle::activeIn(kAchievementGroup, object());
        // The chosen id must also be among the earned ones, besides the toggles of locked cells
        // being disabled.
        if (!chosen || std::ranges::count(achievements_arr, chosen->object().name()) == 0) return;
        store.ChangeUseAchievement(chosen->object().name(), done);
    }
}

void RoleHeadIconView::OnClose() {
    for (const std::string_view name : {"btn_ok", "btn_close"})
        button(name).onClick.clear();
    RoleSignController::instance().HideHeadView();
}

}  // namespace velmora
