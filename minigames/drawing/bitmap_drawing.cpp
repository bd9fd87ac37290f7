/*
 * Rasterizes lines, circles, rectangles and brush stamps into a texture. Outlines and filled
 * circles end in Line or PlotCircle, and both go through DrawPixel, which flips y to the texture's
 * bottom-up rows and clips. DrawBrush and DrawFilledRectangle bypass that path: the first clips
 * for itself in bottom-up rows, the second checks its bounds up front and writes one block.
 */
#include "minigames/drawing/bitmap_drawing.h"

#include "core/foundation/bl_mathf.h"
#include "engine/base/errors.h"

using namespace engine;

namespace Ambergill::BitmapDrawing::BitmapDrawingExtensions {
namespace {

bool IsInside(int x, int y, int width, int height)
{
    return x >= 0 && x < width && y >= 0 && y < height;
}

// Scales an offset within the stamp to a texel of the brush and truncates. With size 4 and a brush
// side of 8, offsets 0 to 3 read texels 0, 2, 4 and 6.
int BrushTexel(int offset, int brushSize, int brushSide)
{
    return static_cast<int>(Brackenloft::Core::BLMathf::Remap(
        0, static_cast<float>(brushSize), 0, static_cast<float>(brushSide), static_cast<float>(offset)));
}

} // namespace

void DrawBrush(Texture& texture, int x, int y, int brushSize, const Texture& brushTexture, Color colorOverride,
               bool overrideColor, bool additive)
{
    const int half = brushSize / 2;
    for (int i = 0; i < brushSize; ++i) {
        const int column = x - half + i;
        const int brushColumn = BrushTexel(i, brushSize, brushTexture.Width());
        for (int j = 0; j < brushSize; ++j) {
            // Rows run downwards while the brush is read from its row 0 up, which is what turns
            // the stamp over. Size 4 at (10, 10) covers columns 8 to 11 and rows 12 down to 9.
            const int row = y + half - j;
            if (!IsInside(column, row, texture.Width(), texture.Height()))
                continue;
            const Color bristle = brushTexture.GetPixel(brushColumn, BrushTexel(j, brushSize, brushTexture.Height()));
            // The brush's alpha masks the stamp even when its colour is overridden.
            if (bristle.a <= 0)
                continue;
            const Color paint = overrideColor ? colorOverride : bristle;
            texture.SetPixel(column, row, additive ? paint + texture.GetPixel(column, row) : paint);
        }
    }
}

void DrawPixel(Texture& texture, int x, int y, Color color)
{
    DrawPixel(texture, x, y, texture.Width(), texture.Height(), color);
}

void DrawPixel(Texture& texture, int x, int y, int width, int height, Color color)
{
    // The flip uses the given height, not the texture's: with height 10 in a texture of 20 rows, y
    // 0 lands on row 9.
    const int row = TransformToLeftTop_y(y, height);
    // Bounds larger than the texture must not reach past it.
    if (IsInside(x, y, width, height) && IsInside(x, row, texture.Width(), texture.Height()))
        texture.SetPixel(x, row, color);
}

void DrawLine(Texture& texture, int x0, int y0, int x1, int y1, Color color)
{
    Line(texture, x0, y0, x1, y1, color);
}

void DrawLine(Texture& texture, Vec2 start, Vec2 end, Color color)
{
    const Vec2Int from(start);
    const Vec2Int to(end);
    Line(texture, from.x, from.y, to.x, to.y, color);
}

void DrawLine(Texture& texture, Vec3 start, Vec3 end, Color color)
{
    DrawLine(texture, Vec2(start), Vec2(end), color);
}

void Line(Texture& texture, int x0, int y0, int x1, int y1, Color color)
{
    const bool isSteep = std::abs(y1 - y0) > std::abs(x1 - x0);
    if (isSteep) {
        Swap(x0, y0);
        Swap(x1, y1);
    }
    if (x0 > x1) {
        Swap(x0, x1);
        Swap(y0, y1);
    }

    const int run = x1 - x0;
    const int rise = std::abs(y1 - y0);
    const int step = y1 > y0 ? 1 : -1;
    // One correction per step is enough, since rise is at most run once the axes are swapped. From
    // (0, 0) to (4, 2) the error goes 2, 0, then -2, which steps minor and restores 2, so the
    // pixels are (0, 0), (1, 0), (2, 1) and (3, 1). A line of zero length draws nothing.
    int error = run / 2;
    int minor = y0;
    for (int major = x0; major < x1; ++major) {
        DrawPixel(texture, isSteep ? minor : major, isSteep ? major : minor, color);
        error -= rise;
        if (error < 0) {
            minor += step;
            error += run;
        }
    }
}

void DrawCircle(Texture& texture, int x, int y, int radius, Color color)
{
    Circle(texture, x, y, radius, color, false);
}

void DrawFilledCircle(Texture& texture, int x, int y, int radius, Color color)
{
    Circle(texture, x, y, radius, color, true);
}

void Circle(Texture& texture, int x, int y, int radius, Color color, bool filled)
{
    const auto drawOctants = filled ? ScanLineCircle : PlotCircle;
    int decision = 1 - radius;
    int diagonalStep = 4 - 2 * radius;
    // Walks one eighth of the circle until the two offsets meet, and drawOctants mirrors it.
    // Radius 3 visits (out, across) at (3, 0), (3, 1) and (2, 2). A negative radius draws nothing.
    for (int across = 0, out = radius; across <= out; ++across) {
        drawOctants(texture, x, y, out, across, color);
        if (decision < 0) {
            decision += 2 * across + 3;
        } else {
            decision += diagonalStep + 2 * across + 2;
            diagonalStep += 2;
            --out;
        }
    }
}

void PlotCircle(Texture& texture, int x, int y, int a, int b, Color color)
{
    for (const Vec2Int sign : {Vec2Int(1, 1), Vec2Int(-1, 1), Vec2Int(-1, -1), Vec2Int(1, -1)}) {
        DrawPixel(texture, x + sign.x * a, y + sign.y * b, color);
        DrawPixel(texture, x + sign.x * b, y + sign.y * a, color);
    }
}

void ScanLineCircle(Texture& texture, int x, int y, int a, int b, Color color)
{
    Line(texture, x + a, y + b, x - a, y + b, color);
    Line(texture, x + b, y + a, x - b, y + a, color);
    Line(texture, x - a, y - b, x + a, y - b, color);
    Line(texture, x - b, y - a, x + b, y - a, color);
}

void DrawRectangle(Texture& texture, Rect rectangle, Color color)
{
    const Vec2Int from(rectangle.Min());
    const Vec2Int to = from + Vec2Int(rectangle.Size());
    Line(texture, from.x, from.y, from.x, to.y, color);
    Line(texture, from.x, to.y, to.x, to.y, color);
    Line(texture, to.x, to.y, to.x, from.y, color);
    Line(texture, to.x, from.y, from.x, from.y, color);
}

void DrawFilledRectangle(Texture& texture, Rect rectangle, Color color)
{
    const Vec2Int corner(rectangle.Min());
    const Vec2Int size(rectangle.Size());
    for (const int axis : {0, 1}) {
        if (corner[axis] < 0)
            throw ArgumentOutOfRange("rectangle corner", corner[axis]);
        // Subtracting the corner, already known not to be negative, avoids the overflow that
        // corner plus size could cause.
        if (size[axis] < 0 || size[axis] > texture.Size()[axis] - corner[axis])
            throw ArgumentOutOfRange("rectangle size", size[axis]);
    }
    // Turns the top left corner into the block's lowest row: height 10, y 2 and size 3 give row 5,
    // for rows 5 to 7.
    const Vec2Int bottomLeft(corner.x, texture.Height() - size.y - corner.y);
    const std::vector<Color> block(static_cast<size_t>(size.x) * size.y, color);
    texture.SetPixels({bottomLeft, bottomLeft + size}, block);
}

int TransformToLeftTop_y(int y, int height)
{
    return height - 1 - y;
}

int TransformToLeftTop_y(float y, int height)
{
    // The cast truncates towards zero, so -0.5 still counts as the top row.
    return TransformToLeftTop_y(static_cast<int>(y), height);
}

void Swap(int& a, int& b)
{
    std::swap(a, b);
}

} // namespace Ambergill::BitmapDrawing::BitmapDrawingExtensions
