/*
 * Turns pointer input into brush marks on the blend mask and measures how much of the current
 * layer they cover. An accepted press claims its pointer; that pointer's moves go to the derived
 * game's PaintAt and its release to EndStroke, where the game can test for completion.
 * PrepareTextures comes first, since it fixes the painting size and makes the bottom layer and the
 * brushes. SelectLayer must run before CheckIfLayerCompleted, which reads the index and pixel
 * count it stores.
 */
#include "minigames/paintlayers/paint_game.h"

#include "core/foundation/bl_mathf.h"
#include "core/foundation/list_extensions.h"
#include "engine/scene/type.h"
#include "minigames/drawing/bitmap_drawing.h"

using namespace engine;
using namespace Brackenloft::Core;

void PaintingLayer::Describe(Type<PaintingLayer>& type)
{
    type.Field("solutionTexture", &PaintingLayer::solutionTexture)
        .Field("solutionMask", &PaintingLayer::solutionMask)
        .Field("worldHeight", &PaintingLayer::worldHeight);
}

void PaintGame::Describe(Type<PaintGame>& type)
{
    type.Field("_layers", &PaintGame::_layers)
        .Field("_canvas", &PaintGame::_canvas)
        .Field("_canvasShader", &PaintGame::_canvasShader)
        .Field("_brushSize", &PaintGame::_brushSize)
        .Field("_minFactorToCompleteLayer", &PaintGame::_minFactorToCompleteLayer)
        .Field("_brushTextures", &PaintGame::_brushTextures);
}

Vec2Int PaintGame::WorldSpaceToPixelSpace(Vec3 worldHit, const Bounds& meshBounds, Vec2Int textureResolution)
{
    const Vec3 min = meshBounds.Min();
    const Vec3 max = meshBounds.Max();
    const Vec2 size = textureResolution;
    // Each axis is scaled on its own: with bounds from -2 to 2 and a texture 400 wide, a hit at x
    // = 1 lands on pixel 300.
    return Vec2(BLMathf::Remap(min.x, max.x, 0, size.x, worldHit.x),
                BLMathf::Remap(min.y, max.y, 0, size.y, worldHit.y));
}

bool PaintGame::PrepareTextures()
{
    if (_layers.empty()) {
        Log::Error("We need at least one layer for this puzzle to work!!");
        return false;
    }
    _paintingWidth = _layers.front().solutionTexture->Width();
    _paintingHeight = _layers.front().solutionTexture->Height();
    // The format and size match the solution textures, which lets AddSolutionToBottomLayer copy
    // compressed blocks byte for byte.
    _bottomLayer = MakeAsset<Texture>(PaintingSize(), TextureFormat::DXT5);
    ClearBottomLayer();

    _brushTexturesInternal.clear();
    for (const AssetRef<Sprite>& sprite : _brushTextures) {
        Texture& brush = *_brushTexturesInternal.emplace_back(MakeAsset<Texture>(sprite->Size()));
        brush.SetPixels(sprite->GetPixels());
        brush.Apply();
    }
    return true;
}

void PaintGame::SelectLayer(int index)
{
    const std::span<const uint8_t> mask = _layers.at(index).solutionMask->RawData();
    _currentLayerIndex = index;
    // Alpha8 stores one byte per pixel, so bytes that are not 0 count pixels: 10 bytes with 4
    // zeros give 6.
    _nrOfPixelsCurrentLayer = static_cast<int>(std::ssize(mask) - std::count(mask.begin(), mask.end(), 0));
}

void PaintGame::OnPointerDown(const PointerEvent& event)
{
    // BeginStroke is asked last, so the derived game never hears of presses before the start or
    // from a second pointer during a stroke.
    if (!_puzzleStarted || (_painting && event.pointerId != _paintingPointerId) || !BeginStroke(event.currentRaycast))
        return;
    _painting = true;
    _paintingPointerId = event.pointerId;
    PaintAt(event.currentRaycast);
}

void PaintGame::OnPointerMove(const PointerEvent& event)
{
    if (_painting && event.pointerId == _paintingPointerId && event.currentRaycast.object)
        PaintAt(event.currentRaycast);
}

void PaintGame::OnPointerUp(const PointerEvent& event)
{
    // The exchange clears the flag and tells whether a stroke was running, so each stroke ends
    // once.
    if (event.pointerId == _paintingPointerId && std::exchange(_painting, false))
        EndStroke();
}

void PaintGame::Stamp(Vec2Int pixel, Color color, bool overrideColor, bool additive)
{
    const AssetRef<Texture> brush = ListExtensions::GetRandomValue(_brushTexturesInternal);
    Ambergill::BitmapDrawing::BitmapDrawingExtensions::DrawBrush(*_blendMask, pixel.x, pixel.y, _brushSize, *brush,
                                                                 color, overrideColor, additive);
    _blendMask->Apply();
}

bool PaintGame::CheckIfLayerCompleted() const
{
    const std::span<const uint8_t> painted = _blendMask->RawData();
    const std::span<const uint8_t> mask = _layers.at(_currentLayerIndex).solutionMask->RawData();
    int count = 0;
    // Only fully painted pixels count; a soft brush edge of 254 does not.
    for (size_t i = 0; i < std::min(painted.size(), mask.size()); ++i)
        if (mask[i] != 0 && painted[i] == UINT8_MAX)
            ++count;

    const bool isEmpty = _nrOfPixelsCurrentLayer == 0;
    const float ratio = isEmpty ? 1 : static_cast<float>(count) / static_cast<float>(_nrOfPixelsCurrentLayer);
    Log::Info("Layer {0} is {1}% completed", _currentLayerIndex, ratio * 100);
    // The comparison is strict: at 0.8, a layer of 1000 pixels needs 801. An empty layer passes by
    // its own test, even with a threshold of 1.
    return isEmpty || ratio > _minFactorToCompleteLayer;
}

void PaintGame::AddSolutionToBottomLayer()
{
    const std::span<const uint8_t> solution = _layers.at(_currentLayerIndex).solutionTexture->RawData();
    const std::span<uint8_t> bottom = _bottomLayer->EditRawData();
    // This replaces the whole bottom layer instead of blending into it, so earlier layers stay
    // visible only where this solution includes them.
    std::copy_n(solution.begin(), std::min(solution.size(), bottom.size()), bottom.begin());
    _bottomLayer->Apply();
}

void PaintGame::ClearBottomLayer()
{
    const std::span<uint8_t> bottom = _bottomLayer->EditRawData();
    std::fill(bottom.begin(), bottom.end(), 0);
    _bottomLayer->Apply();
}
