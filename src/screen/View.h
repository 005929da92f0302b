#pragma once

#include <string_view>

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

    /// A shown copy of a hidden pattern object, after its siblings.
    SceneObject& addCopyOf(std::string_view name) const;

    /// Destroys the view's object.
    void close() { object().destroy(); }

private:
    void setClickHandler(std::string_view name, Callback handler) const;
};

}  // namespace velmora
