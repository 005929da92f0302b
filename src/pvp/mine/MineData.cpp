/*
 * Holds the player's view of the mine war and keeps it up to date from the server's replies. Each
 * request posts an action, and its reply goes into the stored records before the open panel or a
 * dialog is told to redraw. The occupation of the map arrives in slices of rows that are merged
 * into one dictionary, while the player's own record is replaced whole.
 */
#include "pvp/mine/MineData.h"

#include <algorithm>

#include "foundation/config/ConfigManager.h"
#include "net/Post.h"
#include "platform/base/Numbers.h"
#include "player/PlayerScope.h"
#include "pvp/mine/DialogPitController.h"
#include "pvp/mine/MineController.h"
#include "pvp/mine/UIMinePanel.h"

namespace velmora {
namespace {

/// The first cell of a row, and the last one that a slice of rows reaches.
constexpr int kRowStart = 1000, kLastColumnReach = 5;

/// The requests whose lost login is told like any refusal.
PostOptions withoutReload(std::string_view lostLoginWord) {
    // The view is captured without copying its text, so the word must outlive the request; a
    // literal or a constant does.
    return {.refusal = Refusal::Silent, .neverReloads = true, .onFailed = [lostLoginWord](const Response& reply) {
                MessageBox::showMessage(reply.message, reply.isLoginLost() ? lostLoginWord : MessageBox::kClose);
            }};
}

UIMinePanel* openPanel() {
    return MineController::instance().ui_mine();
}

}  // namespace

MineData& MineData::instance() {
    return perPlayer<MineData>();
}

const pit_config& MineData::Cur_Pit_Config() const {
    // The placeholder is kept, so that the returned reference stays valid until another cell is
    // chosen.
    if (!m_Cur_Pit_config) m_Cur_Pit_config = std::make_shared<pit_config>(0, 0, "", 0, 0, "");
    return *m_Cur_Pit_config;
}

void MineData::setCur_Pit_Config(std::shared_ptr<pit_config> pit) {
    if (pit == m_Cur_Pit_config) return;
    // Read before the move, as the old cell can redraw without its mark only after the new choice
    // is in place.
    const int before = Cur_Pit_Config().id;
    m_Cur_Pit_config = std::move(pit);
    MineController::instance().UpdateRenderById(before);
}

std::shared_ptr<my_pit_info> MineData::My_Pit_Info() {
    if (!m_my_pit_info) {
        // The caller gets null for now, and the panel bound here refreshes when the reply comes.
        UIMinePanel* panel = openPanel();
        GetMyPitInfo(panel ? bind(panel, &UIMinePanel::MyPitInfoRefresh) : Callback());
    }
    return m_my_pit_info;
}

void MineData::GetMyPitInfo(Callback cb) {
    post(ActionConfig::USERMINE_GETPLAYERINFO, {}, [this, cb](const Response& reply) {
        // The record is stored before the callback runs, so the callback can read it.
        RefreshMyPitInfo(reply.data, false);
        cb();
    });
}

const std::vector<std::shared_ptr<pit_config>>& MineData::pit_config_list() {
    if (!m_pit_config_list.empty()) return m_pit_config_list;
    for (const auto& row : tables().dict_pit_config.rows())
        m_pit_config_list.push_back(
            std::make_shared<pit_config>(row->id, row->typ, row->award, row->monster, row->zhandouli, row->name()));
    // Callers that look for the first cell of a kind rely on this order.
    std::ranges::stable_sort(m_pit_config_list, {}, [](const auto& cell) { return cell->id; });
    return m_pit_config_list;
}

std::shared_ptr<pit_info> MineData::GetPInfoFromDict(int cellId) const {
    return dict_pit_info.valueOr(cellId);
}

void MineData::MineDateRefresh(int linemin, int linemax) {
    postOnce(ActionConfig::USERMINE_GETPITINFOBYROWS, {{"linemin", linemin}, {"linemax", linemax}},
             [this, linemin, linemax](const Response& reply) { RefreshPitDictInfo(linemin, linemax, reply.data); });
}

void MineData::RefreshPitDictInfo(int linemin, int linemax, const JsonData& data) {
    // Rows 2 to 4 give the ids 1020 to 1045.
    const int first = linemin * 10 + kRowStart, last = linemax * 10 + kRowStart + kLastColumnReach;
    // Holders in these rows are cleared before the merge, so a pit that the reply leaves out
    // doesn't keep its old one.
    for (auto& [id, pit] : dict_pit_info)
        if (id >= first && id <= last && pit->isHeld()) pit->uid = 0;

    // addPits skips ids it already has. Reading into an empty dictionary first lets the new
    // records replace the old ones.
    PitDict slice;
    addPits(slice, data["kuangdata"]);
    for (auto& [id, pit] : slice)
        dict_pit_info.set(id, pit);
    for (const auto& member : data["usedkuang"].members()) {
        // The kinds come as text keys. Entries that are no numbers are skipped, and kinds not
        // named keep their count.
        const auto kind = tryParseInt(member.key);
        const auto count = tryParseInt(member.value.toText());
        if (kind && count) dict_pit_type_num.set(*kind, *count);
    }
    if (UIMinePanel* panel = openPanel()) panel->MineRefresh();
}

void MineData::RefreshMyPitInfo(const JsonData& data, bool isRefresh) {
    m_my_pit_info = my_pit_info::from(data);
    UIMinePanel* panel = openPanel();
    if (!isRefresh || !panel) return;
    panel->MineLogRefresh();
    panel->MyMineSlotRefresh();
    panel->RefreshCurRows();
    panel->InitMyPitInMap();
}

void MineData::GetPitInfoById(int cellId) {
    post(ActionConfig::USERMINE_GETPITINFOBYID, {{"kuangid", cellId}}, withoutReload(MessageBox::kClose),
         [](const Response& reply) { DialogPitController::instance().DiffPitType(reply.data); });
}

void MineData::unlockKuangKeng(Callback cb) {
    post(ActionConfig::USERMINE_UNLOCKMINESLOT, {}, withoutReload("OK"), [this, cb](const Response& reply) {
        // Here the callback still sees the old record, unlike in BuyOccupyNum, which stores the
        // new one first.
        cb();
        RefreshMyPitInfo(reply.data, true);
    });
}

void MineData::BuyOccupyNum(Callback cb) {
    post(ActionConfig::USERMINE_BUYOCCUPYNUM, {}, [this, cb](const Response& reply) {
        RefreshMyPitInfo(reply.data, false);
        cb();
    });
}

}  // namespace velmora
