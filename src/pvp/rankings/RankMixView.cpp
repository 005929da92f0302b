/*
 * Fills the ranking screen from RankMixModel, which holds the kind on show, its entries and the
 * ids of rewards open to claim. Init draws the list fetched before the screen opened; afterwards a
 * tab sets the model's type, asks for entries through UpdateList, and showList draws them once
 * they arrive. The player's own row and the list cells come from the same entries and share
 * valueText. The reward panel is rebuilt when opened and after a claim. The model's type must be
 * set before drawing, since the row fillers read it there.
 */
#include "pvp/rankings/RankMixView.h"

#include <fmt/format.h>

#include <algorithm>

#include "campaign/DungeonController.h"
#include "common/HeadPortrait.h"
#include "common/items/ItemRender.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/CampaignRows.h"
#include "foundation/config/rows/ModeRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "guild/TeamGroupModel.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "player/records/PlainRecords.h"
#include "pvp/rankings/RankMixController.h"
#include "pvp/rankings/RankMixModel.h"
#include "screen/ResUtil.h"
#include "screen/list/MostRows.h"

namespace velmora {
namespace {

// The first four are ranking kinds; the same numbers name the tabs and end text keys such as
// UI_rank_31. kMedals is the last place that gets a medal of its own.
constexpr int kGuild = 31, kStage = 11, kHardStage = 12, kTower = 21, kMedals = 3, kRoundPortrait = 1;
/// The emblems of guilds, by their icon number from 1.
constexpr std::string_view kEmblems[] = {"trident", "lion",  "wolf",  "eagle", "dragon",
                                         "moon",    "flame", "crown", "oak",   "star"};

RankMixModel& model() {
    return RankMixModel::instance();
}

void showEmblem(Picture& flag, int icon) {
    // Icon numbers start at 1 and the array at 0. Numbers outside the range fall to the nearest
    // end instead of reading past the array: 0 gives "trident", 3 gives "wolf", 99 gives "star".
    const auto index = std::size_t(std::clamp(icon, 1, int(std::size(kEmblems))) - 1);
    flag.setPicture(fmt::format("Icons/emblem/{}", kEmblems[index]));
}

bool isOwnEntry(int kind, const JsonData& info) {
    if (kind == kGuild) {
        // A guild ranking lists guilds, so the match is on the guild id. An id of 0 is ruled out
        // first, or a player without a guild would match an entry whose gid reads as 0.
        const auto& guild = TeamGroupModel::instance().userGuild;
        return guild && guild->guildId != 0 && info["gid"].toInt() == guild->guildId;
    }
    return info["uid"].toInt() == UserModel::instance().profile().uid;
}

}  // namespace

std::optional<std::string> RankMixView::valueText(int kind, const JsonData& entry, bool isOwn) {
    const int value = entry["v"].toInt();
    switch (kind) {
        case kStage:
        case kHardStage: {
            // An entry's value lies a fixed step above the dungeon row it names: 1 for kStage, 4
            // for kHardStage. A value of 10 looks up row 9 in the first case and row 6 in the
            // second.
            const auto stage = tables().dungeonDic.find(value - (kind == kStage ? 1 : 4));
            return stage ? std::optional(stage->name()) : std::nullopt;
        }
        case kTower: {
            // Other players' floors are written as a plain number and need no table row. The
            // player's own floor is written by name, so it can be missing: with a value of 25,
            // others read as 24 and the own row takes the name of row 24.
            if (!isOwn) return lan("UI_layout_num", value - 1);
            const auto floor = tables().babelLevelDic.find(value - 1);
            return floor ? std::optional(floor->name()) : std::nullopt;
        }
        default: return entry["v"].toText();
    }
}

bool RankMixView::isListed(int kind, const JsonData& entry, bool isOwn) {
    // Goes through valueText so that an entry counts as listed exactly when its text exists. The
    // tower depends on the table just for the own entry, as other players' floors are numbers.
    if (kind == kStage || (kind == kTower && isOwn)) return valueText(kind, entry, isOwn).has_value();
    // Must use the same step of 4 as valueText, or a cell could be drawn with no text for its
    // value.
    if (kind == kHardStage) return tables().dungeonDic.contains(entry["v"].toInt() - 4);
    return true;
}

std::vector<int> RankMixView::awardRowsOf(int kind) {
    // Every row of the kind, whatever gaps its ids leave.
    std::vector<int> ids;
    for (const auto& row : tables().rankAwardDic.rows())
        if (row->type == kind) ids.push_back(row->id);
    // The table's row order is not relied on; sorting by id fixes the order in which the panel
    // shows the rewards.
    std::ranges::sort(ids);
    return ids;
}

void RankMixView::Init() {
    label("Panel_jifen/Label_title").setText(lan("UI_label_award"));
    label("label_unRank").setText(lan("UI_rank_out"));
    label("label_title").setText(lan("UI_group_14"));
    hide("Panel_jifen");
    // Claims redraw the panel but not the badge on btn_open, so the badge is worked out again on
    // closing.
    onClick("Panel_jifen/btn_close", [this] {
        hide("Panel_jifen");
        UpdateNotice();
    });
    onClick("btn_open", [this] {
        show("Panel_jifen");
        UpdateRankPanel();
    });
    onClick("btn_return", [] {
        RankMixController::instance().HideView();
        MainPageController::instance().showMainPage(true);
    });
    for (const int kind : RankMixModel::kKinds) {
        const std::string name = fmt::format("ToggleRoot/toggle_{}", kind);
        caption(name).setText(lan(fmt::format("UI_rank_{}", kind)));
        Toggle& tab = toggle(name);
        // Drops handlers left from before, so that one change of the tab runs one handler.
        tab.onChange.clear();
        tab.onChange.add(bind(this, [this, kind](bool on) {
            // Switching tabs also reports the tab that goes off; just the one that comes on may
            // load a list.
            if (!on) return;
            // The tab that is on from the start tells so as the screen starts, just after its list came.
            if (std::exchange(fetchedKind_, 0) == kind) return;
            // Cleared until fillOwnRow finds the player in the new list.
            isFresh = false;
            // Set before the request: UpdateList compares its answer with this type, and
            // UpdateNotice filters by it.
            model().type = kind;
            UpdateList(kind);
            UpdateNotice();
        }));
    }
    // The controller has fetched the first kind already.
    fetchedKind_ = model().type;
    showList(model().type);
    UpdateNotice();
}

void RankMixView::UpdateList(int kind) {
    // The kind travels with the request, so an answer that arrives after another tab was chosen is
    // recognised and not drawn. It also means showList runs with a kind equal to the model's type.
    model().getRank(kind, bind(this, [this, kind] {
                        // A later tab's answer wins.
                        if (kind == model().type) showList(kind);
                    }));
}

void RankMixView::showList(int kind) {
    SceneObject& grid = object("UIListGrid");
    // The child named "render" is the template that addCopyOf clones below; it has to survive each
    // redraw.
    for (SceneObject* copy : grid.children())
        if (copy->name() != "render") copy->destroy();
    bool found = false;
    int listed = 0;
    // One pass serves both the own row and the list. The first fitting own entry fills the own
    // row, and a later one does not overwrite it.
    for (const JsonData& entry : model().rankList) {
        const bool own = isOwnEntry(kind, entry["info"]);
        // Of a stage's or the tower's own entry, only one whose row exists fills the own row.
        if (own && !found && ((kind != kStage && kind != kTower) || isListed(kind, entry, true))) {
            found = true;
            fillOwnRow(entry);
        }
        // Skips rather than ends the loop at the row limit, because the player's own entry may
        // stand further down and must still reach the own row.
        if (std::size_t(listed) == kMostRowsDrawn || !isListed(kind, entry, own)) continue;
        fillCell(addCopyOf("UIListGrid/render"), entry);
        ++listed;
    }
    // The player is not in this ranking: what an earlier tab wrote into the own row is cleared,
    // leaving the name from the profile.
    if (!found) {
        show("Sprite_mark");
        hide("myRank/Texture_icon");
        hide("myRank/Sprite_guild");
        hide("myRank/label_ranking");
        label("myRank/label_name").setText(UserModel::instance().profile().name);
        label("myRank/label_level").setText("");
        label("myRank/label_value").setText("");
    }
    // The rows are laid out first, so that the scroll position is reset against the new content.
    grid.require<Grid>().reposition();
    scrollView("UIList").resetPosition();
    label("label_null").setText(listed > 0 ? "" : lan("UI_noRankData"));
    if (listed == 0) label("label_unRank").setText(lan("UI_label_ranking_fr"));
}

void RankMixView::fillOwnRow(const JsonData& entry) {
    const JsonData info = entry["info"];
    isFresh = true;
    hide("Sprite_mark");
    hide("myRank/Label");
    show("myRank/label_ranking");
    label("myRank/label_ranking").setText(info["rank"].toText());
    // showList runs just for the model's current type, so reading the kind from the model agrees
    // with the entry at hand.
    const bool guild = model().type == kGuild;
    show("myRank/Texture_icon", !guild);
    show("myRank/Sprite_guild", guild);
    if (guild) {
        showEmblem(picture("myRank/Sprite_guild"), info["icon"].toInt());
    } else {
        picture("myRank/Texture_icon")
            .setImage(GetHeadIcon(info["headIcon"].toText(), info["sex"].toInt(), kRoundPortrait));
    }
    label("myRank/label_level").setText(lan("UI_group_2") + " " + info["level"].toText());
    label("myRank/label_name").setText(info["name"].toText());
    if (const auto value = valueText(model().type, entry, true)) label("myRank/label_value").setText(*value);
}

void RankMixView::fillCell(SceneObject& cell, const JsonData& entry) {
    const JsonData info = entry["info"];
    const auto part = [&cell](std::string_view name) -> SceneObject& { return findNamed(cell, name); };
    const int rank = info["rank"].toInt();
    // Places 1 to 3 get the sprites "mingci1" to "mingci3" and an empty number; place 4 gets the
    // plain medallion with "4" on it.
    const bool medal = rank >= 1 && rank <= kMedals;
    // The first three have their medals; every other place is written on a plain medallion.
    part("medal").require<Sprite>().setSprite(medal ? fmt::format("mingci{}", rank) : "mingci nomal");
    part("label_ranking").require<Label>().setText(medal ? "" : std::to_string(rank));
    const bool guild = model().type == kGuild;
    part("Texture_icon").setActive(!guild);
    part("Sprite_guild").setActive(guild);
    if (guild) {
        showEmblem(part("Sprite_guild").require<Picture>(), info["icon"].toInt());
    } else {
        part("Texture_icon")
            .require<Picture>()
            .setImage(GetHeadIcon(info["headIcon"].toText(), info["sex"].toInt(), kRoundPortrait));
    }
    part("label_level").require<Label>().setText(lan("UI_group_2") + " " + info["level"].toText());
    part("label_name").require<Label>().setText(info["name"].toText());
    // Passes false even for the player's own entry, so in the tower the list shows floor numbers
    // throughout while the own row shows a name. Entries that isListed let through have a text
    // here.
    if (const auto value = valueText(model().type, entry, false)) part("label_value").require<Label>().setText(*value);
    Button& row = cell.require<Button>();
    row.onClick.clear();
    // Guild rows get no tap, as the role view is opened by a player's uid. The uid is copied into
    // the handler because the entry is just a reference for the length of this call.
    if (!guild) {
        const int uid = info["uid"].toInt();
        row.onClick.add(bind(this, [uid] { DungeonController::instance().ShowOtherRoleInfoVL(uid, 0); }));
    }
}

void RankMixView::UpdateRankPanel() {
    SceneObject& grid = object("Panel_jifen/Grid");
    // "award_row" is the template and stays; the copies are made anew, so a claimed reward changes
    // its button on the next rebuild.
    for (SceneObject* copy : grid.children())
        if (copy->name() != "award_row") copy->destroy();
    for (const int id : awardRowsOf(model().type))
        fillAwardRow(addCopyOf("Panel_jifen/Grid/award_row"), id);
    grid.require<Grid>().reposition();
    scrollView("Panel_jifen/Scroll View").resetPosition();
}

void RankMixView::fillAwardRow(SceneObject& row, int id) {
    // at() expects the row to exist; the ids come from awardRowsOf, which read them out of this
    // same table.
    const auto award = tables().rankAwardDic.at(id);
    const auto part = [&row](std::string_view name) -> SceneObject& { return findNamed(row, name); };
    SceneObject& slots = part("AwardsPos");
    for (SceneObject* icon : slots.children())
        icon->destroy();
    int slot = 0;
    for (const auto& entry : recordsOf<ItemVO>(JsonMapper::ToObject(award->award))) {
        auto& icon = ItemRender::CreateWithDepth(slots, 5, entry);
        icon.SetLabel(std::to_string(entry->count));
        icon.object().setLocalScale(Vec3::all(0.8f));
        // Icons stand 84 apart from the left: the first at 0, the third at 168.
        icon.object().setLocalPosition({float(slot++) * 84, 0, 0});
        icon.AddEquipTips();
    }

    const auto taken =
        text::split(UserModel::instance().timesVO ? UserModel::instance().timesVO->serverRankAward : "", ',');
    // serverRankAward is a comma-separated list of claimed ids. Whole pieces are compared, so
    // "3,12" marks 12 as claimed but not 1 or 2. Without a timesVO nothing counts as claimed.
    const bool claimed = std::ranges::find(taken, std::to_string(id)) != taken.end();
    const bool claimable = std::ranges::find(model().canGetAward, id) != model().canGetAward.end();
    // Claimed wins over claimable, so the button and the "got" label are not shown together. A
    // reward not yet reached shows neither.
    part("btn_get").setActive(!claimed && claimable);
    part("Label_got").setActive(claimed);
    part("Label_got").require<Label>().setText("[b]" + lan("UI_got"));
    findNamed(row, "btn_get/Label").require<Label>().setText(lan("UI_task_btn_1"));
    Button& get = part("btn_get").require<Button>();
    get.onClick.clear();
    get.onClick.add(bind(this, [this, id] { model().getRankAward(id, bind(this, [this] { UpdateRankPanel(); })); }));

    const int kind = model().type;
    std::string goal;
    switch (kind) {
        case kStage:
        case kHardStage: {
            // The reward's value is the dungeon row's id itself, without the steps that valueText
            // takes off an entry's value. When the row is missing, the number stands in for the
            // name.
            const auto stage = tables().dungeonDic.find(award->value);
            goal = lan(fmt::format("UI_rankAward_{}", kind), stage ? stage->name() : std::to_string(award->value));
            break;
        }
        // The tower keeps the same step of 1 as in valueText, so goal and ranking count floors
        // alike: a value of 31 reads as 30.
        case kTower: goal = lan("UI_rankAward_21", award->value - 1); break;
        default: goal = lan(fmt::format("UI_rankAward_{}", kind), award->value);
    }
    part("Label_num").require<Label>().setText(goal);
}

void RankMixView::UpdateNotice() {
    bool any = false;
    for (const int id : model().canGetAward)
        if (const auto row = tables().rankAwardDic.find(id); row && row->type == model().type) any = true;
    show("btn_open/badge", any);
}

}  // namespace velmora
