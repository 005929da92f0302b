/*
 * Keeps a few figures walking between fixed points of the street. Each frame first moves every
 * figure and drops those that have arrived, then may add one, so a place freed in a frame can be
 * taken in the same frame.
 */
#include "mainpage/Strollers.h"

#include <array>
#include <cmath>

#include "platform/engine/ComponentType.h"
#include "platform/engine/DisplayRandom.h"
#include "platform/widgets/Sprite.h"

namespace velmora {
namespace {

/// Where a stroll may begin or end.
constexpr std::array<float, 5> roleFromP{-751, -461, -297, -176, 163};
constexpr float kStreetY = -162;
constexpr std::size_t kMostFigures = 5;
// Tied to the frame rate: at 60 frames a second a figure sets out about every 1.7 seconds while
// there is room.
constexpr float kChancePerFrame = 0.01f;
constexpr int kLooks = 10;
constexpr int kFramesPerBob = 9, kBobHeights = 4;
/// A stroll begins and ends in the open, so its figure fades over this distance.
constexpr float kFadeDistance = 8;

}  // namespace

VELMORA_COMPONENT(Strollers);

void Strollers::onUpdate() {
    std::erase_if(figures_, [](roleData& figure) { return !advance(figure); });
    if (displayRandom::value() < kChancePerFrame && figures_.size() < kMostFigures) addOne();
}

void Strollers::addOne() {
    constexpr int kLast = int(roleFromP.size()) - 1;
    const int from = displayRandom::range(0, kLast);
    int to = displayRandom::range(0, kLast);
    // Keeps the two ends apart, which advance needs for its division. It relies on range leaving
    // out its upper end: both draws stop at index 3, so the step up reaches 4 at most.
    if (to == from) ++to;
    const float direction = to > from ? 1 : -1;

    auto& sprite = addCopyOf("little").require<Sprite>();
    sprite.setSprite(fmt::format("role_ ({})", displayRandom::range(1, kLooks + 1)));
    sprite.useNaturalSize();
    sprite.setAlpha(0);
    // Half the natural height, taken once. advance works out position and height from it each
    // frame, so the bob does not add up.
    const float y = std::floor(sprite.height() / 2);
    // A figure walking right is mirrored; one walking left keeps the picture as drawn.
    sprite.object().setLocalScale({-direction, 1, 1});
    sprite.object().setLocalPosition({roleFromP[from], y + kStreetY, 0});
    figures_.push_back({.targetX = roleFromP[to],
                        .speed = direction * displayRandom::range(0.1f, 0.4f),
                        .sprite = sprite,
                        .fromX = roleFromP[from],
                        .y = y});
}

bool Strollers::advance(roleData& figure) {
    Sprite& sprite = *figure.sprite;
    const float x = sprite.object().localPosition().x + figure.speed;
    const auto bob = float(figure.size);
    sprite.object().setLocalPosition({x, figure.y + bob + kStreetY, 0});
    sprite.setHeight(2 * figure.y + bob);
    // The nearer end counts: 4 units from it the figure is half visible, and from 8 on fully.
    sprite.setAlpha(std::min({std::abs(x - figure.fromX), std::abs(x - figure.targetX), kFadeDistance}) /
                    kFadeDistance);
    figure.aa = (figure.aa + 1) % kFramesPerBob;
    // The bob rises by one every 9 frames through 0, 1, 2 and 3, then drops to 0, a round of 36
    // frames.
    if (figure.aa == 0) figure.size = (figure.size + 1) % kBobHeights;

    // The share of the way covered, whose sign cancels out in either direction: from -176 to -461,
    // x = -462 gives 286/285 and ends the stroll. The object is destroyed here, and the caller
    // erases the record.
    const bool hasArrived = (x - figure.fromX) / (figure.targetX - figure.fromX) > 1;
    if (hasArrived) sprite.object().destroy();
    return !hasArrived;
}

}  // namespace velmora
