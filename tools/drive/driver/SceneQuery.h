#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

namespace velmora {
class SceneObject;
}

// The scene as a player sees it. docs/drive.md gives the form of a target.
namespace velmora::sceneQuery {

/// The visible objects that the target names, in tree order.
std::vector<SceneObject*> matches(std::string_view target);

/// Where a player would aim: its collider, else its widgets, else its position.
Vec2 aimPoint(const SceneObject& object);
/// Why a touch at the aim point would not operate the object; empty when it would.
std::optional<std::string> obstacleTo(const SceneObject& object);
/// Why a touch at this point would not operate the object; empty when it would.
std::optional<std::string> obstacleAt(const SceneObject& object, Vec2 point);

struct Touch {
    SceneObject* object;
    Vec2 point;
};
/// What a player can operate on the frontmost screen, in tree order: each visible object with a collider, touched at
/// its aim point or, where that is covered, near one of its corners, as one taps beside a box to close it.
std::vector<Touch> touchable();

/// More objects than this on the screens are what a list made 100,000 long leaves, on which a phone would stall.
inline constexpr int kMostObjects = 20'000;
/// How many objects the screens under "anchor_main" hold, the hidden ones too.
int objectsOnTheScreens();

/// Whether it takes a touch over nearly the whole screen, as a result that a tap anywhere closes, or a box's shade.
bool coversTheScreen(const SceneObject& object);

/// A button that closes its screen or goes back from it, by its art or its name.
bool isWayBack(const SceneObject& object);

/// Whether it is the place that a lesson's finger points at, the only one that takes a touch during the lesson.
bool isLessonsFinger(const SceneObject& object);
/// Where a lesson's finger, drawn over the place of a touch, shows a drag going: a player drags along it.
std::optional<Vec2> fingersDragTo(const SceneObject& place);

/// The texts of the visible labels at and below the object, without markup.
std::vector<std::string> textsOf(const SceneObject& object);
/// One indented line for each visible object.
std::string describeTree(const SceneObject& root);

}  // namespace velmora::sceneQuery
