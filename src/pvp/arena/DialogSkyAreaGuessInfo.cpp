/*
 * Fills the dialog's list with one block per match: two player groups, and under them a line for
 * each fight. It does so for the player's stakes by round or for the detail of one match. The
 * controller's ShowGuessPanel opens the dialog, has Init empty the list and then runs one of the
 * two fillers. Each filler clones blocks, hands the sides to InitTeamGroup and the fights to
 * addLines, and ends in layOut. Both read what BattleSkyAreaModel holds at that moment, so its
 * records must be in place before the panel is shown.
 */
#include "pvp/arena/DialogSkyAreaGuessInfo.h"

#include <fmt/format.h>

#include "foundation/text/Lan.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/layout/Grid.h"
#include "pvp/arena/BattleSkyAreaController.h"
#include "pvp/arena/BattleSkyAreaModel.h"
#include "screen/Screens.h"
#include "screen/SoundManager.h"

namespace velmora {
namespace {

// kThreeFights counts both the fight lines of a block and the team cells of each player.
constexpr int kHighestRound = 6, kThreeFights = 3, kSides = 2;
constexpr float kOneFightHeight = 210, kThreeFightsHeight = 420;
/// Where the list's first block begins, in the list's own units.
constexpr float kListTop = 215;
constexpr Color kWinnerInk = Color::fromRgb(0xd0232d), kLoserInk = Color::fromRgb(0x375297);

BattleSkyAreaModel& model() {
    return BattleSkyAreaModel::instance();
}

// Template, cell height and the number of lines and teams all hang on this one test, so they agree
// with each other. Any scenenum other than 1, the initial 0 included, is laid out as three fights.
bool isSingleFight() {
    return model().gamedata().scenenum == 1;
}

/// A fight of a match: bright on the winner's side.
void fillLine(SceneObject& line, const std::string& log_id, int left) {
    // 1 when the left side won, -1 when the right side did, 0 when the log names no winner.
    int res = 0;
    // The piece before the first '_' is the winner's uid: "1001_7" gives 1 if the left player is
    // 1001 and -1 if it is 1002. A piece that is no number leaves 0, which hides both lines and
    // the replay button.
    if (const auto winner = tryParseInt(text::split(log_id, '_').front())) res = *winner == left ? 1 : -1;
    for (const char* part : {"line_l", "line_r", "btn_replay"})
        findNamed(line, part).setActive(res != 0);
    findNamed(line, "line_l").require<Sprite>().setSprite(res == 1 ? "jjc_xian_01" : "jjc_xian_03");
    findNamed(line, "line_r").require<Sprite>().setSprite(res == 1 ? "jjc_xian_03" : "jjc_xian_01");
    Button& replay = findNamed(line, "btn_replay").require<Button>();
    replay.onClick.clear();
    // The id is copied into the handler, because addLines passes a temporary that is long gone
    // when the button is tapped.
    replay.onClick.add([log_id] {
        if (!log_id.empty()) BattleSkyAreaController::instance().OnFightReview(log_id);
    });
}

}  // namespace

void DialogSkyAreaGuessInfo::Init() {
    // These are the templates the fillers clone. They stay hidden themselves, which is why each
    // clone is switched on after it is made.
    for (const char* pattern : {"Con_1v1", "Con_3v3", "SonItemGroup", "SonItemLine"})
        hide(pattern);
    onClick("btn_close", [] { DialogSkyAreaGuessInfoController::Instance().HidePanel(); });
    // A second filling starts from an empty list.
    for (SceneObject* block : object("Grid").children()) {
        // Detached first, so that the block has left the grid whenever its destruction takes
        // effect.
        block->setParent(nullptr);
        block->destroy();
    }
}

SceneObject& DialogSkyAreaGuessInfo::addBlock() {
    SceneObject& block = object(isSingleFight() ? "Con_1v1" : "Con_3v3").clone(&object("Grid"));
    block.setActive(true);
    return block;
}

// `left` is the uid shown in the left group; fillLine needs it to tell which side a winner's uid
// belongs to. A fight without a log still gets its line, with an empty id.
void DialogSkyAreaGuessInfo::addLines(SceneObject& block, const round_guess_info& round, int left) {
    SceneObject& lines = findNamed(block, "line_grid");
    const int fights = isSingleFight() ? 1 : kThreeFights;
    for (int index = 0; index < fights; ++index) {
        SceneObject& line = object("SonItemLine").clone(&lines);
        line.setActive(true);
        fillLine(line, round.getFightlogName(index), left);
    }
    lines.require<Grid>().reposition();
}

// Has to run after the last block is added, since the grid arranges the blocks it holds at that
// time. The fillers also call it when they have nothing to show.
void DialogSkyAreaGuessInfo::layOut() {
    Grid& grid = component<Grid>("Grid");
    grid.cellHeight = isSingleFight() ? kOneFightHeight : kThreeFightsHeight;
    // The first block starts at the top of the list, however tall the blocks are.
    SceneObject& cells = object("Grid");
    // A block hangs around its centre, so half its height is taken off: 215 - 105 = 110 for one
    // fight and 215 - 210 = 5 for three. The top edge is at 215 both times.
    cells.setLocalPosition({cells.localPosition().x, kListTop - grid.cellHeight / 2, 0});
    grid.reposition();
}

void DialogSkyAreaGuessInfo::InitGuessInfoList() {
    label("label_title").setText(lan("UI_skybattle_1"));
    const auto& guess = model().skybattle_Guess_Info;
    // No answer from the server, no bets record and an empty one all show the same "nothing here"
    // text.
    const bool none = !guess || !guess->userguess || guess->userguess->dict_guess_info.empty();
    label("label_desc").setText(none ? lan("UI_skybattle_2") : "");
    if (none) return layOut();
    // Counts down, so that the latest round stands at the top.
    for (int number = kHighestRound; number >= 1; --number) {
        const int chosen = guess->stakeOf(number);
        const round_guess_info* round = guess->round(number);
        // stakeOf gives the uid bet on, and 0 for a round without a bet. A round with a bet but no
        // match record is left out as well.
        if (chosen == 0 || !round) continue;
        SceneObject& block = addBlock();
        int left = 0;
        bool first = true;
        // The first player in the record goes to the left group and the next one to the right.
        for (const auto& [uid, player] : round->dict_p_guess_info) {
            // A round past the list of prices has no stake to show.
            const int stake = uid == chosen ? BattleSkyAreaModel::priceOfRound(number).value_or(0) : 0;
            if (first) left = uid;
            InitTeamGroup(findNamed(block, first ? "gridgroup_l" : "gridgroup_r"), *player, number, round->win, stake);
            first = false;
        }
        addLines(block, *round, left);
    }
    layOut();
}

void DialogSkyAreaGuessInfo::InitReplayInfo() {
    label("label_desc").setText("");
    label("label_title").setText(lan("UI_skybattle_3"));
    const auto& detail = model().skybattle_Replay_Info;
    if (!detail) return layOut();
    // Here the rounds come in the record's own order, not from the highest down as with the
    // stakes.
    for (const auto& [number, round] : detail->dict_round_guess_info) {
        if (!round) continue;
        SceneObject& block = addBlock();
        int left = 0;
        bool first = true;
        // A match has two sides: a list of players far longer than that draws the right side once, not once each.
        int sides = 0;
        // The sides follow the order of `users`, not that of the players' records.
        for (const JsonData& uid : round->users.elements()) {
            const auto* player = round->dict_p_guess_info.tryGet(uid.toInt());
            // A uid without a record does not count as a side, so the first player actually found
            // becomes the left one.
            if (!player) continue;
            if (first) left = uid.toInt();
            // The -1 marks a match's detail: InitTeamGroup then shows a result at once and no
            // stake.
            InitTeamGroup(findNamed(block, first ? "gridgroup_l" : "gridgroup_r"), **player, number, round->win, -1);
            first = false;
            if (++sides == kSides) break;
        }
        addLines(block, *round, left);
    }
    layOut();
}

void DialogSkyAreaGuessInfo::InitTeamGroup(SceneObject& root, const player_guess_info& player, int round, int win_id,
                                           int guessmoney) {
    const auto part = [&root](std::string_view name) -> SceneObject& { return findNamed(root, name); };
    part("label_name").require<Label>().setText(player.name());
    const auto& guess = model().skybattle_Guess_Info;
    // The diamond appears only beside the player bet on, and only when the round has a price above
    // 0.
    part("diamond").setActive(guessmoney > 0 && guess && guess->stakeOf(round) == player.uid);
    const round_guess_info* state = guess ? guess->round(round) : nullptr;
    // In the stakes list guessmoney is 0 or more, so the result waits until the round's `win` is
    // set. In a match's detail it is negative and the result is shown regardless.
    const bool decided = guessmoney < 0 || !guess || (state && state->win != 0);
    part("res").setActive(decided);
    // While `win` is 0 neither side matches, so both get the loser's sprite, ink and frame;
    // `decided` keeps the sprite and the text from being seen.
    const bool won = win_id == player.uid;
    part("res").require<Sprite>().setSprite(won ? "jjc_zhang_shengli" : "jjc_zhang_shibai");
    Label& result = part("label_res").require<Label>();
    result.setText(decided ? lan(won ? "UI_fight_scene_win" : "UI_fight_scene_lose") : "");
    result.setColor(won ? kWinnerInk : kLoserInk);
    part("label_diamondnum").require<Label>().setText(std::to_string(std::max(guessmoney, 0)));

    SceneObject& grid = part("grid");
    const auto& teams = player.GetUserTeamInfos();
    const int shown = isSingleFight() ? 1 : kThreeFights;
    for (int index = 0; index < shown; ++index) {
        SceneObject& cell = object("SonItemGroup").clone(&grid);
        cell.setActive(true);
        findNamed(cell, "label_grouppower")
            .require<Label>()
            .setText(lan("UI_mine_label_5") + " " + std::to_string(index + 1));
        // Number and frame are set before the check for a team, so that an empty cell has them
        // too.
        findNamed(cell, "Sprite_frame").require<Sprite>().setSprite(won ? "jjc_kuang_15" : "jjc_kuang_10");
        // A player with fewer teams shows an empty cell.
        if (index >= std::ssize(teams)) continue;
        const team_info& team = *teams[std::size_t(index)];
        findNamed(cell, "label_groupname").require<Label>().setText(BattleSkyAreaModel::formatcount(team.zhandouli));
        BattleSkyAreaModel::BindIcon(team.headIcon, findNamed(cell, "playericon").require<Picture>(), team.sex);
    }
    grid.require<Grid>().reposition();
}

DialogSkyAreaGuessInfoController& DialogSkyAreaGuessInfoController::Instance() {
    static DialogSkyAreaGuessInfoController controller;
    return controller;
}

void DialogSkyAreaGuessInfoController::ShowPanel() {
    SoundManager::Instance().playMusic("sound/BattleArea/DialogSkyAreaGuessInfo", 1);
    if (!isOpen(_ui_dialog)) _ui_dialog = openScreen<DialogSkyAreaGuessInfo>("BattleArea/DialogSkyAreaGuessInfo");
    // A dialog that is still open may have been switched off by Hide, so it is switched on in
    // either case.
    _ui_dialog->object().setActive(true);
    _ui_dialog->Init();
}

void DialogSkyAreaGuessInfoController::ShowGuessPanel(int panelType) {
    // Comes before the filling, because its Init clears whatever the list held.
    ShowPanel();
    if (panelType != 0) {
        _ui_dialog->InitReplayInfo();
    } else {
        _ui_dialog->InitGuessInfoList();
    }
}

void DialogSkyAreaGuessInfoController::HidePanel() {
    closeScreen(_ui_dialog);
}

void DialogSkyAreaGuessInfoController::Hide() {
    // Unlike HidePanel this keeps the dialog and its filled list; Show brings both back without
    // Init or another filling.
    if (isOpen(_ui_dialog)) _ui_dialog->object().setActive(false);
}

void DialogSkyAreaGuessInfoController::Show() {
    if (isOpen(_ui_dialog)) _ui_dialog->object().setActive(true);
}

}  // namespace velmora
