/*
 * Draws the arena's ranking, one copied row for an entry of the model's rankList, and the player's
 * own row from myrank and the user store. Both kinds go through fillRow, which reads JSON, so the
 * player's standing is first packed into an object with the same keys. Nothing is requested here:
 * the list and the standing must be in the model before Init runs.
 */
#include "pvp/arena/BattleAreaRank.h"

#include <fmt/format.h>

#include "foundation/config/rows/ModeRows.h"
#include "foundation/text/Lan.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "player/records/RankVO.h"
#include "pvp/arena/BattleAreaControl.h"
#include "pvp/arena/BattleAreaModel.h"
#include "pvp/arena/BattleAreaView.h"
#include "screen/list/MostRows.h"

namespace velmora {
namespace {

constexpr int kMedals = 3, kLowestTierIcon = 4;

void fillRow(SceneObject& row, const JsonData& entry) {
    const auto part = [&row](std::string_view name) -> SceneObject& { return findNamed(row, name); };
    const int rank = entry["rank"].toInt();
    // Place 2 shows medal_2 and no number, place 15 shows "15", and 0 or less shows the text for
    // the unranked.
    const bool medal = rank >= 1 && rank <= kMedals;
    part("medal").setActive(medal);
    if (medal) part("medal").require<Sprite>().setSprite(fmt::format("medal_{}", rank));
    part("label_ranking")
        .require<Label>()
        .setText(medal      ? ""
                 : rank > 0 ? std::to_string(rank)
                            : lan("UI_label_ranking_fr"));

    // A ranking entry may hold name and level in a nested userInfo; the player's own row has them
    // at the top. Score, wins and roleTypes are read from the entry itself in both cases.
    const JsonData who = entry["userInfo"].IsObject() ? entry["userInfo"] : entry;
    part("label_name").require<Label>().setText(who["name"].toText());
    part("label_power").require<Label>().setText(lan("UI_group_2") + " " + who["level"].toText());
    part("label_honor").require<Label>().setText(lan("UI_label_honor") + " : " + entry["score"].toText());
    part("label_record").require<Label>().setText(lan("UI_label_win") + " : " + entry["win"].toText());
    // A player without a weapon shows no weapon.
    const int weapon = entry["roleTypes"].Count() > 0 ? entry["roleTypes"][0].toInt() : 0;
    // Only the first of the roleTypes is drawn, and an empty list counts as 0.
    part("icon_3").setActive(weapon != 0);
    if (weapon != 0) part("icon_3").require<Sprite>().setSprite(fmt::format("wuqi{}", weapon));
    const int tier = BattleAreaRank::tierIconOf(rank, entry["score"].toInt());
    part("icon_4").setActive(tier != 0);
    if (tier != 0) part("icon_4").require<Picture>().setPicture(fmt::format("Icons/jjc/icon_{}", tier));
}

}  // namespace

// Tiers below 4 share icon 4: tier 2 gives 4 and tier 6 gives 6. Without a tier the result is 0,
// which makes fillRow hide the icon.
int BattleAreaRank::tierIconOf(int rank, int score) {
    const auto tier = BattleAreaView::tierOf(rank, score, true);
    return tier ? std::max(tier->id, kLowestTierIcon) : 0;
}

void BattleAreaRank::Init() {
    label("label_title").setText(lan("UI_jjc_btn_rank"));
    onClick("btn_return", [] {
        BattleAreaControl::instance().HideRank();
        BattleAreaControl::instance().ShowSelect();
    });
    std::size_t drawn = 0;
    for (const JsonData& entry : BattleAreaModel::instance().rankList.elements()) {
        // The limit counts rows drawn, not entries read, so skipped entries take no place from
        // later ones.
        if (drawn == kMostRowsDrawn) break;
        // An entry whose userInfo is there but reads as false is skipped. One without that key is
        // drawn from its own fields.
        if (entry.Contains("userInfo") && !entry["userInfo"].toBool()) continue;
        fillRow(addCopyOf("Grid/row"), entry);
        ++drawn;
    }
    grid("Grid").reposition();

    const auto& mine = BattleAreaModel::instance().myrank;
    show("render", mine != nullptr);
    // Until a standing has arrived there is nothing to fill the hidden row with.
    if (!mine) return;
    UserModel& store = UserModel::instance();
    JsonData kinds = JsonData::array();
    // Roles of class 0 are left out, since fillRow takes the first kind and would draw no weapon
    // for a 0 there.
    for (const auto& role : store.userRoles)
        if (const int kind = role->getRoleClass()) kinds.Add(kind);
    fillRow(object("render"), JsonData::object({{"rank", mine->rank},
                                                {"score", mine->score},
                                                {"win", mine->win},
                                                {"name", store.profile().name},
                                                {"level", store.profile().level},
                                                {"roleTypes", kinds}}));
}

}  // namespace velmora
