/*
 * Scrolls by shifting the object one way and its panel's clipOffset the other, so the window stays
 * put while the content moves. Drags, the wheel, flings and scroll bars all end in moveBy, and
 * wayBack measures how far the content lies past its ends. onUpdate turns drags into a speed and
 * coasts on it after release. onLateUpdate then compares clipOffset with the last frame's,
 * whatever moved it, to run onScrolled and refresh bars and edge flags.
 */
#include "platform/widgets/controls/ScrollView.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/controls/ScrollBar.h"
#include "platform/widgets/input/Pointer.h"

namespace velmora {
namespace {

/// Rates of exponential decay, per second.
constexpr float kFriction = 3.5f, kFrictionPastEnd = 30, kSpring = 14;
/// In units a second.
constexpr float kSlowestCoast = 20;
/// How much of a frame's own speed goes into the speed of a fling.
constexpr float kFlingResponse = 0.7f;
constexpr float kPullPastEnd = 0.4f;
constexpr float kWheelStep = 70;
constexpr float kCloseEnough = 0.5f;
constexpr float kEdgeMargin = 5;

/// Along one axis: the content must cover the window, or lie within it if it is the smaller.
float correction(float contentMin, float contentMax, float windowMin, float windowMax) {
    // With a window from 0 to 100, content from -50 to 200 gives 50 and -100, which enclose 0: no
    // move. Content from 20 to 270 gives -20 and -170, so it goes back by 20. Smaller content,
    // from 120 to 160, gives -120 and -60 and moves by -60, just inside.
    const float toMin = windowMin - contentMin, toMax = windowMax - contentMax;
    return std::clamp(0.f, std::min(toMin, toMax), std::max(toMin, toMax));
}

float share(float part, float whole) {
    return whole == 0 ? 0 : std::clamp(part / whole, 0.f, 1.f);
}

}  // namespace

VELMORA_COMPONENT(ScrollView);

Panel& ScrollView::panel() const {
    return object().require<Panel>();
}

Rect ScrollView::bounds() const {
    std::optional<Rect> content = Widget::boundsOf(object(), object());
    if (optimizeParent)
        for (const SceneObject* child : optimizeParent->children())
            if (const auto box = Widget::boundsOf(*child, object())) content = content.value_or(*box).including(*box);
    // Without any widget the content counts as the window itself, which leaves nothing to scroll.
    return padded(content.value_or(clearWindow()));
}

Rect ScrollView::padded(Rect content) const {
    if (!alwaysTop) return content;
    const Rect window = clearWindow();
    // Grows to the right and downwards only, y pointing up. Content padded to the window's size
    // has a single resting place, since both ends then ask for the same move.
    content.max.x += std::max(window.width() - content.width(), 0.f);
    content.min.y -= std::max(window.height() - content.height(), 0.f);
    return content;
}

Vec2 ScrollView::axes() const {
    return {movement == Movement::Vertical ? 0.f : 1.f, movement == Movement::Horizontal ? 0.f : 1.f};
}

Rect ScrollView::clearWindow() const {
    const Rect window = panel().clipRect();
    return {window.min + panel().softness, window.max - panel().softness};
}

Vec2 ScrollView::wayBack() const {
    const Rect content = bounds(), window = clearWindow();
    return axes() * Vec2{correction(content.min.x, content.max.x, window.min.x, window.max.x),
                         correction(content.min.y, content.max.y, window.min.y, window.max.y)};
}

Vec2 ScrollView::getDragAmount() const {
    const Rect content = bounds(), window = panel().clipRect();
    // Measured from the top edge, so that 0 is the top although y points up.
    return {share(window.min.x - content.min.x, content.width() - window.width()),
            share(content.max.y - window.max.y, content.height() - window.height())};
}

void ScrollView::setDragAmount(Vec2 amount) {
    // Otherwise a fling would carry on from the new place.
    stop();
    const Rect content = bounds(), window = clearWindow();
    const Vec2 slack = content.size() - window.size();
    // With content 300 wide, a window from 0 to 100 and an amount of 0.5, the content's left edge
    // goes to -100. Content smaller than the window has its slack raised to 0 and goes to the left
    // or top end.
    moveBy(axes() * Vec2{window.min.x - content.min.x - amount.x * std::max(slack.x, 0.f),
                         window.max.y - content.max.y + amount.y * std::max(slack.y, 0.f)});
}

void ScrollView::moveBy(Vec2 distance) {
    const Affine toParent = object().toParent();
    Vec2& offset = panel().clipOffset;
    // The window's origin in the parent's space, taken before the offset changes. Placing the
    // object so that this point stays fixed moves the content by distance: for 30 upwards,
    // clipOffset falls by 30 and the object rises by 30.
    const Vec3 home = toParent.point(offset);
    offset -= distance;
    object().setLocalPosition(home - toParent.direction(offset));
}

bool ScrollView::claimsDrag(Vec2 travel) const {
    // Travel of (10, 3) is mostly sideways, so it runs across a Vertical view. Such a drag is
    // refused only if a scroll view further up could take it. Movement::Both is never across.
    const bool isAcross =
        movement == (std::abs(travel.x) > std::abs(travel.y) ? Movement::Vertical : Movement::Horizontal);
    return !isAcross || !object().parent() || !object().parent()->getInParents<ScrollView>();
}

void ScrollView::handleDragStart() {
    const Pointer& pointer = Pointer::instance();
    stop();
    // Asked again with the whole travel since the press. If the answer is no, handleDrag ignores
    // the steps and handleDragEnd starts no coast.
    isDragging_ = claimsDrag(pointer.position() - pointer.pressPosition());
}

void ScrollView::handleDrag(Vec2 step) {
    if (!isDragging_) return;
    // The step is a distance in world space. Subtracting the converted origin removes the object's
    // position and leaves its scale and rotation.
    Vec2 distance = axes() * (object().worldToLocal(step) - object().worldToLocal({})).xy();
    const Vec2 slack = bounds().size() - clearWindow().size(), back = wayBack();
    // Content that fits and has no end to return to would stay wherever it was pushed.
    if (slack.x < -kCloseEnough) distance.x = 0;
    if (slack.y < -kCloseEnough) distance.y = 0;
    // Opposite signs mean that the drag leads further away from the way back, so it gives way
    // less: 10 units move the content by 4. Pulling back towards the end is not slowed.
    if (distance.x * back.x < 0) distance.x *= kPullPastEnd;
    if (distance.y * back.y < 0) distance.y *= kPullPastEnd;
    moveBy(distance);
    // Summed up, as several steps may arrive before onUpdate takes them.
    draggedThisFrame_ += distance;
}

void ScrollView::handleDragEnd() {
    // Coasts even without speed, because coast() also springs back content that was let go past
    // its end.
    isCoasting_ = std::exchange(isDragging_, false);
}

void ScrollView::handleWheel(float notches) {
    stop();
    const Vec2 slack = bounds().size() - clearWindow().size();
    const bool isSideways = movement == Movement::Horizontal;
    if ((isSideways ? slack.x : slack.y) <= 0) return;
    // A positive notch moves the content down, or right in a Horizontal view, towards its
    // beginning. Movement::Both scrolls vertically.
    moveBy((isSideways ? Vec2{1, 0} : Vec2{0, -1}) * (notches * kWheelStep));
    restrictWithinBounds();
}

void ScrollView::onStart() {
    for (const Ref<ScrollBar>& bar : {horizontalBar, verticalBar})
        if (bar) bar->onChange.add(bind(this, &ScrollView::followBars));
    updateScrollbars();
}

void ScrollView::onUpdate() {
    const float seconds = Time::unscaledDelta();
    // Taken out even when no time has passed, so that this distance does not inflate the next
    // frame's speed.
    const Vec2 dragged = std::exchange(draggedThisFrame_, {});
    if (seconds <= 0) return;
    if (isDragging_) {
        // Blends in the latest speed: a steady 500 units a second gives 350 after one frame and
        // 455 after two. Holding still before letting go takes it down just as fast, so no fling
        // follows.
        velocity_ = mix(velocity_, dragged / seconds, kFlingResponse);
    } else if (isCoasting_) {
        coast(seconds);
    }
}

void ScrollView::coast(float seconds) {
    const SceneObject* pressed = Pointer::instance().pressed();
    // A finger resting on the content catches the fling, though the spring below still works.
    if (velocity_.length() < kSlowestCoast || (pressed && pressed->isWithin(object()))) velocity_ = {};
    moveBy(velocity_ * seconds);

    const Vec2 back = wayBack();
    // Exponential, so that two short frames slow it as much as one long one.
    const auto decay = [seconds](float rate) { return std::exp(-rate * seconds); };
    velocity_ = velocity_ * Vec2{decay(back.x != 0 ? kFrictionPastEnd : kFriction),
                                 decay(back.y != 0 ? kFrictionPastEnd : kFriction)};
    // Goes on until the speed has been zeroed above and the gap is within half a unit.
    isCoasting_ = velocity_ != Vec2{} || back.length() > kCloseEnough;
    // In a frame of 16 ms the spring closes about a fifth of the gap. The last frame closes the
    // rest, so the content ends exactly in place.
    moveBy(isCoasting_ ? back * (1 - decay(kSpring)) : back);
}

void ScrollView::stop() {
    velocity_ = {};
    isCoasting_ = false;
}

void ScrollView::onLateUpdate() {
    const bool hasMoved = std::exchange(lastClipOff, panel().clipOffset) != panel().clipOffset;
    if (hasMoved) onScrolled();
    // With bars it runs in every frame, since content can change its size without being scrolled.
    // Without them the edge flags change after a move only.
    if (hasMoved || horizontalBar || verticalBar) updateScrollbars();
}

void ScrollView::onDisable() {
    // A drag cut short becomes a coast without speed, so content left past its end springs back
    // once updates resume.
    isCoasting_ = isCoasting_ || std::exchange(isDragging_, false);
    velocity_ = {};
}

void ScrollView::onScrolled() {
    if (!optimizeParent) return;
    const Rect window = panel().clipRect();
    // Twice the window's size about its centre, so children come on half a window before they are
    // in view.
    const Rect near = Rect::around(window.center(), window.size() * 2);
    for (SceneObject* child : optimizeParent->children())
        if (const auto box = Widget::boundsOf(*child, object())) child->setActive(box->overlaps(near));
}

void ScrollView::followBars(float) {
    if (isWritingBars_) return;
    const Vec2 present = getDragAmount();
    // An axis without a bar keeps its present place.
    setDragAmount({horizontalBar ? horizontalBar->value() : present.x, verticalBar ? verticalBar->value() : present.y});
}

void ScrollView::updateScrollbars() {
    const Rect content = bounds(), window = clearWindow();
    updateEdgeFlags(content);

    const auto write = [this](const Ref<ScrollBar>& bar, float scrolled, float shown, float whole) {
        if (!bar) return;
        // A size of 1 makes the bar hide itself. Content of 400 in a window of 100 gives 0.25, and
        // scrolled by 150 it gives the value 150 / 300 = 0.5.
        bar->setBarSize(whole > shown + kCloseEnough ? shown / whole : 1);
        // setValue runs onChange and with it followBars. Without the flag that would call
        // setDragAmount, whose stop() would end a fling as soon as the bar moved.
        isWritingBars_ = true;
        log::guarded([&] { bar->setValue(share(scrolled, std::max(whole - shown, 0.f))); });
        isWritingBars_ = false;
    };
    write(horizontalBar, window.min.x - content.min.x, window.width(), content.width());
    write(verticalBar, content.max.y - window.max.y, window.height(), content.height());
}

void ScrollView::updateEdgeFlags(const Rect& content) {
    const Rect window = clearWindow();
    // Flags of an axis that does not move are left alone. Both ends of an axis can be true at once
    // when the content fits.
    if (movement != Movement::Vertical) {
        m_isLeft = window.min.x - content.min.x <= kEdgeMargin;
        m_isRight = content.max.x - window.max.x <= kEdgeMargin;
    }
    if (movement != Movement::Horizontal) {
        m_isTop = content.max.y - window.max.y <= kEdgeMargin;
        m_isBottom = window.min.y - content.min.y <= kEdgeMargin;
    }
}

void ScrollView::describe(Members<ScrollView>& members) {
    members.inherit<Component>();
    VELMORA_SETTINGS(members, movement, horizontalBar, verticalBar, alwaysTop, optimizeParent);
    VELMORA_FIELDS(members, m_isLeft, m_isRight, m_isTop, m_isBottom);
    VELMORA_METHODS(members, getDragAmount, setDragAmount, resetPosition);
}

}  // namespace velmora
