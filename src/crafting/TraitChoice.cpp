/*
 * Fills in and opens the panel that asks whether base or random traits are meant, then returns its
 * toggles to the caller.
 */
#include "crafting/TraitChoice.h"

#include "foundation/text/Lan.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Toggle.h"
#include "screen/View.h"

namespace velmora {

TraitToggles openTraitChoice(View& view, std::string_view titleKey, std::string_view baseKey,
                             std::string_view randomKey, Callback close, std::function<void(bool base)> chosen) {
    view.show("Select");
    view.onClick("Select/btn_close", close);
    view.onClick("Select/btn_ok", close);
    view.label("Select/btn_ok/label_btn").setText(lan("UI_message_box_2"));
    view.label("Label_title_select").setText(lan(titleKey));
    view.label("Label_base").setText(lan(baseKey));
    view.label("Label_random").setText(lan(randomKey));
    view.label("Select/Label_count").setText("");
    TraitToggles toggles{view.toggle("tog_base"), view.toggle("tog_random")};
    // The same panel can be opened many times; handlers left from an earlier opening would call
    // their old `chosen` as well.
    toggles.base.onChange.clear();
    toggles.random.onChange.clear();
    toggles.base.whenChosen(bind(&view, [chosen] { chosen(true); }));
    toggles.random.whenChosen(bind(&view, [chosen] { chosen(false); }));
    // These are references to the view's own toggles, so the caller must not keep them beyond the
    // view.
    return toggles;
}

}  // namespace velmora
