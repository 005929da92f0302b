/*
 * Fills two grids with server cells, one for servers in the recent list and one for the rest, and
 * passes the player's choice to the owner. The owner sets onDismiss before calling fill, because
 * fill and addCell hand its current value to the buttons. A filled list stays as it is until clear
 * empties both grids.
 */
#include "login/ServerListView.h"

#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "platform/widgets/layout/TableLayout.h"
#include "screen/list/MostRows.h"

namespace velmora {

VELMORA_COMPONENT(ServerListView);

std::string stateLightOf(const JsonData& entry) {
    // The status is appended as text, so status 2 gives "dian02".
    return "dian0" + entry["status"].toText();
}

void ServerListView::fill(const JsonData& entries, const std::vector<std::string>& recent, const std::string& chosen) {
    onClick("btn_close_list", onDismiss);
    SceneObject& played = object("Grid_before");
    SceneObject& others = object("Grid_all");
    // Cells in either grid mean the list was filled before, and filling again would double it.
    if (played.childCount() + others.childCount() > 0) return;

    // The cap counts entries of both grids together, in the order of the list.
    drawEach(entries.elements() | std::views::take(kMostRowsDrawn), [&](const JsonData& entry) {
        const std::string id = entry["sid"].toText();
        addCell(entry, std::ranges::count(recent, id) > 0 ? played : others, id == chosen);
    });
    show("Label_before", played.childCount() > 0);
    show("Label_ls", others.childCount() > 0);
    grid("Grid_before").reposition();
    grid("Grid_all").reposition();
    table("Table").reposition();
}

void ServerListView::clear() {
    object("Grid_before").destroyChildren();
    object("Grid_all").destroyChildren();
}

void ServerListView::addCell(const JsonData& entry, SceneObject& grid, bool isChosen) {
    SceneObject& cell = object("render").clone(&grid);
    findNamed(cell, "label_server").require<Label>().setText(entry["name"].toText());
    findNamed(cell, "sprite_state").require<Sprite>().setSprite(stateLightOf(entry));

    SceneObject& row = findNamed(cell, "bg");
    row.require<Button>().onClick = onDismiss;
    // The value is set before onChange is attached, so marking the chosen server does not call
    // onChoose.
    row.require<Toggle>().setValue(isChosen);
    // The entry is captured by value, because the caller's list need not outlive the cell.
    row.require<Toggle>().onChange = bind(this, [this, entry, plate = Ref(row.require<Sprite>())](bool isOn) {
        plate->setSprite(isOn ? "xuanzhong (2)" : "tiaomu (2)");
        // The toggle that goes off only changes its plate; the one that goes on reports the
        // choice.
        if (!isOn) return;
        log::info("select:{}", entry["name"].toText());
        onChoose(entry);
    });
    cell.setActive(true);
}

}  // namespace velmora
