/*
 * Draws one image as a single untinted quad. `setSpriteName` resolves the name, `makePixelPerfect`
 * gives the widget an even size, and `draw` takes the padding of that size off again.
 */
#include "screen/widgets/CustomAlphaSprite.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/graphics/Image.h"
#include "platform/widgets/Sprite.h"

namespace velmora {
namespace {

float evenLength(float length) {
    // Rounds to a whole number, then up to an even one: 63 gives 2 * ceil(31.5) = 64, while 64
    // stays 64.
    return 2 * std::ceil(std::nearbyint(length) / 2);
}

}  // namespace

VELMORA_COMPONENT(CustomAlphaSprite);

void CustomAlphaSprite::setSpriteName(std::string name) {
    // An unknown name is still kept in `mSpriteName`, so `isValid` is the way to tell whether an
    // image was found.
    mSprite = name.empty() ? nullptr : Image::find(Sprite::resourceName(name));
    mSpriteName = std::move(name);
}

void CustomAlphaSprite::makePixelPerfect() {
    if (mSprite) setSize({evenLength(mSprite->size().x), evenLength(mSprite->size().y)});
}

void CustomAlphaSprite::draw(DrawList& list, const Affine& toWorld, Color) const {
    if (!mSprite) return;
    // An odd side leaves out the pixel that makes it even.
    const Vec2 natural = mSprite->size();
    // The share of the quad to cut: 1/63 for a side of 63, 0 for an even side. On a 64 wide quad
    // that leaves about 63, so the image is not stretched.
    const Vec2 spare{std::fmod(std::nearbyint(natural.x), 2.f) / natural.x,
                     std::fmod(std::nearbyint(natural.y), 2.f) / natural.y};
    Rect quad = localRect();
    quad.max -= quad.size() * spare;
    list.setBlend(Blend::Normal);
    list.addImage(*mSprite, quad, toWorld, Color::white());
}

void CustomAlphaSprite::describe(Members<CustomAlphaSprite>& members) {
    members.inherit<Widget>();
    members.setting("spriteName", &CustomAlphaSprite::spriteName, &CustomAlphaSprite::setSpriteName);
    members.setting("isGray", &CustomAlphaSprite::isGray, &CustomAlphaSprite::setGrey);
    VELMORA_METHODS(members, testUse);
}

}  // namespace velmora
