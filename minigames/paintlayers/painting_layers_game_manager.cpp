/*
 * Reveals the picture layer by layer: strokes whiten the blend mask, and a stroke that ends with
 * enough covered moves the current solution to the bottom layer and brings up the next. OnStarted
 * relies on OnCreated and takes a missing blend mask to mean that preparation failed.
 */
#include "minigames/paintlayers/painting_layers_game_manager.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"

using namespace engine;

void PaintingLayersGameManager::OnCreated()
{
    _canvasMaterial = MakeAsset<Material>(_canvasShader);
    _canvas->SetMaterial(_canvasMaterial);
    if (!PrepareTextures())
        return;
    _blendMask = MakeAsset<Texture>(PaintingSize(), TextureFormat::Alpha8);
    _canvasMaterial->SetTexture("_BlendMask", _blendMask);
    _canvasMaterial->SetTexture("_BottomLayer", _bottomLayer);
}

void PaintingLayersGameManager::OnStarted()
{
    if (!_blendMask)
        return;
    _puzzleCompleted = false;
    _puzzleStarted = true;
    GoToNextLayer();
}

void PaintingLayersGameManager::GoToNextLayer()
{
    ClearBlendMask();
    // The index starts at -1, so the first call selects layer 0. With two layers it ends at 2,
    // where _puzzleCompleted keeps EndStroke from looking up a layer that does not exist.
    if (++_currentLayerIndex >= std::ssize(_layers)) {
        _puzzleCompleted = true;
        Log::Info("Puzzle completed");
        return;
    }
    SelectLayer(_currentLayerIndex);
    _canvasMaterial->SetTexture("_TopLayer", _layers[_currentLayerIndex].solutionTexture);
}

void PaintingLayersGameManager::ClearBlendMask()
{
    const std::span<uint8_t> mask = _blendMask->EditRawData();
    _blendMaskPixelData.assign(mask.size(), 0);
    std::copy(_blendMaskPixelData.begin(), _blendMaskPixelData.end(), mask.begin());
    _blendMask->Apply();
}

void PaintingLayersGameManager::DrawBrush(const Bounds& bounds, Vec3 worldHit)
{
    Stamp(WorldSpaceToPixelSpace(worldHit, bounds, PaintingSize()), kWhite, true, false);
}

void PaintingLayersGameManager::PaintAt(const PointerHit& hit)
{
    DrawBrush(hit.object->GetComponent<Collider>()->WorldBounds(), hit.worldPosition);
}

void PaintingLayersGameManager::EndStroke()
{
    if (_puzzleCompleted || !CheckIfLayerCompleted())
        return;
    // This has to precede GoToNextLayer, which advances the index that selects the solution.
    AddSolutionToBottomLayer();
    GoToNextLayer();
}
