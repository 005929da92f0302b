/*
 * Fills and drives the strengthening screen, where a tab picks a set of pieces, the kind filters
 * thin it, and each row shows one piece with its next advance's materials. UpdateRoles draws and
 * wires the tabs; choosing one leads to OnRoleSelect, which records the index in
 * StrengthModel::playerIndex and hands a sorted list to the UIList. When StrengthCheckUtil reports
 * CheckComplete, RefreshIcon walks that same path again. The filter and currentSelectRole are
 * static, so rows can read them without knowing the view, and OnRoleSelect must set
 * currentSelectRole before the list is refilled.
 */
#include "equipment/StrengthVL.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/items/ItemRender.h"
#include "common/tooltips/Tooltips.h"
#include "equipment/EquipsFilter.h"
#include "equipment/StrengthCheckUtil.h"
#include "equipment/StrengthController.h"
#include "equipment/StrengthModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/text/Lan.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

// Both ends count: Init expects a button named filter_N for each number in this range, so widening
// it also needs new objects in the layout.
constexpr int kFirstKind = bodySlot::kHair, kLastKind = bodySlot::kRing1;
constexpr int kRoleTabs = 3;
constexpr float kMaterialScale = 0.61f;
constexpr float kDropSpacing = 88;
/// Above the buttons of the box.
constexpr float kDropsHeight = -96;
/// The tint of a role tab that is not chosen.
constexpr Color kOffTab{0.5f, 0.5f, 0.5f, 1};

bool wornBy(const UserRoleVO& role, int id) {
    // This walks the slots of a role, not the kinds of pieces, so it goes on to kRing2 although
    // the filter buttons stop at kRing1.
    for (int slot = bodySlot::kHair; slot <= bodySlot::kRing2; ++slot)
        if (role.GetBodySlot(slot) == id) return true;
    return false;
}

/// Whether a role or a hero wears it.
bool isWornByAnybody(const UserEquipVO& piece) {
    // The hero filter works on a list of shared pointers, so the piece is wrapped in a copy. An
    // empty result means the filter took it out, that is, a hero has it.
    return StrengthCheckUtil::isEquiped(piece) ||
           EquipsFilter::FilterHerosEquips({std::make_shared<UserEquipVO>(piece)}, nullptr).empty();
}

/// The finest first: by grade, then level, weapons before the other kinds, then by score.
auto unwornOrder(const std::shared_ptr<UserEquipVO>& piece) {
    const auto row = piece->config();
    // The tuple sorts ascending, so the negated numbers put high values first, and false comes
    // before true, which lifts weapons. With equal grades, levels 10 and 3 become -10 and -3, and
    // level 10 leads.
    return std::tuple(-row->lv, -piece->level, row->type != bodySlot::kWeapon, row->type, -row->score);
}

/// The weapon first, then hair, top, low and the rings.
auto wornOrder(const std::shared_ptr<UserEquipVO>& piece) {
    const int type = piece->config()->type;
    return std::tuple(type != bodySlot::kWeapon, type);
}

std::string weaponClassOf(const UserRoleVO& role) {
    for (const auto& piece : UserModel::instance().userEquips)
        if (piece->id == role.equipWeapon) return std::to_string(piece->config()->detailType);
    // Without a matching weapon the class is "0", so the tab's picture becomes "2wuqi0" instead of
    // an incomplete name.
    return "0";
}

}  // namespace

VELMORA_COMPONENT(StrengthVL);
VELMORA_COMPONENT(StrengthItemRender);

void StrengthVL::Init() {
    onClick("btn_rtn", [] {
        StrengthController::instance().HideView();
        MainPageController::instance().showMainPage(true);
    });
    // The binding holds a bare `this`, so destroy() has to take it off again before the view goes
    // away.
    StrengthCheckUtil::instance().CheckComplete.add(bind(this, &StrengthVL::RefreshIcon));
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        const std::string name = "filter_" + std::to_string(kind);
        show(name + "/mark", !filter.contains(kind) || filter.at(kind));
        onClick(name, [this, kind, name] {
            const auto entry = filter.find(kind);
            // A kind without an entry counts as listed, so the first click has to store false;
            // later clicks flip the stored value.
            filter[kind] = entry == filter.end() ? false : !entry->second;
            show(name + "/mark", filter[kind]);
            OnRoleSelect(_index);
        });
    }
}

void StrengthVL::UpdateRoles() {
    const auto& roles = UserModel::instance().userRoles;
    // The largest int is the starting point, so the first role always lowers it; the role with the
    // smallest id gets the "aa" mark.
    int firstId = INT32_MAX;
    for (const auto& role : roles)
        firstId = std::min(firstId, role->id);
    for (int tab = 1; tab <= kRoleTabs; ++tab) {
        const std::string name = "players/btn_player" + std::to_string(tab);
        const bool shown = std::ssize(roles) >= tab;
        show(name, shown);
        if (!shown) {
            toggle(name).setValue(false);
            hide(name + "/notice_icon");
            continue;
        }
        const UserRoleVO& role = *roles.at(std::size_t(tab - 1));
        show(name + "/notice_icon", role.state);
        const std::string weaponClass = weaponClassOf(role);
        sprite(name + "/bg_type").setSprite("2wuqi" + weaponClass);
        label(name + "/label_name").setText(role.name);
        show(name + "/bg_type/aa", role.id == firstId);
    }
    show("players/btn_player5/notice_icon", StrengthCheckUtil::instance().other_equip_state);

    for (const int tab : {1, 2, 3, 5}) {
        const std::string name = "players/btn_player" + std::to_string(tab);
        // Button numbers and indices differ: buttons 1 to 3 stand for roles 0 to 2, and button 5
        // for index 4, the unworn pieces.
        const int index = tab == 5 ? kUnwornTab : tab - 1;
        Toggle& control = toggle(name);
        // RefreshIcon runs this method again and again; without the clear the handlers would pile
        // up and one click would select the tab several times.
        control.onChange.clear();
        control.onChange.add(bind(this, [this, index, name](bool on) {
            if (on) {
                component<UIList>("items_list").resetPosition();
                OnRoleSelect(index);
            }
            if (index == kUnwornTab) return;
            const Color tint = on ? Color::white() : kOffTab;
            sprite(name + "/bg_type").setColor(tint);
            if (object(name + "/bg_type/aa").isActiveSelf()) sprite(name + "/bg_type/aa").setColor(tint);
        }));
    }
    const int chosen = StrengthModel::instance().playerIndex;
    // An index with no role behind it falls back to button 5. With two roles, index 1 gives
    // btn_player2, while 2 gives btn_player5.
    const std::string chosenTab = chosen == kUnwornTab || chosen >= std::ssize(roles)
                                      ? std::string("players/btn_player5")
                                      : "players/btn_player" + std::to_string(chosen + 1);
    // A toggle that is already on has no change to report, so the list is filled directly here;
    // otherwise setting it on reaches OnRoleSelect through the handler above.
    if (toggle(chosenTab).value()) {
        OnRoleSelect(chosen < std::ssize(roles) || chosen == kEmptyTab ? chosen : kUnwornTab);
    } else {
        toggle(chosenTab).setValue(true);
    }
}

void StrengthVL::OnRoleSelect(int index) {
    _index = index;
    StrengthModel::instance().playerIndex = index;
    // Cleared first and set again only for a real role, so the unworn and empty tabs cannot
    // inherit the value of the tab shown before.
    currentSelectRole = false;
    EquipList shown;
    const UserModel& store = UserModel::instance();
    if (index == kUnwornTab) {
        for (const auto& piece : store.userEquips)
            if (piece->equipType != 0 && isFilterEquip(piece->equipType) &&
                std::ranges::none_of(store.userRoles, [&](const auto& role) { return wornBy(*role, piece->id); }))
                shown.push_back(piece);
        // A stable sort keeps pieces that tie on every key in the order of the store, so they
        // don't swap places at each refresh.
        std::ranges::stable_sort(shown, [](const auto& a, const auto& b) { return unwornOrder(a) < unwornOrder(b); });
    } else if (index != kEmptyTab && index < std::ssize(store.userRoles)) {
        currentSelectRole = true;
        const UserRoleVO& role = *store.userRoles.at(std::size_t(index));
        for (const auto& piece : store.userEquips)
            if (isFilterEquip(piece->equipType) && wornBy(role, piece->id)) shown.push_back(piece);
        std::ranges::stable_sort(shown, [](const auto& a, const auto& b) { return wornOrder(a) < wornOrder(b); });
    }
    show("label_empty", shown.empty());
    UIList& list = component<UIList>("items_list");
    list.setData(std::move(shown));
    list.refresh();
}

void StrengthVL::RefreshIcon() {
    // Every check comes here: the list stays where the player scrolled it, unless it has grown shorter.
    UpdateRoles();
    OnRoleSelect(_index);
    // This has to follow the refill, because the valid scroll range depends on the new number of
    // rows.
    component<UIList>("items_list").keepInRange();
}

bool StrengthVL::isFilterEquip(int equipType) {
    const auto row = tables().equipDic.find(equipType);
    // A type without a row in the table has no kind to look up, so it is left out whatever the
    // filters say.
    if (!row) return false;
    const auto entry = filter.find(row->type);
    return entry == filter.end() || entry->second;
}

void StrengthVL::destroy() {
    // The binding is built from the same object and method as in Init so that it matches the one
    // to be removed.
    StrengthCheckUtil::instance().CheckComplete.remove(bind(this, &StrengthVL::RefreshIcon));
}

void StrengthItemRender::init() {
    onClick("btn_info", &StrengthItemRender::OnTipsClick);
}

void StrengthItemRender::installData(const std::shared_ptr<UserEquipVO>& piece, bool onlyRefreshData) {
    // The early return needs both a data-only refresh and the same piece; a recycled cell given
    // another piece is filled anew. The stored pointer is only compared, never followed.
    if (onlyRefreshData && _shown == piece.get()) return;
    _shown = piece.get();
    const auto row = piece->config();
    show("btn_strength");
    show("btn_sell");
    sprite("btn_strength").setSprite(row->type == bodySlot::kRing1 ? "button_blue" : "button_gold");
    // An empty text means nothing stands in the way, so one empty text among strengthening,
    // advancing and starring is enough to light the icon.
    show("notice_icon", piece->strengthStateStr.empty() || piece->stateAdvance.empty() || piece->stateStar.empty());
    component<ItemRender>("ItemPrefab").initWithVO(piece);
    label("label_name").setText(piece->name());
    label("label_level").setText("Lv\n" + std::to_string(piece->level));

    const std::vector<NoZero> attributes = piece->getNoZeroAtts();
    for (std::size_t slot = 1; slot <= 4; ++slot) {
        const std::string name = "properties/label_attribute" + std::to_string(slot);
        std::string key, value;
        // All four slots are written, blank ones too, so a recycled row keeps no old lines. With
        // two attributes, slots 3 and 4 are emptied; a fifth attribute would not appear.
        if (slot <= attributes.size()) {
            const NoZero& line = attributes[slot - 1];
            key = line.key;
            value = line.value();
            if (!line.color.empty()) {
                key = fmt::format("[{0}]{1}[-]", line.color, key);
                value = fmt::format("[{0}]{1}[-]", line.color, value);
            }
        }
        label(name).setText(key);
        label("properties/label_attribute_" + std::to_string(slot)).setText(value);
    }
    BtnTipsVisible();
    // The key has to be spelled as in equipMaterialsCache: type 1203 at advance level 2 gives
    // "2_1203_2".
    InitNeedMaterial(fmt::format("{0}_{1}_{2}", 2, piece->equipType, piece->evolveLevel));

    // The shared pointer is captured by value, so the click still opens this piece even if the
    // store has replaced its list.
    onClick("btn_strength", [piece] {
        StrengthController::instance().HideView();
        StrengthController::instance().ShowDiffView(piece, StrengthController::FromMainPage);
    });
    // Neither a role's piece nor a hero's can be broken down.
    show("btn_sell", !StrengthVL::currentSelectRole && !isWornByAnybody(*piece));
    onClick("btn_sell", &StrengthItemRender::sell);
}

void StrengthItemRender::BtnTipsVisible() {
    tips.clear();
    const auto row = item()->config();
    if (!row->atkSpeedStr.empty()) tips = fmt::format("[ffc600]{1}[-]\n{0}\n", row->atkSpeedStr, lan("UI_equip_spec"));
    const auto& roles = UserModel::instance().userRoles;
    const int index = StrengthModel::instance().playerIndex;
    // On the unworn tab the index is normally past the roles, so the role stays null and the set
    // text is asked for without a wearer.
    const UserRoleVO* role = index >= 0 && index < std::ssize(roles) ? roles[std::size_t(index)].get() : nullptr;
    const std::string set = Tooltips::coordinateToString(role, *item()).text;
    show("sprite_suit", !set.empty());
    tips += set;
    show("btn_info", !tips.empty());
}

void StrengthItemRender::OnTipsClick() {
    if (!tips.empty()) Tooltips::ShowTips(object(), tips, TipsDirection::Beside, 25, 2, true, false);
}

void StrengthItemRender::InitNeedMaterial(const std::string& typeID) {
    SceneObject& grid = object("need_material");
    grid.destroyChildren();
    const auto& cache = StrengthCheckUtil::instance().equipMaterialsCache;
    if (const auto lines = cache.find(typeID); lines != cache.end()) {
        for (const ItemVO& line : lines->second) {
            if (line.type == ItemType::item && line.id == 4) continue;
            ItemRender& icon = ItemRender::CreateWithDepth(grid, 20, line);
            icon.object().setLocalScale({kMaterialScale, kMaterialScale, kMaterialScale});
            // An item with 3 of 5 is short: red "3/5" and a drop path. With 5 of 5 it is green. A
            // material that is a piece starts as short, and AddSelectEquip may lift the overlay
            // afterwards.
            const bool short_ = line.type != ItemType::item || line.total < line.count;
            if (line.type != ItemType::item) {
                icon.SetLabel(fmt::format("{0}/{1}", line.total, line.count));
            } else {
                icon.SetLabel(fmt::format("[{0}]{1}/{2}[-]", short_ ? "ff0000" : "00ff00", line.total, line.count));
                if (short_) {
                    icon.AddItemDropPath(line);
                } else {
                    icon.AddEquipTips();
                }
            }
            if (short_) {
                SceneObject& overlay = object("not_enough").clone(&icon.object());
                overlay.setLocalPosition({});
                overlay.setActive(true);
            }
            // Called after the overlay is in place, since it looks for the clone by the name
            // "not_enough(Clone)" below the icon.
            if (line.type != ItemType::item) AddSelectEquip(icon.object());
        }
    }
    grid.require<Grid>().reposition();
}

void StrengthItemRender::onEnable() {
    if (SceneObject* grid = object().find("need_material")) grid->require<Grid>().reposition();
}

void StrengthItemRender::AddSelectEquip(SceneObject& icon) {
    const UserEquipVO& piece = *item();
    const auto row = piece.config();
    const std::vector<std::string> stages = text::split(row->evolveCS, ',');
    // The advance level is the index of the next stage, so a piece that has used up its stages has
    // no material to look for.
    if (piece.evolveLevel >= std::ssize(stages)) return;
    const std::vector<std::string> stage = text::split(stages[std::size_t(piece.evolveLevel)], '_');
    const auto strength = tables().strengthDic.find(parseInt(stage.at(1)));
    if (!strength) return;
    std::string material;
    for (const std::string* notation : {&strength->itemID1, &strength->itemID2, &strength->itemID3, &strength->itemID4})
        if (notation->starts_with("1_")) material = *notation;
    if (material.empty()) return;
    const std::vector<std::string> fields = text::split(material, '_');
    // "1_1203_20_2" asks for type 1203 at level 20 and advance 2. With three fields the advance is
    // 0, and with two the level is 1.
    const int level = fields.size() >= 3 ? parseInt(fields[2]) : 1;
    const int advance = fields.size() == 4 ? parseInt(fields[3]) : 0;
    if (SceneObject* overlay = icon.find("not_enough(Clone)")) {
        const auto met = StrengthCheckUtil::EquipsWithRingAdvance(parseInt(fields[1]), level, advance, piece.id);
        if (met && !met->empty()) {
            overlay->setActive(false);
        } else if (auto* tint = overlay->get<Sprite>()) {
            tint->setColor({0, 0, 0, 1});
        }
    }
}

void StrengthItemRender::sell() {
    // The confirmation may come after the row has been recycled, so the box's callback keeps this
    // piece and does not ask the cell again.
    const std::shared_ptr<UserEquipVO> piece = item();
    MessageBox& box = MessageBox::showMessage(
        lan("UI_delete_equip", label("label_name").text()), MessageBox::kOk,
        [piece] { StrengthModel::instance().DecomposeEquip(piece, &StrengthItemRender::sellCallBack); },
        MessageBox::kCancel);
    SceneObject& drops = SceneObject::create("drops", &box.object("buttons"));
    drops.setLocalPosition({0, kDropsHeight, 0});
    ShowDrop(*piece->config(), drops);
}

void StrengthItemRender::ShowDrop(const config_equip& dg, SceneObject& parent) {
    if (dg.showDrop.empty() || dg.showDrop == "0") return;
    const std::vector<std::string> entries = text::split(dg.showDrop, ',');
    // The start centres two or three icons: two stand at -44 and 44, three at -88, 0 and 88. Any
    // other number starts at 0 and runs to the right.
    float x = entries.size() == 2 ? -kDropSpacing / 2 : entries.size() == 3 ? -kDropSpacing : 0;
    for (const std::string& entry : entries) {
        const std::vector<std::string> fields = text::split(entry, '_');
        if (fields.size() < 2) continue;
        // The fields are type, id, count and level: "1_1203_5_2" shows id 1203 with the label 5
        // and level 2. The count goes only into the label.
        ItemVO vo{.type = ItemType(parseInt(fields[0])), .id = parseInt(fields[1])};
        if (fields.size() > 3) vo.level = parseInt(fields[3]);
        ItemRender& icon = ItemRender::CreateWithDepth(parent, 6, vo);
        icon.object().setLocalPosition({x, 0, 0});
        if (fields.size() > 2) icon.SetLabel(fields[2]);
        icon.AddEquipTips();
        x += kDropSpacing;
    }
}

void StrengthItemRender::sellCallBack(const JsonData& data) {
    MessageText::AddMessageText(lan("UI_delete_success"));
    const JsonData& given = data["del"];
    // An absent list and an empty one are treated alike: the success message is followed by the
    // one for no gain, and the loop is skipped.
    if (given.isAbsent() || given.Count() == 0) {
        MessageText::AddMessageText(lan("UI_delete_lose"));
        return;
    }
    for (int index = 0; index < given.Count(); ++index) {
        const auto row = tables().itemDic.find(given[index]["id"].toInt());
        MessageText::AddMessageText(fmt::format("{2} {0} x{1}", row ? row->name() : std::string(),
                                                given[index]["count"].toInt(), lan("UI_gain")));
    }
}

}  // namespace velmora
