/*
 * Drives the mine screen from what MineData holds: a scrolling map, a minimap, the player's slots,
 * and the log or the counters per pit class. init wires the controls and builds the minimap first,
 * because the callback in InitBaseInfo hangs the player's markers on those sprites. The position
 * of the scroll bar decides which rows are requested, and the refresh methods copy the model's
 * data into the lists. Those that need the player's own record leave the widgets as they are while
 * there is none. onUpdate notices finished drags and runs the bound actions once a second.
 */
#include "pvp/mine/UIMinePanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/ScrollBar.h"
#include "player/UserModel.h"
#include "pvp/mine/DialogPitController.h"
#include "pvp/mine/MineCells.h"
#include "pvp/mine/MineController.h"
#include "pvp/mine/MineData.h"
#include "screen/dialogs/MessageBox.h"
#include "shop/MysteryShopController.h"
#include "shop/MysteryShopModel.h"
#include "shop/MysteryShopView.h"

namespace velmora {
namespace {

constexpr int kSlots = 3;
constexpr int kUsualPlunders = 5;
constexpr const char* kUsualOccupationPrices = "30,40,50";
constexpr int kFirstMinimapCell = 1010;
constexpr Vec3 kMarkerOnCell{0, 8, 0};
constexpr float kTick = 1;

std::string slotKey(int uid, int slot) {
    return fmt::format("{}_{}", uid, slot);
}

}  // namespace

void UIMinePanel::init() {
    onClick("TopBar/btn_back", &UIMinePanel::OnBackClick);
    onClick("TopBar/btn_help", &UIMinePanel::OnHelpBtnClick);
    onClick("TopBar/btn_HoldaddTime", &UIMinePanel::OnHoldAddTimesBtnClick);
    onClick("btn_Toggle", &UIMinePanel::OnToogleClick);
    onClick("TopBar/btn_mystery_shop", &UIMinePanel::OnMysteryShop);
    map_ScrollBar().onChange.add(bind(this, &UIMinePanel::onMapScrolled));
    RefreshCurRows();
    label("label_back").setText(lan("UI_common_btn_0"));
    // isOn starts false, so this call turns it on: the screen opens with the log showing and the
    // class counters hidden.
    OnToogleClick();
    InitMiniMap();
}

void UIMinePanel::InitBaseInfo() {
    // These three read the player's record and so wait for the callback; the map below is drawn at
    // once from what the model already has.
    MineData::instance().GetMyPitInfo(bind(this, [this] {
        MineLogRefresh();
        MyMineSlotRefresh();
        InitMyPitInMap();
    }));
    MineRefresh();
    MoveToTargetRows(mine::rowOf(MineData::instance().Cur_Pit_Config().id));
}

UIGenList& UIMinePanel::PitList() const {
    return component<UIGenList>("PitList");
}

ScrollBar& UIMinePanel::map_ScrollBar() const {
    return *PitList().verticalBar;
}

void UIMinePanel::onUpdate() {
    // A drag of the map or of its bar that has come to rest asks for the rows now in view.
    const bool isDragging = PitList().isDragging();
    // exchange hands back the flag of the frame before, so the request goes out once, in the frame
    // where the list's drag ends.
    if (std::exchange(wasDragging_, isDragging) && !isDragging) RefreshCurRows();
    // onMapScrolled sets barMoved_ while the bar is pulled. It is spent here once the pointer is
    // let go, so a long pull costs one request.
    if (barMoved_ && !isDragging && !Input::instance().isPointerHeld()) {
        barMoved_ = false;
        RefreshCurRows();
    }

    _time_elasped_second -= Time::unscaledDelta();
    if (_time_elasped_second > 0) return;
    // The countdown is set anew, not topped up, so a frame of 3.5 seconds runs the actions once.
    // It begins at 0, so the first update runs them straight away.
    _time_elasped_second = kTick;
    m_d();
}

void UIMinePanel::onMapScrolled(float value) {
    // The mask moves against the bar: value 1 gives y = -190, 0.5 gives 3.5 and 0 gives 197.
    object("Map_Mask").setLocalPosition({0, min_Y + (max_y - min_Y) * (1 - value), 0});
    // Left out are MoveToTargetRows, which sends its own request, and drags of the list, which
    // onUpdate follows through wasDragging_.
    if (!isWritingBar_ && !PitList().isDragging() && Input::instance().isPointerHeld()) barMoved_ = true;
}

void UIMinePanel::Bindaction(Callback action) {
    m_d.add(std::move(action));
}

void UIMinePanel::UnBindaction(const Callback& action) {
    m_d.remove(action);
}

std::size_t UIMinePanel::boundActions() const {
    return std::size_t(std::ranges::count_if(m_d.handlers(), [](const Callback& action) { return bool(action); }));
}

// The map window.

int UIMinePanel::Max_Rows() {
    // 400 table entries make 100 rows; an incomplete last row is not counted. Without the list
    // widget the earlier value stands, 20 at first.
    if (has("PitList")) max_rows = int(tables().dict_pit_config.rows().size()) / mine::kColumns;
    return max_rows;
}

int UIMinePanel::firstRowAround(int first) {
    if (first < 1) return 1;
    // A request runs from first to first + 20, so its start is held back near the end: of 100
    // rows, 95 becomes 80.
    return std::min(first, Max_Rows() - kRowsAsked);
}

void UIMinePanel::RefreshCurRows() {
    // The bar's value is read as a share of all rows: 0.5 of 100 asks for rows 50 to 70.
    const int first = firstRowAround(static_cast<int>(map_ScrollBar().value() * static_cast<float>(Max_Rows())));
    MineData::instance().MineDateRefresh(first, first + kRowsAsked);
}

void UIMinePanel::MoveToTargetRows(int row) {
    const int rows = Max_Rows();
    // The inner max keeps the upper bound from falling below 1, which std::clamp does not allow;
    // the one below avoids a division by zero when the table is empty.
    const int target = std::clamp(row, 1, std::max(rows, 1));
    // Puts the target in the middle of the request: row 50 of 100 asks for rows 40 to 60.
    const int first = firstRowAround(target - kRowsAsked / 2);
    // With the pointer still down from a click, onMapScrolled would otherwise take this write for
    // a pull of the bar and cause another request.
    isWritingBar_ = true;
    map_ScrollBar().setValue(static_cast<float>(target) / static_cast<float>(std::max(rows, 1)));
    isWritingBar_ = false;
    MineData::instance().MineDateRefresh(first, first + kRowsAsked);
}

void UIMinePanel::MoveToTargetRowsById(int cellId) {
    MoveToTargetRows(mine::rowOf(cellId));
}

void UIMinePanel::FindRobPeople(int cellId) {
    const auto row = tables().dict_pit_config.find(cellId);
    if (!row) return;
    auto cell = std::make_shared<pit_config>(row->id, row->typ, row->award, row->monster, row->zhandouli, row->name());
    MoveToTargetRows(mine::rowOf(cellId));
    DialogPitController::instance().ShowDialogByPitConfig(cell);
    // The move asked for rows around the cell; this request starts at the bar's new position, at
    // about the cell's own row.
    RefreshCurRows();
}

void UIMinePanel::MineRefresh() {
    UIGenList& list = PitList();
    list.setData(MineData::instance().pit_config_list());
    list.refresh();
    MineTypeNumRefresh();
}

void UIMinePanel::MineTypeNumRefresh() {
    MineData& model = MineData::instance();
    model.list_pit_type_num.clear();
    std::vector<std::shared_ptr<pit_type_num_info>> counters;
    for (int kind = mine::kLastPit; kind >= mine::kFirstPit; --kind) {
        pit_type_num_info counter;
        counter.type = kind;
        counter.num = model.dict_pit_type_num.valueOr(kind);
        model.list_pit_type_num.push_back(counter);
        // The widget gets copies, so clearing the model's list at the next refresh does not
        // disturb the rows on show.
        counters.push_back(std::make_shared<pit_type_num_info>(model.list_pit_type_num.back()));
    }
    UIList& list = component<UIList>("PitTypeList");
    list.setData(std::move(counters));
    list.refresh();
}

// The minimap.

Vec3 UIMinePanel::GetPosById(int cellId) {
    const int line = cellId / 10;
    float x = start_x + (bounds_x + offset_x) * float(mine::columnOf(cellId) - 1);
    if (line % 2 == 0) x += 7.5f;
    return {x, start_y - offset_y * float(line - 101), 0};
}

SceneObject& UIMinePanel::miniMapSprite(int key, std::string_view spriteName) {
    // A sprite already held under the key comes back unchanged, whatever spriteName says. Cells
    // are kept under their ids, from 1011 up, and the player's markers under 1 to 3, so the two do
    // not clash.
    if (const Ref<SceneObject>* held = dict_MiniMap.tryGet(key); held && *held) return **held;
    SceneObject& copy = addCopyOf("slot");
    copy.setParent(&object("Map"));
    copy.setName(std::string(spriteName));
    copy.require<Sprite>().setSprite(spriteName);
    dict_MiniMap.set(key, copy);
    return copy;
}

void UIMinePanel::InitMiniMap() {
    int last = 1000;
    for (const auto& row : tables().dict_pit_config.rows())
        last = std::max(last, row->id);
    if (last < kFirstMinimapCell) return;
    for (int row = 1; row <= mine::rowOf(last); ++row) {
        for (int column = 1; column <= mine::kColumns; ++column) {
            const auto cell = tables().dict_pit_config.find(mine::cellId(row, column));
            if (!cell || cell->typ <= 0) continue;
            SceneObject& sprite =
                miniMapSprite(cell->id, mine::isPit(cell->typ) ? "minimap01kecai" : "minimap03buneng");
            sprite.setActive(true);
            sprite.setLocalPosition(GetPosById(cell->id));
        }
    }
}

void UIMinePanel::InitMyPitInMap() {
    const auto& record = MineData::instance().heldPitInfo();
    if (!record) return;
    const auto& pits = record->GetAllPitInfo();
    // Markers go by rising cell id, not by slot number. Those beyond the number of pits are
    // hidden, not destroyed, and serve again later.
    for (int marker = 1; marker <= kSlots; ++marker) {
        const int cell = marker <= std::ssize(pits) ? pits[std::size_t(marker - 1)]->id : 0;
        const Ref<SceneObject>* under = dict_MiniMap.tryGet(cell);
        if (cell != 0 && under && *under) {
            // The marker may be hidden or hang on another cell from an earlier call, so its state,
            // parent and position are all set again.
            SceneObject& mark = miniMapSprite(marker, "minimap02ziji");
            mark.setActive(true);
            mark.setParent(under->get());
            mark.setLocalPosition(kMarkerOnCell);
        } else if (const Ref<SceneObject>* mark = dict_MiniMap.tryGet(marker); mark && *mark) {
            (*mark)->setActive(false);
        }
    }
}

// The log, the slots and the top bar.

void UIMinePanel::MineLogRefresh() {
    const auto& record = MineData::instance().heldPitInfo();
    if (!record) return;
    UIList& list = component<UIList>("MineLogList");
    list.setData(record->opponent);
    list.refresh();
    showLogEmptiness();
}

void UIMinePanel::showLogEmptiness() {
    const auto& record = MineData::instance().heldPitInfo();
    // Without a record the label stays hidden, since nothing is known of the log yet.
    show("label_log_empty", isOn && record && record->opponent.empty());
}

// Writes the slot number into the record's own pits, not into copies. If the device remembers 1034
// in slot 2 and the player holds 1034 and 1051, then 1034 keeps slot 2, 1051 takes slot 1 and an
// empty entry fills slot 3.
std::vector<std::shared_ptr<pit_info>> UIMinePanel::assignSlots(const my_pit_info& record, int uid) {
    Preferences& device = Preferences::instance();
    std::vector<std::shared_ptr<pit_info>> slots;
    std::vector<bool> taken(kSlots + 1, false);
    for (int slot = 1; slot <= kSlots; ++slot) {
        const int stored = device.getInt(slotKey(uid, slot), 0);
        if (stored == 0) continue;
        // A remembered pit that is no longer held leaves its slot free, and one remembered twice
        // keeps the first slot only.
        if (const auto pit = record.GetPitInfoById(stored); pit && std::ranges::count(slots, pit) == 0) {
            pit->index = slot;
            slots.push_back(pit);
            taken[std::size_t(slot)] = true;
        }
    }
    int next = 1;
    for (const auto& [id, pit] : record.kuangdata) {
        if (std::ranges::count(slots, pit) > 0) continue;
        // When the next number is taken by a remembered pit, the lowest free one is used instead.
        if (next <= kSlots && taken[std::size_t(next)]) {
            for (int free = 1; free <= kSlots; ++free)
                if (!taken[std::size_t(free)]) {
                    next = free;
                    break;
                }
        }
        if (next <= kSlots) taken[std::size_t(next)] = true;
        pit->index = next;
        slots.push_back(pit);
        ++next;
    }
    for (int slot = next; std::ssize(slots) < kSlots && slot <= 2 * kSlots; ++slot) {
        const int number = (slot - 1) % kSlots + 1;
        if (taken[std::size_t(number)]) continue;
        taken[std::size_t(number)] = true;
        auto empty = std::make_shared<pit_info>();
        empty->index = number;
        slots.push_back(std::move(empty));
    }
    // Saved at each call, so a pit keeps its place the next time even when others come or go.
    for (const auto& pit : slots)
        device.setInt(slotKey(uid, pit->index), pit->id);
    std::ranges::stable_sort(slots, {}, &pit_info::index);
    return slots;
}

void UIMinePanel::MyMineSlotRefresh() {
    list_pitinfo.clear();
    const auto& record = MineData::instance().heldPitInfo();
    if (!record) return;
    // The slots are remembered per player, so accounts sharing a device do not mix them.
    list_pitinfo = assignSlots(*record, UserModel::instance().profile().uid);
    UIList& list = component<UIList>("MyPitList");
    list.setData(list_pitinfo);
    list.refresh();
    MineHoldAndHarryNumRefresh();
}

void UIMinePanel::MyPitInfoRefresh() {
    MineData::instance().GetMyPitInfo(bind(this, &UIMinePanel::MyMineSlotRefresh));
}

void UIMinePanel::MineHoldAndHarryNumRefresh() {
    const std::optional<std::string> most = tables().findConstant("maxPlunderNum");
    // A missing constant means 5, but one that is not a number means 0.
    const int plunders = most ? tryParseInt(*most).value_or(0) : kUsualPlunders;
    const auto& record = MineData::instance().heldPitInfo();
    if (!record) return;
    label("label_HarryRemainTimes").setText(fmt::format("{}/{}", record->remain_plunder_times, plunders));
    label("label_HoldRemainTimes").setText(fmt::format("{}/{}", record->remain_occupy_times, record->maxoccupynum));
}

// The buttons.

void UIMinePanel::OnBackClick() {
    MineController::instance().hideMinePage();
    MainPageController::instance().showMainPage(true);
}

void UIMinePanel::OnHelpBtnClick() {
    MessageBox& box = MessageBox::showMessage(tables().findConstant("kuangwarDesc").value_or(""), MessageBox::kOk);
    box.label("label_message").alignment = Alignment::Left;
}

void UIMinePanel::OnHoldAddTimesBtnClick() {
    const auto& record = MineData::instance().heldPitInfo();
    if (!record) return;
    const std::vector<std::string> prices =
        text::split(tables().findConstant("buyKuangOccupyNum").value_or(kUsualOccupationPrices), ',');
    // The purchases made so far pick the price: with "30,40,50", none made costs 30 and two made
    // cost 50. After the third the list is used up and no purchase is offered.
    if (record->buyoccupynum < 0 || record->buyoccupynum >= std::ssize(prices)) {
        MessageBox::showMessage(lan("UI_mine_label_9"), MessageBox::kClose);
        return;
    }
    MessageBox::showMessage(
        lan("UI_mine_label_10", prices[std::size_t(record->buyoccupynum)]), "确认",
        bind(this, [this] { MineData::instance().BuyOccupyNum(bind(this, &UIMinePanel::MineHoldAndHarryNumRefresh)); }),
        std::string(MessageBox::kClose));
}

void UIMinePanel::OnToogleClick() {
    isOn = !isOn;
    show("MineLogList", isOn);
    show("PitTypeList", !isOn);
    caption("btn_Toggle").setText(lan(isOn ? "UI_mine_show_classes" : "UI_mine_show_log"));
    showLogEmptiness();
}

void UIMinePanel::OnMysteryShop() {
    // The mine stays open until the shop's data has come. The callback captures nothing of the
    // panel, which it closes first.
    MysteryShopModel::instance().GetUserMysteryShop(bind(this, [] {
        MineController::instance().hideMinePage();
        // The mine comes back when the shop cannot open.
        MysteryShopController::instance().ShowView(MysteryShopView::kFromMine, true,
                                                   [] { MineController::instance().showMinePanel(true); });
    }));
}

VELMORA_COMPONENT(UIMinePanel);

}  // namespace velmora
