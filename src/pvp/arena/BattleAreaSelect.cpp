/*
 * Fills the panel's fixed cells with the opponents from the model and turns a tap into the chosen
 * target. Init raises the loading veil and starts build, a routine that fills one cell a frame
 * through showOpponent, which also wires the cell's two buttons. While iscreateingRole is set, the
 * veil is up on this panel's account; the end of the build, a new Init and the destruction of the
 * panel each take it down and so have to look after that flag.
 */
#include "pvp/arena/BattleAreaSelect.h"

#include <fmt/format.h>

#include <algorithm>

#include "campaign/DungeonController.h"
#include "common/figures/RoleCreate.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/ModeRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/layout/Grid.h"
#include "player/records/RankVO.h"
#include "pvp/arena/BattleAreaControl.h"
#include "pvp/arena/BattleAreaModel.h"
#include "pvp/arena/BattleAreaView.h"
#include "screen/loading/LoadingController.h"

namespace velmora {
namespace {

constexpr float kFigureScale = 0.7f;
constexpr int kBestHeroes = 4, kLowestTierIcon = 4;

/// The main character and the four strongest heroes.
int powerOf(const RankVO& opponent, const UserRoleVO& main) {
    std::vector<int> scores;
    for (const auto& hero : opponent.GetUserHeros())
        scores.push_back(hero->score);
    // Sorted from the strongest down, so the first four are the ones that count. A main character
    // of 100 with heroes of 10, 50, 30, 20 and 40 gives 240; with fewer than four heroes all are
    // added.
    std::ranges::sort(scores, std::greater{});
    int power = main.score;
    for (std::size_t index = 0; index < std::min<std::size_t>(scores.size(), kBestHeroes); ++index)
        power += scores[index];
    return power;
}

}  // namespace

void BattleAreaSelect::Init() {
    label("label_title").setText(lan("UI_jjc_choose_opponent"));
    // A build that is cut short never reaches its own hideLoading, so the veil it raised is taken
    // down here before a new one goes up.
    if (iscreateingRole) LoadingController::instance().hideLoading();
    LoadingController::instance().showLoading();
    iscreateingRole = true;
    // Opened again, the panel builds its cells anew, and only once.
    building_.stop();
    building_ = startRoutine(build());
}

Routine BattleAreaSelect::build() {
    // A copy on purpose: the routine runs over many frames, and a reply may replace the model's
    // list in between. The copy also keeps the records alive.
    const auto opponents = BattleAreaModel::instance().challengeList;
    SceneObject& grid = object("Grid");
    // Cells are reused, so all are hidden first; a shorter list would otherwise leave old
    // opponents showing.
    for (int index = 0; index < grid.childCount(); ++index)
        grid.childAt(index).setActive(false);

    int next = 0;
    // The list is walked from its end while the cells fill from the front. With seven opponents
    // the first cell shows number 7, and the position passed on stays the place in the list, not
    // the cell's.
    for (int index = int(opponents.size()) - 1; index >= 0; --index) {
        const auto vo = opponents[std::size_t(index)];
        // An opponent without characters or equipment takes up no cell. showOpponent relies on
        // this check, as it needs at least one character.
        if (vo->GetUserRoles().empty() || vo->GetUserEquips().empty() || next >= grid.childCount()) continue;
        SceneObject& cell = grid.childAt(next++);
        cell.setActive(true);
        // An opponent who cannot be shown is left out, with nothing of his to tap, and the veil still goes at the end.
        if (!log::guarded([&] { showOpponent(cell, vo, index + 1); })) cell.setActive(false);
        grid.require<Grid>().reposition();
        co_await nextFrame();
    }
    // Flag and veil go together, so that onDestroy does not hide the veil a second time.
    iscreateingRole = false;
    LoadingController::instance().hideLoading();
}

void BattleAreaSelect::showOpponent(SceneObject& cell, const std::shared_ptr<RankVO>& vo, int position) {
    const auto cellView = [&](std::string_view name) -> SceneObject& { return findNamed(cell, name); };

    const auto& roles = vo->GetUserRoles();
    // Each character's weapon at its place; a place that another opponent filled before is cleared.
    for (int place = 1; SceneObject* icon = cell.find(fmt::format("icon_{}", place)); ++place)
        icon->setActive(false);
    for (const auto& role : roles) {
        // Positions count from 0 and icons from 1: position 0 goes to icon_1. The icon stays
        // hidden if the cell has none for that position or the weapon has no configuration.
        SceneObject* icon = cell.find(fmt::format("icon_{}", role->position + 1));
        const int weaponClass = role->getRoleClass();
        if (!icon || !role->getEquipConfig(role->equipWeapon)) continue;
        icon->require<Sprite>().setSprite(fmt::format("wuqi{}", weaponClass));
        icon->setActive(true);
    }
    // The character with the lowest id counts as the main one; its figure, colour, power and uid
    // stand for the opponent.
    const auto main = *std::ranges::min_element(roles, {}, [](const auto& role) { return role->id; });
    const int colour = main->getRoleClass();

    SceneObject& stand = cellView("roles");
    // The cell may still hold the figure of an earlier opponent.
    RoleCreate::clearStand(stand);
    SceneObject& figure = RoleCreate::createRole(*main, vo->GetUserEquips(), &stand);
    // The negative width mirrors the figure without changing its size.
    figure.setLocalScale({-kFigureScale, kFigureScale, kFigureScale});

    const std::string diamonds = tables().findConstant("arenaWinDiamod").value_or("0");
    cellView("label_lv").require<Label>().setText(" : + " + diamonds);
    // The class is held to 0 to 7, so a class of 9 takes colour 7. The table needs eight entries,
    // since at() throws beyond its end.
    const std::string& tint = BattleAreaControl::instance().colorName.at(std::size_t(std::clamp(colour, 0, 7)));
    // The name goes into label_power and the power into label_name, the reverse of what the labels
    // are called.
    cellView("label_power").require<Label>().setText(fmt::format("[{0}]{1}[-]", tint, vo->userInfo["name"].toText()));
    cellView("label_name").require<Label>().setText(std::to_string(powerOf(*vo, *main)));
    cellView("label_score").require<Label>().setText(lan("UI_label_honor") + " : +" + std::to_string(vo->expectScore));

    const auto tier = BattleAreaView::tierOf(vo->rank, vo->score, true);
    cellView("label_group").require<Label>().setText(tier ? tier->name() : "");
    cellView("Sprite_icon").setActive(bool(tier));
    if (tier)
        cellView("Sprite_icon")
            .require<Picture>()
            .setPicture(fmt::format("Icons/jjc/icon_{}", std::max(tier->id, kLowestTierIcon)));

    // Target and position are set together, because StartChallenge reads the one and CommitResult
    // sends the other. Both are captured by value and so outlast this call and the list.
    const auto choose = [vo, position] {
        BattleAreaModel::instance().challageTarget = vo;
        BattleAreaModel::instance().hardType = position;
    };
    Button& detail = cellView("btn_detail").require<Button>();
    findNamed(cell, "btn_detail/label_btn").require<Label>().setText(lan("UI_jjc_detail"));
    // A reused cell still carries its former handlers, which would choose the earlier opponent
    // too.
    detail.onClick.clear();
    const int uid = main->uid;
    detail.onClick.add(bind(this, [choose, uid] {
        choose();
        DungeonController::instance().ShowOtherRoleInfoVL(uid, 1);
    }));

    Button& challenge = cellView("btn_challage").require<Button>();
    Label& caption = findNamed(cell, "btn_challage/label_btn").require<Label>();
    // 0 is a fight still open, 1 one that was won, and any other value one that was lost. Only an
    // open one can be tapped.
    if (vo->wined == 0) {
        caption.setText(lan("UI_battle_challenge"));
    } else if (vo->wined == 1) {
        caption.setText("[00ff00]" + lan("UI_battle_challenge_wined"));
    } else {
        caption.setText("[ff0000]" + lan("UI_battle_challenge_fail"));
    }
    challenge.setInteractable(vo->wined == 0);
    // A fight already fought leaves its caption alone on the cell.
    challenge.object().require<Sprite>().setEnabled(vo->wined == 0);
    challenge.onClick.clear();
    challenge.onClick.add(bind(this, [choose] {
        choose();
        BattleAreaControl::instance().BuyAndDoChallage();
    }));
}

void BattleAreaSelect::onDestroy() {
    // Closed in the middle of a build, the panel has to lower the veil itself.
    if (iscreateingRole) LoadingController::instance().hideLoading();
    iscreateingRole = false;
    SceneObject& grid = object("Grid");
    // Covers hidden cells too, since these may still hold a figure from an earlier filling.
    for (int index = 0; index < grid.childCount(); ++index)
        RoleCreate::clearStand(findNamed(grid.childAt(index), "roles"));
}

}  // namespace velmora
