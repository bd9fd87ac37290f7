#pragma once

#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

#include <map>

namespace engine {

/// Packs glyphs in rows on one texture as they are first needed. A full page is never reused: it is left to the
/// layouts that still hold it, and goes with the last of them.
class GlyphAtlas {
public:
    GlyphAtlas() { TurnPage(); }

    /// The glyph's quad for a pen at that point, in whole pixels. Of no size when it has no ink or found no room.
    GlyphQuad Place(const Typeface& typeface, unsigned glyph, float pixelsPerEm, Vec2 pen);

    /// A glyph has found no room on this page.
    bool HasOverflowed() const { return _hasOverflowed; }
    void TurnPage();
    const AssetRef<Texture>& Page() const { return _page; }

private:
    struct Key {
        const Typeface* typeface = nullptr;
        unsigned glyph = 0;
        float pixelsPerEm = 0;
        float shift = 0;

        auto operator<=>(const Key&) const = default;
    };

    GlyphQuad Add(const GlyphPicture& picture);
    std::optional<Vec2Int> FindRoom(Vec2Int size);

    AssetRef<Texture> _page;
    /// Each for a pen at (0, 0).
    std::map<Key, GlyphQuad> _glyphs;
    Vec2Int _next{};
    int _rowHeight = 0;
    bool _hasOverflowed = false;
};

} // namespace engine
