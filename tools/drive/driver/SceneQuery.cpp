/*
 * Answers questions about the live scene: which visible objects a textual target names, where to
 * touch one, what would stop that touch, and how the tree reads as text. Much of it rests on a
 * shared walk that leaves out a hidden object with everything below it, and on a rectangle taken
 * from the collider or else the widget. Touches are judged by the pointer's own hit test, so an
 * answer holds only for the scene as it stands at the call. The object pointers handed out own
 * nothing.
 */
#include "driver/SceneQuery.h"

#include "foundation/config/GameConfig.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Scene.h"
#include "platform/engine/graphics/Display.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/input/Pointer.h"
#include "platform/widgets/tween/Tweens.h"

namespace velmora::sceneQuery {
namespace {

using Objects = std::vector<SceneObject*>;

template <class T>
const T* running(const SceneObject& object) {
    const T* component = object.get<T>();
    return component && component->isRunning() ? component : nullptr;
}

bool isVisible(const SceneObject& object) {
    const Element* element = running<Element>(object);
    // A see-through widget that takes touches is a deliberate touch area.
    const bool isFadedOut = element && element->alpha() <= 0 && !running<BoxCollider>(object);
    return object.isActive() && !object.isDoomed() && !isFadedOut;
}

// Adds parents before their children, which gives tree order.
void collectVisible(std::span<SceneObject* const> objects, Objects& found) {
    for (SceneObject* object : objects) {
        if (!isVisible(*object)) continue;
        found.push_back(object);
        collectVisible(object->childList(), found);
    }
}

bool answersTo(const SceneObject& object, std::string_view name) {
    // A quoted name is compared with a label's text, any other with the object's name. The size
    // test keeps a lone quotation mark from serving as both ends.
    if (name.size() >= 2 && name.starts_with('"') && name.ends_with('"')) {
        const Label* label = running<Label>(object);
        return label && label->plainText() == name.substr(1, name.size() - 2);
    }
    return object.name() == name || text::replaceAll(object.name(), "(Clone)", "") == name;
}

/// Splits at the slashes that are not inside quotes.
std::vector<std::string> stepsOf(std::string_view target) {
    std::vector<std::string> steps(1);
    bool isQuoted = false;
    for (char character : target) {
        // The quotes stay in the step, for answersTo needs them to tell a text from a name.
        isQuoted ^= character == '"';
        if (character == '/' && !isQuoted)
            steps.emplace_back();
        else
            steps.back() += character;
    }
    // A leading, trailing or doubled slash leaves empty steps, which would otherwise be matched as
    // names.
    return text::withoutEmpty(std::move(steps));
}

Objects select(Objects candidates, std::string_view step) {
    std::optional<int> index;
    // Cuts the index off before names are compared: render[0] becomes render and 0. A quoted text
    // ends in its quotation mark, so brackets inside it are left alone.
    if (const auto bracket = step.rfind('['); step.ends_with(']') && bracket != step.npos) {
        index = parseInt(step.substr(bracket + 1, step.size() - bracket - 2));
        step = step.substr(0, bracket);
    }
    std::erase_if(candidates, [step](const SceneObject* object) { return !answersTo(*object, step); });
    if (!index) return candidates;
    // The index counts only the objects that passed the name filter. With three of them, [-1]
    // becomes 2, while [3] and [-4] select nothing.
    if (*index < 0) *index += int(candidates.size());
    return *index >= 0 && *index < std::ssize(candidates) ? Objects{candidates[std::size_t(*index)]} : Objects{};
}

Objects visibleBelow(const Objects& parents) {
    Objects found;
    const SceneObject* outermost = nullptr;
    for (const SceneObject* parent : parents) {
        // In tree order, parents nested in the last outermost one follow it directly. Skipping
        // them keeps an object below both from being found twice: of A, A/B and C, only A and C
        // are walked.
        if (outermost && parent->isWithin(*outermost)) continue;
        outermost = parent;
        collectVisible(parent->childList(), found);
    }
    return found;
}

std::optional<Rect> ownRect(const SceneObject& object) {
    if (const auto* collider = running<BoxCollider>(object)) return collider->worldBounds();
    if (const auto* widget = running<Widget>(object)) return widget->worldRect();
    return std::nullopt;
}

}  // namespace

bool coversTheScreen(const SceneObject& object) {
    constexpr float kShare = 0.8f;
    const auto rect = ownRect(object);
    const Rect& view = Display::kView;
    // Compares areas alone, not positions: on a view of 1000 by 500, an area of 400,000 is enough.
    // An object without a rectangle covers nothing.
    return rect && rect->width() * rect->height() >= kShare * view.width() * view.height();
}

namespace {

std::string describe(const SceneObject& object) {
    std::string line = object.name();
    if (const auto rect = ownRect(object))
        line += fmt::format(" at {:.0f} {:.0f} size {:.0f} {:.0f}", rect->center().x, rect->center().y, rect->width(),
                            rect->height());
    // Line breaks in a label are escaped so that each object keeps to one line of the tree.
    if (const auto* label = running<Label>(object))
        line += fmt::format(" \"{}\"", text::replaceAll(label->plainText(), "\n", "\\n"));
    if (running<BoxCollider>(object)) line += obstacleTo(object) ? " (blocked)" : " (tappable)";
    return line;
}

void appendTree(std::string& tree, const SceneObject& object, std::size_t indent) {
    if (!isVisible(object)) return;
    tree += std::string(indent, ' ') + describe(object) + '\n';
    for (const SceneObject* child : object.childList())
        appendTree(tree, *child, indent + 2);
}

}  // namespace

Objects matches(std::string_view target) {
    Objects found, candidates;
    collectVisible(Scene::instance().roots(), candidates);
    // Each step searches at any depth below the matches of the step before, so a/b also finds a b
    // several levels under a. A step without a match leaves no candidates, and the result is then
    // empty.
    for (const std::string& step : stepsOf(target)) {
        found = select(std::move(candidates), step);
        candidates = visibleBelow(found);
    }
    return found;
}

Vec2 aimPoint(const SceneObject& object) {
    if (const auto rect = ownRect(object)) return rect->center();
    // Without any bounds, the default rectangle's centre leads to the object's own position.
    return object.localToWorld(Widget::boundsOf(object, object).value_or(Rect{}).center()).xy();
}

std::optional<std::string> obstacleTo(const SceneObject& object) {
    return obstacleAt(object, aimPoint(object));
}

std::optional<std::string> obstacleAt(const SceneObject& object, Vec2 point) {
    if (!Display::kView.contains(point)) return "it is off the screen";
    const SceneObject* hit = Pointer::instance().hitTest(point);
    if (!hit) return "nothing takes a touch there";

    // A caption or an icon has no collider, and stands for the button that carries it.
    const bool isCarried = !object.get<BoxCollider>() && object.isWithin(*hit);
    // A hit on something below the object counts as a hit on the object.
    if (!hit->isWithin(object) && !isCarried) return "the touch goes to " + hit->path();
    // The button asked is the one on the object hit, which for a carried caption is the button
    // above it.
    if (const Button* button = hit->get<Button>(); button && !button->responds()) return "it is disabled";
    return std::nullopt;
}

std::vector<Touch> touchable() {
    constexpr float kInset = 12;
    Objects visible;
    collectVisible(Scene::instance().roots(), visible);
    std::vector<Touch> touches;
    for (SceneObject* object : visible) {
        const auto* collider = running<BoxCollider>(*object);
        if (!collider) continue;
        const Rect area = collider->worldBounds();
        // The inset is at most a quarter of the side, which keeps the four corner points apart in
        // a small area: a collider 20 wide gets 5, not 12.
        const Vec2 inset{std::min(kInset, area.width() / 4), std::min(kInset, area.height() / 4)};
        for (const Vec2 point : {area.center(), area.min + inset, Vec2{area.max.x - inset.x, area.min.y + inset.y},
                                 Vec2{area.min.x + inset.x, area.max.y - inset.y}, area.max - inset}) {
            // The first clear point wins, so an object is listed once at most, and one blocked at
            // all five points is left out.
            if (obstacleAt(*object, point)) continue;
            touches.push_back({object, point});
            break;
        }
    }
    return touches;
}

int objectsOnTheScreens() {
    // The lambda receives itself as an argument because it cannot name itself. The starting object
    // counts too, so one with two childless children gives 3.
    const auto below = [](const auto& self, const SceneObject& object) -> int {
        int count = 1;
        for (const SceneObject* child : object.childList())
            count += self(self, *child);
        return count;
    };
    const SceneObject* screens = SceneObject::findActive(GameConfig::AnchorMain);
    return screens ? below(below, *screens) : 0;
}

bool isWayBack(const SceneObject& object) {
    // Every window's close and every page's way back wear the same art, whatever the screen named them ("btn_ret",
    // "btn_rtn", "Sprite_back").
    if (const Sprite* sprite = object.get<Sprite>()) {
        const std::string art = sprite->spriteName();
        if (art == "button_close" || art == "button_back") return true;
    }
    // The clone mark must go before the ending is tested: "Btn_Back(Clone)" becomes "btn_back" and
    // passes. "btn_ret" fails here and depends on its art above.
    const std::string name = text::toLower(text::replaceAll(object.name(), "(Clone)", ""));
    return name.starts_with("btn") &&
           (name.find("close") != name.npos || name.find("return") != name.npos || name.ends_with("_back"));
}

bool isLessonsFinger(const SceneObject& object) {
    return object.name() == "maskClick";
}

std::optional<Vec2> fingersDragTo(const SceneObject& place) {
    if (!isLessonsFinger(place) || !place.parent()) return std::nullopt;
    const auto childNamed = [](const SceneObject& parent, std::string_view name) -> const SceneObject* {
        for (const SceneObject* child : parent.childList())
            if (child->name() == name) return child;
        return nullptr;
    };
    const SceneObject* pointer = childNamed(*place.parent(), "pointer");
    const SceneObject* finger = pointer ? childNamed(*pointer, "clickEffect") : nullptr;
    const TweenPosition* motion = finger && finger->isActive() ? finger->get<TweenPosition>() : nullptr;
    // Only a looping motion is read as a drag; without one the caller gets no destination.
    if (!motion || motion->repeat != TweenStyle::Loop) return std::nullopt;
    // The tween's end is in the space of the finger's parent, so the pointer converts it, not the
    // finger.
    return pointer->localToWorld(motion->to).xy();
}

std::vector<std::string> textsOf(const SceneObject& object) {
    // The object itself goes in unchecked, so its own running label is read even if the object
    // would not count as visible. The cast only fits the list's type; nothing is changed through
    // it.
    Objects objects{const_cast<SceneObject*>(&object)};
    collectVisible(object.childList(), objects);
    std::vector<std::string> texts;
    for (const SceneObject* each : objects)
        if (const auto* label = running<Label>(*each)) texts.push_back(label->plainText());
    return texts;
}

// A hidden root gives an empty string.
std::string describeTree(const SceneObject& root) {
    std::string tree;
    appendTree(tree, root, 0);
    return tree;
}

}  // namespace velmora::sceneQuery
