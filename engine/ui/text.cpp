/*
 * Lays out a string in its rectangle and draws one quad for each glyph. Fitted size, preferred
 * sizes and geometry are computed on demand and kept until a change of text, style, rectangle or
 * scale drops them. A change of content goes through NoteChange, which also asks for a new layout;
 * a new rectangle needs only ForgetGeometry.
 */
#include "engine/ui/text.h"

#include "engine/base/time.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

/// What rounding may add to a length.
constexpr float kSlack = 0.05F;
// Each try at a smaller size takes five percent off the last.
constexpr float kShrinkFactor = 0.95F;
/// While its scale keeps changing, glyphs are stretched by up to this factor before new ones are made.
constexpr float kMostStretch = 1.4F;
// Scales within a tenth of a percent of each other count as equal.
constexpr float kSameScale = 1.001F;

// Only shares of exactly 0 and 1 reach a side; one of 0.25 is centred.
HorizontalAlignment HorizontalOf(Alignment alignment, bool mirrors)
{
    if (alignment.share.x == 0)
        return mirrors ? HorizontalAlignment::Start : HorizontalAlignment::Left;
    if (alignment.share.x == 1)
        return mirrors ? HorizontalAlignment::End : HorizontalAlignment::Right;
    return HorizontalAlignment::Center;
}

VerticalAlignment VerticalOf(Alignment alignment)
{
    if (alignment.share.y == 0)
        return VerticalAlignment::Bottom;
    return alignment.share.y == 1 ? VerticalAlignment::Top : VerticalAlignment::Middle;
}

// Works in both directions: 100 and 130 are within a factor of 1.4, whichever comes first. Zero is
// not within any factor of a positive number.
bool IsWithinFactor(float a, float b, float factor)
{
    return a <= b * factor && b <= a * factor;
}

/// The object's placement, nudged so that its origin falls on the corner of a pixel.
Mat4 SnappedPlacement(const SceneObject& object, const View& view)
{
    // An origin at pixel 10.3 goes to 10; at 2 pixels a unit that shifts the placement by -0.15.
    const Vec2 pixel = view.ToPixels(object.Position());
    Mat4 placement = object.LocalToWorld();
    placement[3] += Vec4((glm::round(pixel) - pixel) / view.PixelsPerUnitAt(object.Position()), 0, 0);
    return placement;
}

} // namespace

void Text::Describe(Type<Text>& type)
{
    // These fields live inside _style, so each gets a reader that goes through it. The reader
    // holds its member pointer by value, because it is called after this function has returned.
    const auto styleField = [&type](const char* name, auto member) {
        type.CustomField(name, [member](Text& self, const DataNode& node, const ReadContext& context) {
            ReadValue(self._style.*member, node, context);
        });
    };
    styleField("font", &TextStyle::font);
    styleField("lineSpacing", &TextStyle::lineSpacing);
    styleField("wraps", &TextStyle::wraps);
    type.Base<Graphic>()
        .Field("text", &Text::_text)
        .Property("size", &Text::FontSize, &Text::SetFontSize)
        .Field("minSize", &Text::_minSize)
        .Field("alignment", &Text::_alignment)
        .Field("mirrors", &Text::_mirrors)
        .Operation("SetText", &Text::SetText);
}

void Text::SetText(const std::string& text)
{
    // Setting the same text again keeps the character colours and the cached layout.
    if (text == _text)
        return;
    _text = text;
    _characterColors.clear();
    NoteChange();
}

void Text::SetFontSize(float size)
{
    if (std::exchange(_style.size, size) != size)
        NoteChange();
}

// From 40 with a least size of 30, it tries 40, 38, 36.1, 34.3, 32.6 and 31, and then settles for
// 30 without a test, so the text may still overflow. A least size of 0 turns shrinking off.
float Text::FittedFontSize() const
{
    if (!_fittedSize) {
        float size = _style.size;
        while (_minSize > 0 && size > _minSize && !Fits(size))
            size = std::max(size * kShrinkFactor, _minSize);
        _fittedSize = size;
    }
    return *_fittedSize;
}

void Text::SetCharacterColor(size_t index, Color color)
{
    // Counting the visible characters lays the text out if need be. New entries are empty and so
    // take the text's colour, and at() then throws for an index past the end.
    _characterColors.resize(VisibleCharacterCount());
    _characterColors.at(index) = color;
}

Color Text::CharacterColor(size_t index)
{
    _characterColors.resize(VisibleCharacterCount());
    return _characterColors.at(index).value_or(GetColor());
}

// The reference holds until the geometry is dropped or made again, so it should not be kept across
// changes.
const TextLayout& Text::Geometry()
{
    if (!_geometry)
        _geometry = LayOutText(_text, StyleAt(FittedFontSize()), GetRectTransform().LocalRect(), _geometryScale);
    return *_geometry;
}

LayoutSizes Text::WantedSizes(LayoutAxis axis) const
{
    std::optional<float>& preferred = _preferredSize.at(static_cast<size_t>(axis));
    if (!preferred) {
        // The width is measured as if there were no limit, and the height for the width the
        // rectangle has now. Both use the full font size, not the shrunken one.
        const float width = axis == LayoutAxis::Horizontal ? INFINITY : GetRectTransform().Size().x;
        preferred = Along(MeasureText(_text, _style, width).size, axis) + kSlack;
    }
    return {.preferred = *preferred};
}

void Text::OnValidate()
{
    Graphic::OnValidate();
    NoteChange();
}

void Text::AddShapes(DrawList& list, DrawState state, Color shade)
{
    const View& view = list.GetView();
    // Pixels for each of the object's own units: 2 pixels a unit and a vertical axis 1.5 long make
    // 3. Text less than a pixel high is not drawn.
    const float scale = view.PixelsPerUnitAt(Owner().Position()) * glm::length(Owner().LocalToWorld()[1]);
    const bool isLegible = std::isfinite(scale) && scale * _style.size >= 1;
    if (_text.empty() || !isLegible)
        return;

    // Has to come before Geometry, since it may drop glyphs made for another scale.
    FollowPixelScale(scale);
    const TextLayout& geometry = Geometry();
    const Mat4 placement = SnappedPlacement(Owner(), view);
    state.texture = geometry.atlas.get();
    for (size_t i = 0; i < geometry.glyphs.size(); ++i) {
        const Color color = i < _characterColors.size() ? _characterColors[i].value_or(GetColor()) : GetColor();
        list.AddQuad(state, placement, geometry.glyphs[i].area, geometry.glyphs[i].uv, color * shade);
    }
}

TextStyle Text::StyleAt(float size) const
{
    TextStyle style = _style;
    style.size = size;
    style.horizontal = HorizontalOf(_alignment, _mirrors);
    style.vertical = VerticalOf(_alignment);
    return style;
}

bool Text::Fits(float size) const
{
    const Vec2 room = GetRectTransform().Size();
    const TextMeasure measure = MeasureText(_text, StyleAt(size), room.x);
    // Empty text fits even in a rectangle without room. Otherwise a broken word counts as not
    // fitting, even if the lines would have room.
    return _text.empty() || (!measure.breaksAWord && glm::all(glm::lessThanEqual(measure.size, room + kSlack)));
}

void Text::FollowPixelScale(float scale)
{
    // Compares with the last drawing, so it must come before the two fields are overwritten. Text
    // that was not drawn in the frame before counts as steady and gets exact glyphs at once.
    const bool isChanging = _drawnFrame + 1 == Time::Frame() && !IsWithinFactor(scale, _drawnScale, kSameScale);
    _drawnFrame = Time::Frame();
    _drawnScale = scale;
    // With glyphs made for 1, a zoom passing 1.2 only stretches them. If the next frame is still
    // at 1.2, the narrow factor applies and they are made anew.
    if (!IsWithinFactor(scale, _geometryScale, isChanging ? kMostStretch : kSameScale)) {
        _geometryScale = scale;
        _geometry.reset();
    }
}

void Text::ForgetGeometry()
{
    _fittedSize.reset();
    // Only the height depends on the rectangle's width. The preferred width stays, and NoteChange
    // clears it.
    _preferredSize.back().reset();
    _geometry.reset();
}

void Text::NoteChange()
{
    _preferredSize.front().reset();
    ForgetGeometry();
    SetLayoutDirty();
}

} // namespace engine
