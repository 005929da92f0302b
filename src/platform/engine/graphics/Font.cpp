/*
 * Looks up characters and renders them with FreeType. The method glyph decides once for each
 * character and style whether it is text, pictogram or blank, and how far it advances, without
 * painting anything. The method raster takes that glyph and paints it when pixels are missing at
 * the density asked for. After construction the pictogram face is used only under its lock, while
 * the text face and the stroker are used without one.
 */
#include "platform/engine/graphics/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "platform/base/Errors.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

constexpr const char* kTextFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kPictogramFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

constexpr int kGreatestSize = 1023;
constexpr float kGreatestOutline = 63;
constexpr float kGreatestEmPixels = 640;
constexpr char32_t kFirstPictogramPlane = 0x1F000;
// In ems.
constexpr float kBoldGrowth = 1.f / 30, kPictogramSide = 1.1f, kPictogramDrop = 0.19f;

/// Controls, joiners and variation selectors, which take no room.
bool isInvisible(char32_t code) {
    return code < 0x20 || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

FT_Pos fixedPoint(float pixels) {
    // FreeType counts in 64ths of a pixel, so 1.5 becomes 96.
    return std::lround(pixels * 64);
}

Pixels pixelsOf(const FT_Bitmap& bitmap) {
    Pixels pixels(int(bitmap.width), int(bitmap.rows));
    for (int y = 0; y < pixels.height(); ++y) {
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < pixels.width(); ++x) {
            // Colour bitmaps store blue first. Grey ones hold coverage, which becomes
            // premultiplied white for the vertex colour to tint.
            pixels.at(x, y) = bitmap.pixel_mode == FT_PIXEL_MODE_BGRA
                                  ? Pixel{row[x * 4 + 2], row[x * 4 + 1], row[x * 4], row[x * 4 + 3]}
                                  : Pixel{row[x], row[x], row[x], row[x]};
        }
    }
    return pixels;
}

}  // namespace

struct Font::Faces {
    FT_Library library = nullptr;
    FT_Face text = nullptr, pictograms = nullptr;
    FT_Stroker stroker = nullptr;

    ~Faces() {
        // The stroker goes before the library it was made from. Closing the library also closes
        // its faces.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Face open(const char* file) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file, 0, &face)) throw IoError(std::string("Cannot read the font ") + file);
        return face;
    }

    float advanceInEms(char32_t code) const {
        // Unscaled, the advance comes in font units: 1024 of 2048 to the em gives 0.5.
        if (FT_Load_Char(text, code, FT_LOAD_NO_SCALE)) return 0;
        return float(text->glyph->advance.x) / float(text->units_per_EM);
    }
};

Font& Font::instance() {
    static Font font;
    return font;
}

Font::Font() : faces_(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces_->library) || FT_Stroker_New(faces_->library, &faces_->stroker))
        throw StateError("Cannot start the font library");
    faces_->text = faces_->open(kTextFile);
    faces_->pictograms = faces_->open(kPictogramFile);
    // This face holds bitmaps of fixed sizes, so one is selected here and paintPictogram resizes
    // it.
    FT_Select_Size(faces_->pictograms, 0);
}

Font::~Font() = default;

const Glyph& Font::glyph(char32_t code, GlyphStyle style) {
    style.size = std::clamp(style.size, 1, kGreatestSize);
    // Rounded down to quarters, so an outline of 1.3 becomes 1.25 and shares its glyph.
    const auto outlineQuarters = std::uint64_t(style.outline > 0 ? std::min(style.outline, kGreatestOutline) * 4 : 0);
    style.outline = float(outlineQuarters) / 4;
    // Bold takes bit 0, the outline bits 1 to 8 (63 * 4 = 252 at most), the size bits 16 to 25 and
    // the code those from 32 up. The caps above keep the fields apart, so raising one means
    // checking this layout.
    const std::uint64_t key =
        std::uint64_t(code) << 32 | std::uint64_t(style.size) << 16 | outlineQuarters << 1 | std::uint64_t(style.bold);

    const auto [entry, isNew] = glyphs_.try_emplace(key);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    glyph = {.code = code, .style = style, .isBlank = true};
    if (isInvisible(code)) return glyph;
    // Below the pictogram planes the text font wins where both have the character. One that
    // neither has counts as text and shows that font's sign for a missing glyph.
    const bool isText = code < kFirstPictogramPlane && FT_Get_Char_Index(faces_->text, code) != 0;
    glyph.isPictogram = !isText && hasPictogram(code);
    // An outlined pictogram paints nothing but still gets its advance below, so it takes the same
    // room as a plain one.
    glyph.isBlank = text::isWhiteSpace(code) || (glyph.isPictogram && style.outline > 0);
    const float ems = glyph.isPictogram ? kPictogramSide : faces_->advanceInEms(code) + (style.bold ? kBoldGrowth : 0);
    glyph.advance = std::round(ems * float(style.size));
    return glyph;
}

const std::shared_ptr<Raster>& Font::raster(const Glyph& glyph, float scale) {
    // Keeps the em within 640 pixels: at size 100 the density stops at 6.4.
    const float density = std::min(rasterDensity(scale), kGreatestEmPixels / float(glyph.style.size));
    const auto& raster = glyph.rasters.at(density);
    // Also paints anew what the atlas has dropped. The assignment replaces the texture too, so the
    // atlas places the raster again.
    if (raster->pixels.empty()) *raster = paint(glyph, density);
    return raster;
}

bool Font::hasPictogram(char32_t code) const {
    const std::lock_guard lock(pictogramLock_);
    return FT_Get_Char_Index(faces_->pictograms, code) != 0;
}

Pixels Font::paintPictogram(char32_t code, int side) {
    Pixels drawn;
    {
        // The pixels are copied out under the lock, as the next load overwrites the face's only
        // glyph slot; resizing needs no lock.
        const std::lock_guard lock(pictogramLock_);
        if (FT_Load_Char(faces_->pictograms, code, FT_LOAD_COLOR)) return Pixels(side, side);
        drawn = pixelsOf(faces_->pictograms->glyph->bitmap);
    }
    // The bitmaps are a little wider than high, and the extra width is margin.
    const int square = drawn.height();
    return drawn.cropped((drawn.width() - square) / 2, 0, square, square).resized(side, side);
}

Raster Font::paint(const Glyph& glyph, float density) {
    Raster raster{.density = density};
    const float em = std::max(float(glyph.style.size) * density, 1.f);
    if (glyph.isBlank) return raster;
    if (glyph.isPictogram) {
        raster.pixels = paintPictogram(glyph.code, int(std::round(em * kPictogramSide)));
        raster.offset.y = -std::round(em * kPictogramDrop);
        return raster;
    }

    FT_Face face = faces_->text;
    if (FT_Set_Char_Size(face, 0, fixedPoint(em), 0, 0) ||
        FT_Load_Char(face, glyph.code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP))
        return raster;
    // Has to happen before FT_Get_Glyph copies the outline, or the copy would stay thin.
    if (glyph.style.bold)
        FT_Outline_EmboldenXY(&face->glyph->outline, fixedPoint(em * kBoldGrowth * 1.3f), fixedPoint(em * kBoldGrowth));

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape)) return raster;
    if (glyph.style.outline > 0) {
        FT_Stroker_Set(faces_->stroker, fixedPoint(glyph.style.outline * density), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Here and in the conversion below, true frees the glyph that is replaced, so one
        // FT_Done_Glyph at the end suffices.
        FT_Glyph_Stroke(&shape, faces_->stroker, true);
    }
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(shape);
        const Pixels ink = pixelsOf(rendered->bitmap);
        // A clear margin keeps the edges smooth when the glyph is scaled or turned.
        raster.pixels = ink.cropped(-1, -1, ink.width() + 2, ink.height() + 2);
        // Counts the margin in: with the top 12 above the baseline and ink 15 high, the bottom
        // lies at -4.
        raster.offset = {float(rendered->left - 1), float(rendered->top - ink.height() - 1)};
    }
    FT_Done_Glyph(shape);
    return raster;
}

}  // namespace velmora
