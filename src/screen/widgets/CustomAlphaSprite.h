#pragma once

#include <memory>
#include <string>

#include "platform/widgets/Widget.h"

namespace velmora {

class Image;

/// A sprite as one plain quad, in its own colours or grey. It takes no tint or fade, and a name that no sprite has
/// quietly shows nothing.
class CustomAlphaSprite : public Widget {
public:
    const std::string& spriteName() const { return mSpriteName; }
    void setSpriteName(std::string name);
    const std::shared_ptr<Image>& GetAtlasSprite() const { return mSprite; }
    bool isValid() const { return mSprite != nullptr; }

    bool isGray() const { return isGrey(); }
    void testUse() { setGrey(!isGrey()); }
    /// The sprite's natural size, made even so that its edges fall between pixels.
    void makePixelPerfect();

    static void describe(Members<CustomAlphaSprite>& members);

protected:
    void draw(DrawList& list, const Affine& toWorld, Color tint) const override;

private:
    std::string mSpriteName;
    std::shared_ptr<Image> mSprite;
};

}  // namespace velmora
