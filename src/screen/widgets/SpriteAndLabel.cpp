/*
 * Takes over the drawing of a label's inline pictures and gives each a child sprite. `init` finds
 * the label and raises its `fill` flag; `onUpdate` rebuilds whenever that flag is up, then lowers
 * it. Sprites are reused by index, and only the difference in number is created or destroyed.
 */
#include "screen/widgets/SpriteAndLabel.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/graphics/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace velmora {
namespace {

/// Marks the sprites, so that a copy of the label knows those that it came with.
constexpr const char* kTag = "InlinePicture";

}  // namespace

VELMORA_COMPONENT(SpriteAndLabel);

void SpriteAndLabel::init() {
    la = object().get<Label>();
    if (!la) return;
    la->drawsPictures = false;
    // Collects the tagged children afresh, so that sprites copied along with the object are reused
    // and not doubled.
    sps.clear();
    for (const SceneObject* child : object().children())
        if (child->tag() == kTag) sps.push_back(child->get<Sprite>());
    la->fill = true;
}

void SpriteAndLabel::onUpdate() {
    if (!la || !la->fill) return;
    reBuild();
    la->fill = false;
}

void SpriteAndLabel::reBuild() {
    std::vector<NamePos> pictures = la->pics();
    // Names without an image go first, because the loops below match sprites to pictures by index.
    std::erase_if(pictures, [](const NamePos& picture) { return !Image::find(Sprite::resourceName(picture.name)); });

    for (; sps.size() > pictures.size(); sps.pop_back())
        sps.back()->object().destroy();
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        if (index == sps.size()) sps.push_back(SceneObject::create(pictures[index].name, &object()).add<Sprite>());
        place(*sps[index], pictures[index]);
    }
}

void SpriteAndLabel::place(Sprite& sprite, const NamePos& picture) const {
    sprite.setDepth(la->depth() + 1);
    sprite.setSprite(picture.name);
    sprite.setPivot(Pivot::TopLeft);
    sprite.useNaturalSize();

    // `pos.z` is the width wanted: 30 for a sprite 60 wide gives 0.5. The natural size must be set
    // before this, or the width would be that of an earlier picture.
    const float scale = picture.pos.z / sprite.width();
    const Rect box = la->localRect();
    // Lifts a picture taller than the text so that it grows upwards. A height of 80 at scale 0.5
    // is 40; with font size 24 the top rises by 16 and the bottom stays 24 below the line's top.
    const float rise = sprite.height() * scale - float(la->fontSize);
    sprite.object().setTag(kTag);
    sprite.object().setLocalScale(Vec3::all(scale));
    sprite.object().setLocalPosition({box.min.x + picture.pos.x, box.max.y + picture.pos.y + rise});
}

}  // namespace velmora
