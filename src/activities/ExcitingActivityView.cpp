/*
 * Fills the welfare screen from the activity's configuration row: the tabs with their names, and
 * for the chosen tab its title, description and list of tasks. `Init` parses the configuration and
 * attaches the tab handlers, so it has to run before a page can be shown. Only the layout comes
 * from here; the player's progress is read by the rows themselves.
 */
#include "activities/ExcitingActivityView.h"

#include "activities/ExcitingActivityController.h"
#include "activities/ExcitingActivityModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "mainpage/MainPageController.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Toggle.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

// In page order: page 1 is the first name, and the same index finds the page's entry in the
// configured list.
constexpr std::string_view kTabNames[ExcitingActivityView::kTabs] = {
    "toggle_task",     "toggle_zhuanpan", "toggle_selloff", "toggle_login",
    "toggle_chongzhi", "toggle_leiji",    "toggle_7",       "toggle_8"};

}  // namespace

VELMORA_COMPONENT(ExcitingActivityView);

void ExcitingActivityView::Init() {
    wayOut("btn_return", [] {
        ExcitingActivityController::instance().HideView();
        MainPageController::instance().showMainPage(true);
    });
    jd = JsonMapper::ToObject(tables().cfgActivityDict.at(ExcitingActivityModel::kActivityId)->data());
    // A list longer than the template's tabs shows those that fit.
    const int tabs = std::min(int(jd["list"].Count()), kTabs);
    SceneObject& root = object("ToggleRoot");
    // With six configured tabs, children 0 to 5 are shown and the rest hidden.
    for (int index = 0; index < root.childCount(); ++index)
        root.childAt(index).setActive(index < tabs);

    caption("btn_return").setText(lan("UI_common_btn_0"));
    label("Label_detail").setText(lan("UI_excitingActivity_detail"));
    label("Label_reset").setText(lan("UI_excitingActivity_reset"));

    for (int page = 1; page <= tabs; ++page) {
        const std::string tab = fmt::format("ToggleRoot/{}", kTabNames[page - 1]);
        // Tabs are switched on by position but looked up by name, so one whose object is off gets
        // neither caption nor handler.
        if (!object(tab).isActiveSelf()) continue;
        label(tab + "/Label").setText("[b]" + jd["list"][page - 1]["name"].toText() + "[-]");
        Toggle& toggle = this->toggle(tab);
        // Earlier handlers are dropped before the page's own is attached, so `Init` can run again
        // on the same toggles.
        toggle.onChange.clear();
        toggle.whenChosen(bind(this, [this, page] { showPage(page); }));
    }
}

void ExcitingActivityView::showPage(int page) {
    UpdateList(page);
    const JsonData tab = jd["list"][page - 1];
    show("Label_reset", tab["reset"].toInt() == 1);
    label("Label_title").setText("[b]" + tab["name"].toText());
    label("Label_desc").setText(tab["desc"].toText());
}

void ExcitingActivityView::UpdateList(int page) {
    // Emptied before the range check, so a page outside 1 to `kTabs` shows an empty list and not
    // the previous tab's rows.
    jdList.clear();
    if (page >= 1 && page <= kTabs)
        for (const JsonData& row : jd["list"][page - 1]["task"].elements())
            jdList.push_back(row);
    component<UIList>("Scroll View").show(jdList);
}

}  // namespace velmora
