/*
 * Gives pictures a short name by adding or stripping the folder prefix: `icon` stands for
 * `Sprites/icon`.
 */
#include "platform/widgets/Sprite.h"

#include "platform/engine/ComponentType.h"

namespace velmora {

VELMORA_COMPONENT(Sprite);

// A picture from outside the folder has no short name and gives an empty string.
std::string Sprite::spriteName() const {
    const std::string name = pictureName();
    return name.starts_with(kFolder) ? name.substr(kFolder.size()) : "";
}

void Sprite::setSprite(std::string_view name) {
    if (name != spriteName()) setPicture(name.empty() ? "" : resourceName(name));
}

void Sprite::describe(Members<Sprite>& members) {
    members.inherit<Picture>();
    members.setting("sprite", &Sprite::spriteName, &Sprite::setSprite);
}

}  // namespace velmora
