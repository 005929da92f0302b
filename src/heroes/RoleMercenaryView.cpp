/*
 * Drives the hero screen, which shows either a filtered list of heroes or the page of one of them.
 * Init wires the controls and fills the list; a tap on a cell, or an id handed to Init, then leads
 * to SelectOneRender, which redraws the page from the roster's currSelected. _hero_vo is the
 * player's own record of that hero and is null when the hero is not owned, so drawing code falls
 * back to an untrained record. listOrder also fills hadHeros, the owned heroes that
 * stepThroughHeroes and the rune panel walk through. While a hero is open, item changes and
 * UPdateValue refresh parts of the page.
 */
#include "heroes/RoleMercenaryView.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "battle/core/model/FightRoleModel.h"
#include "common/figures/RoleCreate.h"
#include "common/rewards/GetSomethingView.h"
#include "equipment/SortCompare.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/text/Lan.h"
#include "heroes/HandBookController.h"
#include "heroes/HeroInfoView.h"
#include "heroes/RoleMercenaryAddAtt.h"
#include "heroes/RoleMercenaryController.h"
#include "heroes/RoleMercenaryPages.h"
#include "heroes/RoleMercenaryRender.h"
#include "mainpage/MainPageController.h"
#include "mainpage/ModuleName.h"
#include "mainpage/ModuleOpenController.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/RoleMercenaryModel.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "runes/RuneController.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

constexpr int kRuneSlots = 6;
/// A choice that is not taken is dimmed.
constexpr Color kUnchosen{0.55f, 0.55f, 0.6f, 1};
constexpr Color kFlyColour{0, 1, 0, 1};
constexpr int kTopStars = 5;
// One past the element kinds 0 to 5. It is not turned into a bit: wireFilter and UpdatePage map it
// to RoleAttackType::ALL.
constexpr int kAllKinds = 6;
/// The element of each toggle of the filter, in their order on the screen.
constexpr std::array kFilterKinds{0, 2, 1, 3, 5, 4, kAllKinds};
constexpr float kPortraitOpening = 0.5f;
constexpr float kFigureScale = 1.1f;
constexpr std::string_view kListBackground = "Textures/UI/beiji", kHeroBackground = "Textures/UI/ditubg";

using Page = RoleMercenaryView::Page;
// The number of a page is also part of its tab's object name, page_m/btn_p followed by the number,
// so the enum values and the layout must agree.
constexpr std::array kTabs{std::pair{Page::kAdvance, "UI_role_mercenary_page_2"},
                           std::pair{Page::kSkills, "UI_role_mercenary_page_3"},
                           std::pair{Page::kBreakThrough, "UI_role_mercenary_page_6"}};

RoleMercenaryModel& roster() {
    return RoleMercenaryModel::instance();
}

// With silent false, a closed feature also tells the player what unlocks it.
bool isUnlocked(std::string_view feature, bool silent) {
    return ModuleOpenController::instance().IsModelOpen(feature, silent);
}

// An empty result means that the page has no lock, and wireTabs then leaves its tab open.
std::string_view featureOf(Page page) {
    switch (page) {
        case Page::kAdvance: return ModuleName::Jinjie;
        case Page::kBreakThrough: return ModuleName::BreakThrough;
        case Page::kSkills: break;
    }
    return {};
}

// A missing row yields ALL, so callers can pass the result of a failed lookup without a check of
// their own.
int bitsOf(const config_hero* row) {
    return row ? int(UserHeroVO::GetAttackType(*row)) : int(RoleAttackType::ALL);
}

// None and ALL let every hero through; otherwise one shared bit is enough. With kind 2 chosen the
// filter is 1 << 2 = 4: a hero with bits 6 passes, as 6 & 4 = 4, and one with bits 3 does not, as
// 3 & 4 = 0.
bool passesFilter(int bits) {
    const int filter = int(RoleMercenaryView::rat);
    return filter == int(RoleAttackType::None) || filter == int(RoleAttackType::ALL) || (bits & filter) != 0;
}

/// Whether any rune of the player would suit one of the hero's slots better.
bool hasBetterRune(const UserHeroVO& hero) {
    for (int slot = 0; slot < kRuneSlots; ++slot)
        if (RuneModel::instance().GetRuneRed(&hero, nullptr, slot)) return true;
    return false;
}

}  // namespace

VELMORA_COMPONENT(RoleMercenaryView);

// A pageIndex of 0 stands for the skills page; other values are clamped to the range from kAdvance
// to kSkills.
void RoleMercenaryView::Init(int specifiedId, int pageIndex) {
    _specifiedId = specifiedId;
    _page_index = std::clamp(pageIndex == 0 ? int(Page::kSkills) : pageIndex, int(Page::kAdvance), int(Page::kSkills));
    wireButtons();
    max_level_arr = text::split(tables().findConstant("heroBreakThroughMaxLevel").value_or(""), ',');
    // Must be read before a hero is opened further down, because SelectOneRender looks in it to
    // decide whether the portrait button is shown.
    had_lihui = tables().findConstant("lihui").value_or("");
    wireFilter();
    InitSelectOneRole();
    // Opens the page of a given hero at once. The list has been filled before this, so hadHeros is
    // ready for stepThroughHeroes. An id that the table lacks leaves the list on screen.
    if (_specifiedId != RoleMercenaryController::kAnyHero && tables().heroDic.contains(_specifiedId)) {
        roster().currSelected = tables().heroDic.at(_specifiedId);
        SelectOneRender(nullptr);
    }
    // OnClickReturn and onDestroy remove this same binding, so a change to it has to be made in
    // all three places.
    UserModel::instance().userChange.add(bind(this, &RoleMercenaryView::OnItemChange));
}

void RoleMercenaryView::wireButtons() {
    onClick("btn_return", &RoleMercenaryView::OnClickReturn);
    onClick("btn_lihui", &RoleMercenaryView::Lihui);
    onClick("ditu_lihui", [this] { hide("ditu_lihui"); });
    onClick("btn_next", &RoleMercenaryView::OnNext);
    onClick("btn_before", &RoleMercenaryView::OnBefore);
    onClick("p4/btn_recover", &RoleMercenaryView::OnRecover);
    onClick("btn_link", &RoleMercenaryView::ShowLinkRecommond);
    onClick("btn_star", &RoleMercenaryView::OnStar);
    onClick("btn_runes", &RoleMercenaryView::OnRunes);
    onClick("btn_tujian", &RoleMercenaryView::OnTujian);
    onClick("btn_details", &RoleMercenaryView::OnDetails);
    onClick("btn_sublimation", [this] {
        if (_hero_vo) RoleMercenaryAddAtt::open(_hero_vo);
    });
    caption("btn_runes").setText(lan("UI_runes_6"));
}

void RoleMercenaryView::wireFilter() {
    SceneObject& bar = object("top_filter");
    // The position on the bar picks the kind: position 1 gives kind 2, which takes iconArray[2]
    // and the bit 1 << 2 = 4. Reordering the toggles in the layout means reordering kFilterKinds
    // too.
    for (int position = 0; position < int(kFilterKinds.size()); ++position) {
        SceneObject& choice = bar.childAt(position);
        const int kind = kFilterKinds[std::size_t(position)];
        Sprite& icon = findNamed(choice, "damage_type").require<Sprite>();
        if (kind == kAllKinds) {
            findNamed(choice, "Label").require<Label>().setText(lan(attStr[kAllKinds]));
        } else {
            icon.setSprite(iconArray[std::size_t(kind)]);
        }
        Toggle& toggle = choice.require<Toggle>();
        // The toggle of the filter that an earlier screen left is the one that starts on.
        const int bits = kind == kAllKinds ? int(RoleAttackType::ALL) : 1 << kind;
        // Set before the handler is added, so restoring the earlier choice does not run
        // UpdatePage.
        if (rat != RoleAttackType::None && int(rat) == bits) toggle.setValue(true);
        // The handler runs for the toggle that goes off as well, which is only dimmed; the one
        // that goes on sets the filter.
        toggle.onChange.add(bind(this, [this, kind, &icon](bool isOn) {
            icon.setColor(isOn ? Color::white() : kUnchosen);
            if (isOn) UpdatePage(kind);
        }));
        icon.setColor(toggle.value() ? Color::white() : kUnchosen);
    }
}

// Stores the choice as a bit, so index 3 becomes 8. The list is left alone while no filter had
// been stored yet, and also while a hero is open, since OnClickReturn rebuilds it.
void RoleMercenaryView::UpdatePage(int index) {
    const bool isFirstEver = rat == RoleAttackType::None;
    rat = index == kAllKinds ? RoleAttackType::ALL : static_cast<RoleAttackType>(1 << index);
    if (!isFirstEver && !isHeroMode()) InitSelectOneRole();
}

// Returns the heroes in three blocks: those not owned whose shards suffice, in table order; the
// owned ones, sorted; then the rest by shards held, most first, and by rank within equal counts.
// With 30, 10 and 30 shards held, the two heroes with 30 come first, the higher rank leading. It
// also refills hadHeros, not yet filtered.
std::vector<Row<config_hero>> RoleMercenaryView::listOrder() {
    hadHeros.clear();
    for (const auto& [type, hero] : roster().userHeros)
        hadHeros.push_back(hero);
    std::ranges::stable_sort(hadHeros,
                             [](const auto& a, const auto& b) { return SortCompare::CompareHero(*a, *b) < 0; });

    RuneModel& runes = RuneModel::instance();
    std::vector<Row<config_hero>> owned;
    for (const auto& hero : hadHeros) {
        // An owned hero without a table row gets no cell but stays in hadHeros, which is why
        // stepThroughHeroes checks the row again.
        if (const Row<config_hero> row = hero->config()) owned.push_back(row);
        // Claims the rune badge for the first hero in sorted order who could use a better rune.
        // The walk over the runes is tested last, so it is skipped once a hero has been claimed.
        if (!first_flag && runes.frist_rune_red_hero == 0 && hasBetterRune(*hero)) {
            runes.frist_rune_red_hero = hero->heroType;
            first_flag = true;
        }
    }

    std::vector<Row<config_hero>> composable;
    // The descending key order is what puts the heroes closest to a full shard count, in absolute
    // numbers held, at the front of this block.
    std::map<int, std::vector<Row<config_hero>>, std::greater<>> byShards;
    for (const Row<config_hero>& row : tables().heroDic.rows()) {
        if (roster().hero(row->id)) continue;
        const int shards = UserModel::instance().GetItemsCount(row->chipId);
        if (shards >= row->fragment) {
            composable.push_back(row);
        } else {
            byShards[shards].push_back(row);
        }
    }

    std::vector<Row<config_hero>> list = std::move(composable);
    list.insert(list.end(), owned.begin(), owned.end());
    for (auto& [shards, group] : byShards) {
        std::ranges::stable_sort(group, std::greater<>(), &config_hero::rank);
        list.insert(list.end(), group.begin(), group.end());
    }
    return list;
}

void RoleMercenaryView::InitSelectOneRole() {
    MessageText::msgQueue.clear();
    picture("ditu").setPicture(kListBackground);
    // Has to run before the filtering further down, because it rebuilds hadHeros from the whole
    // roster.
    std::vector<Row<config_hero>> list = listOrder();

    // The tutorial's hero is taken out of the list here and put back at the front below. That way
    // it appears once, and it appears even when the filter would have dropped it.
    dwagsID = TutorialGuideController::Instance().firstPosID;
    std::erase_if(
        list, [this](const Row<config_hero>& row) { return row->id == dwagsID || !passesFilter(bitsOf(row.get())); });
    // The same filter applies to hadHeros, so stepping from hero to hero keeps to the chosen
    // element.
    std::erase_if(hadHeros, [](const auto& hero) { return !passesFilter(bitsOf(hero->config().get())); });
    if (const Row<config_hero> first = tables().heroDic.find(dwagsID); dwagsID != 0 && first)
        list.insert(list.begin(), first);

    // Both numbers ignore the filter: heroes owned, then heroes in the table.
    label("label_count").setText(lan("UI_hero_count", roster().userHeros.size(), tables().heroDic.rows().size()));
    UIList& heroes = component<UIList>("select_role");
    heroes.onSelect(this, &RoleMercenaryView::OnCellChosen);
    heroes.show(std::move(list));
}

void RoleMercenaryView::OnCellChosen(RoleMercenaryRender& cell) {
    SelectOneRender(&cell);
}

// SelectOneRender shows page_m and OnClickReturn hides it, so its own active flag serves as the
// record of the mode.
bool RoleMercenaryView::isHeroMode() const {
    return object("page_m").isActiveSelf();
}

// Opens the page of the hero in roster().currSelected, which must be set by then, as row() throws
// without one. The cell only tells a tap from a jump made by code: a tap ends the tutorial's hold
// on the first place in the list, while null leaves it.
void RoleMercenaryView::SelectOneRender(RoleMercenaryRender* cell) {
    if (cell) TutorialGuideController::Instance().firstPosID = 0;
    // Remembered so that OnClickReturn can put the list back at the same scroll position.
    dragValue = scrollView("select_role").getDragAmount().x;
    hide("list_mode");
    hide("top_filter");
    show("page_m");
    picture("ditu").setPicture(kHeroBackground);

    // Comes before the drawing calls, since they read _hero_vo; run later, they would mix the new
    // hero's row with the previous hero's record.
    UpdateHeroVo();
    wireTabs();
    UpdateBaseAtt();
    SwitchPage();
    UpdateRoleModel();
    UpdateRoleInfo();
    object("p1").getOrAdd<HeroLevelUpPage>().Toggle1();
    UpdateStarBox();

    label("p0/label_t").setText(lan("UI_role_mercenary_page_0"));
    show("btn_lihui", text::listHas(had_lihui, std::to_string(row().id)));
    scrollView("p0/Scroll View").resetPosition();
    UpdateRunesRed();
}

// Throws when nothing is selected, so callers may use the reference without a check.
const config_hero& RoleMercenaryView::row() const {
    const Row<config_hero>& selected = roster().currSelected;
    if (!selected) throw NullError("No hero is selected");
    return *selected;
}

// Copies the record shown so far into _oldAttHero, which ShowDiffAtt passes on beside the current
// one; a blank record serves when there was none. _hero_vo becomes null for a hero the player does
// not own.
void RoleMercenaryView::UpdateHeroVo() {
    _oldAttHero = _hero_vo ? std::make_shared<UserHeroVO>(*_hero_vo) : std::make_shared<UserHeroVO>();
    _hero_vo = roster().currSelected ? roster().hero(roster().currSelected->id) : nullptr;
}

// Looks up the cap by the number of breakthroughs. With a constant of "20,40,60", 1 gives 40,
// while 3 or -1 lies outside the list and gives 0, as does an entry that is not a number.
int RoleMercenaryView::levelCap(int breakThroughs) const {
    if (breakThroughs < 0 || breakThroughs >= std::ssize(max_level_arr)) return 0;
    return tryParseInt(max_level_arr[std::size_t(breakThroughs)]).value_or(0);
}

void RoleMercenaryView::wireTabs() {
    // The tabs are wired on the first call only. A second pass would add each handler again.
    if (std::exchange(_toggle_page, true)) return;
    for (const auto& [page, key] : kTabs) {
        const std::string name = fmt::format("page_m/btn_p{}", int(page));
        Toggle& tab = toggle(name);
        const std::string_view feature = featureOf(page);
        const bool isLocked = !feature.empty() && !isUnlocked(feature, true);
        show(name + "/Sprite_lock", isLocked);
        // A closed page shows its lock in place of its name, as the leader's pages do.
        caption(name).setText(isLocked ? "" : lan(key));
        if (isLocked) {
            // The toggle takes no taps, and the button beside it tells what unlocks the page.
            tab.setEnabled(false);
            tab.object().getOrAdd<Button>().onClick = [feature] { isUnlocked(feature, false); };
            continue;
        }
        // A tab that goes off is only dimmed; the one that goes on stores its page and draws it.
        tab.onChange.add(bind(this, [this, page, &tab](bool isOn) {
            tab.object().require<Widget>().setColor(isOn ? Color::white() : kUnchosen);
            if (!isOn) return;
            _page_index = page;
            SwitchPage();
        }));
    }
    // A loop of its own, so that the tab's handler is already attached when it is switched on.
    for (const auto& [page, key] : kTabs)
        if (page == _page_index) toggle(fmt::format("page_m/btn_p{}", int(page))).setValue(true);
}

// Shows one of the three page objects and has its component draw itself, adding the component on
// first use. Another index leaves the pages as they are.
void RoleMercenaryView::SwitchPage() {
    const auto showOnly = [this](std::string_view page) {
        for (const char* name : {"p2", "p3", "p6"})
            show(name, name == page);
    };
    switch (_page_index) {
        case Page::kAdvance: showOnly("p2"); return object("p2").getOrAdd<HeroAdvancePage>().Toggle2();
        case Page::kSkills: showOnly("p3"); return object("p3").getOrAdd<HeroSkillsPage>().Toggle3();
        case Page::kBreakThrough: showOnly("p6"); return object("p6").getOrAdd<HeroBreakThroughPage>().Toggle6();
        default: return;
    }
}

void RoleMercenaryView::UpdateBaseAtt() {
    frm = object("p0").getOrAdd<HeroAttributePanel>().UpdateBaseAtt(_hero_vo ? *_hero_vo : *untrained(row()),
                                                                    type_damage);
}

void RoleMercenaryView::UpdateRoleModel() {
    SceneObject& stand = object("rolePos");
    // Figures are handed back through RoleCreate, here and in onDestroy, and the old one goes
    // before the next is created on the same stand.
    for (SceneObject* figure : stand.children())
        RoleCreate::releaseRole(*figure);
    sprite("Sprite_role_bg").setSprite("kuang001");
    sprite("p4/sprite_x").setSprite(fmt::format("iconx_{}", row().rank));
    SceneObject* figure = RoleCreate::createHero(row().model, &stand);
    // Without a figure the stand stays empty and the rest of the page is still drawn.
    if (!figure) return;
    figure->setLocalScale(Vec3::all(kFigureScale));
    figure->require<SkeletonAnimation>().play("Idle7", true);
}

void RoleMercenaryView::UpdateRoleInfo() {
    const std::shared_ptr<UserHeroVO> hero = _hero_vo ? _hero_vo : untrained(row());
    label("label_role_lv").setText(lan("UI_role_level", hero->lv));
    // The suffix appears from the first evolve level on: level 0 shows the bare name, level 3 the
    // name followed by + 3.
    label("label_role_name")
        .setText(hero->evolveLv == 0 ? row().name() : fmt::format("[b]{0} + {1}", row().name(), hero->evolveLv));
    sprite("Sprite_type").setSprite(fmt::format("icon_t{}", row().extraType));
    label("label_role_type").setText(lan(fmt::format("UI_extratype_{}", row().extraType)));
    picture("Sprite_role_kuang")
        .setImage(ResUtil::getIconTexture("herobg/" +
                                          UserHeroVO::GetRankSpriteName(hero->evolveLv, hero->breakThrough, "b")));
    // Kept in a member because onUpdate rewrites this label and does nothing until it is set.
    label_role_power = label("label_role_power");
    label_role_power->setText(fmt::format("{} : {}", lan("UI_power"), hero->score));
}

void RoleMercenaryView::UpdateStarBox() {
    const std::shared_ptr<UserHeroVO> hero = _hero_vo ? _hero_vo : untrained(row());
    const JsonData growth = row().growth_Json();
    const int chip = growth["chipId"].toInt();
    const bool isTop = hero->star >= kTopStars;
    // A hero at the top is not looked up in the growth data. Needing 40 and holding 30 gives the
    // text 30/40 and a bar at 0.75; at five stars needed is 0, which also avoids dividing by it
    // for the bar.
    const int needed = isTop ? 0 : UserHeroVO::GetStarNeedCount(growth, float(hero->star));
    const int held = UserModel::instance().GetItemsCount(chip);
    if (const Row<config_item> shard = tables().itemDic.find(chip))
        picture("a/chip_icon").setImage(ResUtil::getIconTexture(shard->icon));
    show("a/label_process_p1");
    label("a/label_process_p1").setText(isTop ? "[b]" + lan("UI_limit_max") : fmt::format("[b]{0}/{1}", held, needed));
    // At five stars nothing more is needed, and the bar stays full.
    slider("a/jindutiao_p1").setValue(needed > 0 ? std::min(1.0f, float(held) / float(needed)) : 1.0f);
    // Stars with an index below the whole star count are lit: with 3, those at 0, 1 and 2, and the
    // others turn black.
    for (SceneObject* star : object("a/Grid_stars").children())
        star->require<Widget>().setColor(star->siblingIndex() < hero->starInt() ? Color::white() : Color::black());
    // Ownership is tested too, since shards can suffice for a hero the player has yet to compose.
    show("btn_star/sprite_flag", _hero_vo && !isTop && held >= needed);
    caption("btn_star").setText("[b]" + lan("UI_role_mercenary_page_4"));
    button("btn_star").setInteractable(_hero_vo && hero->starInt() < kTopStars);
}

void RoleMercenaryView::OnStar() {
    if (_hero_vo && _hero_vo->starInt() < kTopStars) RoleMercenaryController::instance().ShowStarsView(_hero_vo);
}

// Both tests are needed: the first keeps the badge to the one hero claimed in listOrder, the
// second drops it once no rune would be better.
void RoleMercenaryView::UpdateRunesRed() {
    const bool isBadged =
        _hero_vo && RuneModel::instance().frist_rune_red_hero == _hero_vo->heroType && hasBetterRune(*_hero_vo);
    show("btn_runes/sprite_flag", isBadged);
}

// Moves by direction, 1 or -1, and wraps at both ends. With five heroes, a step back from index 0
// gives (0 - 1 + 5) % 5 = 4; count is added because % keeps the sign in C++. A hero missing from
// hadHeros, such as one not owned, leads to the first hero going forward and to the last going
// back.
void RoleMercenaryView::stepThroughHeroes(int direction) {
    if (hadHeros.size() <= 1) return;
    const int count = int(hadHeros.size());
    const auto current = std::ranges::find_if(hadHeros, [](const auto& hero) {
        return roster().currSelected && hero->heroType == roster().currSelected->id;
    });
    int next;
    if (current == hadHeros.end()) {
        next = direction > 0 ? 0 : count - 1;
    } else {
        next = (int(current - hadHeros.begin()) + direction + count) % count;
    }
    const Row<config_hero> row = hadHeros[std::size_t(next)]->config();
    if (!row) return;
    roster().currSelected = row;
    SelectOneRender(nullptr);
}

// Works on two levels: from the list it leaves the screen, from a hero's page it goes back to the
// list.
void RoleMercenaryView::OnClickReturn() {
    if (!isHeroMode()) {
        UserModel::instance().userChange.remove(bind(this, &RoleMercenaryView::OnItemChange));
        MainPageController::instance().showMainPage(true);
        RoleMercenaryController::instance().HideView();
        return;
    }
    show("list_mode");
    show("top_filter");
    hide("page_m");
    hide("recover_root");
    hide("link_root");
    // The list is rebuilt because levels, stars and shards may have changed on the page. The
    // scroll position follows once the rows are in.
    InitSelectOneRole();
    ScrollView& heroes = scrollView("select_role");
    heroes.setDragAmount({dragValue, 0});
}

void RoleMercenaryView::Lihui() {
    Button& portrait = button("ditu_lihui");
    // The portrait closes on a tap, so its button stays off until the opening tween ends; a tap
    // during the half second of growth would otherwise hide it.
    portrait.setEnabled(false);
    const std::shared_ptr<Image> picture = ResUtil::getIconTexture(fmt::format("lihui/{}_d", row().id));
    if (!picture) return;
    SceneObject& shown = object("ditu_lihui");
    shown.require<Picture>().setImage(picture);
    shown.setActive(true);
    shown.setLocalScale(Vec3::all(0.1f));
    TweenScale& opening = TweenScale::begin(shown, kPortraitOpening, Vec3::all(1));
    opening.onFinished = bind(this, [this] { button("ditu_lihui").setEnabled(true); });
}

void RoleMercenaryView::OnRunes() {
    if (!_hero_vo || !isUnlocked(ModuleName::Runes, false)) return;
    RoleMercenaryController::instance().SetViewVisible(false);
    // The panel receives the filtered hadHeros to page through, and the callback brings this view
    // back when it closes.
    RuneController::instance().ShowRuneViewForHero(_hero_vo, hadHeros, bind(this, &RoleMercenaryView::OnRunesClosed));
}

void RoleMercenaryView::OnRunesClosed() {
    RoleMercenaryController::instance().SetViewVisible(true);
    const auto edited = RuneModel::instance()._hero_vo;
    if (!edited || !isHeroMode()) return;
    // For the same hero only the parts that runes can alter are redrawn, and the figure on the
    // stand is left as it is.
    if (roster().currSelected && roster().currSelected->id == edited->heroType) {
        UpdateHeroVo();
        UpdateBaseAtt();
        UpdateRoleInfo();
        if (object("p6").isActive()) object("p6").getOrAdd<HeroBreakThroughPage>().Toggle6();
        UpdateRunesRed();
        return;
    }
    // The rune panel paged on to another hero, who is shown now.
    if (const Row<config_hero> row = edited->config()) {
        roster().currSelected = row;
        SelectOneRender(nullptr);
    }
}

void RoleMercenaryView::OnTujian() {
    object().setActive(false);
    HandBookController::instance().ShowView(_hero_vo ? *_hero_vo : *untrained(row()));
}

void RoleMercenaryView::OnDetails() {
    HeroInfoView::ShowHeroDetails(_hero_vo ? _hero_vo : untrained(row()));
}

void RoleMercenaryView::OnItemChange(UserChangeType uct) {
    if (uct != UserChangeType::items || !_hero_vo || !isHeroMode()) return;
    rebuildAfterItems();
}

// Refreshes what depends on the items held. The advance page is redrawn even when another tab is
// open, the breakthrough page only while it is visible.
void RoleMercenaryView::rebuildAfterItems() {
    object("p2").getOrAdd<HeroAdvancePage>().Toggle2();
    UpdateStarBox();
    if (object("p6").isActive()) object("p6").getOrAdd<HeroBreakThroughPage>().Toggle6();
}

void RoleMercenaryView::onEnable() {
    // The exchange stands first so that isHidden_ is cleared even when one of the later tests ends
    // the call.
    if (!std::exchange(isHidden_, false) || !roster().currSelected || !_hero_vo || !isHeroMode()) return;
    rebuildAfterItems();
}

// Rewrites the power on every update, so a score that changes without a notification still shows.
void RoleMercenaryView::onUpdate() {
    if (label_role_power && _hero_vo && isHeroMode())
        label_role_power->setText(fmt::format("{} : {}", lan("UI_power"), _hero_vo->score));
}

// Redraws the open hero after a change. UpdateHeroVo goes first, so that _oldAttHero is set before
// ShowDiffAtt uses it. Values other than kStarAdded stop short of the star box.
void RoleMercenaryView::UPdateValue(int togValue) {
    if (!isHeroMode()) return;
    UpdateHeroVo();
    UpdateBaseAtt();
    UpdateRoleInfo();
    if (togValue != kStarAdded) return;
    // Stars grow in tenths, so the fraction is 0 right after one is completed, as when 2.9 becomes
    // 3.0. Steps in between open no reward window.
    if (_hero_vo && _hero_vo->starFloat() == 0) ShowDiffAtt(Reward::HeroStar);
    UpdateStarBox();
}

void RoleMercenaryView::ShowDiffAtt(Reward kind) {
    if (!_hero_vo) return;
    GetSomethingView::ShowView(kind, {_hero_vo, _oldAttHero});
    RoleMercenaryModel& model = roster();
    // The awards view waits until the reward window hides. Clearing evolveActivity makes it open
    // once for each time the flag is set.
    if ((kind == Reward::HeroAdvance || kind == Reward::HeroLevel) && model.evolveActivity) {
        GetSomethingView::onHideView = [] { RoleMercenaryController::instance().ShowAwardsView(); };
        model.evolveActivity = false;
    }
}

// Floats a copy of the title label upwards, from y -76 to 6 in 0.8 seconds, and destroys it at the
// end. Different delays let several lines rise one after another.
void RoleMercenaryView::FlyEff(const std::string& str, float delay) {
    SceneObject& fly = label("p0/label_title").object().clone(&object("Panel_fly"));
    fly.setActive(true);
    fly.setLocalPosition({0, -76, 0});
    Label& words = fly.require<Label>();
    words.setText(str);
    words.setColor(kFlyColour);
    TweenPosition& rise = TweenPosition::begin(fly, 0.8f, {0, 6, 0});
    rise.delay = delay;
    rise.onFinished = [&fly] { fly.destroy(); };
}

void RoleMercenaryView::onDestroy() {
    MessageText::msgQueue.clear();
    // The stand is looked up with find and tested, as it may be gone by this time.
    if (SceneObject* stand = object().find("rolePos"))
        for (SceneObject* figure : stand->children())
            RoleCreate::releaseRole(*figure);
    // Covers a view destroyed without passing through OnClickReturn, so that no binding to it is
    // left behind.
    UserModel::instance().userChange.remove(bind(this, &RoleMercenaryView::OnItemChange));
}

}  // namespace velmora
