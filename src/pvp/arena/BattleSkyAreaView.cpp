/*
 * Draws the sky tournament's three tabs (own match, stakes and bracket) from records held by the
 * shared model, and keeps almost no tournament data of its own. Switching a tab on records it in
 * `panelType`, swaps the panels and sends a request, whose callback runs the matching `Init…Panel`
 * method to fill the widgets. `Init` has to run first, since it wires the toggles and buttons and
 * registers the tick that `onUpdate` fires about once a second to renew the state text.
 * `UpdatePanel` goes through the same toggle methods to reload the tab in view. The stage, round
 * and `scenenum` in `gamedata()` decide which widgets appear.
 */
#include "pvp/arena/BattleSkyAreaView.h"

#include <fmt/format.h>

#include "battle/scene/FightController.h"
#include "campaign/DungeonController.h"
#include "common/HeadPortrait.h"
#include "common/figures/RoleCreate.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "lineup/FightParterController.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "pvp/arena/BattleAreaAward.h"
#include "pvp/arena/BattleAreaControl.h"
#include "pvp/arena/BattleSkyAreaController.h"
#include "pvp/arena/BattleSkyAreaModel.h"
#include "pvp/arena/DialogSkyAreaGuessInfo.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

constexpr float kCardFigureScale = 0.52f;
constexpr int kLargeHead = 1, kThreeTeams = 3;
// Colours of an unselected tab's caption, of a winner's name in the bracket, and of a name that
// has not won.
constexpr Color kTabOff = Color::fromRgb(0xc8a967), kWinner = Color::fromRgb(0x4ffd4f),
                kOther = Color::fromRgb(0xeeeeee);
// Child names shared by the guess panel and the own-match panel. In the own match the first is the
// player's card and the second the opponent's; in the guess panel they follow the order of the
// records.
constexpr std::string_view kCards[] = {"card_0", "card_1"};

BattleSkyAreaModel& model() {
    return BattleSkyAreaModel::instance();
}

/// One team of a match.
void fillTeamCell(SceneObject& cell, const team_info& team, bool showsWin) {
    BattleSkyAreaModel::BindIcon(team.headIcon, findNamed(cell, "icon_player").require<Picture>(), team.sex);
    // In power mode the cell shows the team's strength and its "Sprite"; in level mode both go,
    // and `fillTeams` writes one level on the flag instead.
    const bool power = model().OpenModel() == 1;
    findNamed(cell, "label_battlepower_num").require<Label>().setText(power ? std::to_string(team.zhandouli) : "");
    findNamed(cell, "Sprite").setActive(power);
    findNamed(cell, "win").setActive(showsWin);
    findNamed(cell, "label_win").require<Label>().setText(showsWin ? lan("UI_fight_scene_win") : "");
}

}  // namespace

// Derives the result from the two ranks, where a smaller rank means the player got further. Left 8
// against right 16 gives res 1 with the left uid as winner. Equal ranks mean the match is
// undecided, and so does a missing player on either side.
void SonItemBattleRender::InitData(const skyarena_player_info* left, const skyarena_player_info* right, int column) {
    round = column;
    res = win_id = lose_id = 0;
    const bool both = left && right;
    if (both && right->rank < left->rank) {
        res = 2, win_id = right->uid, lose_id = left->uid;
    } else if (both && left->rank < right->rank) {
        res = 1, win_id = left->uid, lose_id = right->uid;
    }
    // The button also shows for an undecided pair; `OnBtnReplay` then answers with a message
    // instead of a request.
    show("btn_replay", both);
    onClick("btn_replay", &SonItemBattleRender::OnBtnReplay);
    show("line_01", both && res == 1);
    show("line_02", both && res == 2);
    show("line_res", both && res != 0);
    // The first sprite is the winner's plate. While undecided both names get the second one, and
    // both names the plain colour.
    sprite("bg01").setSprite(res == 1 ? "jjc_mingzikuang_01" : "jjc_mingzikuang_02");
    sprite("bg02").setSprite(res == 2 ? "jjc_mingzikuang_01" : "jjc_mingzikuang_02");
    Label& first = label("label_name01");
    Label& second = label("label_name02");
    // A place nobody has reached yet gets a placeholder text instead of a name.
    first.setText(left ? left->name : lan("UI_skybattle_24"));
    second.setText(right ? right->name : lan("UI_skybattle_24"));
    first.setColor(res == 1 ? kWinner : kOther);
    second.setColor(res == 2 ? kWinner : kOther);
    // Winner 1001, loser 1002 and column 3 give "1001_1002_1_3". An undecided match leaves the
    // name from an earlier fill in place, which is why `OnBtnReplay` tests `res` as well.
    if (res != 0) logname = fmt::format("{}_{}_1_{}", win_id, lose_id, round);
}

void SonItemBattleRender::OnBtnReplay() {
    if (logname.empty() || res == 0) return (void)MessageBox::showMessage(lan("UI_skybattle_25"), MessageBox::kOk);
    // The teams must be there before the dialog opens, so it opens from the callback. The callback
    // captures nothing, so it does not depend on this row still existing.
    model().GetReplayTeams(fmt::format("{}_{}", win_id, lose_id), round,
                           [] { DialogSkyAreaGuessInfoController::Instance().ShowGuessPanel(1); });
}

void BattleSkyAreaView::Init() {
    caption("btn_formation").setText(lan("UI_skybattle_36"));
    label("tog_32/label_btn").setText(lan("UI_skybattle_37"));
    label("tog_4/label_btn").setText(lan("UI_skybattle_38"));
    const char* groups[] = {"A", "B", "C", "D"};
    // Must stay in the same order as `groups`, because one index picks both the toggle's name and
    // its handler.
    void (BattleSkyAreaView::*groupHandlers[])(bool) = {&BattleSkyAreaView::OnToggleA, &BattleSkyAreaView::OnToggleB,
                                                        &BattleSkyAreaView::OnToggleC, &BattleSkyAreaView::OnToggleD};
    for (int group = 0; group < 4; ++group) {
        const std::string name = fmt::format("Con_32/tog_{}", groups[group]);
        caption(name).setText(lan("UI_skybattle_30") + " " + groups[group]);
        // Clearing first keeps a repeated `Init` from leaving two handlers on one toggle.
        toggle(name).onChange.clear();
        toggle(name).onChange.add(
            bind(this, [this, handler = groupHandlers[group]](bool on) { (this->*handler)(on); }));
    }
    caption("tog_mybattle").setText(lan("UI_skybattle_27"));
    caption("tog_guess").setText(lan("UI_skybattle_28"));
    caption("tog_schedule").setText(lan("UI_skybattle_29"));
    caption("btn_receive").setText(lan("UI_task_btn_1"));

    onClick("btn_explain", &BattleSkyAreaView::OnBtnExplain);
    onClick("btn_formation", &BattleSkyAreaView::OnBtnFormation);
    onClick("btn_receive", &BattleSkyAreaView::OnBtnReceive);
    // Wires a toggle by its name. The handler is captured by value, since the parameters are gone
    // by the time the toggle fires.
    const auto tab = [this](std::string_view name, void (BattleSkyAreaView::*handler)(bool)) {
        toggle(name).onChange.clear();
        toggle(name).onChange.add(bind(this, [this, handler](bool on) { (this->*handler)(on); }));
    };
    tab("tog_mybattle", &BattleSkyAreaView::OnToggleMyBattlePanel);
    tab("tog_guess", &BattleSkyAreaView::OnToggleGuessPanel);
    tab("tog_schedule", &BattleSkyAreaView::OnToggleSchedulePanel);
    tab("tog_32", &BattleSkyAreaView::OnToggle32);
    tab("tog_4", &BattleSkyAreaView::OnToggle4);
    // Cards start hidden so that no unfilled card shows before data arrives; `SetRole` and
    // `InitGuessPanel` switch them on.
    for (const std::string_view card : kCards) {
        object(fmt::format("panel_guess/{}", card)).setActive(false);
        object(fmt::format("panel_mybattle_mystate/{}", card)).setActive(false);
    }
    // Adds an entry to the tick list and does not replace one, unlike the toggles above;
    // `releaseAll` empties the list.
    Bindaction(bind(this, &BattleSkyAreaView::OnTimesGo));
    skybattleOpenmodel = model().OpenModel();
}

// Counts down and fires at zero. The timer starts at 0, so the first update fires at once. It is
// reset to 1 without carrying over the excess: a frame ending 0.03 late moves the following ticks
// by 0.03 too.
void BattleSkyAreaView::onUpdate() {
    time_elasped_second -= Time::delta();
    if (time_elasped_second > 0) return;
    time_elasped_second = 1;
    // Walks a copy, so an action may add to the list or call `releaseAll` without invalidating the
    // loop.
    for (const Callback& action : std::vector(tickActions_))
        action();
}

void BattleSkyAreaView::onDestroy() {
    // The queue is a static of `MessageText`, so this drops all waiting messages, not just those
    // raised from this screen.
    MessageText::msgQueue.clear();
    releaseAll();
}

// Asking for the state text can itself report a new phase to the open screen, so this tick is also
// what makes a phase change noticed. At stage 0 the waiting panel's third line has to keep up as
// well.
void BattleSkyAreaView::OnTimesGo() {
    label("StateInfo/label_battlestate").setText(model().GetStateInfo());
    if (model().gamedata().stage == 0) label("panel_mybattle_wait/label_3").setText(model().GetState());
}

void BattleSkyAreaView::UpdatePanel() {
    // A phase change found while the screen is already reloading starts no second reload.
    if (reloading_) return;
    // Guards only against re-entry during the call below. It is dropped when the tab's method
    // returns, without waiting for a reply that comes later.
    reloading_ = true;
    if (panelType == 2) {
        OnToggleGuessPanel(true);
    } else if (panelType == 1) {
        OnToggleMyBattlePanel(true);
    } else {
        OnToggleSchedulePanel(true);
    }
    reloading_ = false;
}

void BattleSkyAreaView::colourTab(std::string_view name, bool ison) {
    caption(name).setColor(ison ? Color::white() : kTabOff);
}

// The off event only recolours the caption; the panels are swapped by the on event of the tab that
// replaces it.
void BattleSkyAreaView::OnToggleMyBattlePanel(bool ison) {
    colourTab("tog_mybattle", ison);
    if (!ison) return;
    panelType = 1;
    show("panel_mybattle");
    hide("panel_guess");
    hide("panel_schedule");
    // The two requests run in sequence, and drawing waits for the second, because
    // `InitMyBattlePanel` needs both the tournament's state and the players of the own match.
    model().GetSkyArenaPlayerList(
        bind(this, [this] { model().GetUserGameInfo(bind(this, &BattleSkyAreaView::InitMyBattlePanel)); }));
}

void BattleSkyAreaView::OnToggleGuessPanel(bool ison) {
    colourTab("tog_guess", ison);
    if (!ison) return;
    panelType = 2;
    hide("panel_mybattle");
    show("panel_guess");
    hide("panel_schedule");
    model().GetGameGuessInfo(bind(this, &BattleSkyAreaView::InitGuessPanel));
}

void BattleSkyAreaView::OnToggleSchedulePanel(bool ison) {
    colourTab("tog_schedule", ison);
    if (!ison) return;
    panelType = 3;
    hide("panel_mybattle");
    hide("panel_guess");
    show("panel_schedule");
    // A reload comes back to the first sub-tab, since the callback always passes 0.
    model().GetSkyArenaPlayerList(bind(this, [this] { InitSchedulePanel(0); }));
}

void BattleSkyAreaView::fillTeams(std::string_view grid, std::string_view flag, const TeamInfoList& teams, int level,
                                  const std::function<void(SceneObject&, const team_info&, int)>& fill) {
    // With `scenenum` 1 a player fights with one team, otherwise with three, whatever the number
    // of teams in the record.
    const int shown = model().gamedata().scenenum == 1 ? 1 : kThreeTeams;
    SceneObject& cells = object(grid);
    // Exactly as many cells as teams shown, however often the tab opens.
    while (cells.childCount() > shown) {
        SceneObject& extra = cells.childAt(cells.childCount() - 1);
        // Detaching lowers `childCount` at once, which the loop's condition relies on whenever
        // `destroy` takes effect.
        extra.setParent(nullptr);
        extra.destroy();
    }
    // The clone is switched on explicitly because callers hide the "team_render" template first.
    while (cells.childCount() < shown)
        object("team_render").clone(&cells).setActive(true);
    for (int index = 0; index < shown; ++index) {
        SceneObject& cell = cells.childAt(index);
        cell.setActive(true);
        // A player with fewer teams shows an empty cell.
        if (index < std::ssize(teams)) {
            fill(cell, *teams[std::size_t(index)], index);
        } else {
            // Cells are reused between draws, so one without a team has to be emptied of what the
            // last draw left in it.
            findNamed(cell, "icon_player").require<Picture>().setImage(nullptr);
            findNamed(cell, "label_battlepower_num").require<Label>().setText("");
            findNamed(cell, "Sprite").setActive(false);
            findNamed(cell, "win").setActive(false);
        }
    }
    const bool power = model().OpenModel() == 1;
    // The grid sits 20 units higher in power mode, and only y and z are set anew. The level goes
    // on the flag in the other mode only.
    cells.setLocalPosition({cells.localPosition().x, power ? 50.0f : 30.0f, 0});
    findNamed(object(flag), "label_lv")
        .require<Label>()
        .setText(power ? "" : lan("UI_strength_level") + " " + std::to_string(level));
    // Laid out last, once the number of cells is final.
    cells.require<Grid>().reposition();
}

// Ends in one of three views: waiting when there is no tournament today or the stage is 0, a
// notice when the player is not in a match, or the match itself with both cards and their teams.
void BattleSkyAreaView::InitMyBattlePanel() {
    const skyarena_gamedata& game = model().gamedata();
    if (game.stage == 0 || !model().IsOpen()) {
        show("panel_mybattle_wait");
        hide("panel_mybattle_mystate");
        hide("StateInfo");
        label("panel_mybattle_wait/label_1").setText(lan("UI_skybattle_13"));
        label("panel_mybattle_wait/label_2").setText(lan("UI_skybattle_22"));
        label("panel_mybattle_wait/label_3").setText(model().GetState());
        return;
    }
    const int own = UserModel::instance().profile().uid;
    const auto* mine = model().dict_player_sky_info.tryGet(own);
    const bool in = mine != nullptr;
    // The line-up can be changed only at stage 1 by someone still in the field. With a current
    // field of 16, rank 16 or 8 passes and 32 does not. `in` is tested first because `mine` is
    // null for a player without a match.
    show("btn_formation", in && game.stage == 1 && game.round > 0 && (*mine)->rank <= model().GetCurRank());
    const int winner = model().GetWinPlayerId();
    const bool won = winner == own;
    // A winner of 0 means undecided and is tested first, so both flags show the running match;
    // otherwise the two flags are always opposites.
    sprite("panel_mybattle_mystate/my_flag")
        .setSprite(winner == 0 ? "jjc_qizi_bisaizhong"
                   : won       ? "jjc_qizi_shengli"
                               : "jjc_qizi_shibai");
    sprite("panel_mybattle_mystate/target_flag")
        .setSprite(winner == 0 ? "jjc_qizi_bisaizhong"
                   : won       ? "jjc_qizi_shibai"
                               : "jjc_qizi_shengli");
    label("my_title").setText(winner == 0 ? "" : lan(won ? "UI_fight_scene_win" : "UI_fight_scene_lose"));
    label("target_title").setText(winner == 0 ? "" : lan(won ? "UI_fight_scene_lose" : "UI_fight_scene_win"));
    show("panel_mybattle_wait", !in);
    show("panel_mybattle_mystate", in);
    show("StateInfo", in);
    // Stage 4 replaces the state line and stops here, so the cards and team grids below are not
    // filled again.
    if (game.stage == 4) return label("StateInfo/label_battlestate").setText(lan("UI_skybattle_12"));
    if (!in) {
        label("panel_mybattle_wait/label_1").setText(lan("UI_skybattle_10"));
        label("panel_mybattle_wait/label_2").setText(lan("UI_skybattle_11"));
        label("panel_mybattle_wait/label_3").setText("");
        label("StateInfo/label_battlestate").setText(lan("UI_skybattle_23"));
        return;
    }
    hide("team_render");
    // The player's own uid selects the first card, whatever order the server used, and any other
    // uid the second.
    for (const auto& [uid, player] : model().dict_player_sky_info) {
        const bool isOwn = uid == own;
        SceneObject& card = object(fmt::format("panel_mybattle_mystate/{}", kCards[isOwn ? 0 : 1]));
        SetRole(player->GetUserRoles(), player->GetUserEquips(), card);
        // Stakes belong to the other tab.
        for (const char* part : {"btn_bet", "btn_diamond_detail", "stake_mark", "label_totalnum"})
            findNamed(card, part).setActive(false);
        findNamed(card, "label_power").require<Label>().setText("");
        // A cell is marked as won by its index: if `GetWinId(1)` is this player's uid, the second
        // team carries the mark.
        fillTeams(isOwn ? "panel_mybattle_mystate/my_team_grid" : "panel_mybattle_mystate/target_team_grid",
                  isOwn ? "panel_mybattle_mystate/my_flag" : "panel_mybattle_mystate/target_flag",
                  player->GetUserTeamInfos(), player->GetUserVO()->level,
                  [uid = uid](SceneObject& cell, const team_info& team, int index) {
                      fillTeamCell(cell, team, model().GetWinId(std::size_t(index)) == uid);
                  });
    }
}

// Shows the first role of the list as the card's figure. With no roles it returns before touching
// anything, so the card keeps its earlier content and visibility.
void BattleSkyAreaView::SetRole(const RoleList& userRoles, const EquipList& equips, SceneObject& card) {
    if (userRoles.empty()) return;
    const auto& role = userRoles.front();
    SceneObject& stand = findNamed(card, "roles");
    // The old figure goes first; otherwise each redraw would put another one on the same stand.
    RoleCreate::clearStand(stand);
    SceneObject& figure = RoleCreate::createRole(*role, equips, &stand);
    // The negative x scale mirrors the figure.
    figure.setLocalScale({-kCardFigureScale, kCardFigureScale, kCardFigureScale});
    card.setActive(true);
    findNamed(card, "label_name").require<Label>().setText(role->name);
    findNamed(card, "btn_detail/label_btn").require<Label>().setText(lan("UI_jjc_detail"));
    Button& detail = findNamed(card, "btn_detail").require<Button>();
    // Cleared even when nothing is added: with a `scenenum` other than 1 the detail button does
    // nothing, and an old handler would open the wrong player.
    detail.onClick.clear();
    if (model().gamedata().scenenum == 1) {
        const int uid = role->uid;
        detail.onClick.add(bind(this, [uid] { DungeonController::instance().ShowOtherRoleInfoVL(uid, 0); }));
    }
}

// Copes with a guess record that is null or has no entry for the current round: the total falls
// back to 0 and the empty notice replaces the cards.
void BattleSkyAreaView::InitGuessPanel() {
    const auto& guess = model().skybattle_Guess_Info;
    label("panel_guess/Label_Num").setText(std::to_string(guess ? guess->total() : 0));
    caption("btn_receive").setText(lan("UI_task_btn_1"));
    label("panel_guess/Label_total").setText(lan("UI_skybattle_5"));
    show("StateInfo");
    const skyarena_gamedata& game = model().gamedata();
    const round_guess_info* round = guess ? guess->round(game.round) : nullptr;
    if (!model().IsOpen() || game.stage == 0 || !guess || guess->dict_round_guess_info.empty() || !round) {
        label("StateInfo/label_battlestate").setText(model().GetStateInfo());
        for (const std::string_view card : kCards)
            hide(fmt::format("panel_guess/{}", card));
        hide("panel_guess/my_flag");
        hide("panel_guess/target_flag");
        hide("panel_guess/versus");
        show("panel_guess/label_guess_none");
        return;
    }
    show("panel_guess/versus");
    hide("panel_guess/label_guess_none");
    if (game.stage == 4) return;
    hide("team_render");
    const bool power = model().OpenModel() == 1;
    // Flags need power mode and two players. With `scenenum` 1 the loop below hides them again,
    // one for each card drawn.
    show("panel_guess/my_flag", power && round->dict_p_guess_info.size() > 1);
    show("panel_guess/target_flag", power && round->dict_p_guess_info.size() > 1);
    int index = 0;
    for (const auto& [uid, player] : round->dict_p_guess_info) {
        // There are just two cards, so further players are ignored; without this stop the index
        // would run past `kCards`.
        if (index == 2) break;
        SceneObject& card = object(fmt::format("panel_guess/{}", kCards[std::size_t(index)]));
        SetRole(player->GetUserRoles(), player->GetUserEquips(), card);
        // Needed besides `SetRole`, which leaves the card hidden for a player without roles.
        card.setActive(true);
        findNamed(card, "label_totalnum").require<Label>().setText(std::to_string(round->getPlayerGuessNum(uid)));
        Button& stakes = findNamed(card, "btn_diamond_detail").require<Button>();
        stakes.onClick.clear();
        stakes.onClick.add(bind(this, &BattleSkyAreaView::OnGuessDetialBtnClick));
        const auto& teams = player->GetUserTeamInfos();
        // The strength of the player's own first team, whatever the card's place.
        const std::string strength = teams.empty() ? "" : std::to_string(teams.front()->zhandouli);
        findNamed(card, "label_power")
            .require<Label>()
            .setText(power ? lan("UI_power") + " " + strength
                           : lan("UI_strength_level") + " " + player->userInfo["level"].toText());
        // With a single team the strength or level in "label_power" says enough, so no team grid
        // is filled.
        if (game.scenenum == 1) {
            hide(index == 0 ? "panel_guess/my_flag" : "panel_guess/target_flag");
        } else {
            fillTeams(index == 0 ? "panel_guess/my_team_grid" : "panel_guess/target_team_grid",
                      index == 0 ? "panel_guess/my_flag" : "panel_guess/target_flag", teams,
                      player->userInfo["level"].toInt(),
                      [](SceneObject& cell, const team_info& team, int) { fillTeamCell(cell, team, false); });
        }
        Button& bet = findNamed(card, "btn_bet").require<Button>();
        bet.setInteractable(true);
        findNamed(card, "btn_bet/label_btn").require<Label>().setText(lan("UI_skybattle_6"));
        bet.onClick.clear();
        // `uid = uid` makes a copy that outlives the loop; a structured binding could not be
        // captured directly before C++20.
        bet.onClick.add(bind(this, [this, uid = uid] { OnChooseBtnClick(uid); }));
        // Without a role to ask, the portrait falls back to sex 1.
        const int sex = player->GetUserRoles().empty() ? 1 : player->GetUserRoles().front()->sex;
        findNamed(card, "icon_player")
            .require<Picture>()
            .setImage(GetHeadIcon(player->userInfo["headIcon"].toText(), sex, kLargeHead));
        ++index;
    }
}

// Shows the round's price and sends the choice only once the player confirms. A round without a
// price ends in a message and no request.
void BattleSkyAreaView::OnChooseBtnClick(int uid) {
    const auto price = BattleSkyAreaModel::priceOfRound(model().gamedata().round);
    if (!price) return (void)MessageBox::showMessage(lan("UI_skybattle_8"), MessageBox::kClose);
    MessageBox::showMessage(
        lan("UI_skybattle_9", *price), MessageBox::kOk, [uid] { model().ChooseGuessPlayer(uid); }, MessageBox::kCancel);
}

// Tab 0 shows the groups' matches from the field of 32, any other value the last four players.
// `old_tab` must be set before `RefreshPanel`, which picks the grids by it.
void BattleSkyAreaView::InitSchedulePanel(int tab) {
    hide("StateInfo");
    old_tab = tab;
    show("Con_32", tab == 0);
    show("Con_4", tab != 0);
    RefreshPanel();
}

void BattleSkyAreaView::RefreshPanel() {
    label("panel_schedule/label_power").setText(model().getRoundProgress());
    // This empties the list in the shared model, not a copy, so the lookups below find nobody and
    // the matches show placeholders.
    if (!model().IsOpen()) model().dict_player_info = {};
    const int g = group_index;
    const auto byRank = [](int rank, int n) { return model().GetSkyarena_Player_InfoByrank(rank, n); };
    const auto fill = [this](std::string_view grid, int cell, const skyarena_player_info* left,
                             const skyarena_player_info* right, int column) {
        SceneObject& match = findNamed(object(grid), fmt::format("match_{}", cell));
        // The component is added on the first draw and reused afterwards, so refreshing does not
        // pile up renderers on a match.
        match.getOrAdd<SonItemBattleRender>().InitData(left, right, column);
    };
    if (old_tab == 0) {
        // Places in a pair add up to 33. Group 0 gets 1–32, 5–28, 9–24 and 13–20; group 1 gets
        // 2–31, 6–27, 10–23 and 14–19. Over the four groups each place from 1 to 32 appears once.
        for (int i = 0; i < 4; ++i)
            fill("Con_32/Grid8", i, model().GetSkyarena_Player_InfoByjjc(1 + g + 4 * i),
                 model().GetSkyarena_Player_InfoByjjc(32 - g - 4 * i), 1);
        // The 16 who got this far are split by fours: group 1 takes numbers 5 to 8, paired 5–6 and
        // 7–8. The last argument is the column, which a replay request sends as its round.
        for (int i = 0; i < 2; ++i)
            fill("Con_32/Grid4", i, byRank(16, 4 * g + 2 * i + 1), byRank(16, 4 * g + 2 * i + 2), 2);
        // Two of the last eight for each group: group 2 takes numbers 5 and 6.
        fill("Con_32/Grid2", 0, byRank(8, 2 * g + 1), byRank(8, 2 * g + 2), 3);
    } else {
        // Groups no longer matter here: numbers 1–2 and 3–4 of the last four meet, then the last
        // two in column 5.
        for (int i = 0; i < 2; ++i)
            fill("Con_4/Grid4", i, byRank(4, 2 * i + 1), byRank(4, 2 * i + 2), 4);
        fill("Con_4/Grid2", 0, byRank(2, 1), byRank(2, 2), 5);
    }
}

void BattleSkyAreaView::OnToggle32(bool value) {
    if (value) InitSchedulePanel(0);
}

void BattleSkyAreaView::OnToggle4(bool value) {
    if (value) InitSchedulePanel(1);
}

// Ignores the off event of the group being left, so a switch redraws once.
void BattleSkyAreaView::chooseGroup(bool on, int group) {
    if (on) InitToggleGroup32(group);
}

// Redraws from the list already held, without a new request.
void BattleSkyAreaView::InitToggleGroup32(int group) {
    group_index = group;
    RefreshPanel();
}

void BattleSkyAreaView::OnBtnReceive() {
    model().GetGuessAward();
}

void BattleSkyAreaView::OnGuessDetialBtnClick() {
    // Opens the same dialog as a match's replay button, which passes 1 where this passes 0.
    DialogSkyAreaGuessInfoController::Instance().ShowGuessPanel(0);
}

void BattleSkyAreaView::OnBtnExplain() {
    auto& award = openScreen<BattleAreaAward>("BattleArea/BattleAreaAward");
    // The screen is registered with the control and given its `PanelType` before `Init`, so both
    // are in place when `Init` runs.
    BattleAreaControl::instance()._award = award;
    award.PanelType = 1;
    award.Init();
}

void BattleSkyAreaView::OnBtnFormation() {
    // The fight type is set before the line-up screen opens, so it is already in place when
    // `ShowView` runs.
    FightController::instance().currFightType = FightType::SkyBattleDefend;
    BattleSkyAreaController::instance().HidePanel();
    FightParterController::instance().ShowView();
}

}  // namespace velmora
