#pragma once

#include "engine/render/texture.h"

/// Draws on a texture's pixel copy; the caller applies it. Unless said otherwise y counts down from the top row, and
/// points outside the texture are skipped. The fills are in bitmap_fills.h.
namespace Ambergill::BitmapDrawing::BitmapDrawingExtensions {

/// Stamps the brush, upside down, wherever its alpha is above 0. Here y counts up from the bottom row.
void DrawBrush(engine::Texture& texture, int x, int y, int brushSize, const engine::Texture& brushTexture,
               engine::Color colorOverride, bool overrideColor, bool additive);

void DrawPixel(engine::Texture& texture, int x, int y, engine::Color color);
void DrawPixel(engine::Texture& texture, int x, int y, int width, int height, engine::Color color);

void DrawLine(engine::Texture& texture, int x0, int y0, int x1, int y1, engine::Color color);
void DrawLine(engine::Texture& texture, engine::Vec2 start, engine::Vec2 end, engine::Color color);
void DrawLine(engine::Texture& texture, engine::Vec3 start, engine::Vec3 end, engine::Color color);
/// Leaves out the end that lies farther along the line's longer axis.
void Line(engine::Texture& texture, int x0, int y0, int x1, int y1, engine::Color color);

void DrawCircle(engine::Texture& texture, int x, int y, int radius, engine::Color color);
void DrawFilledCircle(engine::Texture& texture, int x, int y, int radius, engine::Color color);
void Circle(engine::Texture& texture, int x, int y, int radius, engine::Color color, bool filled);
/// The eight mirror images of the offset (a, b) round (x, y).
void PlotCircle(engine::Texture& texture, int x, int y, int a, int b, engine::Color color);
/// The four rows between those eight points.
void ScanLineCircle(engine::Texture& texture, int x, int y, int a, int b, engine::Color color);

/// The rectangle's x and y are its top left corner.
void DrawRectangle(engine::Texture& texture, engine::Rect rectangle, engine::Color color);
/// Throws, and writes nothing, unless the whole block is inside the texture.
void DrawFilledRectangle(engine::Texture& texture, engine::Rect rectangle, engine::Color color);

int TransformToLeftTop_y(int y, int height);
int TransformToLeftTop_y(float y, int height);
void Swap(int& a, int& b);

} // namespace Ambergill::BitmapDrawing::BitmapDrawingExtensions
