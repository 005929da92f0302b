#pragma once

#include <ranges>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"

namespace velmora {

class Button;
class Grid;
class InputField;
class Label;
class Panel;
class Picture;
class ScrollView;
class Slider;
class Sprite;
class TableLayout;
class Toggle;
class Widget;

/// The object of that name below `root`, active or not. A path such as "btn_ok/label" tells namesakes apart, and may
/// skip levels. One that is missing is logged and throws `NullError`.
SceneObject& findNamed(const SceneObject& root, std::string_view name);

/// Draws each of `rows` by `draw`, one by one. A row that throws is logged and left as far as it came, and the rest are
/// drawn, so that one record or table row that cannot be shown leaves the others on the screen.
template <std::ranges::range Rows, class Draw>
void drawEach(Rows&& rows, Draw&& draw) {
    for (auto&& row : rows)
        log::guarded([&] { draw(row); });
}

/// The base of every screen and cell: it reaches the widgets of its template by name, as `findNamed` does.
class View : public Component {
public:
    using Component::object;
    SceneObject& object(std::string_view name) const { return findNamed(object(), name); }
    /// For a part that only some of a view's templates have.
    bool has(std::string_view name) const { return object().find(name) != nullptr; }

    template <class T>
    T& component(std::string_view name) const {
        return object(name).require<T>();
    }
    Widget& widget(std::string_view name) const;
    Panel& panel(std::string_view name) const;
    Label& label(std::string_view name) const;
    Sprite& sprite(std::string_view name) const;
    Picture& picture(std::string_view name) const;
    Button& button(std::string_view name) const;
    Toggle& toggle(std::string_view name) const;
    Slider& slider(std::string_view name) const;
    InputField& input(std::string_view name) const;
    ScrollView& scrollView(std::string_view name) const;
    Grid& grid(std::string_view name) const;
    TableLayout& table(std::string_view name) const;
    /// The first label on or below the object: the words on a button or a tab.
    Label& caption(std::string_view name) const;

    void show(std::string_view name, bool shown = true) const { object(name).setActive(shown); }
    void hide(std::string_view name) const { show(name, false); }

    /// Makes a method of this view, or a lambda, the button's only click handler. It is skipped once the view is gone.
    template <std::derived_from<View> Self>
    void onClick(std::string_view name, void (Self::*method)()) {
        setClickHandler(name, bind(static_cast<Self*>(this), method));
    }
    void onClick(std::string_view name, Callback handler) { setClickHandler(name, bind(this, std::move(handler))); }

    /// Wires the button by which the player leaves the view, as `onClick` does. A view wires it first, before it reads
    /// or draws anything that can throw, so that a record or a row that it cannot show never keeps the player in it.
    template <std::derived_from<View> Self>
    void wayOut(std::string_view name, void (Self::*method)()) {
        onClick(name, method);
    }
    void wayOut(std::string_view name, Callback leave) { onClick(name, std::move(leave)); }

    /// A shown copy of a hidden pattern object, after its siblings.
    SceneObject& addCopyOf(std::string_view name) const;

    /// Destroys the view's object.
    void close() { object().destroy(); }

private:
    void setClickHandler(std::string_view name, Callback handler) const;
};

}  // namespace velmora
