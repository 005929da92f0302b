/*
 * Shows one drop entry as a row of the list and takes the player to its place on a tap. The item
 * comes from the static `ItemDropsView::needItemVO`, so that has to be set before the rows are
 * filled.
 */
#include "common/drops/ItemDropRender.h"

#include "common/CommonHooks.h"
#include "common/drops/DropSource.h"
#include "common/drops/ItemDropsView.h"
#include "foundation/text/Lan.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"

namespace velmora {

VELMORA_COMPONENT(ItemDropRender);

void ItemDropRender::installData(const std::string& entry, bool) {
    const DropSource source = DropSource::of(entry, ItemDropsView::needItemVO.value_or(ItemVO()).id);
    label("label_type").setText(source.type);
    label("label_chapter").setText(source.chapter);
    label("label_dungeon").setText(source.detail);
    label("label_limit").setText(source.go ? "[ffc600]" + lan("UI_task_btn_0") + "[-]" : "");
    // Without an action the button is hidden, which keeps the handler below from calling an empty
    // `go`.
    show("btn_go", bool(source.go));
    onClick("btn_go", [go = source.go] {
        // The list closes before the place opens.
        Hide();
        go();
    });
}

void ItemDropRender::Hide() {
    ItemDropsView::HideView();
    DropListHooks::leavingForSource();
}

}  // namespace velmora
