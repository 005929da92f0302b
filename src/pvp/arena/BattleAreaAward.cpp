/*
 * Fills the reward screen that the arena and the tournament share. `Init` wires the tabs and opens
 * the page last remembered in `BattleAreaModel`; `ShowPage` stores the page there and then picks a
 * list or the rules text by `PanelType`. The list pages turn table entries into `Look` values,
 * which `fill` draws without knowing where they came from.
 */
#include "pvp/arena/BattleAreaAward.h"

#include <fmt/format.h>

#include "common/items/ItemRender.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/ModeRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "pvp/arena/BattleAreaControl.h"
#include "pvp/arena/BattleAreaModel.h"
#include "pvp/arena/BattleSkyAreaModel.h"

namespace velmora {
namespace {

constexpr int kAwardSlots = 4, kPages = 3, kLowestIcon = 4, kHighestIcon = 13;

constexpr Color kOddRow = Color::fromRgb(0x715b43), kEvenRow = Color::fromRgb(0x493d2f);

}  // namespace

// The icon follows the id but never falls below 4: ids 1, 2 and 3 share icon 4, and id 4 gets 5.
// The id must be in the table, since its row is read straight away. A page other than 0 takes the
// weekly award.
BattleAreaAward::Look BattleAreaAward::arenaRow(int id, int page) {
    const auto row = tables().areaAwardDic.at(id);
    Look look;
    look.key = id;
    look.badge = id <= 3 ? "dashi" : id <= 6 ? "huanjin" : id <= 9 ? "baiyin" : "qingtong";
    look.icon = std::max(id + 1, kLowestIcon);
    look.label = row->name();
    look.award = JsonMapper::ToObject(page != 0 ? row->weekAward : row->award);
    return look;
}

// `rank` is a tier's key, which equals a finishing place only for 1 and 2: key 3 is labelled with
// places 3 and 4, keys 4 and 5 with 5 and 8.
BattleAreaAward::Look BattleAreaAward::skyRow(int rank, const JsonData& award) {
    Look look;
    look.key = rank;
    look.award = award;
    if (rank <= 2) {
        look.badge = "dashi";
        look.icon = rank + 3;
        const bool english = Lan::instance().getLannguage() == "en_US";
        look.label = english ? (rank == 1 ? "1er" : "2d") : lan("UI_guild_rankAwards", rank);
    } else if (rank == 3) {
        look = {"huanjin", 7, lan("UI_skybattle_39", 3, 4), award, rank};
    } else if (rank <= 5) {
        look = {"baiyin", 8, lan("UI_skybattle_39", 5, 8), award, rank};
    } else if (rank <= 9) {
        look = {"qingtong", 9, lan("UI_skybattle_39", 9, 16), award, rank};
    } else {
        look = {"qingtong", 10, lan("UI_skybattle_39", 17, 32), award, rank};
    }
    // Leaves keys from 1 up as they are, since the branches give them 4 to 10. Key 0 would give 0
    // + 3 = 3, which is raised to 4.
    look.icon = std::clamp(look.icon, kLowestIcon, kHighestIcon);
    return look;
}

// The icon stays 0, so `fill` hides the tier picture for these rows. A place other than 1, 2 or 3
// gets the last badge.
BattleAreaAward::Look BattleAreaAward::otherRow(const JsonData& row) {
    const int place = row["i"].toInt();
    const char* badge = place == 1 ? "dashi" : place == 2 ? "huanjin" : place == 3 ? "baiyin" : "qingtong";
    return {badge, 0, row["i_key"].toText(), row["award"], place};
}

void BattleAreaAward::Init() {
    onClick("btn_return", [this] {
        // Read first, because `HideAward` closes this very screen and its members should not be
        // touched afterwards.
        const bool fromTournament = PanelType == 1;
        BattleAreaControl::instance().HideAward();
        if (!fromTournament) BattleAreaControl::instance().ShowSelect();
    });
    hide("Grid/award_render");
    for (int page = 0; page < kPages; ++page) {
        const std::string name = fmt::format("btn_award_{}", page);
        caption(name).setText(
            lan(page == 0 && PanelType == 1 ? "UI_skybattle_4" : fmt::format("UI_jjc_toggle_{}", page)));
        toggle(name).onChange.add(bind(this, [this, page](bool on) {
            // A toggle reports being switched off as well; without the check the page being left
            // would be shown too.
            if (on) ShowPage(page);
        }));
    }
    ShowPage(BattleAreaModel::instance().pageAward);
}

void BattleAreaAward::ShowPage(int page) {
    // Stored before the page is built, as `InitAward` reads it back from the model to choose both
    // its caption and its award column.
    BattleAreaModel::instance().pageAward = page;
    Tooltips::HideTips();
    if (page == 2) return ShowDesc(PanelType != 0 ? "skybattleDesc" : "battleDesc");
    // Pages 0 and 1 lead to the same tournament list, which depends on the week and not on the
    // page.
    if (PanelType != 0) return InitSkyBattleAward();
    InitAward();
}

void BattleAreaAward::InitAward() {
    show("bg");
    show("list");
    // Undoes the growing height that `ShowDesc` sets on the same label.
    label("label_dispatch").setOverflow(Overflow::Shrink);
    label("label_dispatch")
        .setText(lan(BattleAreaModel::instance().pageAward != 0 ? "UI_jjc_award_1" : "UI_jjc_award_0"));
    std::vector<Look> rows;
    for (const auto& row : tables().areaAwardDic.rows())
        rows.push_back(arenaRow(row->id, BattleAreaModel::instance().pageAward));
    fill(rows);
}

void BattleAreaAward::InitSkyBattleAward() {
    show("bg");
    show("list");
    label("label_dispatch").setOverflow(Overflow::Shrink);
    label("label_dispatch").setText(lan("UI_skybattle_26"));
    const JsonData weeks = JsonMapper::ToObject(tables().findConstant("skyarenaRankAward").value_or("[]"));
    const int week = BattleSkyAreaModel::instance().gamedata().week;
    for (const JsonData& entry : weeks.elements()) {
        if (entry["week"].toInt() != week) continue;
        std::vector<Look> rows;
        // The keys of `awards` are tier numbers written as text; `std::stoi` throws on one that
        // does not start with a number.
        for (const auto& [key, award] : entry["awards"].members())
            rows.push_back(skyRow(std::stoi(key), award));
        // The first entry for the week ends the search, so a second one for the same week is not
        // looked at.
        return fill(rows);
    }
    // A week without tiers keeps what the list showed.
}

void BattleAreaAward::ShowDesc(std::string_view key) {
    hide("bg");
    hide("list");
    label("label_dispatch").setOverflow(Overflow::GrowHeight);
    label("label_dispatch").setText(tables().findConstant(key).value_or(""));
}

// The template `award_render` sits among the copies and has to survive, as each new row is copied
// from it. An empty vector just clears the list.
void BattleAreaAward::fill(const std::vector<Look>& rows) {
    SceneObject& grid = object("Grid");
    for (SceneObject* copy : grid.children())
        if (copy->name() != "award_render") copy->destroy();
    for (const Look& look : rows) {
        SceneObject& cell = addCopyOf("Grid/award_render");
        // Looks inside the one cell, because the copies all have parts of the same names.
        const auto part = [&cell](std::string_view name) -> SceneObject& { return findNamed(cell, name); };
        part("Sprite_bg1").require<Sprite>().setSprite(look.badge);
        part("Sprite_bg2").require<Sprite>().setColor(look.key % 2 != 0 ? kOddRow : kEvenRow);
        part("Sprite_bg3").setActive(look.icon != 0);
        if (look.icon != 0)
            part("Sprite_bg3").require<Picture>().setPicture(fmt::format("Icons/jjc/icon_{}", look.icon));
        part("label_ranking").require<Label>().setText(look.label);
        for (int slot = 0; slot < kAwardSlots; ++slot) {
            // With two awards, slots 0 and 1 are shown and 2 and 3 hidden; a fifth award would
            // have no slot and is left out.
            const bool has = slot < look.award.Count();
            part(fmt::format("item{}", slot)).setActive(has);
            part(fmt::format("label_award{}", slot))
                .require<Label>()
                .setText(has ? "x" + BattleSkyAreaModel::formatcount(look.award[slot]["count"].toInt()) : "");
            if (!has) continue;
            auto& icon = part(fmt::format("item{}", slot)).require<ItemRender>();
            const auto entry = recordIn<ItemVO>(look.award[slot]);
            icon.showAward(entry);
            icon.SetLabel("");
            // Equipment, runes and gems tell what they are on a tap; a plain item tells nothing.
            const bool tells = entry->type != ItemType::item;
            Button& tap = icon.object().require<Button>();
            if (!tells) tap.onClick.clear();
            tap.setEnabled(tells);
        }
    }
    grid.require<Grid>().reposition();
}

}  // namespace velmora
