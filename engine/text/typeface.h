#pragma once

#include "engine/base/math.h"
#include "engine/scene/asset.h"

#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

struct GlyphPicture {
    /// From the pen to the bottom left corner, in pixels.
    Vec2Int offset{};
    Vec2Int size{};
    /// One byte for each pixel, bottom row first.
    std::vector<uint8_t> coverage;
};

/// One OpenType or TrueType file.
class Typeface : public DataAsset {
public:
    /// How many of the shaper's units make an em.
    static constexpr int kShapingUnits = 1 << 14;

    /// Throws when the bytes are not a scalable font.
    explicit Typeface(std::string bytes);

    bool HasLetter(char32_t letter) const;
    /// Always at one size, so that text breaks in the same places however large it is shown.
    FT_FaceRec_* ForShaping() const { return _shapingFace; }
    /// `shift` moves the glyph right by a fraction of a pixel. Empty for a glyph without ink.
    GlyphPicture Draw(unsigned glyph, float pixelsPerEm, float shift) const;

private:
    FT_FaceRec_* OpenFace() const;

    std::string _bytes;
    /// Owns the faces too.
    std::shared_ptr<FT_LibraryRec_> _library;
    FT_FaceRec_* _shapingFace = nullptr;
    FT_FaceRec_* _drawingFace = nullptr;
};

} // namespace engine
