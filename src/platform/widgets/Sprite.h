#pragma once

#include "platform/widgets/Picture.h"

namespace velmora {

/// A picture from the interface's own set, known by its short name.
class Sprite : public Picture {
public:
    static constexpr std::string_view kFolder = "Sprites/";
    static std::string resourceName(std::string_view sprite) { return std::string(kFolder).append(sprite); }

    std::string spriteName() const;
    /// An empty name shows nothing; a missing sprite is logged.
    void setSprite(std::string_view name);

    static void describe(Members<Sprite>& members);
};

}  // namespace velmora
