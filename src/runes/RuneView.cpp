/*
 * Draws the rune panel from the state in RuneModel and sends equip requests back to it.
 * InitBaseInfo picks the unit, after which InitHeroRuneInfos fills the slots and set rows on one
 * side and InitSuitPanel fills the set list or the free runes on the other. The slot cells and
 * rune cells reach the panel through instance() and share the chosen slot with it through the
 * model's cur_select_Pos. Once an equip or unload is done, RefreshRunePanel redraws both sides.
 * Init has to run first, since it registers the panel and resets the choice of slot and set.
 */
#include "runes/RuneView.h"

#include <algorithm>

#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/base/Numbers.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/Grid.h"
#include "player/FreeRunes.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "player/records/UserHeroVO.h"
#include "player/records/UserRoleVO.h"
#include "runes/RuneController.h"
#include "runes/RuneRender.h"
#include "runes/SonItemPlayerRuneSlot.h"
#include "runes/SonItemRuneSuitRender.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

constexpr int kLargeHead = 2;
constexpr std::string_view kRankSuffix = "s";

Ref<RuneView>& lastPanel() {
    static Ref<RuneView> panel;
    return panel;
}

RuneModel& model() {
    return RuneModel::instance();
}

// Element 2 has no case of its own and takes the default mark, as does the 0 that showPortrait
// passes for a hero without a config row.
std::string_view elementMark(int element) {
    switch (element) {
        case 1: return "sh_wuli";
        case 3: return "sh_bingleng";
        case 4: return "sh_shandian";
        case 5: return "sh_hundun";
        case 6: return "sh_shensheng";
        default: return "sh_huoyan";
    }
}

bool isChinese() {
    return text::toLower(Lan::instance().nowLan).starts_with("zh");
}

/// Lower slots first, then more stars, more extras and a higher level.
int weightOf(const RuneVO& rune) {
    // A rune with p 1, 5 stars, 4 extras and level 12 weighs 60000 + 5000 + 400 + 12 = 65412, and
    // the same rune with p 2 weighs 55412. The order of importance holds only while each part
    // stays smaller than one step of the part before it, so levels must stay below 100 and extras
    // below 10.
    return (7 - rune.p) * 10000 + rune.s * 1000 + rune.e.Count() * 100 + rune.l;
}

}  // namespace

VELMORA_COMPONENT(RuneView);

RuneView* RuneView::instance() {
    return lastPanel() ? lastPanel().get() : nullptr;
}

void RuneView::Init() {
    lastPanel() = Ref<RuneView>(*this);
    label("suit_title/label_btn").setText(lan("UI_runes_8"));
    onClick("btn_close", [] { RuneController::instance().HideRuneView(); });
    onClick("btn_back", [this] {
        tog_suit_panel = true;
        InitSuitPanel(true);
    });
    onClick("btn_info", [] { RuneController::instance().ShowDesc(); });
    onClick("btn_pre", &RuneView::pre);
    onClick("btn_next", &RuneView::next);
    onClick("btn_help", &RuneView::showHelp);
    onClick("btn_divine", [] { RuneController::instance().ShowCombine(0, nullptr); });
    suit_id = 0;
    model().cur_select_Pos = RuneModel::kNoSlot;
    SetRuneDetailShow(false);
}

void RuneView::onDestroy() {
    // A newer panel may have registered itself before this one is destroyed, and its reference
    // must survive.
    if (lastPanel().get() == this) lastPanel() = {};
}

void RuneView::showHelp() {
    MessageBox::showMessage(tables().constant("runesDesc1"), MessageBox::kOk);
}

bool RuneView::isRole() const {
    return model()._hero_Type < 1;
}

RuneList RuneView::unitRunes() const {
    if (isRole()) return _selected_urvo ? _selected_urvo->GetRunes() : RuneList();
    return _selected_uhvo ? _selected_uhvo->GetRunes() : RuneList();
}

// Slots come in child order and are matched to equiped_runes by index, while each slot reads its
// own position from its object name. The children must therefore stand in the order of their
// names, or a click would choose a different rune from the one drawn.
std::vector<SonItemPlayerRuneSlot*> RuneView::rune_slots() const {
    std::vector<SonItemPlayerRuneSlot*> slots;
    for (SceneObject* slot : object("gridrune").children())
        slots.push_back(&slot->getOrAdd<SonItemPlayerRuneSlot>());
    return slots;
}

void RuneView::InitBaseInfo() {
    // Exactly one side is taken from the model and the other is cleared, because showPortrait
    // tells a role from a hero by which pointer is set.
    _selected_urvo = isRole() ? model()._userRoleVO : nullptr;
    _selected_uhvo = isRole() ? nullptr : model()._hero_vo;
    showPortrait();
    SetRuneDetailShow(false);
    InitHeroRuneInfos(false, false);
    InitSuitPanel(false);
}

void RuneView::showPortrait() {
    Picture& portrait = picture("fighter_render/Sprite");
    if (_selected_urvo) {
        const UserRoleVO& role = *_selected_urvo;
        const int sex = UserModel::instance().userRoles.empty() ? role.sex : UserModel::instance().userRoles[0]->sex;
        portrait.setImage(ResUtil::getIconTexture(
            UserRoleVO::GetHeadIconStr(UserModel::instance().profile().headIcon, sex, kLargeHead)));
        sprite("Sprite_a").setSprite(UserHeroVO::GetRankSpriteName(role.evolveLv, role.breakThrough, kRankSuffix));
        sprite("Sprite_atkType").setSprite(std::string(elementMark(role.atkType)));
        hide("Sprite_abs");
    } else if (_selected_uhvo) {
        const UserHeroVO& hero = *_selected_uhvo;
        const auto row = hero.config();
        // When no face is found, the portrait keeps the image it already had.
        if (const auto face = ResUtil::getIconTexture(fmt::format("HeroIcon/{}_a", hero.heroType)))
            portrait.setImage(face);
        sprite("Sprite_a").setSprite(UserHeroVO::GetRankSpriteName(hero.evolveLv, hero.breakThrough, kRankSuffix));
        sprite("Sprite_atkType").setSprite(std::string(elementMark(row ? row->attrType : 0)));
        show("Sprite_abs", row != nullptr);
        if (row) sprite("Sprite_abs").setSprite(fmt::format("iconx_{}", row->rank));
    }
    // The paging list comes just after the panel is filled, and a hero pages through none without it.
    show("btn_pre", !isRole());
    show("btn_next", !isRole());
}

void RuneView::SetRuneDetailShow(bool isshow) {
    show("Con_Runeinfo", isshow);
    if (isshow) UpdateRuneRender();
}

void RuneView::UpdateRuneRender() {
    const int chosen = model().cur_select_Pos;
    // Returns without touching the box when no slot is chosen or the chosen one is empty, as after
    // an unload, so RefreshRunePanel can call this unconditionally.
    if (chosen < 0 || chosen >= std::ssize(equiped_runes) || !equiped_runes[std::size_t(chosen)]) return;
    component<RuneRender>("Con_Runeinfo").InitRuneDetailShow(equiped_runes[std::size_t(chosen)]);
}

void RuneView::InitHeroRuneInfos(bool isRefresh, bool isEffect) {
    equiped_runes = unitRunes();

    OrderedMap<int, int> countByKind;
    for (const auto& rune : equiped_runes)
        if (rune) ++countByKind[rune->t];
    std::vector<int> kinds;
    for (const auto& [kind, number] : countByKind)
        kinds.push_back(kind);
    // Sorting by kind keeps a set in a predictable row, whatever slot its runes sit in, which the
    // row by row comparison with old_ids relies on.
    std::ranges::sort(kinds);

    // A unit that completes more sets than there are rows names the first of them.
    std::array<int, kSetRows> ids{};
    int total = 0;
    for (const int kind : kinds) {
        const auto row = tables().runesDict.find(kind);
        if (!row || row->coordinatesnum <= 0) continue;
        // Whole sets only: 5 runes of a kind whose coordinatesnum is 2 give 5 / 2 = 2 rows with
        // the same id, and the fifth rune counts for nothing.
        for (int set = 0; set < countByKind[kind] / row->coordinatesnum && total < kSetRows; ++set)
            ids[std::size_t(total++)] = row->id;
    }

    // Ids of 0 mark empty rows, so this is the number of sets named at the last fill.
    const int shownBefore = int(std::ranges::count_if(old_ids, [](int id) { return id != 0; }));
    int effectType = 0;
    SceneObject& rows = object("Scroll View_text/Grid");
    for (int r = 0; r < kSetRows && r < rows.childCount(); ++r) {
        const int id = ids[std::size_t(r)];
        InitRuneSuitData(rows.childAt(r), id);
        // A set effect needs a row that changed and more sets than before. From {4, 0, 0} to {4,
        // 6, 0} the second row differs and 1 < 2, so effectType becomes the kind of the rune last
        // equipped. Swapping one set for another leaves the count equal and effectType at 0.
        if (isEffect && id != old_ids[std::size_t(r)] && shownBefore < total && id != 0) {
            const auto equipped = model().rune(model().equip_rune_id);
            effectType = equipped ? equipped->t : 0;
        }
    }
    grid("Scroll View_text/Grid").reposition();

    const auto slots = rune_slots();
    for (std::size_t k = 0; k < equiped_runes.size() && k < slots.size(); ++k) {
        // A refresh only makes each slot redraw the rune it already holds, which updates the
        // selection mark and starts no effects. The other branch hands over the new runes and may
        // start them.
        if (isRefresh) {
            slots[k]->InitBaseInfo();
        } else {
            slots[k]->InitData(equiped_runes[k], effectType, false);
        }
    }
    // Stored last, because the comparison above still needs the ids of the previous fill.
    old_ids = ids;
}

void RuneView::InitSuitPanel(bool isTop) {
    if (isTop) scrollView("Scroll View_rune").resetPosition();
    show("Con_Runesuitlist", tog_suit_panel);
    show("Con_Runelist", !tog_suit_panel);
    show("btn_back", !tog_suit_panel);
    if (tog_suit_panel) {
        InitHeroRuneSuit();
    } else {
        InitHeroRuneList();
    }
}

void RuneView::InitHeroRuneSuit() {
    // Counted over every set, and not only over the cells that the list has in view.
    count = 0;
    std::vector<Row<config_runes>> kinds;
    for (const auto& kind : tables().runesDict.rows()) {
        kinds.push_back(kind);
        count += int(GetUnEquipSuitRunes(kind->id, model().cur_select_Pos).size());
    }
    component<UIList>("Scroll View_head").setData(std::move(kinds));
    component<UIList>("Scroll View_head").refresh();
    label("btn_title/label_btn").setText(fmt::format("{}/{}", count, kRuneRoom));
}

void RuneView::InitHeroRuneList() {
    RuneList runes = GetUnEquipSuitRunes(suit_id, model().cur_select_Pos);
    // Greater first, so the heaviest rune leads the list; runes of equal weight keep the order the
    // model gave them.
    std::ranges::stable_sort(runes, std::greater{}, [](const auto& rune) { return weightOf(*rune); });
    const bool isEmpty = runes.empty();
    // Taken before the list is moved into the cells' data, since runes must not be read after
    // that.
    const std::shared_ptr<RuneVO> first = isEmpty ? nullptr : runes.front();
    UIList& list = component<UIList>("Scroll View_rune");
    list.setData(std::move(runes));
    list.refresh();
    show("Con_Runelist/label_none", isEmpty);

    // If suit_id matches no row, both captions keep their earlier text.
    if (const auto kind = tables().runesDict.find(suit_id)) {
        label("btn_title/label_btn")
            .setText(isChinese() ? fmt::format("{}{}{}", kind->name(), kind->coordinatesnum, lan("UI_runes_39"))
                                 : fmt::format("{1} {0}", kind->coordinatesnum, lan("UI_runes_39")));
        label("label_suit_name").setText(kind->desc());
    }
    // Only a list opened for a chosen slot reports its best rune to the model; browsing a set
    // without a slot does not.
    if (first && model().cur_select_Pos >= 0) model().SetRuneRed(first.get());
}

void RuneView::OnEquipRunes(const std::string& runes) {
    RuneModel& runesModel = model();
    const int id = parseInt(runes);
    int position = runesModel.cur_select_Pos;
    // Recorded before the request, because the redraw that follows it compares this id with the
    // rune in each slot to decide which one plays the equip effect.
    runesModel.equip_rune_id = id;
    if (position < 0) {
        // With no slot chosen the rune goes to its own: p 4 gives position 3. An id that the model
        // does not know falls back to position 0.
        const auto rune = runesModel.rune(id);
        position = rune ? rune->p - 1 : 0;
    }
    const Callback redraw = bind(this, &RuneView::RefreshRunePanel);
    if (isRole()) {
        runesModel.EquipRunesToRole(position, id, redraw);
    } else if (_selected_uhvo) {
        runesModel.EquipRunesToHero(_selected_uhvo->heroType, position, id, redraw);
    }
    runesModel.cur_select_Pos = RuneModel::kNoSlot;
    SetRuneDetailShow(false);
}

// The order matters: InitHeroRuneInfos renews equiped_runes, from which UpdateRuneRender then
// fills the detail box.
void RuneView::RefreshRunePanel() {
    InitHeroRuneInfos(false, true);
    InitSuitPanel(true);
    UpdateRuneRender();
}

void RuneView::pageHeroes(int direction) {
    const RuneModel::Heroes heroes = model().hadHeros;
    if (heroes.empty()) return;
    // This local hides the member of the same name, which counts free runes.
    const int count = int(heroes.size());
    const auto shown = std::ranges::find_if(
        heroes, [this](const auto& hero) { return _selected_uhvo && hero->heroType == _selected_uhvo->heroType; });
    // Adding count before the remainder keeps the index from going negative: with 5 heroes, going
    // back from the first gives (0 - 1 + 5) % 5 = 4, the last. If the shown hero is not in the
    // list, paging starts at index 0.
    const int next = shown == heroes.end() ? 0 : (int(shown - heroes.begin()) + direction + count) % count;
    model().RefreshHeroRunes(heroes[std::size_t(next)], &heroes);
}

}  // namespace velmora
