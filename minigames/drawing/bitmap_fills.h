#pragma once

#include "engine/render/texture.h"
#include "engine/scene/routine.h"

#include <stop_token>

/// A fill's start counts y down from the top row. One outside the texture throws, and nothing is written.
namespace Ambergill::BitmapDrawing::BitmapDrawingExtensions {

struct Point {
    Point(int x, int y) : X(x), Y(y) {}

    int X;
    int Y;
};

/// A copy of a texture's colours, by column and row.
struct Flat2DArray {
    Flat2DArray(int rows, int columns, std::vector<engine::Color> colors)
        : data(std::move(colors)), height(rows), width(columns)
    {
    }

    engine::Color& operator()(int x, int y) { return data.at(x + static_cast<size_t>(y) * width); }

    std::vector<engine::Color> data;
    int height;
    int width;
};

/// A fill that goes on by itself from frame to frame.
class FillTask {
public:
    enum class Status { Running, Completed, Cancelled };

    explicit FillTask(std::shared_ptr<const Status> status) : _status(std::move(status)) {}

    Status GetStatus() const { return *_status; }

private:
    std::shared_ptr<const Status> _status;
};

/// Recolours the start and all of its colour that adjoins it by an edge. The caller applies the texture.
void FloodFill(engine::Texture& texture, int startX, int startY, engine::Color newColor);

// These two take RGBA8 textures of one size, and apply `texture` at each pause and at the end.

/// Colours every texel whose reference texel has an alpha byte above 1.
engine::Routine FillAllPixelFromRefTex(engine::AssetRef<engine::Texture> texture,
                                       engine::AssetRef<engine::Texture> refTex, engine::Color newColor,
                                       std::stop_token token, bool multiply, bool animateFill, int pixelsPerFrame);

/// Spreads from the start for as far as the reference is not transparent, and leaves `edgeColor` in the reference
/// wherever it has been. It runs to its first pause at once.
FillTask BucketFillBlackCircumferenceAsync(const engine::AssetRef<engine::Texture>& texture,
                                           const engine::AssetRef<engine::Texture>& bwRefTex, int startX, int startY,
                                           engine::Color newColor, engine::Color edgeColor, std::stop_token token,
                                           bool multiply, bool animateFill, int pixelsPerFrame);

} // namespace Ambergill::BitmapDrawing::BitmapDrawingExtensions
