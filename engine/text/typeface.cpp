/*
 * Renders single glyphs of an in-memory font through FreeType. The constructor opens two faces
 * over the same bytes: one keeps a fixed size for shaping and letter lookup, while each draw
 * resizes the other, so drawing never disturbs the shaper. A drawn picture is copied out at once,
 * because the next load reuses the face's glyph slot.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace engine {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
constexpr float kSubpixels = 64;
/// Pixels added to every stroke. Without hinting, the hairlines of a book face would fade at small sizes.
constexpr float kExtraWeight = 0.3F;

FT_Pos ToSubpixels(float pixels)
{
    return std::lround(pixels * kSubpixels);
}

GlyphPicture CopyPicture(const FT_GlyphSlotRec& slot)
{
    const Vec2Int size(slot.bitmap.width, slot.bitmap.rows);
    // FreeType gives the height of the top row, so the row count comes off: a top of 10 with 12
    // rows starts at -2.
    GlyphPicture picture{{slot.bitmap_left, slot.bitmap_top - size.y}, size};
    for (ptrdiff_t row = size.y - 1; row >= 0; --row) {
        const uint8_t* start = slot.bitmap.buffer + row * slot.bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), start, start + size.x);
    }
    return picture;
}

} // namespace

Typeface::Typeface(std::string bytes) : _bytes(std::move(bytes))
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("cannot start FreeType");
    // Handed over before the faces open, so a throw from OpenFace still shuts the library down.
    _library.reset(library, FT_Done_FreeType);
    _shapingFace = OpenFace();
    _drawingFace = OpenFace();
    FT_Set_Char_Size(_shapingFace, 0, kShapingUnits, 0, 0);
}

bool Typeface::HasLetter(char32_t letter) const
{
    return FT_Get_Char_Index(_shapingFace, letter) != 0;
}

GlyphPicture Typeface::Draw(unsigned glyph, float pixelsPerEm, float shift) const
{
    // With no resolution given FreeType assumes 72 dpi, where a point is a pixel.
    if (FT_Set_Char_Size(_drawingFace, 0, ToSubpixels(pixelsPerEm), 0, 0) != 0 ||
        FT_Load_Glyph(_drawingFace, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    FT_GlyphSlotRec& slot = *_drawingFace->glyph;
    FT_Outline_Embolden(&slot.outline, ToSubpixels(kExtraWeight));
    FT_Outline_Translate(&slot.outline, ToSubpixels(shift), 0);
    return FT_Render_Glyph(&slot, FT_RENDER_MODE_NORMAL) == 0 ? CopyPicture(slot) : GlyphPicture();
}

FT_Face Typeface::OpenFace() const
{
    FT_Face face = nullptr;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_bytes.data());
    // The face goes on reading this memory without a copy, so `_bytes` must stay unchanged.
    if (FT_New_Memory_Face(_library.get(), bytes, std::ssize(_bytes), 0, &face) != 0 || !FT_IS_SCALABLE(face))
        throw std::runtime_error("the file is not a scalable font");
    return face;
}

} // namespace engine
