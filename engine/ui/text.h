#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

/// Plain text in a rectangle, wrapped, and shrunk to fit if it may be. It is set afresh for the scale it is seen at.
class Text : public Graphic, public ILayoutElement {
public:
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);
    float FontSize() const { return _style.size; }
    void SetFontSize(float size);

    /// The size that it is set in, after any shrinking.
    float FittedFontSize() const;
    /// True when even then it sticks out of its rectangle, or has to break a word.
    bool Overflows() const { return !Fits(FittedFontSize()); }

    /// The letters that leave ink: spaces do not count.
    size_t VisibleCharacterCount() { return Geometry().glyphs.size(); }
    /// In place of the text's colour, until the text changes. Both throw for an index that is not a visible
    /// character's.
    void SetCharacterColor(size_t index, Color color);
    Color CharacterColor(size_t index);

    /// In the object's own space.
    const TextLayout& Geometry();

    LayoutSizes WantedSizes(LayoutAxis axis) const override;
    void OnRectChanged() override { ForgetGeometry(); }
    void OnValidate() override;

private:
    void AddShapes(DrawList& list, DrawState state, Color shade) override;

    TextStyle StyleAt(float size) const;
    bool Fits(float size) const;
    void FollowPixelScale(float scale);
    void ForgetGeometry();
    void NoteChange();

    std::string _text;
    TextStyle _style;
    float _minSize = 0;
    Alignment _alignment;
    bool _mirrors = true;
    /// Empty for as long as all have the text's.
    std::vector<std::optional<Color>> _characterColors;

    mutable std::optional<float> _fittedSize;
    mutable std::array<std::optional<float>, 2> _preferredSize;
    std::optional<TextLayout> _geometry;
    float _geometryScale = 1;
    float _drawnScale = 0;
    uint64_t _drawnFrame = 0;
};

} // namespace engine
