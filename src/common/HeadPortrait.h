#pragma once

#include <memory>
#include <string_view>

// A player's portrait on screen.
namespace velmora {

class Image;
class Picture;
class Widget;

/// Round for `whichSize` 1, else square.
std::shared_ptr<Image> GetHeadIcon(std::string_view headIcon, int sex, int whichSize);

/// Puts the frame of an achievement around a portrait, in its first child if that is a picture already. Null, and
/// nothing changes, when there is no such achievement.
Picture* AddHeadAchievement(Widget& portrait, std::string_view achievement);

}  // namespace velmora
