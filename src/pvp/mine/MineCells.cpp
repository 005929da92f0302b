/*
 * Draws the cells of the mine panel's lists (map cells, the player's slots, class counters and log
 * rows) and turns taps on them into dialogs, map moves or an unlock request. The list hands each
 * cell a record through installItem, which fills its widgets. Map cells and slots with a pit then
 * bind OnTimesGo to the open panel's clock and let go of it when the holding is over. What is held
 * and what is chosen lives in MineData, and cells reach the panel through MineController, so taps
 * and clocks do nothing to a closed panel. The map's list also writes and clears the shared cell
 * definitions.
 */
#include "pvp/mine/MineCells.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "common/HeadPortrait.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/util/PerlinNoise.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "player/UserModel.h"
#include "pvp/arena/BattleSkyAreaModel.h"
#include "pvp/mine/DialogPitController.h"
#include "pvp/mine/MineController.h"
#include "pvp/mine/MineData.h"
#include "pvp/mine/UIMinePanel.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {
namespace {

constexpr int kRoundHead = 1;
constexpr Vec2 kObstacleSize{100, 108};
// Slots from this index on use the second entry of the unlock terms.
constexpr int kThirdSlot = 3;
constexpr const char* kNoTime = "00:00:00";
constexpr const char* kMapListFile = "Mine/Define/MineList.txt";
constexpr int kListWriter = 1001;

std::string obstacleSprite(float noise) {
    // Each limit belongs to the look above it: noise 0.15 gives look 2, noise 0.3 also look 2, and
    // 0.65 look 4.
    const int look = noise < 0.15f ? 1 : noise < 0.35f ? 2 : noise < 0.65f ? 3 : 4;
    return "zhangai0" + std::to_string(look);
}

/// The cart of a pit class, by its kind.
std::string cartSprite(int kind) {
    // Pit kinds start at 3 here, so kind 3 gives "kuangche01".
    return "kuangche0" + std::to_string(kind - 2);
}

std::shared_ptr<pit_config> configOf(int cellId) {
    // A new object is made at each call, so two results for one id are not equal as pointers. Null
    // means that the table has no such cell.
    const auto row = tables().dict_pit_config.find(cellId);
    if (!row) return nullptr;
    return std::make_shared<pit_config>(row->id, row->typ, row->award, row->monster, row->zhandouli, row->name());
}

}  // namespace

void UI_Holder::InitBaseInfo(int configId, int infoId) {
    d_config_id = configId;
    d_info_id = infoId;
}

void UI_Holder::bindTimer() {
    // Binds only while the panel is open. A cell filled without it shows its first progress and
    // then stands still.
    if (UIMinePanel* panel = MineController::instance().ui_mine()) panel->Bindaction(bind(this, &UI_Holder::OnTimesGo));
}

void UI_Holder::unbindTimer() {
    // No handle is kept from bindTimer: an equal binding of the same cell and method is passed to
    // take it off, so the two must name the same method.
    if (UIMinePanel* panel = MineController::instance().ui_mine())
        panel->UnBindaction(bind(this, &UI_Holder::OnTimesGo));
}

// The map cell.

void SonItemPitGrid::init() {
    onClick("Con", &SonItemPitGrid::OnBtnConClick);
}

void SonItemPitGrid::installItem(const ListItem& item, bool /*onlyRefreshData*/) {
    const auto* cell = item.getIf<std::shared_ptr<pit_config>>();
    if (!cell || !*cell) return;
    // Must be set before InitBaseInfo, whose call of UpdateSelect compares this cell's id with the
    // chosen one.
    pitconfig = *cell;
    InitBaseInfo(pitconfig->id, pitconfig->type);
}

void SonItemPitGrid::setDepth(std::string_view name, int row, int offset) {
    // Rows are 10 depths apart: offset 2 in row 3 gives 50 + 30 + 2 = 82, while row 4 starts at
    // 90.
    widget(name).setDepth(m_Depth + 10 * row + offset);
}

void SonItemPitGrid::InitBaseInfo(int configId, int infoId) {
    UI_Holder::InitBaseInfo(configId, infoId);
    // The cell may have shown another pit before. Dropping its clock and holder first keeps the
    // old holding from being drawn on the new cell.
    unbindTimer();
    info = nullptr;
    object().setName(fmt::format("{}_{}_", configId, infoId));
    const int row = mine::rowOf(configId);
    m_Cur_Y = row;
    // Even rows sit half a cell along, by as much as the grid that lays out the map says.
    const auto* grid = dynamic_cast<const UIPitListGrid*>(masterGrid());
    // Under a grid of another type the default of 110 applies. Row 4 is then moved by 110 and row
    // 3 stays at 0.
    const int shift = grid ? grid->Offset_X : kOffsetX;
    object("Con").setLocalPosition({row % 2 == 1 ? 0.f : float(shift), 0, 0});
    setDepth("Bg", row, 0);
    setDepth("Select", row, 1);
    setDepth("Icon", row, 2);

    // An empty cell leaves here with its whole drawing hidden, so its button, mark and holder need
    // no update.
    if (infoId == int(E_MINE_TYPE::EMPTY)) return hide("Render");
    show("Render");
    // An obstacle takes no taps, since the kind has to be above TREE.
    button("Con").setEnabled(infoId > int(E_MINE_TYPE::TREE));
    UpdateSelect();

    // One noise value decides both ground and obstacle, from the cell's place alone. Noise 0.1
    // gives "bg01" with look 1, noise 0.5 gives "bg02" with look 3.
    const float noise = PerLinNoise2D::noise(mine::columnOf(configId), row);
    sprite("Bg").setSprite(noise < kRate ? "bg01" : "bg02");
    Sprite& icon = sprite("Icon");
    if (infoId == int(E_MINE_TYPE::TREE)) {
        show("Icon");
        icon.setSprite(obstacleSprite(noise));
        icon.setSize(kObstacleSize);
    } else if (infoId == int(E_MINE_TYPE::GROUND)) {
        hide("Icon");
    } else {
        show("Icon");
        icon.setSprite("kuangshui0" + std::to_string(infoId - 2));
        icon.useNaturalSize();
        const auto holder = MineData::instance().GetPInfoFromDict(configId);
        // Returning here skips the last line, which hides the holder's part for ground, obstacles
        // and pits that nobody holds.
        if (holder && holder->isHeld()) return showHolder(holder, row);
    }
    hide("Con_Player");
}

void SonItemPitGrid::showHolder(const std::shared_ptr<pit_info>& holder, int row) {
    show("Con_Player");
    // Offsets above 9 reach into the depths of later rows: offset 11 in row 3 gives 91, the depth
    // of the mark in row 4, and 110 gives 190.
    for (const auto& [name, offset] : {std::pair{"Icon_Pit", 120},
                                       {"Icon_FillAmount", 110},
                                       {"TimeBar", 110},
                                       {"Txt_PlayerName", 11},
                                       {"Icon_Power", 11},
                                       {"Txt_PowerNum", 11}})
        setDepth(name, row, offset);
    // OnTimesGo returns at once while this is null, so it has to be set before the first draw
    // below.
    info = holder;
    label("Txt_PlayerName").setText(holder->name);
    label("Txt_PowerNum").setText(BattleSkyAreaModel::formatcount(holder->zhandouli));
    picture("Icon_Pit").setImage(GetHeadIcon(holder->headIcon, holder->sex, kRoundHead));
    need_time = holder->needTime();
    // Binding comes before the first draw, so that a holding already over unbinds at once and is
    // not left on the clock until the next tick.
    bindTimer();
    OnTimesGo();
}

void SonItemPitGrid::UpdateSelect() {
    if (pitconfig) show("Select", MineData::instance().Cur_Pit_Config().id == pitconfig->id);
}

void SonItemPitGrid::OnTimesGo() {
    if (!info) return;
    // A holding that is over stops the clock as surely as one that has none.
    const float progress = info->hasTimer() ? info->progress() : 1;
    picture("Icon_FillAmount").setFillAmount(progress);
    if (progress >= 1) unbindTimer();
}

void SonItemPitGrid::OnBtnConClick() {
    if (!pitconfig) return;
    // The order matters: setting the new choice makes the cell chosen before drop its mark, and
    // UpdateSelect at the end then gives this one its own.
    MineData::instance().setCur_Pit_Config(pitconfig);
    DialogPitController::instance().ShowDialogByPitConfig(pitconfig);
    UpdateSelect();
}

// The player's pit slot.

void SonItemMyPitCon::init() {
    onClick("Con", &SonItemMyPitCon::OnBtnConClick);
}

bool SonItemMyPitCon::isLocked() const {
    // Reads the record without asking the server for it. Until it is loaded all slots count as
    // locked; with maxkuangnum 2, slots 1 and 2 are open and slot 3 is locked.
    const auto& record = MineData::instance().heldPitInfo();
    return !p_info || !record || p_info->index > record->maxkuangnum;
}

void SonItemMyPitCon::installItem(const ListItem& item, bool /*onlyRefreshData*/) {
    unbindTimer();
    const auto* pit = item.getIf<std::shared_ptr<pit_info>>();
    p_info = pit ? *pit : nullptr;
    label("Txt_RemainTime").setText("");
    // A null p_info also counts as locked, which is what lets the code below use p_info without a
    // test.
    if (isLocked()) {
        hide("Icon_FillAmount");
        show("Icon_Lock");
        hide("Icon_Pit");
        label("Txt_PitState").setText(lan("UI_mine_slot_locked"));
        return;
    }
    hide("Icon_Lock");
    // An open slot without a pit carries an id below 1 and gets no clock.
    if (p_info->id < 1) {
        hide("Icon_FillAmount");
        show("Icon_Pit");
        sprite("Icon_Pit").setSprite("kuangche07");
        label("Txt_PitState").setText(lan("UI_mine_slot_empty"));
        return;
    }
    show("Icon_FillAmount");
    show("Icon_Pit");
    if (const auto row = tables().dict_pit_config.find(p_info->id)) {
        sprite("Icon_Pit").setSprite(cartSprite(row->typ));
        label("Txt_PitState").setText(row->name());
    }
    need_time = p_info->needTime();
    bindTimer();
    OnTimesGo();
}

void SonItemMyPitCon::OnTimesGo() {
    if (!p_info || p_info->id < 1) return;
    const float progress = p_info->hasTimer() ? p_info->progress() : 1;
    picture("Icon_FillAmount").setFillAmount(progress);
    // The bar and the text come from the same progress, so a full bar goes with a zero time.
    label("Txt_RemainTime").setText(progress < 1 ? p_info->remainingTime() : kNoTime);
    if (progress >= 1) unbindTimer();
}

void SonItemMyPitCon::OnBtnConClick() {
    if (!p_info) return;
    // Comes before the id test, because a locked slot without a pit must still offer the unlock.
    if (isLocked()) return offerUnlock();
    if (p_info->id < 1) return;
    const auto cell = configOf(p_info->id);
    if (!cell) return;
    DialogPitController::instance().ShowDialogByPitConfig(cell);
    if (UIMinePanel* panel = MineController::instance().ui_mine()) panel->MoveToTargetRowsById(cell->id);
}

void SonItemMyPitCon::offerUnlock() {
    const std::optional<std::string> prices = tables().findConstant("unlockKuangKeng");
    if (!prices) return;
    // The terms read "level_price" for each entry, separated by commas. With "10_50,20_80", slot 2
    // asks for level 10 and price 50, and slot 3 for level 20 and price 80.
    const std::vector<std::string> entries = text::split(*prices, ',');
    // The server opens the slots in turn: the terms are those of the next one, whichever locked slot was tapped.
    const auto& record = MineData::instance().heldPitInfo();
    // With one slot open, a tap on slot 3 gives min(3, 2) = 2 and so the first entry.
    const int slot = record ? std::min(p_info->index, record->maxkuangnum + 1) : p_info->index;
    const std::string& entry = slot >= kThirdSlot && entries.size() > 1 ? entries[1] : entries[0];
    const std::vector<std::string> terms = text::split(entry, '_');
    // A level that is no number counts as 0, which any player of level 0 or more meets. The price
    // stays text, as it is only shown.
    const int level = tryParseInt(terms[0]).value_or(0);
    const std::string price = terms.size() > 1 ? terms[1] : "0";
    if (UserModel::instance().profile().level >= level) {
        MessageBox::showMessage(
            lan("UI_mine_label_7", price), "OK", [] { MineData::instance().unlockKuangKeng(); }, MessageBox::kCancel);
    } else {
        MessageBox::showMessage(lan("UI_mine_label_8", level), "确认");
    }
}

// The class counter.

void SonItemPitTypeGrid::init() {
    object().require<Button>().onClick = bind(this, &SonItemPitTypeGrid::OnBtnConClick);
}

void SonItemPitTypeGrid::installItem(const ListItem& item, bool /*onlyRefreshData*/) {
    const auto* counter = item.getIf<std::shared_ptr<pit_type_num_info>>();
    // The same object is not drawn again, so a changed count shows only when it comes in a new
    // record.
    if (!counter || !*counter || *counter == type_num_info) return;
    type_num_info = *counter;
    sprite("Icon_Pit").setSprite("ks0" + std::to_string(type_num_info->type - 2));
    label("Txt_PitCurNum")
        .setText(fmt::format("{}/{}", type_num_info->num, tables().dict_pit_type_num().valueOr(type_num_info->type)));
}

void SonItemPitTypeGrid::OnBtnConClick() {
    if (!type_num_info) return;
    const auto& cells = MineData::instance().pit_config_list();
    // The cells are sorted by rising id, so this finds the pit of that class with the lowest id,
    // held or not.
    const auto first = std::ranges::find(cells, type_num_info->type, [](const auto& cell) { return cell->type; });
    if (first == cells.end()) return;
    if (UIMinePanel* panel = MineController::instance().ui_mine()) panel->MoveToTargetRowsById((*first)->id);
}

// The log row.

void SonItemMineLogInfo::init() {
    onClick("Con", &SonItemMineLogInfo::OnBtnConClick);
}

void SonItemMineLogInfo::installItem(const ListItem& item, bool /*onlyRefreshData*/) {
    const auto* entry = item.getIf<std::shared_ptr<opponent_info>>();
    if (!entry || !*entry) {
        // Forgetting the opponent keeps a tap on a row without an entry from leading to the one
        // shown before.
        oppo_info = nullptr;
        return;
    }
    oppo_info = *entry;
    picture("Icon_Player").setImage(GetHeadIcon(oppo_info->headIcon, oppo_info->sex, kRoundHead));
    label("Txt_Log").setText(oppo_info->name);
    if (const auto row = tables().dict_pit_config.find(oppo_info->kid))
        sprite("Icon_Mine").setSprite(cartSprite(row->typ));
}

void SonItemMineLogInfo::OnBtnConClick() {
    if (!oppo_info) return;
    // The pits are read from the opponent's raw data at the tap, not when the row is filled. The
    // first in the dictionary is the one looked for.
    kuangDict = oppo_info->GetKuangDict();
    if (kuangDict.empty()) {
        MessageBox::showMessage(lan("UI_mine_dialog_label_6"), MessageBox::kClose);
        return;
    }
    if (UIMinePanel* panel = MineController::instance().ui_mine()) panel->FindRobPeople(kuangDict.begin()->second->id);
}

// The map's list.

Rect UIGenList::bounds() const {
    Rect content = UIList::bounds();
    if (!alwaysTop) return content;
    // Grows the content at both ends: with an offset of 100, a range of -1000 to 0 becomes -1100
    // to 100.
    content.min.y -= BoundsOffset.y;
    content.max.y += BoundsOffset.y;
    return content;
}

void UIGenList::SaveGenTxtFile(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kMapListFile;
    // Opening a file for writing doesn't create its folders. Binary mode keeps the line ends as a
    // bare newline on each platform.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const auto& cell : GenDefineReader::pit_config_list) {
        // Changes the shared cells in memory; the file gets the id and kind alone.
        cell->player_id = kListWriter;
        out << cell->id << '\t' << cell->type << '\n';
    }
}

std::vector<UI_Holder*> UIGenList::GetUIHodlerList() const {
    std::vector<UI_Holder*> cells;
    for (UI_Holder* cell : object().getAllInChildren<UI_Holder>())
        if (cell->object().isActive()) cells.push_back(cell);
    // Cells with equal ids keep the order in which they were found.
    std::ranges::stable_sort(cells, {}, &UI_Holder::d_config_id);
    return cells;
}

void UIGenList::ClearGenList(bool IsDestory) {
    // These lists are static, so clearing them here empties them for other users too.
    GenDefineReader::dict_minelist.clear();
    GenDefineReader::pit_config_list.clear();
    if (!IsDestory) return;
    // The cells are gathered before the first is destroyed, so the walk doesn't run over children
    // that are going away. Inactive cells are not in the list and stay.
    std::vector<UI_Holder*> cells = GetUIHodlerList();
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell)
        (*cell)->object().destroy();
}

// UI_Holder has no entry, being abstract: installItem is left to the cells.
VELMORA_COMPONENT(SonItemPitGrid);
VELMORA_COMPONENT(SonItemMyPitCon);
VELMORA_COMPONENT(SonItemPitTypeGrid);
VELMORA_COMPONENT(SonItemMineLogInfo);
VELMORA_COMPONENT(UIPitListGrid);
VELMORA_COMPONENT(UIGenList);

}  // namespace velmora
