/*
 * Turns the award bands of the boss configuration into rows of a shared award screen and switches
 * between its three tabs. Init wires the tabs, so that 0 and 2 call InitAward and 1 calls
 * ShowDesc. InitAward names the bands through nameRankBands and hands them on as rows, while
 * ShowDesc hides the list and puts its text in the same label.
 */
#include "guild/TeamGroupAwardsView.h"

#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "guild/TeamGroupController.h"
#include "guild/TeamGroupModel.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Toggle.h"
#include "pvp/arena/BattleAreaAward.h"

namespace velmora {
namespace {

constexpr int kDescriptionPage = 1, kGuildPage = 0;
/// The line above the bands, which the description may have stretched.
constexpr Vec2 kBandsCaption{783, 42};

}  // namespace

VELMORA_COMPONENT(TeamGroupAwardsView);

void nameRankBands(JsonData& bands) {
    // A band ends just before the next one starts, so the bands must come in ascending order.
    // Starts of 1, 2, 4 and 11 give the ranks 1, 2 -> 3, 4 -> 10 and 11 +.
    const int count = bands.Count();
    for (int k = 0; k < count; ++k) {
        JsonData band = bands[k];
        const int start = band["start"].toInt();
        band.set("i", k + 1);
        std::string name = lan("UI_guild_rank", start);
        if (k + 1 == count) {
            name += " +";
        } else if (const int next = bands[k + 1]["start"].toInt(); next != start + 1) {
            name += " -> " + lan("UI_guild_rank", next - 1);
        }
        band.set("i_key", name);
    }
}

void TeamGroupAwardsView::Init() {
    onClick("btn_return", [] { TeamGroupController::instance().HideAward(); });
    constexpr std::array keys{"UI_group_115", "UI_jjc_toggle_2", "UI_group_116"};
    for (int page = 0; page < int(keys.size()); ++page) {
        const std::string name = "btn_award_" + std::to_string(page);
        show(name);
        caption(name).setText(lan(keys[std::size_t(page)]));
        toggle(name).onChange = bind(this, [this, page](bool on) {
            // The tab being switched off reports a change too; only the one switched on draws.
            if (!on) return;
            Tooltips::HideTips();
            page == kDescriptionPage ? ShowDesc() : InitAward(page);
        });
    }
    if (toggle("btn_award_0").value()) InitAward(kGuildPage);
}

void TeamGroupAwardsView::InitAward(int page) {
    show("bg");
    show("list");
    Label& caption = label("label_dispatch");
    // ShowDesc leaves this label growing in height, so its overflow and size are put back each
    // time a list is shown.
    caption.setOverflow(Overflow::Shrink);
    caption.setSize(kBandsCaption);
    caption.setText(lan(page == kGuildPage ? "UI_group_117" : "UI_group_118"));
    JsonData bands = TeamGroupModel::cfgBosses()[page == kGuildPage ? "guildAward" : "playerAward"];
    nameRankBands(bands);
    std::vector<BattleAreaAward::Look> rows;
    for (const JsonData& band : bands.elements())
        rows.push_back(BattleAreaAward::otherRow(band));
    object().getOrAdd<BattleAreaAward>().fill(rows);
}

void TeamGroupAwardsView::ShowDesc() {
    hide("bg");
    hide("list");
    const auto row = tables().baseDic.find("guildDesc");
    label("label_dispatch").setOverflow(Overflow::GrowHeight);
    label("label_dispatch").setText(row ? row->value() : "");
}

}  // namespace velmora
