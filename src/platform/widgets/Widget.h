#pragma once

#include <optional>

#include "platform/base/EnumNames.h"
#include "platform/base/Geometry.h"
#include "platform/widgets/Element.h"

namespace velmora {

class DrawList;
class Panel;

/// The point of a widget's rectangle that lies at its object's position.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
VELMORA_ENUM_NAMES(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// A rectangle of the interface, drawn by the nearest panel above it. This base class draws nothing: it groups, fades
/// and takes up room. An object carries at most one widget.
class Widget : public Element {
public:
    /// Ties the edges to another widget's. Each is a fraction of the way across the target (0 for its left or bottom
    /// edge, 1 for the opposite one) and an offset from there. With one edge of a pair tied, the size stays.
    struct Anchors {
        /// The nearest widget above when there is none.
        Ref<Widget> target;
        std::optional<Vec2> left, right, bottom, top;
    };

    /// A side that has not been set follows the content: the picture's or the text's.
    virtual Vec2 size() const { return sizeOr({}); }
    float width() const { return size().x; }
    float height() const { return size().y; }
    void setSize(Vec2 size);
    void setWidth(float width);
    void setHeight(float height);
    void useNaturalSize();

    Pivot pivot() const { return pivot_; }
    /// The object stays where it is, so the rectangle moves.
    void setPivot(Pivot pivot) { pivot_ = pivot; }
    /// From (0, 0) for the bottom left corner to (1, 1) for the top right.
    Vec2 pivotFraction() const;

    Rect localRect() const;
    Rect worldRect() const;

    /// Its alpha is the widget's alpha.
    Color color() const { return color_.withAlpha(alpha()); }
    void setColor(Color color);
    bool isGrey() const { return isGrey_; }
    void setGrey(bool grey) { isGrey_ = grey; }

    Panel* panel() const;

    /// Anchors act late in every frame; this makes them act now.
    void applyAnchors();
    void releaseAnchors() { anchors = {}; }
    Anchors anchors;

    /// Around the enabled widgets of a subtree, in the local space of `space`. A clipping panel inside the subtree
    /// counts as its window. Objects switched off below `root` are left out; empty when nothing is left.
    static std::optional<Rect> boundsOf(const SceneObject& root, const SceneObject& space);
    /// Raises every widget of a subtree, active or not.
    static void shiftDepths(SceneObject& root, int amount);

    static void describe(Members<Widget>& members);

protected:
    /// `tint` is the colour with every inherited alpha in it.
    virtual void draw(DrawList& /*list*/, const Affine& /*toWorld*/, Color /*tint*/) const {}

    std::optional<float> givenWidth() const { return width_; }
    std::optional<float> givenHeight() const { return height_; }
    Vec2 sizeOr(Vec2 natural) const { return {width_.value_or(natural.x), height_.value_or(natural.y)}; }

    void onLateUpdate() override { applyAnchors(); }
    int inheritedDepth() const override;

private:
    friend class Panel;

    std::optional<float> width_, height_;
    Pivot pivot_ = Pivot::Center;
    Color color_;
    bool isGrey_ = false;
};

}  // namespace velmora
