/*
 * Fills a grid with rune sets or materials and hands the id of the confirmed entry to a callback.
 * ShowView opens the box, stores the callback and has Init build the entries. Each entry goes
 * through addEntry, which ties its tap to choose; OnSelect later reports the id that choose kept
 * last. Closing with btn_close reports nothing.
 */
#include "bag/BagRunesBox.h"

#include "common/items/ItemRender.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/layout/Grid.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr int kLesserChest = 402;
constexpr std::array kLesserMaterials{192, 193, 194, 195, 196}, kGreaterMaterials{292, 293, 294, 295, 296};

}  // namespace

void BagRunesBox::ShowView(const config_item& config, CallbackOf<int> cb, Offer type) {
    if (isOpen(_view)) return;
    _view = openScreen<BagRunesBox>("Bag/BagRunesBox");
    _view->_callback = std::move(cb);
    _view->Init(config, type);
}

void BagRunesBox::Init(const config_item& config, Offer type) {
    onClick("btn_close", &BagRunesBox::HideView);
    onClick("btn_select", &BagRunesBox::OnSelect);
    label("label_title").setKey(type == Offer::RuneSets ? "UI_select_rune_gift" : "UI_select_break_through_gift");
    label("label_desc").setText(config.str());
    if (type == Offer::RuneSets) {
        UpdateItems();
    } else {
        UpdateItems_2(config.id);
    }
    // The entries are laid out once all of them have been added.
    grid("Grid").reposition();
}

void BagRunesBox::UpdateItems() {
    for (const auto& set : tables().runesDict.rows()) {
        const SceneObject& entry = addEntry("render_runesuit (1)", set->id);
        findNamed(entry, "Sprite")
            .require<Picture>()
            .setImage(ResUtil::getIconTexture(fmt::format("Runes/f_{}_0", set->id)));
        findNamed(entry, "Label_suitname").require<Label>().setText(set->name());
    }
}

void BagRunesBox::UpdateItems_2(int chestId) {
    // Chest 402 offers items 192 to 196; any other id gets 292 to 296.
    for (const int id : chestId == kLesserChest ? kLesserMaterials : kGreaterMaterials) {
        const Row<config_item> item = tables().itemDic.at(id);
        const SceneObject& entry =
            addEntry("render", id, [item](SceneObject& tapped) { Tooltips::showAbove(tapped, item->str()); });
        findNamed(entry, "image").require<ItemRender>().SetInfo(id, ItemType::item);
    }
}

SceneObject& BagRunesBox::addEntry(std::string_view pattern, int id, CallbackOf<SceneObject&> afterTap) {
    SceneObject& entry = addCopyOf(pattern);
    entry.require<Button>().onClick = bind(this, [this, &entry, id, afterTap] {
        choose(entry, id);
        afterTap(entry);
    });
    // An id of 0 means that nothing is chosen yet, so no entry may have it. With materials from
    // 192 on, 192 is chosen here, and 193 to 196 then find _select_id taken.
    if (_select_id == 0) choose(entry, id);
    return entry;
}

void BagRunesBox::choose(const SceneObject& entry, int id) {
    _select_id = id;
    // Walks all children of the grid, so each needs a sprite_s. The chosen one is told by its
    // address, which leaves one mark at a time.
    for (const SceneObject* each : object("Grid").children())
        findNamed(*each, "sprite_s").setActive(each == &entry);
}

void BagRunesBox::OnSelect() {
    Tooltips::HideTips();
    // The callback runs while this box is still open, so a ShowView called from within it would be
    // ignored.
    _callback(_select_id);
    HideView();
}

}  // namespace velmora
