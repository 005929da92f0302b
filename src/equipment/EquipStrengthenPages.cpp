// The pages of the piece screen besides the bar: the tabs and their locks, resonance, and the gems in the sockets.

#include <fmt/format.h>

#include <algorithm>

#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "common/tooltips/Tooltips.h"
#include "crafting/ResetEquipController.h"
#include "equipment/ComposeGemView.h"
#include "equipment/EquipStrengthenController.h"
#include "equipment/EquipStrengthenModel.h"
#include "equipment/EquipStrengthenView.h"
#include "equipment/EquipsFilter.h"
#include "equipment/StrengthAdvanceVL.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/text/Lan.h"
#include "lineup/pickers/SelectEquip.h"
#include "lineup/pickers/SelectStrength.h"
#include "mainpage/ModuleOpenController.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

// The values are indexes into `kTabs`, so both must keep the same order.
enum Page { kStrengthen = 0, kResonate = 1, kReset = 2, kGem = 3 };

// One tab: the name of its toggle object, the feature that `ModuleOpenController` is asked about,
// and the text key of its caption.
struct Tab {
    const char* toggle;
    const char* feature;
    const char* caption;
};
constexpr std::array kTabs{
    Tab{"toggle_strengthen", "Strength", "UI_avator_btn_3"}, Tab{"toggle_resonate", "Resonate", "UI_strength_resonate"},
    Tab{"toggle_reset", "Reset", "UI_strength_reset"}, Tab{"toggle_gem", "Gem", "UI_strength_gem"}};

/// Pieces of this row may be used up while worn.
constexpr int kWornMaterialSex = 4;
/// What the piece's attribute arithmetic knows how to raise.
constexpr int kMostResonance = 20;
// The number of socket objects on the screen. A piece's `gemNum` is capped to it, so a row with 6
// would still show 4.
constexpr int kSockets = 4;

int slotOf(const UserEquipVO& piece) {
    return piece.config()->type;
}

}  // namespace

// The lower of two limits: the cap above and the number of entries in the multiples table. With 15
// entries the limit is 15; with 30 it is 20.
int EquipStrengthenView::highestResonance() {
    const int entries = int(text::split(tables().constant("resonateMultiple"), ',').size());
    return std::min(kMostResonance, entries);
}

// Sets up each tab's caption, lock and handler, then brings up the first open one. With every tab
// locked, `first` stays -1 and no page is drawn.
void EquipStrengthenView::TogLock() {
    const ModuleOpenController& modules = ModuleOpenController::instance();
    int first = -1;
    for (int page = 0; page < int(kTabs.size()); ++page) {
        const Tab& tab = kTabs[page];
        SceneObject& toggleObject = object(tab.toggle);
        const bool open = modules.IsModelOpen(tab.feature, true);
        findNamed(toggleObject, "label_page_name").require<Label>().setText(lan(tab.caption));
        SceneObject& lock = findNamed(toggleObject, "Label_lock");
        lock.setActive(!open);
        const std::string feature = tab.feature;
        lock.require<Button>().onClick = [feature] { ModuleOpenController::instance().IsModelOpen(feature, false); };
        Toggle& tog = toggleObject.require<Toggle>();
        // Cleared first, so that a second call doesn't leave two handlers that each draw the page.
        tog.onChange.clear();
        tog.whenChosen(bind(this, [this, page] { drawPage(page); }));
        // A locked tab only tells what opens it: the lock lies over it and takes the tap.
        tog.setEnabled(open);
        if (!open) tog.setValue(false);
        if (open && first < 0) first = page;
    }
    if (first >= 0) {
        Toggle& tog = toggle(kTabs[first].toggle);
        // A toggle that is already on has no change to report, so its page is drawn directly.
        // Otherwise switching it on draws the page through the handler set above.
        if (tog.value())
            drawPage(first);
        else
            tog.setValue(true);
    }
}

// Gives the index of the first toggle that is on, or -1 when none is.
int EquipStrengthenView::activePage() const {
    for (int page = 0; page < int(kTabs.size()); ++page)
        if (toggle(kTabs[page].toggle).value()) return page;
    return -1;
}

void EquipStrengthenView::drawPage(int page) {
    // The re-roll page is a screen of its own over this one's right side, on whichever piece is shown.
    ResetEquipController& reset = ResetEquipController::instance();
    // Leaving the re-roll page closes its screen. On that page, a screen that is already up is
    // only given the current piece, and a new one is opened otherwise.
    if (page != kReset) {
        reset.HideReadyResetView();
    } else if (reset.isReadyResetShown()) {
        reset.InitView(_equipVO);
    } else {
        reset.ShowReadyResetView(_equipVO, 2, _equipVO->config()->lv);
    }
    // Each page draw asks for the turn buttons again, so hiding them through `DisableTurnBtn`
    // lasts no longer than the next draw.
    showTurnButtons(true);
    show("strengthenRoot", page == kStrengthen);
    show("ResonateRoot", page == kResonate);
    show("ResetRoot", page == kReset);
    show("GemRoot", page == kGem);
    // The attribute panel is shared by two pages, so it has a condition of its own.
    show("PropRoot", page == kStrengthen || page == kResonate);
    switch (page) {
        case kStrengthen:
            // Emptied before the page is drawn, so that food chosen for an earlier piece isn't
            // carried over to this one.
            SelectStrength::selectDict.clear();
            component<StrengthAdvanceVL>("advance").Init(_equipVO, 0);
            UpDateEquipProp();
            UpdateExp();
            break;
        case kResonate:
            // The id and `urevo` are reset together. With only `urevo` cleared, the next
            // `UpdateResonateEquip` would find the old piece again through the id.
            EquipStrengthenController::instance().selectEquipId = 0;
            urevo = nullptr;
            EquipResonate();
            UpDateEquipBaseProp();
            break;
        case kGem:
            UpdateGemPage();
            UpdateGemList();
            break;
        default: break;
    }
}

// Collects what this piece can take in, in two passes. First come the spare pieces of the same
// `equipType`, then those whose type is named in `resonateIds`. The piece itself is never a
// candidate.
EquipList EquipStrengthenView::resonanceCandidates() const {
    const EquipList& all = UserModel::instance().userEquips;
    const int slot = slotOf(*_equipVO);
    const EquipList spare =
        EquipsFilter::FilterEquips(EquipsFilter::FilterUnequipedEquips(EquipsFilter::FilterEquipsByType(all, slot)));
    const UserRoleVO& role = UserModel::instance().mainRole();
    // The filter lets rings through; one that the main character wears is not spare either.
    const auto isSpare = [&](const auto& piece) {
        return std::ranges::count(spare, piece) > 0 && piece->id != role.equipRing1 && piece->id != role.equipRing2;
    };
    EquipList candidates;
    for (const auto& piece : all)
        if (isSpare(piece) && piece->equipType == _equipVO->equipType && piece->id != _equipVO->id)
            candidates.push_back(piece);
    const std::vector<std::string> named = text::split(_equipVO->config()->resonateIds, ',');
    for (const auto& piece : all) {
        // Pieces from the first pass are skipped, so that a type which also names itself in
        // `resonateIds` isn't listed twice.
        if (piece->id == _equipVO->id || std::ranges::count(candidates, piece) > 0) continue;
        if (std::ranges::count(named, std::to_string(piece->equipType)) == 0) continue;
        const auto kind = tables().equipDic.find(piece->equipType);
        // A named piece normally has to be spare, which also means that it passed the slot filter.
        // One whose row has the `kWornMaterialSex` value skips both conditions, so it may be worn
        // or belong to another slot.
        if (isSpare(piece) || (kind && kind->sex == kWornMaterialSex)) candidates.push_back(piece);
    }
    return candidates;
}

// Redraws the resonance page from the current piece: the level it would reach, the candidates and
// a preview of the attributes. It doesn't show a chosen material; `UpdateResonateEquip` does that
// afterwards.
void EquipStrengthenView::EquipResonate() {
    button("Sprite_tips").onPress = [this] {
        Tooltips::ShowTips(object("Sprite_tips"), lan("UI_resonateDesc"), TipsDirection::Above);
    };
    SceneObject& lines = object("labelRoot");
    // All rows are blanked first, because the preview may fill fewer of them than the last one
    // did.
    for (SceneObject* line : lines.children())
        line->require<Label>().setText("");
    hide("render");

    const int most = highestResonance();
    const int level = _equipVO->resonateLevel;
    const bool canRise = level < most;
    // Shows the level that comes next, so a piece at 7 reads "+8"; at a limit of 20, a piece at 20
    // reads "+20".
    label("Label_resonateLv").setText(lan("UI_strength_resonate") + "+" + std::to_string(canRise ? level + 1 : level));
    label("Label_tip0").setText(canRise ? lan("UI_resonate_change") : "");
    label("Label_tip1").setText(canRise ? lan("UI_resonate_miss") : "");
    button("btn_resonate").setInteractable(canRise);
    button("btn_add").setInteractable(canRise);
    caption("btn_resonate").setText(lan(canRise ? "UI_strength_resonate" : "UI_limit_max"));

    // Must be refreshed on every redraw: the add button and `UpdateResonateEquip` both read this
    // list, and it would otherwise still offer a piece that has been used up.
    final = resonanceCandidates();
    showPlus(!final.empty() && canRise);

    // The preview: the base attributes one level further.
    UserEquipVO next = *_equipVO;
    // Only the copy is raised, so the piece keeps its real level until the server agrees. At the
    // limit, the copy shows the present values.
    next.resonateLevel = std::min(most, level + 1);
    const JsonData base = next.getStrengthAtt();
    std::size_t index = 0;
    const std::vector<SceneObject*> rows = lines.children();
    for (const NoZero& line : next.getNoZeroAtts()) {
        // Only attributes that the base set contains are listed, and lines beyond the available
        // rows are dropped.
        if (!base.Contains(line.fileName) || index >= rows.size()) continue;
        rows[index++]->require<Label>().setText(line.key + " : " + line.value());
    }

    onClick("btn_add", [this] {
        if (final.empty()) return MessageText::AddMessageText(lan("UI_not_enough_mats"));
        SelectEquip::ShowView(final.front(), final, SelectEquip::Mode::ResonanceMaterial);
    });
    bindResonate();
}

void EquipStrengthenView::bindResonate() {
    onClick("btn_resonate", &EquipStrengthenView::resonate);
}

// Shows the material whose id the picker left in the controller. An id of 0, or one no longer in
// the store, leaves `urevo` as it was, so whoever wants the slot empty must clear `urevo` too.
void EquipStrengthenView::UpdateResonateEquip() {
    const int chosen = EquipStrengthenController::instance().selectEquipId;
    if (chosen != 0) {
        const EquipList& all = UserModel::instance().userEquips;
        const auto found = std::ranges::find(all, chosen, &UserEquipVO::id);
        if (found != all.end()) urevo = *found;
    }
    show("render", urevo != nullptr);
    showPlus(!urevo && !final.empty());
    if (urevo) component<ItemRender>("render").initWithVO(urevo);
}

void EquipStrengthenView::resonate() {
    if (!urevo) return MessageText::AddMessageText(lan("UI_resonate_selectEquip"));
    // The button stays bound: the box covers it while it asks, and a box dismissed unanswered leaves it working.
    if (_equipVO->resonateLevel + urevo->resonateLevel + 1 > highestResonance()) {
        MessageBox::showMessage(lan("UI_resonate_more"), MessageBox::kOk,
                                bind(this, &EquipStrengthenView::sendResonance));
        return;
    }
    sendResonance();
}

void EquipStrengthenView::sendResonance() {
    // Checked again because this also runs as the answer to the box. The disabled button marks a
    // request that is under way, so a second confirmation sends nothing; a refusal enables it
    // again.
    if (!urevo || !button("btn_resonate").isInteractable()) return;
    button("btn_resonate").setInteractable(false);
    const auto material = urevo;
    EquipStrengthenModel::Instance().resonateOneEquip(
        _equipVO->id, material->id, bind(this, &EquipStrengthenView::resonated),
        bind(this, [this] { button("btn_resonate").setInteractable(true); }));
}

void EquipStrengthenView::resonated() {
    // Kept until the end: the level that it brings is read after it has left the store.
    const auto material = urevo;
    // The model leaves this removal to the caller. It has to come before `EquipResonate`, which
    // builds the candidates from the store.
    std::erase(UserModel::instance().userEquips, material);
    // The piece gains the material's level plus one, up to the limit: 7 with a material at 2
    // becomes 10, and 15 with one at 6 becomes 20 instead of 22.
    _equipVO->resonateLevel = std::min(highestResonance(), _equipVO->resonateLevel + material->resonateLevel + 1);
    UpDateEquipBaseProp();
    UpDateLeftPage();
    EquipStrengthenController::instance().selectEquipId = 0;
    // Cleared before the two redraws below, so that the page returns to an empty material slot.
    urevo = nullptr;
    EquipResonate();
    UpdateResonateEquip();
    // The piece glows; the success is told once the glow has died down.
    SceneObject& glow = object("effect");
    glow.setActive(true);
    TweenAlpha& fading = glow.require<TweenAlpha>();
    // The glow object is reused, so the handler of the previous resonance is removed; otherwise
    // the message would appear once more with each success.
    fading.onFinished.clear();
    fading.onFinished.add(bind(this, [this] {
        button("btn_resonate").setInteractable(_equipVO->resonateLevel < highestResonance());
        hide("effect");
        MessageText::AddMessageText(lan("UI_resonate_success"));
    }));
    fading.restart();
}

void EquipStrengthenView::showPlus(bool shown) {
    // While there is something to take in, the plus sign beckons.
    SceneObject& plus = object("sprite_jiahao");
    plus.setActive(shown);
    TweenAlpha& beckoning = plus.require<TweenAlpha>();
    beckoning.setEnabled(shown);
}

// `index` counts from 0 while the stored keys count from 1, so index 2 reads "p3". A record that
// isn't an object, a missing key and a `t` of 0 all mean an empty socket.
bool EquipStrengthenView::socketFilled(int index) const {
    const JsonData sockets = _equipVO->gems_Json();
    const std::string key = fmt::format("p{}", index + 1);
    return sockets.IsObject() && sockets.Contains(key) && sockets[key]["t"].toInt() != 0;
}

// Gives an index from 0, or -1 when every socket is filled or the piece has none. With "p1" filled
// and "p2" empty it gives 1.
int EquipStrengthenView::firstEmptySocket() const {
    const int sockets = std::min(kSockets, _equipVO->config()->gemNum);
    for (int index = 0; index < sockets; ++index)
        if (!socketFilled(index)) return index;
    return -1;
}

void EquipStrengthenView::UpdateGemPage() {
    // The panel's buttons act on a gem or socket picked before this redraw, so it is closed.
    hide("GemBtnPanel");
    const int sockets = std::min(kSockets, _equipVO->config()->gemNum);
    const JsonData held = _equipVO->gems_Json();
    show("label_noSockets", sockets == 0);
    for (int index = 0; index < kSockets; ++index) {
        SceneObject& socket = object(fmt::format("socket{}", index));
        socket.setActive(index < sockets);
        if (index >= sockets) continue;
        Button& tap = socket.require<Button>();
        ItemRender& icon = findNamed(socket, "ItemPrefab").require<ItemRender>();
        Label& info = findNamed(socket, "Label_info").require<Label>();
        if (socketFilled(index)) {
            const JsonData entry = held[fmt::format("p{}", index + 1)];
            // The piece stores only kind and level, so a gem record with a count of 1 is built for
            // the icon and the text.
            const auto gem = std::make_shared<UserGemVO>(UserGemVO{entry["t"].toInt(), entry["l"].toInt(), 1});
            icon.object().setActive(true);
            icon.initWithVO(gem);
            info.setText(gem->getAllInfostring());
            tap.setInteractable(true);
            tap.onClick = bind(this, [this, index, &socket, gem] { ShowGemOperate(index, socket, *gem); });
        } else {
            icon.object().setActive(false);
            info.setText(lan("UI_addGem"));
            // A socket that has been emptied would otherwise keep the handler for the gem it held.
            tap.onClick.clear();
            tap.setInteractable(false);
        }
    }
}

// Rebuilds the list of gems that fit this piece's slot, in the order of the model's lists, by
// cloning a template cell. A slot without gem sockets of its own kind has no list and shows the
// same text as an empty one.
void EquipStrengthenView::UpdateGemList() {
    SceneObject& cells = object("GemGrid");
    for (SceneObject* cell : cells.children())
        cell->destroy();
    const EquipStrengthenModel& model = EquipStrengthenModel::Instance();
    const GemList* gems = nullptr;
    switch (slotOf(*_equipVO)) {
        case bodySlot::kHair: gems = &model.gemList4; break;
        case bodySlot::kTop: gems = &model.gemList5; break;
        case bodySlot::kLow: gems = &model.gemList6; break;
        case bodySlot::kWeapon: gems = &model.gemList7; break;
        default: break;
    }
    const bool none = !gems || gems->empty();
    label("label_null").setText(none ? lan("UI_gem_null") : "");
    label("GemRight/label_title").setText(lan("UI_enAddGem"));
    if (gems) {
        for (const auto& gem : *gems) {
            SceneObject& cell = object("gem_cell").clone(&cells);
            cell.setActive(true);
            findNamed(cell, "ItemPrefab").require<ItemRender>().initWithVO(gem);
            findNamed(cell, "label_info").require<Label>().setText(gem->getAllInfostring());
            findNamed(cell, "Sprite_mark").setActive(false);
            cell.require<Button>().onClick = bind(this, [this, gem, &cell] { OnGemSelected(gem, cell); });
        }
    }
    // The grid is laid out once all the cells are in place.
    cells.require<Grid>().reposition();
}

// The panel is shared with `OnGemSelected`, so each of the two sets the visibility of all three
// buttons and doesn't rely on what the other left behind.
void EquipStrengthenView::ShowGemOperate(int index, const SceneObject& /*socket*/, const UserGemVO& /*gem*/) {
    show("GemBtnPanel");
    onClick("GemBtnPanel", [this] { hide("GemBtnPanel"); });
    show("btn_equipLeft");
    hide("btn_equip");
    hide("GemBtnPanel/btn_levelUp");
    onClick("btn_equipLeft", [this, index] { takeOut(index); });
}

void EquipStrengthenView::OnGemSelected(std::shared_ptr<UserGemVO> gem, SceneObject& cell) {
    SceneObject& mark = findNamed(cell, "Sprite_mark");
    mark.setActive(true);
    // The list may be rebuilt and its cells destroyed before the panel is closed, so the mark is
    // held through a `Ref` and checked before use.
    const Ref<SceneObject> markRef = mark;
    const auto unmark = [markRef] {
        if (markRef) markRef->setActive(false);
    };
    show("GemBtnPanel");
    onClick("GemBtnPanel", [this, unmark] {
        unmark();
        hide("GemBtnPanel");
    });
    hide("btn_equipLeft");
    show("btn_equip", firstEmptySocket() >= 0);
    const auto kind = tables().gemsDict.find(gem->t);
    const int rates = kind ? int(text::split(kind->composeSR, ',').size()) : 0;
    // `composeSR` has one entry for each level that can be merged. With "100,80,60", gems of
    // levels 1 to 3 offer the button and level 4 doesn't; an unknown kind counts as no entries.
    show("GemBtnPanel/btn_levelUp", gem->l <= rates);
    onClick("btn_equip", [this, gem, unmark] {
        unmark();
        insert(*gem);
    });
    onClick("GemBtnPanel/btn_levelUp", [this, gem, unmark] {
        unmark();
        hide("GemBtnPanel");
        EquipStrengthenController::instance().ShowComposeGemView(gem->l, gem->t, 0);
    });
}

void EquipStrengthenView::takeOut(int index) {
    hide("GemBtnPanel");
    // The request counts sockets from 1, hence the added one. By the time the callback runs, the
    // model has updated the piece and the gem lists, so both redraws show the new state.
    EquipStrengthenModel::Instance().unInsertOneGem(_equipVO->id, index + 1, bind(this, [this] {
                                                        UpdateGemPage();
                                                        UpdateGemList();
                                                    }));
}

void EquipStrengthenView::insert(const UserGemVO& gem) {
    hide("GemBtnPanel");
    // The socket is looked up at the tap and not remembered from when the panel opened; if none is
    // free by then, nothing is sent. With only the first one filled, the index is 1 and the
    // request carries 2.
    const int index = firstEmptySocket();
    if (index < 0) return;
    EquipStrengthenModel::Instance().insertOneGem(_equipVO->id, gem.t, gem.l, index + 1, bind(this, [this] {
                                                      UpdateGemPage();
                                                      UpdateGemList();
                                                  }));
}

}  // namespace velmora
