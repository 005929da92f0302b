#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "platform/engine/graphics/Atlas.h"

namespace velmora {

struct GlyphStyle {
    /// The height of the em square in design units.
    int size = 20;
    bool bold = false;
    /// Above 0, the glyph's shape grown by so many design units: draw it in the outline's colour under the plain one.
    float outline = 0;
};

/// One character in one style. Draw it with `DrawList::addGlyph`.
struct Glyph {
    char32_t code = 0;
    GlyphStyle style;
    /// How far the pen moves, in whole design units whatever the window's size. An outline does not change it.
    float advance = 0;
    /// A colour pictogram: it takes only the alpha of the text's colour, and has no outline.
    bool isPictogram = false;
    /// A space, or anything else that leaves no mark.
    bool isBlank = false;
    mutable RasterSet rasters;
};

/// The game's one typeface: Latin, both Chinese scripts and colour pictograms. Measuring renders nothing.
class Font {
public:
    static Font& instance();
    ~Font();

    /// From the top of a line, which is `size` high, down to its baseline.
    static constexpr float ascent(int size) { return float(size) * 0.86f; }

    /// Lives as long as the process, so a layout may keep the address.
    const Glyph& glyph(char32_t code, GlyphStyle style);

    /// The glyph rendered for being drawn at `scale` times its size; its pixels are empty when it leaves no mark.
    const std::shared_ptr<Raster>& raster(const Glyph& glyph, float scale);

    /// These two may be called on any thread.
    bool hasPictogram(char32_t code) const;
    /// Fitted into a square of `side` pixels.
    Pixels paintPictogram(char32_t code, int side);
    /// The glyph in white, at so many pixels per design unit.
    Raster paint(const Glyph& glyph, float density);

private:
    struct Faces;
    Font();

    std::unique_ptr<Faces> faces_;
    /// Pictures that are painted aside may hold pictograms.
    mutable std::mutex pictogramLock_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace velmora
