/*
 * Lists the rune sets from the configuration, one copied row each, and scrolls to the one the open
 * panel shows. Init() builds the rows and starts settle(), which waits for the layout before
 * Move() measures it.
 */
#include "runes/RuneDescView.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/TableLayout.h"
#include "runes/RuneController.h"
#include "runes/RuneView.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

/// The picture of a set in lists of sets.
constexpr int kSetPicture = 2;

}  // namespace

void RuneDescView::Init() {
    onClick("btn_close", [] { RuneController::instance().HideDesc(); });
    label("label_title").setText(lan("UI_runes_62"));
    // Row k shows the set k + 1, as the sets are numbered from 1.
    for (int id = 1; const auto kind = tables().runesDict.find(id); ++id) {
        // Ids must run on without a gap, as the first one missing ends the list.
        SceneObject& row = addCopyOf("row");
        row.setName(fmt::format("row_{}", id));
        findNamed(row, "then")
            .require<Picture>()
            .setImage(ResUtil::getIconTexture(fmt::format("Runes/f_{0}_{1}", id, kSetPicture)));
        findNamed(row, "label_att").require<Label>().setText(kind->name());
        findNamed(row, "label_att_lvup").require<Label>().setText(kind->detailDesc());
    }
    startRoutine(settle());
}

// Gives the new rows a frame before the table places them and two more before Move() reads their
// heights.
Routine RuneDescView::settle() {
    co_await nextFrame();
    table("Table").reposition();
    co_await nextFrame();
    co_await nextFrame();
    Move();
}

void RuneDescView::Move() {
    const RuneView* panel = RuneController::instance().runeView();
    // Without a panel this is 0, so no row counts as lying above and the list stays at its top.
    const int shown = panel ? panel->suit_id : 0;
    // The rows stand apart by the table's padding, which counts with each of them.
    const float gap = table("Table").padding.y;
    float sum = 0, top = 0;
    int index = 0;
    for (const SceneObject* row : object("Table").children()) {
        if (!row->isActiveSelf()) continue;
        const float height = findNamed(*row, "Sprite").require<Widget>().height() + gap;
        // Adds only the rows before the wanted one. With five rows of 110 including a gap of 10,
        // set 3 has top 220; sum ends at 540.
        if (++index < shown) top += height;
        sum += height;
    }
    ScrollView& view = scrollView("Scroll View");
    const float visible = view.panel().clipSize.y;
    sum -= gap;
    if (sum <= visible) return view.resetPosition();
    // The amount is a share of the hidden length: 220 of 540 - 300 gives about 0.92. Late sets are
    // clamped to 1, the end of the list.
    view.setDragAmount({0, std::clamp(top / (sum - visible), 0.f, 1.f)});
}

}  // namespace velmora
