/*
 * Fills the cells that list sets of runes and the rows that describe a completed set, both from
 * the rune configuration table. A cell counts the free runes against the slot that `RuneModel`
 * holds as selected at that moment, so the selection must be set before the list is filled. A tap
 * passes the set's id to the open `RuneView`, which does the rest.
 */
#include "runes/SonItemRuneSuitRender.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "player/FreeRunes.h"
#include "player/RuneModel.h"
#include "runes/RuneView.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

/// The pictures of a set: in the set list, and in its rows.
constexpr int kCellPicture = 0, kRowPicture = 2;

// Id 7 with variant 2 gives "Runes/f_7_2", and `getIconTexture` puts "Icons/" in front.
std::shared_ptr<Image> setPicture(int id, int variant) {
    return ResUtil::getIconTexture(fmt::format("Runes/f_{0}_{1}", id, variant));
}

}  // namespace

VELMORA_COMPONENT(SonItemRuneSuitRender);

void SonItemRuneSuitRender::init() {
    object().getOrAdd<Button>().onClick = bind(this, &SonItemRuneSuitRender::OnSuitBtnClick);
}

void SonItemRuneSuitRender::installData(const Row<config_runes>&, bool) {
    InitBaseInfo();
}

void SonItemRuneSuitRender::InitBaseInfo() {
    const Row<config_runes>& kind = item();
    if (!kind) return;
    label("Label_suitname").setText(kind->name());
    count = int(GetUnEquipSuitRunes(kind->id, RuneModel::instance().cur_select_Pos).size());
    show("num", count > 0);
    label("num/label_num").setText(std::to_string(count));
    picture("Sprite").setImage(setPicture(kind->id, kCellPicture));
}

void SonItemRuneSuitRender::OnSuitBtnClick() {
    RuneView* panel = RuneView::instance();
    if (!panel) return;
    // Both fields are stored before `InitSuitPanel` runs, so that it starts from this tap's
    // choice.
    panel->suit_id = item()->id;
    panel->tog_suit_panel = false;
    panel->InitSuitPanel(true);
}

void InitRuneSuitData(SceneObject& row, int id) {
    // An id that the table does not know ends like one below 1: "Con" is hidden and its contents
    // stay as they were.
    const auto kind = id < 1 ? nullptr : tables().runesDict.find(id);
    SceneObject& content = findNamed(row, "Con");
    content.setActive(kind != nullptr);
    if (!kind) return;
    findNamed(row, "then").require<Picture>().setImage(setPicture(id, kRowPicture));
    findNamed(row, "label_att").require<Label>().setText(lan("UI_runes_63", kind->name(), kind->coordinatesnum));
    findNamed(row, "label_att_lvup").require<Label>().setText(kind->desc());
}

}  // namespace velmora
