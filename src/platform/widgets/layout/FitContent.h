#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/engine/Component.h"

namespace velmora {

class Panel;
class SceneObject;
class Widget;

/// Makes the widget on its object cover the widgets of another object, with a margin: a window as large as what it
/// holds. Widgets anchored to it, and a collider of its own, follow it at once. On a clipping panel it sizes the
/// window, which keeps its place. While `live` it fits at its start and late in every frame,
/// and else only when it is asked to; a fit first fits those inside its content.
class FitContent : public Component {
public:
    void fit();

    /// What it covers. It is best not the widget itself, nor above it.
    Ref<SceneObject> content;
    /// Around the content: left, bottom, right and top.
    Rect margin;
    /// 0 for no limit. A size that is held in stays centred on the content.
    Vec2 minSize, maxSize;
    /// Takes the content's size but keeps its place, as it must when the content lies inside it.
    bool staysPut = false;
    /// False fits only when asked to, for a content that is animated.
    bool live = true;
    /// An ancestor that is moved so that the widget stays centred where it stood when it was made: a window that
    /// stays in the middle of the screen, whatever it holds. Nothing between the two may be scaled.
    Ref<SceneObject> keepCentred;
    /// The point of the widget, as fractions of its width and height from its lower left corner, that `keepCentred`
    /// keeps in place: its centre unless set; "0.5 0" keeps its bottom edge, and what stands on it, where it was.
    Vec2 keptPoint{0.5f, 0.5f};

    static void describe(Members<FitContent>& members);

protected:
    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;

private:
    /// In the parent's space.
    Rect placedRect() const;
    void resize(Vec2 size);
    /// The kept point of the rectangle, in the space of `keepCentred`'s parent.
    Vec2 keptPointOf(const Rect& inParent) const;
    void followers() const;

    Ref<Widget> widget_;
    Ref<Panel> panel_;
    Vec2 home_;
};

}  // namespace velmora
