/*
 * Shows the player's pieces by slot and leads from the chosen one to re-rolling or inheriting. A
 * slot tab calls UpdateEquipList, which fills the panel from candidates; a tap on a cell reaches
 * OnRenderSelected, which stores uevo and equipQuality and has UpdateDes write the attributes. The
 * buttons read those two fields when pressed and hand them to ResetEquipController. The list cells
 * mark worn pieces, and a separate small view shows the stone counts.
 */
#include "crafting/ResetEquipView.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/items/ItemRender.h"
#include "common/tooltips/Tooltips.h"
#include "crafting/ResetEquipController.h"
#include "crafting/ResetEquipModel.h"
#include "equipment/EquipsFilter.h"
#include "equipment/SortCompare.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/text/Lan.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

/// Grade 2 and above.
constexpr int kFromGradeTwo = -2;
constexpr int kInheritLevel = 55;
constexpr int kDescribedBaseLines = 2;
constexpr std::array<std::pair<const char*, int>, 4> kSlotToggles{
    {{"btn_equipHair", 4}, {"btn_equipTop", 5}, {"btn_equipLow", 6}, {"btn_equipWeapon", 7}}};

// A line with colour "00FF00", key "HP" and value 12 becomes "[00FF00]HP:12[-]"; without a colour
// it is "HP:12".
std::string lineOf(const NoZero& line) {
    return line.color.empty() ? fmt::format("{}:{}", line.key, line.value())
                              : fmt::format("[{}]{}:{}[-]", line.color, line.key, line.value());
}

/// The sprite of a picture tag "[pic=name]".
std::string pictureOf(const std::string& tag) {
    // The prefix takes five characters and the bracket one, so "[pic=abc]" with nine characters
    // yields the three from index 5, "abc". Any other text gives an empty name, which UpdateDes
    // takes as no mark.
    if (!tag.starts_with("[pic=") || !tag.ends_with("]")) return "";
    return tag.substr(5, tag.size() - 6);
}

}  // namespace

VELMORA_COMPONENT(ResetListRender);
VELMORA_COMPONENT(ResetItemView);

bool isWornByLeader(const UserEquipVO& piece) {
    const UserRoleVO& role = UserModel::instance().mainRole();
    return piece.id == role.equipHair || piece.id == role.equipLow || piece.id == role.equipTop ||
           piece.id == role.equipWeapon;
}

// Wider than isWornByLeader: the donor picker uses it to keep out pieces that heroes wear, while
// the list here sorts only by the leader's.
bool isWornByAnyone(const UserEquipVO& piece) {
    if (isWornByLeader(piece)) return true;
    for (const auto& [type, hero] : RoleMercenaryModel::instance().userHeros)
        if (std::ranges::count(hero->getEquips(), piece.id) > 0) return true;
    return false;
}

// Runs on opening and again when the inheritance page closes, so it must bear repetition. The
// handlers have to be in place before the last step, which sets off the first drawing of the list
// through a tab.
void ResetEquipView::Init() {
    for (const auto& [name, slot] : kSlotToggles) {
        Toggle& tab = toggle(name);
        // Without clearing, each further Init would add another handler and one tap would fill the
        // list several times.
        tab.onChange.clear();
        tab.whenChosen(bind(this, [this, slot = slot] { UpdateEquipList(slot); }));
    }
    label("Label_equipProperty").setText(text::replaceAll(lan("UI_tips_2"), "[cd763c]", "[00FFFF]"));
    label("Label_equipBaseProperty").setText(text::replaceAll(lan("UI_tips_1"), "[cd763c]", "[FFC800]"));
    caption("btn_reset1").setText(lan("UI_reset_base"));
    caption("btn_reset2").setText(lan("UI_reset_equip"));
    for (const int list : {ResetEquipModel::kBase, ResetEquipModel::kRandom}) {
        // The list number is captured by value, but the piece and its quality are read through the
        // view at the press, so the handler follows later selections.
        onClick(list == ResetEquipModel::kBase ? "btn_reset1" : "btn_reset2", [this, list] {
            if (!hasChosen()) return MessageText::AddMessageText(lan("UI_plz_slt_equip"));
            ResetEquipController::instance().ShowReadyResetView(uevo, list, equipQuality);
        });
    }
    // At level 54 the button is locked and names the level needed; at 55 it opens.
    const bool inheritOpen = UserModel::instance().mainRole().level >= kInheritLevel;
    button("btn_inherit").setInteractable(inheritOpen);
    if (inheritOpen) {
        caption("btn_inherit").setText(lan("UI_inherit_equip"));
    } else {
        sprite("btn_inherit").setSprite("anniou04");
        // The lock text may hold line breaks, which are taken out to keep the caption on one line.
        caption("btn_inherit").setText(text::replaceAll(lan("UI_main_lock", kInheritLevel), "\n", ""));
    }
    onClick("btn_inherit", [this] {
        if (!hasChosen()) return MessageText::AddMessageText(lan("UI_plz_slt_equip"));
        ResetEquipController::instance().ShowReadyInherit(uevo);
    });
    // The list's own way back, with the town.
    onClick("btn_return", [] {
        ResetEquipController::instance().HideView();
        MainPageController::instance().showMainPage(true);
    });
    onClick("btn_items", [] { ResetEquipController::instance().ShowResetItemView(); });
    component<UIList>("EquipPanel").onSelect(this, &ResetEquipView::OnRenderSelected);
    // The weapon tab, last in the table, is the default. If a tab of the group is already on, its
    // handlers are called directly, so the player's slot is kept and its list drawn anew.
    Toggle& first = toggle(kSlotToggles.back().first);
    if (Toggle* on = Toggle::activeIn(first.group, object()))
        on->onChange(true);
    else
        first.setValue(true);
}

// Both are needed: the picture is set only once a piece has been selected, and uevo becomes null
// when a selected cell holds something other than equipment.
bool ResetEquipView::hasChosen() const {
    return picture("Sprite_selectedEquip").image() != nullptr && uevo != nullptr;
}

// Types 4 to 7 are the slots of the tabs, so 5 lists that slot alone; any other number, such as 0,
// lists every slot.
void ResetEquipView::AutoUpdate(int type) {
    UpdateEquipList(type >= 4 && type <= 7 ? type : kAllSlots);
}

EquipList ResetEquipView::candidates(int type) {
    // This copies the list of pointers, so filtering and sorting leave the order in the store
    // alone.
    EquipList pieces = UserModel::instance().userEquips;
    if (type != kAllSlots) pieces = EquipsFilter::FilterEquipsByType(pieces, type);
    pieces = EquipsFilter::FilterEquipsBySex3(EquipsFilter::FilterEquipsByColor(pieces, kFromGradeTwo));
    // The worn come first; the rest by their worth. Two worn pieces keep their order.
    std::ranges::stable_sort(pieces, [](const auto& a, const auto& b) {
        // A worn piece is never less than another worn one, which makes them equal to the sort;
        // stable_sort then leaves them in place. Only when neither is worn does CompareOhter
        // decide.
        const bool wornA = isWornByLeader(*a), wornB = isWornByLeader(*b);
        if (wornA != wornB) return wornA;
        return !wornA && SortCompare::CompareOhter(*a, *b) < 0;
    });
    return pieces;
}

void ResetEquipView::UpdateEquipList(int type) {
    const EquipList pieces = candidates(type);
    component<UIList>("EquipPanel").show(GoodsList(pieces.begin(), pieces.end()));
}

// Stores the selection before drawing it, since UpdateDes reads uevo. A cell without equipment
// clears uevo and leaves the drawn picture as it was.
void ResetEquipView::OnRenderSelected(UIListRender& cell) {
    uevo = cell.data().as<Goods>().as<UserEquipVO>();
    if (!uevo) return;
    const Row<config_equip> cfg = uevo->config();
    equipQuality = cfg->lv;
    const bool weapon = cfg->type == 7;
    // Weapons cannot have their base list re-rolled. State and sprite are set on every selection,
    // so picking another kind of piece after a weapon enables the button again.
    button("btn_reset1").setInteractable(!weapon);
    sprite("btn_reset1").setSprite(weapon ? "anniou04" : "anniou03");
    picture("Sprite_selectedEquip").setImage(ResUtil::getIconTexture(cfg->icon));
    // Frame names count from zero while grades count from one: grade 3 uses "itemFrame_2".
    sprite("Sprite_frame").setSprite(fmt::format("itemFrame_{}", equipQuality - 1));
    label("Label_selectedEquipName").setText(uevo->name());
    hide("label_pick");
    UpdateDes();
}

// Empties all lines and marks before writing, because the new piece may have fewer attributes than
// the last. With no piece chosen the texts stay blank. The controller also calls this to redraw
// the same piece.
void ResetEquipView::UpdateDes() {
    SceneObject& marks = object("Sprite_abcd");
    for (SceneObject* mark : marks.children())
        mark->setActive(false);
    for (const char* name : {"Label_equipDes", "Label_equipBaseDes"})
        for (SceneObject* line : object(name).children())
            line->require<Label>().setText("");
    if (!uevo) return;
    const std::vector<SceneObject*> randomLines = object("Label_equipDes").children();
    const std::vector<SceneObject*> markSprites = marks.children();
    const std::vector<NoZero> random = uevo->getRandomAtts();
    // Line, attribute and mark share one index. Attributes beyond the labels on the screen are not
    // shown.
    for (std::size_t i = 0; i < random.size() && i < randomLines.size(); ++i) {
        randomLines[i]->require<Label>().setText(lineOf(random[i]));
        const std::string score = pictureOf(UserEquipVO::GetRandomScore(random[i], *uevo));
        if (!score.empty() && i < markSprites.size()) {
            markSprites[i]->require<Sprite>().setSprite(score);
            markSprites[i]->setActive(true);
        }
    }
    const std::vector<SceneObject*> baseLines = object("Label_equipBaseDes").children();
    const std::vector<NoZero> base = uevo->getBaseAtts();
    // At most two base attributes are written, even if the piece or the screen has room for more.
    for (std::size_t i = 0; i < base.size() && i < baseLines.size() && int(i) < kDescribedBaseLines; ++i)
        baseLines[i]->require<Label>().setText(lineOf(base[i]));
}

void ResetListRender::init() {
    initSelectCallBack();
}

// An entry that is not equipment leaves _uevo null, and VisibleE then hides the worn mark. The
// label is emptied after the item is drawn, so no text from that drawing remains.
void ResetListRender::installData(const Goods& entry, bool) {
    _uevo = entry.as<UserEquipVO>();
    component<ItemRender>("ir").initWithVO(entry);
    component<ItemRender>("ir").SetLabel("");
    VisibleE();
}

// Finds out who wears the piece. The leader is asked first, and selectHero stays null in that
// case; it is set only when a hero is the wearer.
void ResetListRender::VisibleE() {
    // The cell may be given another piece, and the hero of the previous one must not linger.
    selectHero = nullptr;
    bool worn = _uevo && isWornByLeader(*_uevo);
    if (_uevo && !worn) {
        for (const auto& [type, hero] : RoleMercenaryModel::instance().userHeros) {
            if (std::ranges::count(hero->getEquips(), _uevo->id) > 0) {
                selectHero = hero;
                worn = true;
                break;
            }
        }
    }
    show("sprite_equiped", worn);
}

void ResetItemView::Init() {
    onClick("btn_close", [] { ResetEquipController::instance().HideResetItemView(); });
    // The ids run without a gap from 48 to 58, so the screen needs a node for each, "Render_48" to
    // "Render_58".
    for (int id = ResetEquipModel::ITEM_ID_48; id <= ResetEquipModel::ITEM_ID_58; ++id) {
        const std::string render = fmt::format("Render_{}", id);
        findNamed(object(render), "icon").require<ItemRender>().SetInfo(id, ItemType::item);
        label(render + "/Label").setText(std::to_string(UserModel::instance().GetItemsCount(id)));
        // An existing button is reused and its handlers are assigned, not added, so running Init
        // again does not double them.
        Button& tap = object(render).getOrAdd<Button>();
        tap.onPress = bind(this, [this, render, id] {
            const Row<config_item> row = tables().itemDic.find(id);
            Tooltips::ShowTips(object(render), row ? row->name() : "", TipsDirection::Beside);
        });
        tap.onRelease = [] { Tooltips::HideTips(); };
    }
}

// Compares with the text on the label, so Init must have written the counts first. A label of "5"
// with 3 held flashes and becomes "3"; an unchanged count is skipped.
void ResetItemView::UpdateItemNum() {
    for (int id = ResetEquipModel::ITEM_ID_48; id <= ResetEquipModel::ITEM_ID_58; ++id) {
        const std::string render = fmt::format("Render_{}", id);
        const int held = UserModel::instance().GetItemsCount(id);
        Label& count = label(render + "/Label");
        if (count.text() == std::to_string(held)) continue;
        // A count that changed flashes.
        component<TweenAlpha>(render).restart();
        if (held < 1 && has(render + "/Sprite")) hide(render + "/Sprite");
        count.setText(std::to_string(held));
    }
}

}  // namespace velmora
