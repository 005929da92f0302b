/*
 * Splits a notice into titled entries, copies the pattern "oneNotice" for each, and lays the
 * copies out a frame later. Its OK button closes the board through the controller, which runs the
 * close callback.
 */
#include "screen/dialogs/PopUpNoticeVL.h"

#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/TableLayout.h"
#include "screen/dialogs/PopUpNoticeController.h"

namespace velmora {

void PopUpNoticeVL::init() {
    onClick("btn_ok", [] { PopUpNoticeController::instance().hidePopUpNotice(); });
}

void PopUpNoticeVL::installData(std::string_view notice) {
    for (const std::string& entry : text::split(notice, "@@@")) {
        // "A@@x@@@B@@y" gives two entries, A with x and B with y. A trailing "@@@" leaves an empty
        // entry, which has no pieces and is skipped.
        const std::vector<std::string> pieces = text::withoutEmpty(text::split(entry, "@@"));
        if (pieces.size() == 2) addEntry(pieces[0], pieces[1]);
    }
    startRoutine(layOutEntries());
}

void PopUpNoticeVL::addEntry(std::string title, std::string body) {
    SceneObject& entry = addCopyOf("oneNotice");
    entry.require<Label>().setText(std::move(title));
    findNamed(entry, "notic_content").require<Label>().setText(std::move(body));
}

Routine PopUpNoticeVL::layOutEntries() {
    co_await nextFrame();
    table("Table_Notice").reposition();
    scrollView("Scroll View").resetPosition();
}

}  // namespace velmora
