/*
 * Runs the guild screen in its two states: a searchable list of guilds with a founding panel, and
 * five tabbed pages for a member. Init wires the tabs, then InitSearchTeam picks the state from
 * guildModel().isInGuild(); joining, founding and leaving move between the two through request
 * callbacks. A tab's change reaches onTab, which calls that page's Toggle method, and showPage
 * leaves a single page visible. Page and kTabs share one order, so one index serves for the tab,
 * its page and its marker.
 */
#include "guild/TeamGroupView.h"

#include <array>

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "guild/GuildShortcuts.h"
#include "guild/TeamGroupController.h"
#include "guild/TeamGroupModel.h"
#include "guild/TeamGroupScience.h"
#include "guild/TeamGroupShop.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/engine/DisplayRandom.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {
namespace {

// `marker` is the local position given to Sprite_asdf when the tab is chosen, 138 further right
// for each tab. `showsLeave` turns btn_exit on, which only the player's own guild page does.
struct Tab {
    const char* name;
    const char* page;
    Vec3 marker;
    bool showsLeave;
};
/// In the order of `Page`.
constexpr std::array<Tab, 5> kTabs{{{"page_0", "p0", {-164, -226, 0}, false},
                                    {"page_1", "p1", {-26, -226, 0}, false},
                                    {"page_2", "p2", {112, -226, 0}, true},
                                    {"page_3", "p3", {250, -226, 0}, false},
                                    {"page_4", "p4", {388, -226, 0}, false}}};
// Values of Init's `toggle`, which are not page indices: 5 stands for page_4.
constexpr int kMyGroupToggle = 2, kBossToggle = 5;
/// What the hint of the next level compares, in the order of the lines of "UI_group_100" from the second on.
constexpr std::array kGrowingKeys{"memberMax", "awarLevel", "shopLevel"};
/// The placeholder at the end of each of those lines.
constexpr int kPlaceholderLength = 3;

std::string joinConditionText(const TeamGroupVO& record, std::string_view separator) {
    return lan(record.GetJoinResponse() != 0 ? "UI_group_22" : "UI_group_21") + std::string(separator) +
           lan("UI_role_level", record.GetJoinLevel());
}

/// A flag of two digits from 1 to 9, the tens first.
int drawFlagValue() {
    // The upper bound is exclusive, so no digit is 0 or 10: tens 3 and units 7 give 37, and values
    // run from 11 to 99.
    const int tens = displayRandom::range(1, 10);
    const int units = displayRandom::range(1, 10);
    return 10 * tens + units;
}

void showConstant(std::string_view name) {
    const auto row = tables().baseDic.find(name);
    if (!row) return;
    MessageBox::showMessage(row->value(), MessageBox::kOk).label("label_message").alignment = Alignment::Left;
}

}  // namespace

void emptyGrid(SceneObject& grid) {
    // Walks a copy of the child list, since destroying a row may change the grid's own list during
    // the loop.
    for (SceneObject* row : std::vector(grid.children())) {
        row->setActive(false);
        row->destroy();
    }
}

int GetGroupLevel(const TeamGroupVO& record) {
    return std::max(1, record.level);
}

// Levels count from 1 and rows from 0. In a table of 10 rows, level 0 reads row 0, level 3 reads
// row 2 and level 12 reads row 9. The table must have at least one row.
JsonData levelRowOf(const TeamGroupVO& record) {
    const JsonData levels = TeamGroupModel::cfgLevels();
    return levels[std::min(GetGroupLevel(record), levels.Count()) - 1];
}

SceneObject& TeamGroupView::rowIn(SceneObject& grid, std::string_view pattern) const {
    SceneObject& row = object(pattern).clone(&grid);
    row.setActive(true);
    return row;
}

void TeamGroupView::Init(int toggle) {
    instance = Ref(this);
    onClick("btn_return", &TeamGroupView::OnClose);
    UI_group_200 = lan("UI_group_200");
    UI_group_201 = lan("UI_group_201");
    UI_group_202 = lan("UI_group_202");
    UI_group_45 = lan("UI_group_45");
    UI_guild_noRefreshBoss = lan("UI_guild_noRefreshBoss");
    hide("create");
    hide("role_auth");
    hide("manager");
    hide("page_view/Panel_popUp");
    // The tabs come first because InitSearchTeam may reach ShowMyGroup, which reads the toggles
    // and may switch one on; onTab must be attached by then.
    buildTabs(toggle);
    InitSearchTeam();
}

void TeamGroupView::buildTabs(int toggle) {
    for (std::size_t page = 0; page < kTabs.size(); ++page) {
        Toggle& tab = toggle_(kTabs[page].name);
        tab.onChange = bind(this, [this, page](bool on) { onTab(Page(page), on); });
    }
    caption("page_0").setText("[b]" + lan("UI_group_14"));
    caption("page_1").setText(lan("UI_group_16"));
    caption("page_2").setText(lan("UI_group_15"));
    caption("page_3").setText("[b]" + lan("UI_team_group_shop"));
    caption("page_4").setText("[b]" + lan("UI_guild_battle") + "[-]");

    const TeamGroupModel& guilds = guildModel();
    // isInGuild is tested first, and userGuild is read on the strength of it. The badge needs a
    // fight left: 3 allowed and 1 used leaves 2, so it shows.
    const bool bossBadge =
        guilds.isInGuild() && guilds.guild && guilds.guild->boss.isPresent() &&
        guilds.userGuild->boss["totalTime"].toInt() - guilds.userGuild->boss["fightTime"].toInt() > 0;
    show("page_4/Sprite_hongdian (2)", bossBadge);

    if (!guilds.isInGuild()) return;
    if (toggle == kMyGroupToggle) toggle_("page_2").setValue(true);
    if (toggle == kBossToggle) toggle_("page_4").setValue(true);
}

Toggle& TeamGroupView::toggle_(std::string_view name) const {
    return toggle(std::string("page/") + std::string(name));
}

// Calls for a tab being switched off are ignored. Without a guild, the first switch-on passes
// silently and later ones show UI_group_121.
void TeamGroupView::onTab(Page page, bool on) {
    if (!on) return;
    if (guildModel().isInGuild()) {
        const Tab& tab = kTabs[std::size_t(page)];
        switch (page) {
            case Page::Rank: ToggleRank(); break;
            case Page::Science: ToggleScience(); break;
            case Page::MyGroup: ToggleMyGroup(); break;
            case Page::Shop: ToggleShop(); break;
            case Page::Boss: ToggleBoss(); break;
        }
        object("top_coin/Sprite_asdf").setLocalPosition(tab.marker);
        show("top_coin/btn_exit", tab.showsLeave);
    } else if (_init_toogle) {
        MessageBox::showMessage(lan("UI_group_121"), MessageBox::kOk);
    }
    _init_toogle = true;
}

void TeamGroupView::showPage(Page page) {
    for (std::size_t other = 0; other < kTabs.size(); ++other)
        show(std::string("page_view/") + kTabs[other].page, other == std::size_t(page));
}

void TeamGroupView::ToggleScience() {
    showPage(Page::Science);
    component<TeamGroupScience>("page_view/p1").Init();
}

void TeamGroupView::ToggleShop() {
    showPage(Page::Shop);
    TeamGroupShop& shop = component<TeamGroupShop>("page_view/p3");
    shop_ = Ref(&shop);
    shop.Init();
}

// Also the callback after leaving a guild, so it hides the member's panels as well as showing the
// list. A player who is in a guild is sent to the pages instead.
void TeamGroupView::InitSearchTeam() {
    if (guildModel().isInGuild()) return ShowMyGroup();
    show("search_team");
    hide("top_coin");
    hide("role_auth");
    hide("page_view");

    SceneObject& titles = object("search_team/title");
    for (int i = 0; i < titles.childCount(); ++i) {
        // Titles are numbered by position: child 0 takes UI_group_1 and child 2 takes UI_group_3.
        // A child without a Label is passed over but still uses up its number.
        if (Label* heading = titles.childAt(i).get<Label>()) heading->setText(lan("UI_group_" + std::to_string(i + 1)));
    }
    UI_group_10 = lan("UI_group_10");
    input("search_team/label_input_name").setPlaceholder(UI_group_10);
    caption("search_team/btn_create").setText(lan("UI_group_8"));
    onClick("search_team/btn_create", &TeamGroupView::openCreatePanel);
    caption("btn_search").setText(lan("UI_group_9"));
    onClick("btn_search", &TeamGroupView::OnSearch);
    guildModel().SearchGuild("", bind(this, &TeamGroupView::UpdateGroupList));
}

void TeamGroupView::OnSearch() {
    const std::string typed = input("search_team/label_input_name").value();
    // The placeholder counts as nothing typed and sends the same empty text as the first fill of
    // the list.
    guildModel().SearchGuild(typed == UI_group_10 ? "" : typed, bind(this, &TeamGroupView::UpdateGroupList));
}

void TeamGroupView::UpdateGroupList(const JsonData& result) {
    SceneObject& list = object("search_team/Scroll View/Grid");
    emptyGrid(list);
    const JsonData levels = TeamGroupModel::cfgLevels();
    // Kept as text, because a join request is matched only when its uid is stored as a string.
    const std::string me = std::to_string(myUid());
    drawEach(result.elements(), [&](const JsonData& entry) {
        const auto record = recordIn<TeamGroupVO>(entry);
        SceneObject& row = rowIn(list, "search_team/render");
        TeamGroupController::SetGroupFlag(findNamed(row, "icon"), record->icon);
        findNamed(row, "label_name").require<Label>().setText(record->name);
        findNamed(row, "label_level").require<Label>().setText(std::to_string(GetGroupLevel(*record)));
        findNamed(row, "label_num")
            .require<Label>()
            .setText(
                formatText("{0}/{1}", record->members["members"].Count(), levelRowOf(*record)["memberMax"].toInt()));
        findNamed(row, "label_condition").require<Label>().setText(joinConditionText(*record, ","));

        const bool applied = std::ranges::any_of(
            record->joinRequest.elements(), [&](const JsonData& uid) { return uid.IsString() && uid.toText() == me; });
        Sprite& button = findNamed(row, "btn_enter").require<Sprite>();
        Label& caption = findNamed(row, "btn_enter/label_btn").require<Label>();
        const auto showApplied = [&button, &caption] {
            button.setSprite("Button02");
            caption.setText(lan("UI_group_7"));
        };
        if (applied) {
            showApplied();
        } else {
            button.setSprite("anniu11");
            caption.setText(lan("UI_group_6"));
        }
        // A reply can arrive after a new search has destroyed the row, so the callback holds a Ref
        // and tests it before touching the button.
        const Ref<SceneObject> kept(&row);
        button.object().require<Button>().onClick = bind(this, [this, id = record->id, kept] {
            guildModel().JoinGuild(
                id, bind(this, [this, kept] {
                    // Membership can begin with this reply; if it has not, the button takes the
                    // look of a guild already applied to.
                    if (guildModel().isInGuild()) return ShowMyGroup();
                    if (!kept) return;
                    findNamed(*kept, "btn_enter").require<Sprite>().setSprite("Button02");
                    findNamed(*kept, "btn_enter/label_btn").require<Label>().setText(lan("UI_group_7"));
                }));
        });
        row.setActive(true);
    });
    list.require<Grid>().reposition();
}

void TeamGroupView::openCreatePanel() {
    show("create");
    label("create/label_1").setText(lan("UI_group_11"));
    label("create/label_2").setText(lan("UI_group_12"));
    label("create/label_title").setText(lan("UI_group_8"));
    label("create/label_need_money").setText(tables().constant("createGuildMoney"));
    input("create/label_input_name").setPlaceholder(UI_group_10);
    onClick("create/btn_close", [this] { hide("create"); });
    // Draws at once so that _flag_value matches the flag on show even when the player never
    // presses refresh.
    drawFlag("create/icon");
    onClick("create/btn_refresh", [this] { drawFlag("create/icon"); });
    caption("create/btn_sure").setText(lan("UI_group_8"));
    onClick("create/btn_sure", &TeamGroupView::createGuild);
}

void TeamGroupView::drawFlag(std::string_view where) {
    _flag_value = drawFlagValue();
    TeamGroupController::SetGroupFlag(object(where), _flag_value);
}

void TeamGroupView::createGuild() {
    const std::string name = input("create/label_input_name").value();
    // The name field uses UI_group_10 as its placeholder, so that text is refused like an empty
    // name.
    if (name.empty() || name == UI_group_10) return;
    if (const auto word = Lan::instance().checkHaveSensitiveWord(name)) {
        MessageBox::showMessage(formatText("{1}[ff0000]{0}[-]", *word, lan("UI_input_warn")), MessageBox::kOk);
        return;
    }
    guildModel().CreateGuild(name, _flag_value, bind(this, &TeamGroupView::ShowMyGroup));
}

void TeamGroupView::ShowMyGroup() {
    show("page_view");
    hide("create");
    hide("search_team");
    show("top_coin");
    // Founding or joining lands on the player's own guild; a tab that is chosen already keeps its page.
    const bool anyChosen = std::ranges::any_of(kTabs, [this](const Tab& tab) { return toggle_(tab.name).value(); });
    if (!anyChosen)
        toggle_("page_2").setValue(true);
    else
        ToggleMyGroup();
    UpdateCoin();
}

// Sets the page up from the guild record each time it is shown, so every handler and label here
// must bear being set again. Without a loaded guild it leaves the screen as it is.
void TeamGroupView::ToggleMyGroup() {
    if (!guildModel().guild) return;
    showPage(Page::MyGroup);
    hide("role_auth");
    const TeamGroupVO& record = myGuild();
    const bool hasAuthority = record.IsOwnAuthority(myUid());

    onClick("p2/btn_desc", [] { showConstant("guildDesc3"); });
    caption("p2/btn_gift").setText("[b]" + lan("UI_group_18"));
    onClick("p2/btn_gift", [this] { guildModel().GetFengLu(bind(this, &TeamGroupView::FengluRedPoint)); });
    caption("p2/btn_manager").setText(lan("UI_group_23"));
    button("p2/btn_manager").setInteractable(hasAuthority);
    onClick("p2/btn_manager", &TeamGroupView::ManagerRequest);
    caption("p2/btn_donate").setText("[b]" + UI_group_45);
    onClick("p2/btn_donate", &TeamGroupView::ShowDonate);
    onClick("top_coin/btn_exit", &TeamGroupView::askToLeave);

    TeamGroupController::SetGroupFlag(object("p2/icon"), record.icon);
    label("p2/label_team_name").setText("[b]" + record.name);
    std::string owner;
    for (const JsonData& member : record.members["infos"].elements()) {
        if (member["uid"].toInt() == record.members["owner"].toInt()) {
            owner = member["name"].toText();
            break;
        }
    }
    label("p2/label_id").setText("[b]" + lan("UI_group_19", record.id, owner, joinConditionText(record, ", ")));
    const JsonData row = levelRowOf(record);
    label("p2/label_info")
        .setText("[b]" + lan("UI_group_100", GetGroupLevel(record),
                             formatText("{0}/{1}", record.members["infos"].Count(), row["memberMax"].toInt()),
                             row["awarLevel"].toInt(), row["shopLevel"].toInt(), row["scienceLevelMax"].toInt()));
    label("p2/label_billboard").setText("[b]" + lan("UI_group_20"));

    InputField& notice = input("p2/label_input");
    // The field is left empty and the current notice stands in as its placeholder, or UI_group_55
    // when there is none.
    notice.setValue("");
    notice.setPlaceholder(record.notice.empty() ? lan("UI_group_55") : record.notice);
    // onEnd collects handlers and this method runs at each showing; without clearing, one edit
    // would call OnChangeNotice several times.
    notice.onEnd.clear();
    if (hasAuthority) notice.onEnd.add(bind(this, &TeamGroupView::OnChangeNotice));
    notice.setEnabled(hasAuthority);

    showExperience();
    UpdateMembersList();
    FengluRedPoint();
    showNextLevelHint();
}

// Progress is counted from the start of the current level. If level 2 starts at 100 and level 3 at
// 300, a guild with 150 has a span of 200, a bar of 0.25 and the text 50/200.
void TeamGroupView::showExperience() {
    const TeamGroupVO& record = myGuild();
    const JsonData levels = TeamGroupModel::cfgLevels();
    const int level = GetGroupLevel(record);
    const int cur = levelRowOf(record)["exp"].toInt();
    // Rows count from 0, so levels[level] is the next level's row. At the last level 0 stands in,
    // which leaves no positive span and so shows the full bar.
    const int next = level < levels.Count() ? levels[level]["exp"].toInt() : 0;
    const int span = next - cur;
    Sprite& bar = sprite("p2/exp_bar");
    if (span < 1) {
        bar.setFillAmount(1);
        label("p2/label_exp").setText(lan("UI_limit_max"));
        return;
    }
    bar.setFillAmount(float(record.exp - cur) / float(span));
    label("p2/label_exp").setText(formatText("{0}/{1}", record.exp - cur, span));
}

// Names one change only: the first of kGrowingKeys whose value differs between this level and the
// next. At the last level the hint is emptied.
void TeamGroupView::showNextLevelHint() {
    const TeamGroupVO& record = myGuild();
    const JsonData levels = TeamGroupModel::cfgLevels();
    const int level = GetGroupLevel(record);
    Label& hint = label("p2/label_next");
    if (level >= levels.Count()) return hint.setText("");
    // Read without arguments to keep the placeholders. The text needs at least four lines, as
    // `at(k + 1)` reaches the fourth for the last key.
    const std::vector<std::string> lines = text::split(lan("UI_group_100"), '\n');
    const JsonData now = levelRowOf(record), then = levels[level];
    for (std::size_t k = 0; k < kGrowingKeys.size(); ++k) {
        if (now[kGrowingKeys[k]].toInt() == then[kGrowingKeys[k]].toInt()) continue;
        const std::string& line = lines.at(k + 1);
        // Cuts the placeholder off so the new number can take its place: "Shop level: {3}" has 15
        // UTF-16 units, so 12 remain and the line reads "Shop level: 4".
        const std::string lead =
            text::utf16Substring(line, 0, std::max(0, text::utf16Length(line) - kPlaceholderLength));
        hint.setText("[ffc600]" + lan("UI_next_star_add_att_2") + "[-]\n" + lead +
                     std::to_string(then[kGrowingKeys[k]].toInt()));
        return;
    }
}

void TeamGroupView::UpdateCoin() {
    if (!has("top_coin")) return;
    show("top_coin");
    label("top_coin/label_coin_1")
        .setText(std::to_string(UserModel::instance().GetItemsCount(TeamGroupModel::ITEM_ID_YLB)));
    label("top_coin/label_coin_2")
        .setText(guildModel().userGuild ? std::to_string(guildModel().userGuild->lastJuanXian) : "0");
}

// The request goes out only from the box's callback. InitSearchTeam then checks membership itself
// before choosing what to show.
void TeamGroupView::askToLeave() {
    MessageBox::showMessage(lan("UI_group_26"), MessageBox::kOk, bind(this, [this] {
                                guildModel().LeaveGuild(bind(this, &TeamGroupView::InitSearchTeam));
                            }));
}

void TeamGroupView::OnClose() {
    // Cleared before the view is hidden, so the shop page no longer reaches it through `instance`
    // while it closes.
    instance = {};
    TeamGroupController::instance().HideView();
    MainPageController::instance().showMainPage(true);
}

void TeamGroupView::onDestroy() {
    // A newer view may have taken `instance` already; clearing it then would cut the shop page off
    // from the coin bar.
    if (instance.get() == this) instance = {};
}

}  // namespace velmora
