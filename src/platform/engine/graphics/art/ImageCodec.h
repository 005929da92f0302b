#pragma once

#include <string_view>

#include "platform/engine/graphics/Pixels.h"

namespace velmora {

/// Turns picture files into pixels. The backend supplies it by being linked in.
class ImageCodec {
public:
    /// Throws `StateError` in a program that has no backend.
    static const ImageCodec& instance();

    /// PNG or JPEG. Both throw `FormatError`.
    virtual Pixels decodeBitmap(std::string_view bytes) const = 0;
    /// At the size that the document's root gives.
    virtual Pixels renderSvg(std::string_view document) const = 0;

protected:
    /// Makes this one the instance.
    ImageCodec();
    virtual ~ImageCodec() = default;
};

}  // namespace velmora
