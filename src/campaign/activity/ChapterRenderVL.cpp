/*
 * Fills one cell of the chapter list and reports a tap on it. The text from `closedReason` drives
 * the whole cell: empty leaves the button enabled and the picture coloured, anything else
 * disables, greys and labels it.
 */
#include "campaign/activity/ChapterRenderVL.h"

#include "campaign/DungeonMainModel.h"
#include "foundation/config/rows/CampaignRows.h"
#include "foundation/text/Lan.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

// Indexed by the day numbers in a chapter's `week` text, where 0 is Sunday, so the order must
// stay.
constexpr std::array kWeekdays{"UI_Sunday",   "UI_Monday", "UI_Tuesday", "UI_Wednesday",
                               "UI_Thursday", "UI_Friday", "UI_Saturday"};

}  // namespace

VELMORA_COMPONENT(ChapterRenderVL);

std::string ChapterRenderVL::closedReason(const config_chapter& chapter) {
    const DungeonMainModel& model = DungeonMainModel::instance();
    // An unmet unlock condition goes before the calendar; the opening days are shown only once it
    // is met.
    if (std::string condition = model.ActivityOpenCondition(chapter); !condition.empty()) return condition;
    return model.IsActivityOpen(chapter) ? "" : weekOpenConditionToStr(chapter.week);
}

std::string ChapterRenderVL::weekOpenConditionToStr(const std::string& week) {
    std::string days;
    for (const std::string& part : text::split(week, ',')) {
        const int day = tryParseInt(part).value_or(-1);
        // Sunday gets no comma because it is taken to end the list: "1,3,0" gives
        // Monday,Wednesday,Sunday. Pieces that are no day number are left out.
        if (day >= 0 && day < std::ssize(kWeekdays)) days += lan(kWeekdays[day]) + (day == 0 ? "" : ",");
    }
    return lan("UI_dungeon_open_time", days);
}

void ChapterRenderVL::init(Row<config_chapter> chapter, CallbackOf<Row<config_chapter>> selectCB) {
    cp = std::move(chapter);
    callback = std::move(selectCB);
    // Worked out once, so a cell does not open or close by itself while it is on screen.
    const std::string lockText = closedReason(*cp);

    onClick("Texture_head", &ChapterRenderVL::selectThis);
    button("Texture_head").setEnabled(lockText.empty());
    picture("Texture_head").setImage(ResUtil::getIconTexture(cp->frameImg));
    picture("Texture_head").setGrey(!lockText.empty());
    show("flag", cp->limitedWeapon != "0");
    show("Label_lock", !lockText.empty());
    label("Label_lock").setText(lockText);
    label("Label_name").setText("[b]" + cp->name() + "[-]");
}

void ChapterRenderVL::selectThis() {
    // The callback is moved out before it runs, because it may destroy this cell:
    // `ChapterSelectVL::selectOneChapter` clears the whole grid. The temporary keeps it alive
    // until the call returns.
    std::exchange(callback, {})(cp);
}

}  // namespace velmora
