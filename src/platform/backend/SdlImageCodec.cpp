/*
 * Decodes PNG, JPEG and SVG into pixels multiplied by their alpha. A bitmap's size is read from
 * its header first, so that one which is too large is refused before a decoder reserves memory for
 * it.
 */
#include <SDL_image.h>

#include "platform/backend/SdlHandle.h"
#include "platform/base/Errors.h"
#include "platform/engine/graphics/art/ImageCodec.h"

namespace velmora {
namespace {

constexpr std::size_t kGreatestBitmapSide = 8192;

std::size_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    if (offset + count > bytes.size()) throw FormatError("it is cut short");
    std::size_t value = 0;
    // The bytes 1 and 44 give 300. Without the cast a signed char above 127 would spread its sign
    // over the higher bits.
    for (char byte : bytes.substr(offset, count))
        value = value << 8 | std::uint8_t(byte);
    return value;
}

std::size_t longestPngSide(std::string_view bytes) {
    // Width and height follow the 8 bytes of the signature and the 8 of the first chunk's length
    // and type.
    return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

std::size_t longestJpegSide(std::string_view bytes) {
    constexpr std::size_t kBaselineFrame = 0xFFC0, kProgressiveFrame = 0xFFC2;
    // A segment's length counts its own two bytes but not the marker's, so a length of 16 leads 18
    // bytes on. A file without a frame header runs to its end, where bigEndian() throws.
    for (std::size_t segment = 2;; segment += 2 + bigEndian(bytes, segment + 2, 2)) {
        const std::size_t marker = bigEndian(bytes, segment, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame)
            return std::max(bigEndian(bytes, segment + 5, 2), bigEndian(bytes, segment + 7, 2));
    }
}

Pixels decode(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(SDL_RWFromConstMem(bytes.data(), int(bytes.size())),
                                                                 SDL_RWclose);
    // The handles free the stream and both surfaces when a later step throws, too.
    const SdlHandle<SDL_Surface> loaded(stream ? load(stream.get()) : nullptr);
    const SdlHandle<SDL_Surface> rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                             : nullptr);
    if (!rgba) throw FormatError(SDL_GetError());

    Pixels pixels(rgba->w, rgba->h);
    // SDL knows this for one channel order only, but all that matters is that alpha comes last.
    if (SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                             SDL_PIXELFORMAT_ARGB8888, pixels.data(), rgba->w * int(sizeof(Pixel))) != 0)
        throw FormatError(SDL_GetError());
    return pixels;
}

class SdlImageCodec final : public ImageCodec {
    Pixels decodeBitmap(std::string_view bytes) const override {
        // A downloaded file of a few bytes could otherwise claim gigabytes.
        const bool isPng = bytes.starts_with("\x89PNG");
        // Whatever lacks the PNG signature is treated as JPEG.
        if ((isPng ? longestPngSide(bytes) : longestJpegSide(bytes)) > kGreatestBitmapSide)
            throw FormatError("it is too large");
        return decode(bytes, isPng ? IMG_LoadPNG_RW : IMG_LoadJPG_RW);
    }

    Pixels renderSvg(std::string_view document) const override { return decode(document, IMG_LoadSVG_RW); }
};

const SdlImageCodec codec;

}  // namespace
}  // namespace velmora
