/*
 * Finds objects below a view by name and hands out references to their widgets. The typed getters
 * go through `component`, which relies on `findNamed`, so a name that the template lacks is logged
 * and thrown instead of coming back as null. They are defined here, where the widget headers are
 * included, so that `View.h` needs only forward declarations.
 */
#include "screen/View.h"

#include "platform/base/Errors.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "platform/widgets/layout/TableLayout.h"

namespace velmora {
namespace {

// Being `[[noreturn]]`, it lets callers dereference their pointer right after the null check. With
// root "Main/Bag" and name "btn_ok/label" it reports "Main/Bag/btn_ok/label".
[[noreturn]] void throwMissing(std::string_view kind, const SceneObject& root, std::string_view name) {
    const std::string path = fmt::format("{}/{}", root.path(), name);
    log::missing(kind, path);
    throw NullError(fmt::format("there is no {} {}", kind, path));
}

}  // namespace

SceneObject& findNamed(const SceneObject& root, std::string_view name) {
    SceneObject* found = root.find(name);
    if (!found) throwMissing("widget", root, name);
    return *found;
}

Widget& View::widget(std::string_view name) const {
    return component<Widget>(name);
}

Panel& View::panel(std::string_view name) const {
    return component<Panel>(name);
}

Label& View::label(std::string_view name) const {
    return component<Label>(name);
}

Sprite& View::sprite(std::string_view name) const {
    return component<Sprite>(name);
}

Picture& View::picture(std::string_view name) const {
    return component<Picture>(name);
}

Button& View::button(std::string_view name) const {
    return component<Button>(name);
}

Toggle& View::toggle(std::string_view name) const {
    return component<Toggle>(name);
}

Slider& View::slider(std::string_view name) const {
    return component<Slider>(name);
}

InputField& View::input(std::string_view name) const {
    return component<InputField>(name);
}

ScrollView& View::scrollView(std::string_view name) const {
    return component<ScrollView>(name);
}

Grid& View::grid(std::string_view name) const {
    return component<Grid>(name);
}

TableLayout& View::table(std::string_view name) const {
    return component<TableLayout>(name);
}

Label& View::caption(std::string_view name) const {
    // A missing object already throws in `object` as a "widget"; the check below is for an object
    // that exists but has no label.
    Label* found = object(name).getInChildren<Label>();
    if (!found) throwMissing("caption of", object(), name);
    return *found;
}

SceneObject& View::addCopyOf(std::string_view name) const {
    const SceneObject& pattern = object(name);
    SceneObject& copy = pattern.clone(pattern.parent());
    // The copy takes over the hidden state of its pattern, so it has to be switched on.
    copy.setActive(true);
    return copy;
}

void View::setClickHandler(std::string_view name, Callback handler) const {
    // Assigning replaces the earlier handler, so a view that wires a button again on each redraw
    // still gets one call per click.
    button(name).onClick = std::move(handler);
}

}  // namespace velmora
